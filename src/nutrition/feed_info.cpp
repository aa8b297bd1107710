#include "nutrition/feed_info.h"

#include "foundation/number_text.h"
#include "foundation/outside_numbers.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {
// Every line of the stream form ends in a blank and CR.
const QString StreamLineEnd = QStringLiteral(" \r");

// The FeedID, Kilo and Price elements of a stored line, at indent.
void writeFeedIDKiloPrice(XmlLineWriter &writer, int indent, int feedID, double kilo, double price)
{
    writer.NumberElement(indent, "FeedID", feedID);
    writer.FixedElement(indent, "Kilo", kilo, 10, 5);
    writer.FixedElement(indent, "Price", price, 10, 5);
}

// The number of a line's Kilo or Price element; 0 for a missing or blank one, and for one out of the
// range, which is added to the refused.
double checkedLineNumber(const pugi::xml_node &child, const char *name, const TNumberRange &range, QStringList &refused)
{
    const char *text = child.child_value();
    if (const std::optional<double> value = CheckedUtf8Number(text, range))
        return *value;
    const QString whole = QString::fromUtf8(text);
    if (!whole.trimmed().isEmpty())
        refused << RefusedNumberText(QLatin1String(name), whole, range);
    return 0.0;
}

QStringList FeedIDKiloPriceLines(int indent, int feedID, double kilo, double price)
{
    QStringList lines;
    XmlLineWriter writer(lines);
    writeFeedIDKiloPrice(writer, indent, feedID, kilo, price);
    return lines;
}
} // namespace

int CheckSumOfHash(std::size_t hash)
{
    return int(std::uint32_t(hash) ^ std::uint32_t(std::uint64_t(hash) >> 32));
}

void TFeedInfo::ClearValues()
{
    FKilo = 0.0;
    FPrice = 0.0;
    FSelected = false;
    Meals.clear();
    NotYetFed = 0.0;
}

void TFeedInfo::ResetMeals(int numberOfMeals)
{
    Meals.clear();
    for (int meal = 0; meal < numberOfMeals; ++meal)
        Meals << QStringLiteral("0");
    NotYetFed = FKilo;
    TempMealAllocations.fill(0.0);
}

void TFeedInfo::SetTempMealAllocation()
{
    TempMealAllocations.fill(0.0);
    const int count = std::min<int>(int(Meals.size()), MaxMeals);
    for (int i = 0; i < count; ++i)
        TempMealAllocations[i] = TextToFloat(Meals[i]);
}

double TFeedInfo::MealAllocation(int mealNo) const
{
    if (mealNo < 0 || mealNo >= MaxMeals)
        return 0.0;
    return TempMealAllocations[mealNo];
}

double TFeedInfo::TotalMealAllocation() const
{
    double total = 0.0;
    for (double amount : TempMealAllocations)
        total += amount;
    return total;
}

bool TFeedInfo::HasAllocatedMeals() const
{
    if (Meals.isEmpty())
        return false;
    for (double amount : TempMealAllocations) {
        if (amount > 0.0)
            return true;
    }
    return false;
}

int TFeedInfo::CheckSumNow() const
{
    // The values count in full: a sum cut to whole numbers would not see a price changed from 12.30
    // to 12.80, and the window would close without asking. A meal of nothing counts as no meal, so
    // that fitting the meals to the stable's number changes nothing.
    std::size_t hash = qHashMulti(0, FKilo, FPrice);
    for (qsizetype meal = 0; meal < Meals.size(); ++meal) {
        const double amount = TextToFloat(Meals[meal]);
        if (amount != 0.0)
            hash = qHashMulti(hash, meal, amount);
    }
    return CheckSumOfHash(hash);
}

void TFeedInfo::FeedInfoAsXML(XmlLineWriter &writer, int indent, int feedID) const
{
    writer.StartTag(indent, "FeedInfo");
    writeFeedIDKiloPrice(writer, indent + 2, feedID, FKilo, FPrice);
    writer.StringListElement(indent + 2, "Meals", Meals, "Item");
    writer.EndTag(indent, "FeedInfo");
}

bool TFeedInfo::LoadFromXMLNode(const pugi::xml_node &node, int &feedID, QStringList *problems)
{
    // The children are looked at in one pass (a user's data hold many lines); of a name given
    // twice the first counts.
    pugi::xml_node id;
    pugi::xml_node kilo;
    pugi::xml_node price;
    pugi::xml_node meals;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        const char *name = child.name();
        if (!id && XmlNameIs(name, "FeedID"))
            id = child;
        else if (!kilo && XmlNameIs(name, "Kilo"))
            kilo = child;
        else if (!price && XmlNameIs(name, "Price"))
            price = child;
        else if (!meals && XmlNameIs(name, "Meals"))
            meals = child;
    }
    const std::optional<int> number = Utf8StrictInteger(id.child_value());
    if (!number)
        return false;
    feedID = *number;
    QStringList refused;
    FKilo = checkedLineNumber(kilo, "Kilo", OutsideRange::FeedAmount, refused);
    FPrice = checkedLineNumber(price, "Price", OutsideRange::Price, refused);
    XMLChildTexts(meals, &Meals);
    for (qsizetype meal = 0; meal < Meals.size(); ++meal) {
        QString &amount = Meals[meal];
        if (amount.trimmed().isEmpty() || CheckedNumber(amount, OutsideRange::FeedAmount))
            continue;
        refused << RefusedNumberText(QStringLiteral("Meals/Item %1").arg(meal + 1), amount, OutsideRange::FeedAmount);
        amount = QStringLiteral("0");
    }
    if (problems) {
        for (const QString &problem : std::as_const(refused))
            *problems << QStringLiteral("FeedID %1/").arg(feedID) + problem;
    }
    return true;
}

QString TFeedInfo::FeedInfoAsXMLString(int feedID) const
{
    QStringList lines;
    lines << XMLStartTag(QStringLiteral("FeedInfo"));
    lines << FeedIDKiloPriceLines(2, feedID, FKilo, FPrice);
    lines << XMLEndTag(QStringLiteral("FeedInfo"));
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void TFeedInfo::FeedInfoAsTVandrelXMLObjectXML(QStringList &lines, int indent, int feedID) const
{
    lines << XMLIndent(indent) + XMLStartTag(QStringLiteral("Item"));
    lines << XMLIndent(indent + 2) + XMLElement(QStringLiteral("ID"), QString::number(feedID));
    lines << XMLIndent(indent + 2) + XMLElement(QStringLiteral("Kilo"), FloatToFixedText(FKilo, 5, 3));
    lines << XMLIndent(indent + 2) + XMLElement(QStringLiteral("Price"), FloatToFixedText(FPrice, 6, 3));
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("Item"));
}

void TFeedInfo::SaveToStream(QString &writer, int indent, int feedID) const
{
    QStringList lines;
    lines << QString() << XMLIndent(indent) + XMLStartTag(QStringLiteral("FeedInfo"));
    lines << FeedIDKiloPriceLines(indent + 2, feedID, FKilo, FPrice);
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("FeedInfo"));
    for (const QString &line : lines)
        writer += line + StreamLineEnd;
}
