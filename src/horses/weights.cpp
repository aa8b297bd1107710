/*
 * Keeps the log in one vector whose order carries meaning: the queries for the last weight read
 * from its end. Adding and loading append without sorting, so a caller that needs the latest
 * weighing at the end must add in date order or call SortByDate. InsertByDate keeps a log
 * chronological only if it already was. XML goes entry by entry through TWeight, and the text
 * reports share the lines of GetWeightsAsHTML.
 */
#include "horses/weights.h"

#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <algorithm>
#include <cmath>
#include <utility>

// The older entry goes in first, so GetLast gives the estimated 250 kg, while
// GetLastRegisteredWeight passes over it to the 50 kg.
TWeights TWeights::CreateTest()
{
    TWeights weights;
    weights.Add(TWeight::Registered, 50, Today() - 360);
    weights.Add(TWeight::Estimated, 250, Today() - 1);
    return weights;
}

void TWeights::Insert(int index, const TWeight &weight)
{
    // Clamping keeps the iterator within the vector: in a log of three entries, index -1 inserts
    // at 0 and index 7 at 3, the end.
    const int position = std::clamp(index, 0, Count());
    FList.insert(FList.begin() + position, weight);
}

void TWeights::InsertByDate(const TWeight &weight)
{
    // Compares the full date value, time of day included, unlike SortByDate. With an equal date
    // the new entry goes in front of the existing one, so it does not become the last entry if
    // that date is already at the end.
    const auto it = std::find_if(FList.begin(), FList.end(), [&](const TWeight &w) { return w.Date >= weight.Date; });
    FList.insert(it, weight);
}

void TWeights::Delete(int index)
{
    if (index >= 0 && index < Count())
        FList.erase(FList.begin() + index);
}

void TWeights::DeleteByDate(TDateTime date)
{
    // Strictly later entries go; one with exactly the given date stays. A time of day counts too,
    // so a date at midnight also removes entries from later that same day.
    std::erase_if(FList, [date](const TWeight &w) { return w.Date > date; });
}

TWeight *TWeights::GetWeight(int index)
{
    return index >= 0 && index < Count() ? &FList[index] : nullptr;
}

const TWeight *TWeights::GetWeight(int index) const
{
    return index >= 0 && index < Count() ? &FList[index] : nullptr;
}

// A negative index matches neither branch and changes nothing. An index past the end appends
// directly after the last entry, without filling a gap: index 9 in a log of three makes entry 3.
void TWeights::SetWeight(int index, const TWeight &weight)
{
    if (TWeight *entry = GetWeight(index))
        *entry = weight;
    else if (index >= Count())
        Add(weight);
}

const TWeight *TWeights::GetLast() const
{
    return FList.empty() ? nullptr : &FList.back();
}

QString TWeights::GetLastAsKgString() const
{
    return FList.empty() ? QStringLiteral("0") : FList.back().KgText() + QStringLiteral(" kg");
}

const TWeight *TWeights::MaxWeight() const
{
    const auto it = std::max_element(FList.begin(), FList.end(),
                                     [](const TWeight &a, const TWeight &b) { return a.Weight < b.Weight; });
    return it == FList.end() ? nullptr : &*it;
}

const TWeight *TWeights::GetLastRegisteredWeight() const
{
    // An entry of 0 kg is passed over even when registered, since it tells nothing about the
    // horse's weight.
    for (auto it = FList.rbegin(); it != FList.rend(); ++it)
        if (it->Weight > 0 && it->IsRegistered())
            return &*it;
    return nullptr;
}

int TWeights::RegisteredWeightsCount() const
{
    return static_cast<int>(
        std::count_if(FList.begin(), FList.end(), [](const TWeight &w) { return w.IsRegistered(); }));
}

// Entries of 0 kg keep their state, so estimated ones among them are still removed by a later
// DeleteUnregisteredWeights.
void TWeights::RegisterAllWeights()
{
    for (TWeight &w : FList)
        if (w.Weight > 0)
            w.WeightRegistration = TWeight::Registered;
}

void TWeights::DeleteUnregisteredWeights()
{
    std::erase_if(FList, [](const TWeight &w) { return !w.IsRegistered(); });
}

void TWeights::SortByDate()
{
    // Comparing DateOf ignores the time of day, and the stable sort then keeps the entry added
    // last on a day as the last of that day, which GetLast relies on.
    std::stable_sort(FList.begin(), FList.end(),
                     [](const TWeight &a, const TWeight &b) { return DateOf(a.Date) < DateOf(b.Date); });
}

qint64 TWeights::CheckSum() const
{
    qint64 sum = 0;
    // Kilograms are cut, not rounded: 512.7 kg on day number 45000 adds 512 + 45000 = 45512.
    // Neither the order of the entries nor their registration affects the sum.
    for (const TWeight &w : FList)
        sum += static_cast<qint64>(std::trunc(w.Weight)) + static_cast<qint64>(DateOf(w.Date));
    return sum;
}

void TWeights::Asxml(QStringList &lines, int indent) const
{
    XmlLineWriter writer(lines);
    Asxml(writer, indent);
}

void TWeights::Asxml(XmlLineWriter &writer, int indent) const
{
    writer.StartTag(indent, "BodyWeights");
    // TWeight adds two more blanks to the indent it is given, so the entries end up at indent + 4.
    for (const TWeight &w : FList)
        w.AsXML(writer, indent + 2);
    writer.EndTag(indent, "BodyWeights");
}

void TWeights::LoadFromXMLNode(const pugi::xml_node &node, QStringList *problems)
{
    Clear();
    // The log is made once in its size (and the estimate a young horse's log may gain): a log of
    // many weights grown one by one would be made anew at every doubling.
    std::size_t count = 1;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        ++count;
    FList.reserve(count);
    int number = 0;
    QStringList weightProblems;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (!XmlNameIs(child.name(), "Weight"))
            continue;
        // Counts Weight elements, including those refused below, so that the number in a problem
        // text matches the position in the file and not the index in the log.
        ++number;
        TWeight weight;
        // Without a problems list the entry gets none either; weightProblems then stays empty and
        // the loop below never dereferences the null pointer.
        const bool usable = weight.LoadFromXMLNode(child, problems ? &weightProblems : nullptr);
        for (const QString &problem : std::as_const(weightProblems))
            *problems << QStringLiteral("Weight %1/").arg(number) + problem;
        weightProblems.clear();
        // An entry whose date is missing or refused, or whose Kg is refused, is left out; its
        // problems have been reported by then.
        if (usable)
            Add(weight);
    }
}

void TWeights::GetWeightsAsHTML(QStringList &lines) const
{
    for (const TWeight &w : FList)
        lines << w.ReportValues();
}

QString TWeights::ReportAsXML() const
{
    QStringList lines{QStringLiteral("TWeights.ReportAsXML"), QString()};
    Asxml(lines, 0);
    return lines.join(QStringLiteral("\r\n"));
}

QString TWeights::TestReport() const
{
    QStringList lines{QStringLiteral("# BodyWeights = ") + QString::number(Count())};
    GetWeightsAsHTML(lines);
    return lines.join(QStringLiteral("\r\n"));
}

void TWeights::TestReport(QStringList &lines) const
{
    lines << QStringLiteral("BodyWeights =  #") + QString::number(Count());
    GetWeightsAsHTML(lines);
}
