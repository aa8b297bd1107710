/*
 * Builds the names of a horse's report files, recognises such names again, and writes, counts,
 * deletes and renames the files. One table, indexed by report number, fixes type text and
 * extension, and both the naming and the recognising side read it, so the two must change
 * together. The page writers produce their content and hand it to one common writer, which checks
 * the folder before saving. Deleting and renaming first list the horse's files by name, then treat
 * each one and collect the failures. Names carry today's date, so a report written again on the
 * same day replaces the earlier one.
 */
#include "horses/horse_report_files.h"

#include "foundation/file_names.h"
#include "foundation/folder_routines.h"
#include "foundation/preferences.h"
#include "foundation/short_date_text.h"
#include "foundation/text_encoding.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "horses/horse.h"
#include "horses/horse_owner_stable.h"
#include "horses/meal_chart.h"
#include "horses/ration_graphics.h"
#include "horses/ration_reports.h"
#include "horses/requirement_report.h"
#include "horses/stable.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <array>

namespace {

struct ReportKind
{
    const char *key;    // translated into the type text
    const char *ending; // appended to the translation as it stands
    const char *extension;
    bool shownByName; // the horse window names reports 0 to 9
};

// The row position is the report number, so the order must follow THorseReportNumber. Rows with
// the same key, such as 1, 9 and 10, are told apart in file names by their number and ending.
const std::array<ReportKind, HorseReportNumberCount> Kinds = {{
    {"DiaryTxt", "", ".rtf", true},
    {"RationTxt", "", ".htm", true},
    {"RationGraphicsTxt", "", ".png", true},
    {"RequirementsTxt", "", ".htm", true},
    {"MealChartTxt", "", ".htm", true},
    {"BodyWeightTxt", "", ".htm", true},
    {"TreatmentsTxt", "", ".htm", true},
    {"TreatmentTxt", "", ".htm", true},
    {"SimpleRationTxt", "", ".htm", true},
    {"RationTxt", "_Ext", ".htm", true},
    {"RationTxt", "_Short", ".htm", false},
    {"RequirementsTxt", "_Short", ".htm", false},
    {"NutrientsTxt", "_PerMeal", ".htm", false},
    {"BodyWeightTxt", "Graph", ".png", false},
}};

// Must come before any lookup in Kinds: a negative number cast to size_t would index far outside
// the table.
bool IsReportNumber(int number)
{
    return number >= 0 && number < HorseReportNumberCount;
}

// "<number><type text>_<horse>_<date>_<two digits><extension>", the date free of "_" since the
// date text and the horse's name part are the only free parts.
const QRegularExpression &ReportNamePattern()
{
    // "03Requirements_Bella_10122026_00.htm" splits into "03", "Requirements_Bella", "10122026",
    // "00" and ".htm". The number range 00 to 13 is written out here and again in
    // ParseHorseReportFileName, so a new report number means changing both as well as the table.
    static const QRegularExpression pattern(QStringLiteral("^(0\\d|1[0-3])(.*)_([^_]+)_(\\d\\d)(\\.[A-Za-z0-9]+)?$"));
    return pattern;
}

// The type text of the report number in the active language, or one written under another
// language: the number's fixed ending after a text without "_".
bool IsTypeTextOf(int number, const QString &typeText)
{
    if (typeText == HorseReportTypeText(number))
        return true;
    // An empty ending matches any text and removes nothing, so the whole text then becomes the
    // stem.
    const QLatin1String ending(Kinds[size_t(number)].ending);
    if (!typeText.endsWith(ending))
        return false;
    const QString stem = typeText.chopped(ending.size());
    // A "_" left in the stem means that part of a longer horse name has slipped into the type
    // text, so the file belongs to another horse.
    return !stem.isEmpty() && !stem.contains(QLatin1Char('_'));
}

OperationResult NoReportFolder(const THorse &horse)
{
    return OperationResult::failure(TranslateKey("HorseHasNoStableSoReportsHaveNoFolderTxt").arg(horse.HorseName));
}

} // namespace

QString ReportFileDateText(TDateTime day)
{
    // A fixed pattern of digits holds no "_", which the name patterns need to find where the date
    // ends.
    return DateTimeToQDate(day).toString(QStringLiteral("ddMMyyyy"));
}

QStringList ReportFileDateTexts(TDateTime day)
{
    QStringList texts{ReportFileDateText(day)};
    for (const QLocale &locale : {QLocale(), QLocale::c()}) {
        QString text = locale.toString(DateTimeToQDate(day), ShortDateFormat(locale));
        text.remove(QLatin1Char('.')).remove(QLatin1Char('/'));
        // A locale form can equal one already listed: "16.12.2026" without its dots is the fixed
        // form itself.
        if (!texts.contains(text))
            texts << text;
    }
    return texts;
}

QString HorseReportTypeText(int infoFileNo)
{
    if (!IsReportNumber(infoFileNo))
        return QStringLiteral("Other");
    const ReportKind &kind = Kinds[size_t(infoFileNo)];
    // Only the translation is made legal; the ending follows exactly as in the table, because
    // IsTypeTextOf looks for it in that form.
    return LegalizeFileName(TranslateText(QLatin1String(kind.key))) + QLatin1String(kind.ending);
}

QString HorseReportExtension(int infoFileNo)
{
    return IsReportNumber(infoFileNo) ? QString::fromLatin1(Kinds[size_t(infoFileNo)].extension) : QString();
}

QString HorseReportTypeName(int horseReportNumber)
{
    if (!IsReportNumber(horseReportNumber) || !Kinds[size_t(horseReportNumber)].shownByName)
        return QString();
    return TranslateText(QLatin1String(Kinds[size_t(horseReportNumber)].key));
}

// Writing and searching both take the name part from here, so a file written for a horse is found
// again under the same name.
QString HorseReportNamePart(const QString &horseName)
{
    return TStable::NameComponent(horseName);
}

QString HorseReportsFolder(const THorse &horse)
{
    return horse.OwnerStablePtr ? horse.OwnerStablePtr->ReportFolder() : QString();
}

QString HorseInfoFileName(const THorse &horse, int infoFileNo)
{
    // The number is padded to two digits, 3 becoming "03", and "_00" fills the two-digit place;
    // ReportNamePattern accepts nothing shorter. A number outside the table gives "Other" without
    // an extension, a name the pattern does not recognise.
    return QStringLiteral("%1").arg(infoFileNo, 2, 10, QLatin1Char('0')) + HorseReportTypeText(infoFileNo)
        + QLatin1Char('_') + HorseReportNamePart(horse.HorseName) + QLatin1Char('_') + ReportFileDateText()
        + QStringLiteral("_00") + HorseReportExtension(infoFileNo);
}

QString PathHorseInfoFileName(const THorse &horse, int infoFileNo)
{
    const QString folder = HorseReportsFolder(horse);
    // Joined without a separator, so the folder text has to end with one.
    return folder.isEmpty() ? QString() : folder + HorseInfoFileName(horse, infoFileNo);
}

namespace {
// Where "_<name part>" starts in the file name of a report of the horse with that name part; -1
// for any other file.
qsizetype HorseTagPosition(const QString &fileName, const QString &namePart)
{
    // The leading "_" belongs to the tag, so that "Ann" does not match the end of "JoAnn".
    const QString tag = QLatin1Char('_') + namePart;
    const QRegularExpressionMatch match = ReportNamePattern().match(fileName);
    if (!match.hasMatch())
        return -1;
    // Group 2 is "<type text>_<horse>"; the horse's part must close it exactly.
    const QString typeAndHorse = match.captured(2);
    // What stands before the tag must be a type text by itself. For the part "001",
    // "Requirements_X_001" leaves "Requirements_X", which is refused; for "X_001" it leaves
    // "Requirements", which fits.
    if (!typeAndHorse.endsWith(tag) || !IsTypeTextOf(match.captured(1).toInt(), typeAndHorse.chopped(tag.size())))
        return -1;
    // Counted in the whole file name: in "03Requirements_Bella_10122026_00.htm" group 2 ends at 20
    // and the tag "_Bella" has 6 characters, which gives 14.
    return match.capturedEnd(2) - tag.size();
}
} // namespace

bool IsHorseReportFileName(const QString &fileName, const QString &horseName)
{
    return HorseTagPosition(fileName, HorseReportNamePart(horseName)) >= 0;
}

// Looser than HorseTagPosition: the text after the date may be anything that is not empty, such as
// a description, instead of two digits.
std::optional<THorseReportFileName> ParseHorseReportFileName(const QString &fileName, const QString &horseName)
{
    static const QRegularExpression numbered(QStringLiteral("^(0\\d|1[0-3])"));
    static const QRegularExpression extension(QStringLiteral("\\.[A-Za-z0-9]+$"));
    const QString base = QFileInfo(fileName).fileName().remove(extension);
    if (!numbered.match(base).hasMatch())
        return std::nullopt;
    const int number = base.left(2).toInt();
    const QString tag = QLatin1Char('_') + HorseReportNamePart(horseName) + QLatin1Char('_');
    // The tag can occur more than once, and neighbouring hits can share a "_", so the search moves
    // on by one character only. For a horse "Ext", "09Ration_Ext_Ext_10122026_00" has its first
    // hit at 8, where "Ration" lacks the ending of report 9; the hit at 12 leaves "Ration_Ext" and
    // is taken.
    for (qsizetype at = base.indexOf(tag, 2); at >= 0; at = base.indexOf(tag, at + 1)) {
        if (!IsTypeTextOf(number, base.mid(2, at - 2)))
            continue;
        const QString after = base.mid(at + tag.size());
        const qsizetype dateEnd = after.indexOf(QLatin1Char('_'));
        // Skips a hit with no "_" after the date, an empty date or an empty suffix.
        if (dateEnd <= 0 || dateEnd == after.size() - 1)
            continue;
        return THorseReportFileName{number, after.left(dateEnd), after.mid(dateEnd + 1)};
    }
    return std::nullopt;
}

QStringList HorseReportFilesWithNamePart(const QString &folder, const QString &namePart)
{
    QStringList files;
    const QDir dir(folder);
    // An empty path makes QDir stand for the current directory, so without this test a horse
    // outside a stable would get files from there.
    if (folder.isEmpty() || !dir.exists())
        return files;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name))
        if (HorseTagPosition(name, namePart) >= 0)
            files << dir.filePath(name);
    return files;
}

QStringList HorseReportFilesIn(const QString &folder, const QString &horseName)
{
    return HorseReportFilesWithNamePart(folder, HorseReportNamePart(horseName));
}

// The extension is compared with case, so ".HTM" does not count, nor do pictures and the diary.
int GetHorseReportFileCount(const THorse &horse)
{
    int count = 0;
    for (const QString &file : HorseReportFilesIn(HorseReportsFolder(horse), horse.HorseName))
        if (file.endsWith(QLatin1String(".htm")))
            ++count;
    return count;
}

OperationResult DeleteReports(const THorse &horse)
{
    QStringList failed;
    // The folder test stands first so that QFile::remove is not reached for a file outside the
    // reports folder; such a file is listed as failed.
    for (const QString &file : HorseReportFilesIn(HorseReportsFolder(horse), horse.HorseName))
        if (!IsPathInsideFolder(file, TPreferences::UserReportsFolder()) || !QFile::remove(file))
            failed << file;
    if (failed.isEmpty())
        return OperationResult::success();
    return OperationResult::failure(
        TranslateKey("CouldNotDeleteReportFilesTxt").arg(failed.join(QStringLiteral("\r\n"))));
}

namespace {
// Writes the bytes as the report file of that number, when the horse has a report folder and the
// file lies inside the user reports folder.
OperationResult WriteReportBytes(const THorse &horse, int infoFileNo, const QByteArray &bytes)
{
    const QString path = PathHorseInfoFileName(horse, infoFileNo);
    if (path.isEmpty())
        return NoReportFolder(horse);
    // Tested on the finished path, just before saving, so it covers pages, pictures and the diary
    // alike.
    if (!IsPathInsideFolder(path, TPreferences::UserReportsFolder()))
        return OperationResult::failure(TranslateKey("FileNotInsideReportsFolderTxt").arg(path));
    return SaveBytesToFile(path, bytes);
}
} // namespace

OperationResult WriteHorseReportFile(const THorse &horse, int infoFileNo, const QString &text)
{
    return WriteReportBytes(horse, infoFileNo, EncodeUtf8WithBom(text));
}

OperationResult WriteHorseReportPicture(const THorse &horse, int infoFileNo, const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    // The picture is encoded in memory first. If it is null or the encoding fails, nothing has
    // been written and an earlier file of that name stays as it was.
    if (picture.isNull() || !buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return OperationResult::failure(TranslateKey("NoPictureToSaveTxt").arg(HorseInfoFileName(horse, infoFileNo)));
    return WriteReportBytes(horse, infoFileNo, png);
}

OperationResult RenameHorseReportNamePart(const QString &folder, const QString &oldPart, const QString &newPart)
{
    // Two different names can give the same name part. Each file would then be renamed to itself,
    // which QFile::rename refuses, and all would be reported as failed.
    if (oldPart == newPart)
        return OperationResult::success();
    QStringList failed;
    for (const QString &file : HorseReportFilesWithNamePart(folder, oldPart)) {
        const QFileInfo info(file);
        const QString name = info.fileName();
        // Not negative here, because the list was filtered with the same test and the same name
        // part.
        const qsizetype at = HorseTagPosition(name, oldPart);
        // Replaces only the tag found at that position, not other places where the old name
        // occurs. From Bella to Luna, "03Requirements" is kept, "_Luna" is put in, and the rest
        // continues at 20 with "_10122026_00.htm".
        const QString renamed = info.path() + QLatin1Char('/') + name.left(at) + QLatin1Char('_') + newPart
            + name.mid(at + 1 + oldPart.size());
        // QFile::rename does not overwrite, so a file that already has the new name is kept and
        // the old one is listed as failed.
        if (!IsPathInsideFolder(renamed, TPreferences::UserReportsFolder()) || !QFile::rename(file, renamed))
            failed << file;
    }
    if (failed.isEmpty())
        return OperationResult::success();
    return OperationResult::failure(
        TranslateKey("CouldNotRenameReportFilesTxt").arg(failed.join(QStringLiteral("\r\n"))));
}

// Call it when the horse already carries its new name: the new part is read from the horse, and
// only the old name is passed in.
OperationResult RenameHorseReports(const THorse &horse, const QString &oldHorseName)
{
    return RenameHorseReportNamePart(HorseReportsFolder(horse), HorseReportNamePart(oldHorseName),
                                     HorseReportNamePart(horse.HorseName));
}

OperationResult LagForplanAsHTMLFil(const THorse &horse, bool nutrientErrorTextIncluded)
{
    // The page arrives as UTF-8 and becomes text here, because WriteHorseReportFile encodes it
    // again and adds the byte-order mark.
    return WriteHorseReportFile(horse, hrRation, QString::fromUtf8(ForplanAsHTML(horse, nutrientErrorTextIncluded)));
}

OperationResult LagForplanExtendedAsHTMLFil(const THorse &horse, bool nutrientErrorTextIncluded)
{
    return WriteHorseReportFile(horse, hrRationExtended,
                                QString::fromUtf8(ForplanExtendedAsHTML(horse, nutrientErrorTextIncluded)));
}

OperationResult LagRationSimpleAsHtmlFil(const THorse &horse)
{
    return WriteHorseReportFile(horse, hrSimpleRation, RationSimpleAsHTML(horse));
}

OperationResult RequirementsAsHTMLFile(const THorse &horse)
{
    return WriteHorseReportFile(horse, hrRequirements, QString::fromUtf8(RequirementsAsHTML(horse)));
}

OperationResult MealChartAsHtmlFile(const THorse &horse)
{
    QStringList lines;
    MealChartAsHTML(horse, lines);
    return WriteHorseReportFile(horse, hrMealChart, lines.join(QStringLiteral("\r\n")));
}

OperationResult WeightDevelopmentGraphicAsHTMLFile(const THorse &horse)
{
    // The path carries today's date, so the graph must be written earlier on the same day, before
    // this page, to appear in it. Otherwise the page gets an empty picture path.
    const QString graph = PathHorseInfoFileName(horse, hrBodyWeightGraph);
    const QString picture = !graph.isEmpty() && QFileInfo::exists(graph) ? graph : QString();
    return WriteHorseReportFile(horse, hrBodyWeight, QString::fromUtf8(WeightDevelopmentGraphicAsHTML(horse, picture)));
}

QString TreatmentListAsHTMLFile(const THorse &horse, OperationResult *result)
{
    const QString title =
        horse.HorseName + QStringLiteral(": ") + LowerCaseFirstLetter(TranslateText(QStringLiteral("TreatmentsTxt")));
    const OperationResult written =
        WriteHorseReportFile(horse, hrTreatments, horse.TreatmentList().TreatmentReport(title));
    // Set on success as well as on failure, so the caller can read it without first testing the
    // returned path.
    if (result)
        *result = written;
    return written ? PathHorseInfoFileName(horse, hrTreatments) : QString();
}

QString HorseDiaryAsRtfFile(const THorse &horse, OperationResult *result)
{
    // Goes straight to WriteReportBytes: the stored bytes are written unchanged, without the
    // encoding and byte-order mark that WriteHorseReportFile adds to pages.
    const OperationResult written = WriteReportBytes(horse, hrDiary, horse.FDiaryStream);
    if (result)
        *result = written;
    return written ? PathHorseInfoFileName(horse, hrDiary) : QString();
}
