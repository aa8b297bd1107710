// The report folder, the report files and the six stable reports of TStable.
#include "foundation/line_end.h"
#include "horses/stable.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/date_text.h"
#include "foundation/file_keeping.h"
#include "foundation/file_names.h"
#include "foundation/folder_routines.h"
#include "foundation/html_fragments.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/shell_services.h"
#include "foundation/short_date_text.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "horses/report_header.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/report_cells.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace {
const QString WhiteRow = QStringLiteral("<tr bgColor=\"#FFFFFF\">");
// An opening tag only. ValueCell closes it with CellEnd, while the rations summary closes its
// cells itself after adding the unit.
const QString ValueCellStart = QStringLiteral("<td align=\"center\">");

// The word of each report kind in its file name.
const QStringList ReportWordKeys{QStringLiteral("Info_ShortTxt"), QStringLiteral("FeedUseStableTxt"),
                                 QStringLiteral("MealChartTxt"),  QStringLiteral("HorseRations_StableSummaryTxt"),
                                 QStringLiteral("TreatmentsTxt"), QStringLiteral("ParturitionDateTxt")};

// Turns &, <, > and double quotes into entities, so a horse called "Max & Co" shows as it was
// typed and a "<" in a name can't break the table.
QString Escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Escapes the text itself, so callers pass the raw name. Escaping beforehand would show "&amp;" on
// the page.
QString NameCell(const QString &text)
{
    return QStringLiteral("<td>") + Escaped(text) + ReportCells::CellEnd;
}

// Unlike NameCell, puts the text in as it is. Free text such as the owner has to go through
// Escaped first; numbers, dates and dashes can be passed directly.
QString ValueCell(const QString &text)
{
    return ValueCellStart + text + ReportCells::CellEnd;
}

// Header cells: left-aligned for the first column, centred for the others.
QString HeaderRow(const QStringList &keys)
{
    // The entries are translation keys, not finished texts. A table whose headings carry a unit or
    // currency can't use this and builds its row by hand, as StallInfoAsHTML does.
    QString row = HTMLHeaderRowStart();
    for (int i = 0; i < keys.size(); ++i)
        row += (i == 0 ? QStringLiteral("<th align=\"left\">") : QStringLiteral("<th>")) + TranslateText(keys[i])
            + QStringLiteral("</th>");
    return row + HTMLRowEnd();
}

// Falls back to 0 when there is no application context or no preferences, which makes today the
// horizon of the treatment list.
int ForwardReportingDays()
{
    const AppContext *context = AppContext::current();
    return context && context->UserPreferences ? context->UserPreferences->ForwardReportingDays : 0;
}

// The locale's date and time; the date alone at midnight.
QString DateAndTimeText(TDateTime value)
{
    // Midnight stands for "no time given". A horizon made of Today() plus whole days therefore
    // shows as a plain date, while the creation line normally shows its time too.
    const QTime time = DateTimeToQTime(value);
    if (time == QTime(0, 0))
        return ShortDateText(value);
    return ShortDateText(value) + QLatin1Char(' ') + QLocale().toString(time, QLocale::ShortFormat);
}

// Takes the moment at which the page is built, not the date in the report's file name.
QString CreationLine()
{
    return QStringLiteral("<font face=\"Arial\" size=\"2\"><b>") + TranslateText(QStringLiteral("CreationDateTxt"))
        + QLatin1Char(' ') + DateAndTimeText(Now()) + QStringLiteral("</b></font>");
}

// Escapes both titles, so callers hand over raw names and texts. Which side holds the stable's
// name differs between the reports.
QString PageStart(const QString &left, const QString &right)
{
    return HTMLPageHead() + HTMLTitleBarWithRule(Escaped(left), Escaped(right));
}

// ReportHeaderHTML goes in here, at the foot of the page, in spite of its name. A page that starts
// with PageStart has to end with this to be closed.
QString PageEnd()
{
    return ReportHeaderHTML() + HTMLPageEnd();
}

// "hh:nn" of whole seconds after midnight.
QString MealTimeText(const QString &seconds)
{
    // For "27000" this gives 27000 / 3600 = 7 hours and 1800 / 60 = 30 minutes, so "07:30". Text
    // that isn't a number becomes 0 and shows as "00:00"; leftover seconds are dropped.
    const int value = seconds.trimmed().toInt();
    return QStringLiteral("%1:%2")
        .arg(value / 3600, 2, 10, QLatin1Char('0'))
        .arg(value % 3600 / 60, 2, 10, QLatin1Char('0'));
}

// Decides the unit in the meal chart: these three feed types are shown in grams. A feed that isn't
// found counts as not weighed in grams and is shown in kilos.
bool WeighedInGrams(const TFeed *feed)
{
    return feed
        && (feed->FeedType == TFeedType::vitminmix || feed->FeedType == TFeedType::digestive
            || feed->FeedType == TFeedType::medical);
}

// Returns the name already escaped, ready for a cell. An id without a feed gives an empty text, so
// the column stays in place and the cells below still line up.
QString FeedNameOf(int id)
{
    const TFeed *feed = TFeedList::GetFeed(id);
    return feed ? Escaped(feed->FeedName) : QString();
}

// The header cell of a feed column of the rations summary, coloured by the feed's class.
QString FeedClassHeaderCell(int id)
{
    // The first matching class decides the colour. A feed of no listed class, or an id without a
    // feed, keeps the plain cell set as the starting value.
    const TFeed *feed = TFeedList::GetFeed(id);
    QString start = QStringLiteral("<th align=\"center\">");
    if (feed && RoughageFeeds.contains(feed->FeedType))
        start = QStringLiteral("<th align=\"center\" bgcolor=\"#CCFFCC\">");
    else if (feed && ConcentrateFeeds.contains(feed->FeedType))
        start = QStringLiteral("<th align=\"center\" bgcolor=\"#FFFF00\">");
    else if (feed && feed->FeedType == TFeedType::vitminmix)
        start = QStringLiteral("<th align=\"center\" bgcolor=\"#66FFCC\">");
    return start + FeedNameOf(id) + QStringLiteral("</th>");
}

// Every file directly in the folder whose name matches.
QStringList MatchingFiles(const QString &folder, const QRegularExpression &pattern)
{
    // A missing folder gives an empty list, so callers needn't test for it. Hidden files are
    // included, subfolders are not searched, and the results are full paths.
    QStringList files;
    const QDir dir(folder);
    if (!dir.exists())
        return files;
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden))
        if (pattern.match(name).hasMatch())
            files << dir.filePath(name);
    return files;
}

} // namespace

// Folder and file names.

QString TStable::ReportFolder() const
{
    // Creates the folder when needed, so asking for the path has an effect on disk. Counting and
    // deleting use ReportFolderPath instead, which only builds the text.
    const QString folder = TPreferences::UserReportsFolder() + StableNameComponent() + QLatin1Char('/');
    ForceFolder(folder);
    return folder;
}

QString TStable::StableInfoFileName(int infoFileNo) const
{
    // The word is translated, so the same report gets another name in another language. That is
    // why StableReportPattern doesn't test the word. A number outside the list gets "Other".
    const QString word = infoFileNo >= 0 && infoFileNo < ReportWordKeys.size()
        ? LegalizeFileName(TranslateText(ReportWordKeys[infoFileNo]))
        : QStringLiteral("Other");
    // Kind 2 gives "32", then the word, "_", the stable, "_", the date and ".htm".
    // StableReportPattern and RenameStableReportFiles depend on this order and on the underscores
    // around the stable's name.
    return QStringLiteral("%1").arg(infoFileNo + 30, 2, 10, QLatin1Char('0')) + word + QLatin1Char('_')
        + StableNameComponent() + QLatin1Char('_') + ReportFileDateText() + QStringLiteral(".htm");
}

QString TStable::PathStableInfoFileName(int infoFileNo) const
{
    // Creates the report folder on the way, through ReportFolder, so a file can be saved under
    // this path at once.
    return ReportFolder() + StableInfoFileName(infoFileNo);
}

QString TStable::UpdateReportFileName(const QString &oldStableName, const QString &oldReportFileName) const
{
    // The file holds the name in its NameComponent form, so the old name is converted before the
    // search. The underscores on both sides keep "_Oak_" from matching inside "_Oakhill_".
    return ReplaceFirstInName(oldReportFileName, QLatin1Char('_') + NameComponent(oldStableName) + QLatin1Char('_'),
                              QLatin1Char('_') + StableNameComponent() + QLatin1Char('_'));
}

// Counting and deleting.

namespace {
// Builds the path without touching the disk, and takes the name component as an argument so that
// it also works for a name the stable no longer has. The result ends in a slash.
QString ReportFolderPath(const QString &nameComponent)
{
    return TPreferences::UserReportsFolder() + nameComponent + QLatin1Char('/');
}

// "<30 + kind><word>_<stable>_<date>.htm" with a date free of "_".
QRegularExpression StableReportPattern(const QString &nameComponent)
{
    // The leading digits accept 30 to 99. The name component is escaped because characters such as
    // "." or "(" have a meaning in a pattern. As nothing after the stable's name may contain "_",
    // the match is tied to the last tag before the date.
    return QRegularExpression(QStringLiteral("^[3-9]\\d.*_") + QRegularExpression::escape(nameComponent)
                              + QStringLiteral("_[^_]+\\.htm$"));
}

// The guard asked before files or folders are deleted, moved or renamed in this code. New code
// that removes or renames something should ask it too.
bool StrictlyInsideReports(const QString &path)
{
    return IsPathInsideFolder(path, TPreferences::UserReportsFolder());
}

// Checks each file separately: one that fails the guard is skipped and the others are still
// deleted.
void DeleteFiles(const QStringList &files)
{
    for (const QString &file : files)
        if (StrictlyInsideReports(file))
            QFile::remove(file);
}
} // namespace

int TStable::ReportFileCount() const
{
    // Counts every file in the folder, whatever its kind, horse reports included. A folder that
    // doesn't exist counts as 0 and isn't created by asking.
    return int(QDir(ReportFolderPath(StableNameComponent())).entryList(QDir::Files | QDir::Hidden).size());
}

int TStable::StableReportFileCount() const
{
    // Uses the same pattern as DeleteReportFiles without horses, so this is the number of files
    // that such a deletion would pick.
    return int(
        MatchingFiles(ReportFolderPath(StableNameComponent()), StableReportPattern(StableNameComponent())).size());
}

int TStable::HorseReportFileCount(const QString &horseName) const
{
    // Goes through HorseReportFilesIn, as DeleteHorseReportFiles does, so the count and the
    // deletion pick the same files.
    return int(HorseReportFilesIn(ReportFolderPath(StableNameComponent()), horseName).size());
}

void TStable::DeleteReportFiles(bool includeHorsesAndFolders)
{
    const QString folder = ReportFolderPath(StableNameComponent());
    // The guard has to come before the recursive removal below, which takes whatever lies under
    // the path.
    if (!StrictlyInsideReports(folder) || !QDir(folder).exists())
        return;
    if (includeHorsesAndFolders) {
        // Takes the folder with all its contents: the stable's reports, those of its horses, other
        // files and subfolders. Nothing can be picked out afterwards, hence the early return.
        QDir(folder).removeRecursively();
        return;
    }
    // Horse reports and other files stay, and so does the folder, even if it ends up empty.
    DeleteFiles(MatchingFiles(folder, StableReportPattern(StableNameComponent())));
}

void TStable::DeleteHorseReportFiles(const QString &horseName)
{
    const QString folder = ReportFolderPath(StableNameComponent());
    if (StrictlyInsideReports(folder))
        DeleteFiles(HorseReportFilesIn(folder, horseName));
}

// Renaming.

bool TStable::MoveReportFolder(const QString &oldFolder, const QString &newFolder) const
{
    // Shows the reason together with the old folder and returns false, so each failing branch can
    // return its result directly.
    const auto tell = [&](const QString &why) {
        ShowClassicMessage(TranslateKey("ErrorCouldNotMoveReportsFromFolderTxt").arg(oldFolder, why));
        return false;
    };
    // Both ends are checked: the old folder because files leave it, the new one because files
    // arrive there.
    if (!StrictlyInsideReports(oldFolder) || !StrictlyInsideReports(newFolder))
        return tell(TranslateKey("FolderIsNotInsideReportsFolderTxt"));
    QDir old(oldFolder);
    // No old folder means there is nothing to move, which counts as success, so that the caller
    // goes on.
    if (!old.exists())
        return true;
    if (!QDir(newFolder).exists()) {
        // The paths come with a trailing slash; cleanPath removes it so that the folder itself is
        // named. With no folder in the way, one rename carries all contents along, subfolders
        // included.
        const OperationResult renamed = MoveFileAside(QDir::cleanPath(oldFolder), QDir::cleanPath(newFolder));
        return renamed ? true : tell(TranslateKey("ReportFolderRenamingFailedTxt").arg(renamed.message));
    }
    // The new folder holds reports already (another stable's, or ones left behind): every report
    // joins them under a free name, in one rename each, and all of them or none.
    QStringList files;
    for (const QString &name : old.entryList(QDir::Files | QDir::Hidden))
        files << old.filePath(name);
    // The free name is looked up in the new folder, so a report already there under the same name
    // is not overwritten.
    const OperationResult moved = MoveFilesAside(
        files, [&](const QString &file) { return NumberedFreeFileName(newFolder, QFileInfo(file).fileName()); });
    if (!moved)
        return tell(TranslateKey("ReportsCouldNotBeMovedStayInOldFolderTxt").arg(moved.message));
    // rmdir removes only an empty folder. If subfolders are left, the old folder stays, and the
    // move still counts as done because the files have arrived.
    old.rmdir(QDir::cleanPath(oldFolder));
    return true;
}

void TStable::RegisterNewStableName(const QString &newStableName)
{
    // An unchanged name ends here, before any folder is created or the tree is told.
    if (newStableName == FStableName)
        return;
    // Must be read before FStableName changes, as StableNameComponent follows the current name and
    // the old folder could not be found afterwards.
    const QString oldComponent = StableNameComponent();
    // Makes sure that the old folder exists, so MoveReportFolder has something to rename and the
    // stable has a folder under its new name even without reports.
    ForceFolder(ReportFolderPath(oldComponent));
    FStableName = newStableName;
    // Comes after the new name is set and before the tree is told, since ShowStableNames shows the
    // names of both the stable and its feed list.
    SetFeedListName();
    if (Services.Tree)
        Services.Tree->ShowStableNames(*this);
    // Comes last because it compares the old component with the current name. If the move fails, a
    // message appears but the new stable name stays.
    TakeReportsFiledUnder(oldComponent);
}

void TStable::TakeReportsFiledUnder(const QString &nameComponent)
{
    const QString oldFolder = ReportFolderPath(nameComponent);
    const QString newFolder = ReportFolderPath(StableNameComponent());
    // When both names lead to the same folder there is nothing to move. When the move fails, the
    // files aren't renamed either, so they keep the old tag in the old folder.
    if (QDir::cleanPath(oldFolder) != QDir::cleanPath(newFolder) && !MoveReportFolder(oldFolder, newFolder))
        return;
    const QString oldTag = QLatin1Char('_') + nameComponent + QLatin1Char('_');
    const QString newTag = QLatin1Char('_') + StableNameComponent() + QLatin1Char('_');
    // Runs after the move, so the reports are looked up in the new folder, where they still carry
    // the old tag.
    if (newTag != oldTag)
        RenameStableReportFiles(newFolder, oldTag, newTag);
}

void TStable::RenameStableReportFiles(const QString &folder, const QString &oldTag, const QString &newTag) const
{
    // Only the stable's own reports carry its tag before their date: a horse that bears the
    // stable's name keeps its reports as they are.
    const QString oldComponent = oldTag.mid(1, oldTag.size() - 2);
    QStringList failed;
    for (const QString &path : MatchingFiles(folder, StableReportPattern(oldComponent))) {
        const QString name = QFileInfo(path).fileName();
        // The last occurrence is the tag before the date, because the pattern allows no "_" in the
        // date. A translated word that happens to contain the same tag is left alone.
        const qsizetype at = name.lastIndexOf(oldTag);
        // Joins the part before the old tag, the new tag and the part after it, so the number,
        // word and date are kept. If that name is taken, a numbered one is used.
        const QString target = NumberedFreeFileName(folder, name.left(at) + newTag + name.mid(at + oldTag.size()));
        // A file that can't be renamed doesn't stop the others; the names are gathered for one
        // message at the end.
        if (!StrictlyInsideReports(target) || !QFile::rename(path, target))
            failed << name;
    }
    if (!failed.isEmpty())
        ShowClassicMessage(TranslateKey("ErrorCouldNotRenameStableReportsTxt").arg(failed.join(CRLF)));
}

// The pages.

QString TStable::StableInfoPage(int infoFileNo)
{
    // These numbers are the positions in ReportWordKeys and, plus 30, the start of the file name.
    // A new kind needs a case here and a word at the same position there. Another number gives an
    // empty page.
    switch (infoFileNo) {
    case 0:
        return StallInfoAsHTML();
    case 1:
        return StableFeedRequirementASHTML();
    case 2:
        return StableMealsForAllHorsesAsHTML();
    case 3:
        return StableDailyRationsSummaryAsHTML();
    case 4:
        return HorseTreatmentsAsHTML();
    case 5:
        return StableExpectedFoalingsAsHTML();
    default:
        return QString();
    }
}

OperationResult TStable::Store_StallInfoFileAsHTML(int fileNo)
{
    // Getting the path also creates the folder, so it exists before the file is written.
    const QString path = PathStableInfoFileName(fileNo);
    const OperationResult saved = SaveUTF8TextFile(path, StableInfoPage(fileNo));
    if (!saved)
        ShowClassicMessage(path.isEmpty() ? TranslateText(QStringLiteral("FileTxt")) + QLatin1Char(' ')
                                   + TranslateText(QStringLiteral("NotTxt")) + QLatin1Char(' ')
                                   + TranslateText(QStringLiteral("SavedTxt"))
                                          : path + CRLF + TranslateText(QStringLiteral("FileNameTxt"))
                                   + QLatin1Char(' ') + TranslateText(QStringLiteral("InvalidTxt")));
    // A failure has already been shown to the user by now; the result lets the caller stop without
    // a second message.
    return saved;
}

QString TStable::StallInfoAsHTML() const
{
    QString html = PageStart(FStableName, TranslateText(QStringLiteral("SummaryOfHorsesTxt"))) + CreationLine();
    html += QStringLiteral("<br>") + HTMLFrameTableStart();
    const QString currency = UserCurrencySymbol();
    QString row = HTMLHeaderRowStart();
    const QStringList headers{TranslateText(QStringLiteral("NameTxt")),
                              TranslateText(QStringLiteral("OwnerInfoTxt")),
                              TranslateText(QStringLiteral("BornTxt")),
                              TranslateText(QStringLiteral("BodyWeightTxt")) + QStringLiteral(" kg"),
                              TranslateText(QStringLiteral("RationTxt")),
                              TranslateText(QStringLiteral("RationCostTxt")) + QLatin1Char(' ') + Escaped(currency)
                                  + TranslateText(QStringLiteral("PerDayTxt"))};
    for (int i = 0; i < headers.size(); ++i)
        row += (i == 0 ? QStringLiteral("<th align=\"left\">") : QStringLiteral("<th>")) + headers[i]
            + QStringLiteral("</th>");
    html += row + HTMLRowEnd();
    for (const THorse *horse : ActiveHorses()) {
        const TFeedList *feeds = horse->FeedList();
        // A horse without a feed list gets a cost of 0, which the last column shows as "not
        // calculated". A list whose price comes to 0 looks the same.
        const double cost = feeds ? feeds->RationPrice() : 0;
        html += WhiteRow + NameCell(horse->HorseName) + ValueCell(Escaped(horse->HorseOwner))
            + ValueCell(ReportDDMMYYYYText(horse->Data.BirthDate))
            + ValueCell(FormatFloatPadded(horse->GetLastBW(), 5, 0).trimmed())
            + ValueCell(feeds ? ShortDateText(feeds->LastUpdated()) : QString())
            + ValueCell(cost == 0 ? TranslateText(QStringLiteral("NotCalculatedTxt"))
                                  : FloatToFixedText(cost, 6, 2).trimmed())
            + HTMLRowEnd();
    }
    return html + HTMLFrameTableEnd() + PageEnd();
}

QString TStable::StableFeedRequirementASHTML()
{
    QString html = PageStart(TranslateText(QStringLiteral("FeedUseStableTxt")), FStableName) + CreationLine();
    html += QStringLiteral("<br>") + HTMLFrameTableStart();
    const QString fontEnd = QStringLiteral("</font> </td>");
    html += QStringLiteral("<tr bgcolor=\"#CCFFCC\" height=\"25\">")
        + QStringLiteral("<td align=\"left\">  <font size=\"2\" face=\"Arial\"><b>")
        + TranslateText(QStringLiteral("FeedNameTxt")) + fontEnd;
    for (const char *key : {"KgPerDayTxt", "KgPerWeekTxt", "KgPerMonthTxt"})
        html += QStringLiteral("<td align=\"center\"><font size=\"2\" face=\"Arial\"><b>")
            + TranslateText(QString::fromLatin1(key)) + fontEnd;
    html += HTMLRowEnd();
    const QString amountStart = QStringLiteral("<td align=\"center\"><font face=\"Arial\" size=\"2\">");
    const QString amountEnd = QStringLiteral("</font></td>");
    for (const auto &[id, line] : StableFeedRequirements().Lines()) {
        const TFeed *feed = TFeedList::GetFeed(id);
        // A line whose feed can't be found has no name to show and is left out of the table.
        if (!feed)
            continue;
        // A daily 0.04 kg of a vitamin mix would round to 0.0 with one decimal; with two it stays
        // visible. The weekly and monthly amounts are larger and keep one decimal for all feeds.
        const int decimals = feed->FeedType == TFeedType::vitminmix ? 2 : 1;
        // A week is 7 days and a month 30: 2.5 kg a day gives 17.5 and 75 kg.
        html += WhiteRow + QStringLiteral("<td align=\"left\">  <font face=\"Arial\" size=\"2\">")
            + Escaped(feed->FeedName) + amountEnd + amountStart + FormatFloatPadded(line.Kilo(), 6, decimals)
            + amountEnd + amountStart + FormatFloatPadded(line.Kilo() * 7, 6, 1) + amountEnd + amountStart
            + FormatFloatPadded(line.Kilo() * 30, 6, 1) + amountEnd + HTMLRowEnd();
    }
    return html + HTMLFrameTableEnd() + PageEnd();
}

QString TStable::StableMealsForAllHorsesAsHTML()
{
    const std::vector<THorse *> horses = ActiveHorses();
    // Without active horses the page is empty, without even a title. Store_StallInfoFileAsHTML
    // hands that empty text on to be saved.
    if (horses.empty())
        return QString();
    QString html = PageStart(TranslateText(QStringLiteral("MealChartTxt")), FStableName) + CreationLine();
    // Collected once, so that every meal's table has the same columns in the same order.
    std::vector<int> feedIDs;
    for (const auto &entry : StableFeedRequirements().Lines())
        feedIDs.push_back(entry.first);
    // Has to run before the tables are built, since MealAllocation is read from the feed lines
    // below.
    for (THorse *horse : horses)
        if (horse->FeedList())
            horse->FeedList()->SetTempMealAllocations();
    // One table per meal, with a row for each active horse and a column for each feed.
    for (int meal = 0; meal < FMealHours.size(); ++meal) {
        html += HTMLFrameTableStart() + HTMLHeaderRowStart() + QStringLiteral("<th align=\"center\">")
            + TranslateText(QStringLiteral("FeedingTxt")) + QLatin1Char(' ') + MealTimeText(FMealHours[meal])
            + QStringLiteral("</th>");
        for (int id : feedIDs)
            html += QStringLiteral("<th align=\"center\">") + FeedNameOf(id) + QStringLiteral("</th>");
        html += HTMLRowEnd();
        for (const THorse *horse : horses) {
            html += QStringLiteral("<tr bgcolor=#FFFFFF>") + NameCell(horse->HorseName);
            for (int id : feedIDs) {
                const TFeedInfo *line = horse->FeedList() ? horse->FeedList()->GetInfo(id) : nullptr;
                // The dash means that the feed isn't in this horse's list, or that it has no list.
                // A feed that is in the list but not given at this meal shows an amount of 0
                // instead.
                if (!line) {
                    html += ValueCell(QStringLiteral("-"));
                    continue;
                }
                const double kilo = line->MealAllocation(meal);
                // The allocation is in kilos: 0.05 of a feed weighed in grams is shown as 50 g,
                // and of another feed as 0.05 kg.
                html += ValueCell(WeighedInGrams(TFeedList::GetFeed(id))
                                      ? FloatToFixedText(kilo * 1000, 4, 0) + QStringLiteral(" g")
                                      : FloatToFixedText(kilo, 5, 2) + QStringLiteral(" kg"));
            }
            html += HTMLRowEnd();
        }
        html += HTMLFrameTableEnd() + QStringLiteral("<br><br>");
    }
    return html + PageEnd();
}

QString TStable::StableDailyRationsSummaryAsHTML()
{
    QString html =
        PageStart(TranslateText(QStringLiteral("HorseRations_StableSummaryTxt")), FStableName) + CreationLine();
    QStringList idTexts;
    // The ids arrive as texts sorted by feed type, which puts columns of one type side by side.
    // Header and rows both walk this list, so they stay aligned.
    StableFeedRequirements().GetFeedIDsTypeSortedAsStringList(idTexts);
    html += QStringLiteral("<hr><br>") + HTMLFrameTableStart()
        + QStringLiteral("<tr bgcolor=\"#FF9966\" height=\"25\">") + QStringLiteral("<th align=\"left\">")
        + TranslateText(QStringLiteral("FeedNameTxt")) + QStringLiteral("</th>");
    for (const QString &idText : idTexts)
        html += FeedClassHeaderCell(idText.toInt());
    html += HTMLRowEnd();
    for (const THorse *horse : ActiveHorses()) {
        const TFeedList *feeds = horse->FeedList();
        // A horse without feeds gets no row here, whereas the meal chart lists it with dashes.
        if (!feeds || feeds->Count() == 0)
            continue;
        html += QStringLiteral("<tr bgcolor= \"#FFFFFF\" >") + NameCell(horse->HorseName);
        for (const QString &idText : idTexts) {
            const int id = idText.toInt();
            // Asks HasFeed first, so a feed missing from the list becomes 0 and shares the dash
            // with one whose amount is 0.
            const double kilo = feeds->HasFeed(id) ? feeds->GetKilo(id) : 0;
            if (kilo == 0) {
                html += ValueCell(QStringLiteral("-"));
                continue;
            }
            const TFeed *feed = TFeedList::GetFeed(id);
            // Only vitamin mixes are in grams here; WeighedInGrams, used in the meal chart, covers
            // two more types. The unit texts close the cell themselves, so ValueCell isn't used.
            html += ValueCellStart
                + (feed && feed->FeedType == TFeedType::vitminmix
                       ? FormatFloatPadded(kilo * 1000, 4, 0) + QStringLiteral(" g </td>")
                       : FormatFloatPadded(kilo, 5, 3) + QStringLiteral(" kg </td>"));
        }
        html += HTMLRowEnd();
    }
    return html + HTMLFrameTableEnd() + QStringLiteral("<br><br>") + PageEnd();
}

QString TStable::HorseTreatmentsAsHTML() const
{
    // With 14 reporting days the list reaches to today plus 14; with 0 it ends today.
    const TDateTime horizon = Today() + ForwardReportingDays();
    QString html = PageStart(FStableName, TranslateText(QStringLiteral("TreatmentListTxt")));
    html += QStringLiteral("<font face=\"Arial\" size =\"2\"><b>")
        + TranslateText(QStringLiteral("TreatmentsPlannedUptoDateTxt")) + QLatin1Char(' ') + DateAndTimeText(horizon)
        + QStringLiteral("</b></font>");
    html += HTMLFrameTableStart()
        + HeaderRow({QStringLiteral("NameTxt"), QStringLiteral("ShoeingTxt"), QStringLiteral("WormingTxt"),
                     QStringLiteral("VaccinationTxt"), QStringLiteral("VeterinarianTxt"),
                     QStringLiteral("ReproductionTxt"), QStringLiteral("MyTreatmentTxt"),
                     QStringLiteral("QuarantineTxt")});
    int listed = 0;
    for (THorse *horse : ActiveHorses()) {
        TTreatmentList &treatments = horse->TreatmentList();
        // The horizon only decides whether the horse gets a row.
        if (!treatments.TreatmentActivityPlannedBeforeDate(horizon))
            continue;
        ++listed;
        html += WhiteRow + NameCell(horse->HorseName);
        // The order must match the header from shoeing to own treatments, because a date is tied
        // to its heading only by its position.
        for (TTreatmentType type : {TTreatmentType::ttShoe, TTreatmentType::ttWorm, TTreatmentType::ttVacc,
                                    TTreatmentType::ttVet, TTreatmentType::ttRepro, TTreatmentType::ttOwn}) {
            // Asked by type alone, without the horizon. No pending treatment of a type gives a
            // dash.
            const TTreatment *pending = treatments.FirstPendingTreatment(type);
            html += ValueCell(pending ? ShortDateText(pending->PlannedDate) : QStringLiteral("-"));
        }
        const TDateTime okToStart = treatments.HorseOKToStartDate;
        // DateOf drops the time, so a start date of today still counts, whatever its hour. A date
        // that has passed shows a dash.
        html += ValueCell(DateOf(okToStart) >= Today() ? ShortDateText(okToStart) : QStringLiteral("-")) + HTMLRowEnd();
    }
    html += HTMLFrameTableEnd();
    // Without a listed horse the table has only its header, so a line with the stable's name and a
    // 0 says that nothing is planned.
    if (listed == 0)
        html += QStringLiteral("<br>") + Escaped(FStableName) + QStringLiteral(": 0 ")
            + TranslateText(QStringLiteral("TreatmentsPlannedUptoDateTxt")) + QLatin1Char(' ') + ShortDateText(horizon)
            + QStringLiteral("<br>");
    return html + PageEnd();
}

QString TStable::StableExpectedFoalingsAsHTML() const
{
    QString html = PageStart(FStableName, TranslateText(QStringLiteral("ExpectedFoalingTxt"))) + CreationLine();
    html += QStringLiteral("<br>") + HTMLFrameTableStart()
        + HeaderRow({QStringLiteral("NameTxt"), QStringLiteral("ExpectedFoalingTxt"),
                     QStringLiteral("DaysToFoalingTxt"), QStringLiteral("MatingDateTxt")});
    QStringList foalings;
    // Delivers names, not horses, so each horse is looked up again by name in the loop.
    GetFoalingList(foalings);
    for (const QString &name : foalings) {
        const THorse *horse = GetHorse(name);
        // An unset value gives a dash, which keeps it apart from 0 days.
        const std::optional<int> days = horse->DaysToFoaling();
        html += WhiteRow + NameCell(name) + ValueCell(ReportDDMMYYYYText(horse->ExpectedPartusDate()))
            + ValueCell(days ? QString::number(*days) : QStringLiteral("-"))
            + ValueCell(ReportDDMMYYYYText(horse->Data.MatingDate)) + HTMLRowEnd();
    }
    // The message takes the name column and three dashes fill the others, so the row has four
    // cells like the header.
    if (foalings.isEmpty())
        html += WhiteRow + QStringLiteral("<td>") + TranslateText(QStringLiteral("NoPregnantHorsesTxt"))
            + ReportCells::CellEnd + QStringLiteral("<td>-</td><td>-</td><td>-</td>") + HTMLRowEnd();
    return html + HTMLFrameTableEnd() + PageEnd();
}
