#include "horses/treatment.h"

#include "foundation/base64_text.h"
#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "foundation/outside_dates.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_field_readers.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <limits>

namespace {
// The date of the element; 0 when it is missing, empty or does not read.
TDateTime readTreatmentDate(const pugi::xml_node &node, const char *name, QStringList *problems)
{
    TDateTime date = NoDate;
    ReadXmlChildDate(node, name, date, problems);
    return date;
}

// The done date. Not set, or far ahead (the not-done mark), it says the treatment is not done. A
// date that would count the treatment done lies on a day that has come: one ahead of today within
// the week that counts as done is refused. A date further ahead keeps the treatment pending with
// its own date.
TDateTime readDoneDate(const pugi::xml_node &node, QStringList *problems)
{
    const TDateTime date = readTreatmentDate(node, "DoneDate", problems);
    const TDateTime today = Today();
    if (date == NoDate || DateOf(date) > today + TTreatment::NotDoneMarkFromDays)
        return TTreatment::InitialDonedate();
    if (DateOf(date) > today && DateOf(date) <= today + TTreatment::DoneWithinDays) {
        if (problems)
            *problems << QStringLiteral("DoneDate: ") + FutureDateReason(XmlChildText(node, "DoneDate"));
        return TTreatment::InitialDonedate();
    }
    return date;
}
} // namespace

TDateTime TTreatment::InitialDonedate()
{
    return Today() + NotDoneMarkDays;
}

TTreatment::TTreatment() : PlannedDate(Today()), DoneDate(InitialDonedate()) {}

void TTreatment::Initialize()
{
    TreatmentName.clear();
    TreatmentType = TTreatmentType::ttVet;
    PlannedDate = Today();
    DoneDate = InitialDonedate();
}

void TTreatment::TransferValuesFromTreatment(const TTreatment &treatment)
{
    TreatmentType = treatment.TreatmentType;
    PlannedDate = treatment.PlannedDate;
    DoneDate = treatment.DoneDate;
    TreatmentName = treatment.TreatmentName;
    Notes = treatment.Notes;
    Cost = treatment.Cost;
}

bool TTreatment::TreatmentDone() const
{
    return DoneDate <= Today() + DoneWithinDays;
}

bool TTreatment::HasDoneDate() const
{
    return DoneDate <= Today() + NotDoneMarkFromDays;
}

int TTreatment::GetColorCode() const
{
    if (TreatmentDone())
        return StatusDone;
    const TDateTime today = Today();
    if (PlannedDay() < today)
        return StatusOverdue;
    if (PlannedDay() < today + DoneWithinDays)
        return StatusDueSoon;
    return StatusLater;
}

TDateTime TTreatment::PlannedDay() const
{
    return PlannedDate == NoDate ? std::numeric_limits<TDateTime>::infinity() : DateOf(PlannedDate);
}

qint64 TTreatment::CheckSum() const
{
    return TreatmentTypeTextKey(TreatmentType).size() + static_cast<qint64>(DateOf(PlannedDate))
        + static_cast<qint64>(DateOf(DoneDate)) + TreatmentName.size() + Notes.size();
}

QString TTreatment::Nodetext() const
{
    return ShortDateText(ShownDate()) + QStringLiteral(": ") + TreatmentName;
}

QString TTreatment::NodeTextExtended() const
{
    return ShortDateText(ShownDate()) + QStringLiteral(": ") + TreatmentTypeTextKey(TreatmentType)
        + QStringLiteral(" - ") + TreatmentName;
}

QString TTreatment::GetHeaderText() const
{
    const QString when = TreatmentDone()
        ? TranslateText(QStringLiteral("DoneDateTxt")) + QStringLiteral(" ") + ShortDateText(DoneDate)
        : TranslateText(QStringLiteral("PlannedTxt")) + QStringLiteral(" ") + ShortDateText(PlannedDate);
    return TreatmentTypeTextKey(TreatmentType) + QStringLiteral(", ") + LowerCaseFirstLetter(TreatmentName)
        + QStringLiteral(". ") + when;
}

QString TTreatment::TestReport() const
{
    QString text = QStringList{QStringLiteral("Name = ") + TreatmentName,
                               QStringLiteral("Type = ") + TreatmentTypeTextKey(TreatmentType),
                               QStringLiteral("Planned = ") + ShortDateText(PlannedDate),
                               QStringLiteral("Done = ") + ShortDateText(DoneDate), QStringLiteral("Notes = ") + Notes}
                       .join(QStringLiteral("\r\n"));
    AppendLineBreaks(text, 2);
    return text;
}

void TTreatment::AsXML(QStringList &lines, int indent) const
{
    XmlLineWriter writer(lines);
    AsXML(writer, indent);
}

void TTreatment::AsXML(XmlLineWriter &writer, int indent) const
{
    const TDateTime doneDate = HasDoneDate() ? DoneDate : InitialDonedate();
    writer.StartTag(indent, "Treatment");
    writer.Element(indent + 2, "TreatmentType", TreatmentTypeCode(TreatmentType));
    writer.DateElement(indent + 2, "PlannedDate", PlannedDate);
    writer.DateElement(indent + 2, "DoneDate", doneDate);
    writer.Element(indent + 2, "TreatmentName", TreatmentName);
    writer.Element(indent + 2, "Notes", EncodeBase64Text(Notes));
    writer.FixedElement(indent + 2, "Cost", Cost, 15, 2);
    writer.EndTag(indent, "Treatment");
}

void TTreatment::LoadFromXMLNode(const pugi::xml_node &treatmentNode, QStringList *problems)
{
    TreatmentName = XmlChildText(treatmentNode, "TreatmentName");
    TreatmentType = TreatmentTypeOfCode(XmlChildText(treatmentNode, "TreatmentType"));
    PlannedDate = readTreatmentDate(treatmentNode, "PlannedDate", problems);
    DoneDate = readDoneDate(treatmentNode, problems);
    Cost = 0.0;
    ReadXmlChildNumber(treatmentNode, "Cost", OutsideRange::Price, Cost, problems);
    Notes = DecodeBase64Text(XmlChildText(treatmentNode, "Notes"));
}
