/*
 * Fills, writes, reads back and prints a horse's care record, which is stored as one HorseUserInfo
 * element. AsXML and LoadFromXMLNode are two halves of one format: they meet only in the child
 * names, so a name changed in one alone leaves its field unread, without a message. CreateTest and
 * TestReport are the developer's pair, a filled record and its text form.
 */
#include "horses/horse_user_info.h"

#include "foundation/convert_error.h"
#include "foundation/date_text.h"
#include "foundation/short_date_text.h"
#include "foundation/xml_field_readers.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

namespace {
// Hands the list on only where the element exists; pugixml gives a null node for a missing child,
// which tests false, so the list then stays as it was.
void readList(const pugi::xml_node &node, const char *name, QStringList &list)
{
    if (const pugi::xml_node element = node.child(name))
        XMLChildTexts(element, &list);
}
} // namespace

THorseUserInfo THorseUserInfo::CreateTest()
{
    THorseUserInfo info;
    info.slVaccinations << QStringLiteral("Vaccinations");
    info.slShoeing << QStringLiteral("Shoeing");
    info.slWorming << QStringLiteral("Worming");
    info.slTrainingSessions << QStringLiteral("TrainingSessions");
    info.slVetTreatments << QStringLiteral("VetTreatments");
    // Whole numbers move a date by days: on 1 June the next shoeing falls on 21 June and the first
    // racing day on 22 May.
    info.NextShoeing = Today() + 20;
    info.NextWorming = Today() + 30;
    info.NextVaccination = Today() + 40;
    info.FirstRacingDate = Today() - 10;
    return info;
}

void THorseUserInfo::AsXML(QStringList &lines, int indent) const
{
    XmlLineWriter writer(lines);
    // Both forms end in the writer form, so the element has one layout wherever it is written.
    AsXML(writer, indent);
}

void THorseUserInfo::AsXML(XmlLineWriter &writer, int indent) const
{
    writer.StartTag(indent, "HorseUserInfo");
    writer.DateElement(indent + 2, "NextShoeing", NextShoeing);
    writer.DateElement(indent + 2, "NextWorming", NextWorming);
    writer.DateElement(indent + 2, "NextVaccination", NextVaccination);
    writer.DateElement(indent + 2, "FirstRacingDate", FirstRacingDate);
    writer.StringListElement(indent + 2, "Vaccinations", slVaccinations, "Item");
    writer.StringListElement(indent + 2, "Shoeing", slShoeing, "Item");
    writer.StringListElement(indent + 2, "Worming", slWorming, "Item");
    writer.StringListElement(indent + 2, "TrainingSessions", slTrainingSessions, "Item");
    writer.StringListElement(indent + 2, "VetTreatments", slVetTreatments, "Item");
    writer.EndTag(indent, "HorseUserInfo");
}

void THorseUserInfo::LoadFromXMLNode(const pugi::xml_node &node, QStringList *problems)
{
    // Dates can fail to read, so they get the problem list; the note lists below are taken as text
    // and report nothing. Children are found by name, so their order in the file does not matter.
    ReadXmlChildDate(node, "NextShoeing", NextShoeing, problems);
    ReadXmlChildDate(node, "NextWorming", NextWorming, problems);
    ReadXmlChildDate(node, "NextVaccination", NextVaccination, problems);
    ReadXmlChildDate(node, "FirstRacingDate", FirstRacingDate, problems);
    readList(node, "Vaccinations", slVaccinations);
    readList(node, "Shoeing", slShoeing);
    readList(node, "Worming", slWorming);
    readList(node, "TrainingSessions", slTrainingSessions);
    readList(node, "VetTreatments", slVetTreatments);
}

QString THorseUserInfo::TestReport() const
{
    const QString separator = QStringLiteral(", ");
    return QStringList{QStringLiteral("TestReport THorseUserInfo"),
                       QStringLiteral("NextShoeing = ") + ShortDateText(NextShoeing),
                       QStringLiteral("NextWorming = ") + ShortDateText(NextWorming),
                       QStringLiteral("NextVaccination = ") + ShortDateText(NextVaccination),
                       QStringLiteral("FirstRacingDate = ") + ShortDateText(FirstRacingDate),
                       QStringLiteral("Vaccinations = ") + slVaccinations.join(separator),
                       QStringLiteral("Shoeing = ") + slShoeing.join(separator),
                       QStringLiteral("Worming = ") + slWorming.join(separator),
                       QStringLiteral("VetTreatments = ") + slVetTreatments.join(separator)}
        .join(QStringLiteral("\r\n"));
}
