/*
 * Writes a horse as one Horse element and makes the horse's own file, a temporary file or the
 * exchange file from it. These forms all pass through HorseAsXML with a writer, so a child added
 * there reaches each of them. The flag FUseExportXMLFileMode in the horse picks the form:
 * AsExportXML holds it on for one write, and while it is on the feed list is written as an export
 * and the picture is added. SaveAsExportFile tells the user how it went; the other saving
 * functions only return the result.
 */
#include "horses/horse_xml.h"

#include "foundation/base64_text.h"
#include "foundation/date_text.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_text.h"
#include "horses/horse.h"
#include "horses/horse_owner_stable.h"
#include "horses/horse_picture_exchange.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_export.h"

// The reader parses this as a number and registers old weights at 3.25, so a new value must stay
// numeric and differ from 3.25.
const QString HorseFileVersion = QStringLiteral("3.33");

namespace {

// Sets the horse's export mode for the lifetime of the guard.
class ExportModeScope
{
public:
    explicit ExportModeScope(THorse &horse) : m_horse(horse) { m_horse.FUseExportXMLFileMode = true; }
    // Switches the mode off rather than back to its earlier value, so two scopes on one horse must
    // not nest: the inner one would end the outer one's mode.
    ~ExportModeScope() { m_horse.FUseExportXMLFileMode = false; }
    // A copy's destructor would end the mode while the original still needs it.
    ExportModeScope(const ExportModeScope &) = delete;
    ExportModeScope &operator=(const ExportModeScope &) = delete;

private:
    THorse &m_horse;
};

void base64Element(XmlLineWriter &writer, int indent, std::string_view tag, const QByteArray &bytes)
{
    // Kept in a variable because the string_view below points into its bytes and must not outlive
    // them.
    const QByteArray encoded = EncodeBase64Bytes(bytes);
    writer.Element(indent, tag, std::string_view(encoded.constData(), size_t(encoded.size())));
}

void appendFeedList(const THorse &horse, XmlLineWriter &writer, int indent)
{
    const TFeedList *feedList = horse.FeedList();
    // No element is written then, and a horse reading the result keeps the plan lines it has.
    if (!feedList)
        return;
    if (horse.FUseExportXMLFileMode) {
        WriteFeedListExport(*feedList, writer, indent);
    } else {
        feedList->FeedListAsXML(writer, indent);
    }
}

QStringList elementLines(const THorse &horse, int indent)
{
    QStringList lines;
    HorseAsXML(horse, lines, indent);
    return lines;
}
} // namespace

void HorseAsXML(const THorse &horse, QStringList &lines, int indent)
{
    XmlLineWriter writer(lines);
    HorseAsXML(horse, writer, indent);
}

void HorseAsXML(const THorse &horse, XmlLineWriter &writer, int indent)
{
    const int in = indent + 2;
    writer.StartTag(indent, "Horse");
    writer.Element(in, "FileVersion", HorseFileVersion);
    writer.Element(in, "Name", EncodeBase64Text(horse.HorseName));
    writer.Element(in, "HorseOwner", EncodeBase64Text(horse.HorseOwner));
    writer.DateElement(in, "CreatedDate", horse.FCreatedDate);
    // "-1" and "0" are among the forms requiredTruth recognises straight from the bytes.
    writer.Element(in, "IsArchived", horse.FArchived ? "-1" : "0");
    // The reader asks for this date only when IsArchived is true, so the two conditions must stay
    // alike.
    if (horse.FArchived)
        writer.DateElement(in, "ArchivedDate", horse.FArchivedDate);
    writer.DateElement(in, "LastUpdated", horse.FLastUpdated);
    // The streams are bytes, not text, and are encoded as they are. Element and field names differ
    // in places (OwnersHorseInfo holds FHorseOwnerInfoStream), so pair them with the list in
    // readFreeTexts when changing one.
    base64Element(writer, in, "HorseDiary", horse.FDiaryStream);
    base64Element(writer, in, "HorseDescription", horse.FHorseDescriptionStream);
    base64Element(writer, in, "OwnersHorseInfo", horse.FHorseOwnerInfoStream);
    base64Element(writer, in, "HorseCondition", horse.FHorseConditionStream);
    base64Element(writer, in, "Shoeing", horse.FShoeingStream);
    base64Element(writer, in, "VetTreatments", horse.FVetStream);
    base64Element(writer, in, "Vaccinations", horse.FVaccinationsStream);
    base64Element(writer, in, "Worming", horse.FWormingStream);
    base64Element(writer, in, "TrainingSessions", horse.FTrainingSessionsStream);
    // The feeding advice the user added on the ration page; a horse without any is written as before.
    if (!horse.AgentMessage.isEmpty())
        writer.Element(in, "FeedingAdvice", EncodeBase64Text(horse.AgentMessage));
    horse.Breed.AsXML(writer, in);
    horse.Data.AsXML(writer, in);
    horse.BodyWeights.Asxml(writer, in);
    horse.UserInfo.AsXML(writer, in);
    horse.TreatmentList().Asxml(writer, in);
    horse.MealHoursAsXML(writer, in);
    appendFeedList(horse, writer, in);
    // The export form carries the user's own picture, which lies in a folder of its own.
    if (horse.FUseExportXMLFileMode)
        AppendHorsePictureElement(horse, writer, in);
    writer.EndTag(indent, "Horse");
}

void AsExportXML(THorse &horse, QStringList &lines, int indent)
{
    // The mode lives in the horse, which is why the horse is not const here; the scope must last
    // until HorseAsXML has returned.
    const ExportModeScope exportMode(horse);
    // SaveAsExportFile passes 2, so Horse stands at 4 and its children at 6.
    HorseAsXML(horse, lines, indent + 2);
}

OperationResult Savetofile(const THorse &horse, const QString &fileName)
{
    return SaveBytesToFile(fileName, HorseFileBytes(horse));
}

QByteArray HorseFileBytes(const THorse &horse)
{
    QStringList lines{XMLDeclaration()};
    HorseAsXML(horse, lines, 0);
    return TextLinesBytes(lines);
}

OperationResult MakeTemporaryXMLFile(const THorse &horse, const QString &fileName)
{
    return SaveTextLines(fileName, elementLines(horse, 2));
}

QString ExportImportFileName(const THorse &horse)
{
    // The names take part as the report files carry them, so that names which clean up alike
    // ("a/b", "a_b") still name files of their own.
    const QString stablePart =
        horse.OwnerStablePtr ? TStable::NameComponent(horse.OwnerStablePtr->StableName()) : QString();
    // Without a stable the brackets stay, empty, so the name then ends in
    // "[]_HorseExportImport.xml".
    return TPreferences::ExportImportFolder() + TStable::NameComponent(horse.HorseName) + u'[' + stablePart
        + QStringLiteral("]_HorseExportImport.xml");
}

OperationResult SaveAsExportFile(THorse &horse, bool silent)
{
    QStringList lines;
    // Export mode has ended again once the lines are built, before the file is written and any
    // message shows.
    AsExportXML(horse, lines, 2);
    const QString fileName = ExportImportFileName(horse);
    const OperationResult saved = SaveTextLines(fileName, lines);
    // The failure is told here and also returned, so a caller that reports it again would tell the
    // user twice.
    if (!saved)
        ShowClassicMessage(TranslateText(QStringLiteral("ErrorTxt")) + u' '
                           + TranslateText(QStringLiteral("CouldNotSaveTxt")) + QStringLiteral(": \r\n")
                           + saved.message);
    else if (!silent)
        ShowClassicMessage(TranslateText(QStringLiteral("FileTxt")) + u' '
                           + TranslateTextLowerFirst(QStringLiteral("SavedTxt")) + QStringLiteral("\r\n") + fileName);
    return saved;
}
