#include "horses/horse_xml.h"

#include "foundation/base64_text.h"
#include "foundation/date_text.h"
#include "foundation/file_names.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_text.h"
#include "horses/horse.h"
#include "horses/horse_owner_stable.h"
#include "nutrition/feed_list.h"

const QString HorseFileVersion = QStringLiteral("3.33");

namespace {
const QString HorseTag = QStringLiteral("Horse");

// Sets the horse's export mode for the lifetime of the guard.
class ExportModeScope
{
public:
    explicit ExportModeScope(THorse &horse) : m_horse(horse) { m_horse.FUseExportXMLFileMode = true; }
    ~ExportModeScope() { m_horse.FUseExportXMLFileMode = false; }
    ExportModeScope(const ExportModeScope &) = delete;
    ExportModeScope &operator=(const ExportModeScope &) = delete;

private:
    THorse &m_horse;
};

QString base64Element(const QString &tag, const QByteArray &bytes)
{
    return XMLElement(tag, QString::fromLatin1(EncodeBase64Bytes(bytes)));
}

void appendFeedList(const THorse &horse, QStringList &lines, int indent)
{
    const TFeedList *feedList = horse.FeedList();
    if (!feedList)
        return;
    if (horse.FUseExportXMLFileMode)
        feedList->AsExportXML(lines, indent);
    else
        feedList->FeedListAsXML(lines, indent);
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
    const QString in = XMLIndent(indent + 2);
    lines << XMLIndent(indent) + XMLStartTag(HorseTag);
    lines << in + FileVersionElement(HorseFileVersion);
    lines << in + XMLElement(QStringLiteral("Name"), EncodeBase64Text(horse.HorseName));
    lines << in + XMLElement(QStringLiteral("HorseOwner"), EncodeBase64Text(horse.HorseOwner));
    lines << in + XMLElement(QStringLiteral("CreatedDate"), DateToDDMMYYYY(horse.FCreatedDate));
    lines << in
            + XMLElement(QStringLiteral("IsArchived"), horse.FArchived ? QStringLiteral("-1") : QStringLiteral("0"));
    if (horse.FArchived)
        lines << in + XMLElement(QStringLiteral("ArchivedDate"), DateToDDMMYYYY(horse.FArchivedDate));
    lines << in + XMLElement(QStringLiteral("LastUpdated"), DateToDDMMYYYY(horse.FLastUpdated));
    lines << in + base64Element(QStringLiteral("HorseDiary"), horse.FDiaryStream);
    lines << in + base64Element(QStringLiteral("HorseDescription"), horse.FHorseDescriptionStream);
    lines << in + base64Element(QStringLiteral("OwnersHorseInfo"), horse.FHorseOwnerInfoStream);
    lines << in + base64Element(QStringLiteral("HorseCondition"), horse.FHorseConditionStream);
    lines << in + base64Element(QStringLiteral("Shoeing"), horse.FShoeingStream);
    lines << in + base64Element(QStringLiteral("VetTreatments"), horse.FVetStream);
    lines << in + base64Element(QStringLiteral("Vaccinations"), horse.FVaccinationsStream);
    lines << in + base64Element(QStringLiteral("Worming"), horse.FWormingStream);
    lines << in + base64Element(QStringLiteral("TrainingSessions"), horse.FTrainingSessionsStream);
    horse.Breed.AsXML(lines, indent + 2);
    horse.Data.AsXML(lines, indent + 2);
    horse.BodyWeights.Asxml(lines, indent + 2);
    horse.UserInfo.AsXML(lines, indent + 2);
    horse.TreatmentList().Asxml(lines, indent + 2);
    horse.MealHoursAsXML(lines, indent + 2);
    appendFeedList(horse, lines, indent + 2);
    lines << XMLIndent(indent) + XMLEndTag(HorseTag);
}

void AsExportXML(THorse &horse, QStringList &lines, int indent)
{
    const ExportModeScope exportMode(horse);
    HorseAsXML(horse, lines, indent + 2);
}

OperationResult Savetofile(const THorse &horse, const QString &fileName)
{
    QStringList lines{XMLDeclaration()};
    HorseAsXML(horse, lines, 0);
    return SaveTextLines(fileName, lines);
}

OperationResult MakeTemporaryXMLFile(const THorse &horse, const QString &fileName)
{
    return SaveTextLines(fileName, elementLines(horse, 2));
}

QString ExportImportFileName(const THorse &horse)
{
    const QString stableName = horse.OwnerStablePtr ? horse.OwnerStablePtr->StableName() : QString();
    return TPreferences::ExportImportFolder()
        + LegalFileName(horse.HorseName + u'[' + stableName + u']', QStringLiteral("_HorseExportImport.xml"));
}

OperationResult SaveAsExportFile(THorse &horse, bool silent)
{
    QStringList lines;
    AsExportXML(horse, lines, 2);
    const QString fileName = ExportImportFileName(horse);
    const OperationResult saved = SaveTextLines(fileName, lines);
    if (!saved)
        ShowClassicMessage(TranslateText(QStringLiteral("ErrorTxt")) + u' '
                           + TranslateText(QStringLiteral("CouldNotSaveTxt")) + QStringLiteral(": \r\n")
                           + saved.message);
    else if (!silent)
        ShowClassicMessage(TranslateText(QStringLiteral("FileTxt")) + u' '
                           + TranslateTextLowerFirst(QStringLiteral("SavedTxt")) + QStringLiteral("\r\n") + fileName);
    return saved;
}
