/*
 * Converts one body-weight entry between its fields, an XML element and plain display texts. The
 * writing overloads feed each other, from the QString form through the line list to the
 * XmlLineWriter, so the element is laid out in one place. Reading first gathers the attributes and
 * then checks date, kilograms and registration in that order. The fields are filled as the checks
 * pass, so after a false result the object may already hold the new date, and a caller should
 * discard it.
 */
#include "horses/weight.h"

#include "foundation/translate_text.h"

#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "foundation/outside_dates.h"
#include "foundation/outside_numbers.h"
#include "foundation/short_date_text.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <optional>
#include <string_view>

void TWeight::AsXML(QStringList &lines, int indent) const
{
    XmlLineWriter writer(lines);
    AsXML(writer, indent);
}

// The element stands two blanks deeper than the indent passed in; callers give the indent of the
// surrounding level, not that of the line itself.
void TWeight::AsXML(XmlLineWriter &writer, int indent) const
{
    writer.OpenTag(indent + 2, "Weight");
    writer.Attribute("Date", DateToDDMMYYYYAscii(Date));
    // Whole kilograms only: a fraction held in Weight does not survive writing and reading back.
    writer.Attribute("Kg", FloatToXMLAscii(Weight, 4, 0));
    writer.Attribute("RegBW", std::to_string(WeightRegistration));
    writer.CloseEmptyTag();
}

QString TWeight::AsXML() const
{
    QStringList lines;
    AsXML(lines, 0);
    return lines.join(QString());
}

namespace {
// "0" estimated, "1" registered (blanks and a sign allowed); none for any other text. Plain digits,
// the form every file holds, are read without building a QString.
std::optional<int> WeightRegistrationOf(std::string_view text)
{
    if (text == "0")
        return TWeight::Estimated;
    if (text == "1")
        return TWeight::Registered;
    // The slower path for texts such as " 1 " or "+1". The range test is needed as well as ok,
    // since "2" is a valid number but no registration; "yes" and an empty text already fail in
    // toInt.
    bool ok = false;
    const int value = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed().toInt(&ok);
    if (ok && (value == TWeight::Estimated || value == TWeight::Registered))
        return value;
    return std::nullopt;
}
} // namespace

bool TWeight::LoadFromXMLNode(const pugi::xml_node &node, QStringList *problems)
{
    // The attributes are looked at in one pass (a log holds many weights); of a name given twice
    // the first counts.
    pugi::xml_attribute date;
    pugi::xml_attribute kg;
    pugi::xml_attribute registered;
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
        const char *name = attribute.name();
        if (!date && XmlNameIs(name, "Date"))
            date = attribute;
        else if (!kg && XmlNameIs(name, "Kg"))
            kg = attribute;
        else if (!registered && XmlNameIs(name, "RegBW"))
            registered = attribute;
    }
    // A weighing is of a day that has come; without one the log has no place for it.
    const TOutsideDate day = ReadOutsideUtf8Date(date.value(), TOutsideDateRule::PastDay);
    // pugixml gives an empty text for a missing attribute, so a missing Date takes the same path
    // as an empty one. A date that was taken but equals NoDate has no refusal reason to report,
    // hence the separate text.
    if (!day.Taken() || day.Date == NoDate) {
        if (problems)
            *problems << (day.Taken() ? TranslateKey("WeighingDateNotSetTxt")
                                      : RefusedDateText(QStringLiteral("Date"), day));
        return false;
    }
    Date = day.Date;
    if (kg) {
        const std::optional<double> kilograms = CheckedUtf8Number(kg.value(), OutsideRange::BodyWeight);
        if (!kilograms) {
            if (problems)
                *problems << RefusedNumberText(QStringLiteral("Kg"), QString::fromUtf8(kg.value()),
                                               OutsideRange::BodyWeight);
            return false;
        }
        Weight = *kilograms;
    }
    // Set before RegBW is looked at, because a new entry starts as Estimated. Both a missing and
    // an unreadable RegBW end with this value: RegBW="yes" adds a problem, yet the entry is
    // registered and the result is true.
    WeightRegistration = Registered;
    if (!registered)
        return true;
    if (const std::optional<int> registration = WeightRegistrationOf(registered.value())) {
        WeightRegistration = *registration;
        return true;
    }
    if (problems)
        *problems << QStringLiteral("RegBW \"") + QString::fromUtf8(registered.value()) + QLatin1Char('"');
    return true;
}

// Trimmed so that the number can stand inside a sentence: DateKgText puts it straight after a
// comma and a blank.
QString TWeight::KgText() const
{
    return FloatToFixedText(Weight, 4, 0).trimmed();
}

QString TWeight::DateKgText() const
{
    return ShortDateText(Date) + QStringLiteral(", ") + KgText() + QStringLiteral(" kg");
}

QString TWeight::ReportValues() const
{
    return QStringLiteral("Date = ") + ShortDateText(Date) + QStringLiteral("   Weight = ") + KgText()
        + QStringLiteral(" kg   RegBW = ") + QString::number(WeightRegistration);
}
