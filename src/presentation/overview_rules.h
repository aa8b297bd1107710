#pragma once

#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class TFeedList;
class TFeedCollection;
class TFeed;
class THorse;

// The overview page's rules: the information list, which parts of the ration show, the status
// flag, the web-horse panel, and the import of a web horse's feed analyses.

// One line "name=value" of the information list: the part before the first "=" and the rest. A
// line without "=" is a note (a reproduction date that is missing), shown across both columns.
struct TInformationLine
{
    QString Name;
    QString Value;
    bool Note = false;
};
std::vector<TInformationLine> SplitInformationLines(const QStringList &lines);
// The width of the name column: the list's width x the longest name / the longest line, in whole
// pixels (0 without lines). Notes do not count: lying across both columns, they have no name, and
// counted as one they would push the values out of the list.
int InformationNameColumnWidth(int listWidth, const QStringList &lines);

// The ration part of the overview.
struct TOverviewRationPart
{
    bool MealChartEnabled = false; // the feed list holds some amount
    bool RationShown = false;      // the feed list holds a feed: short ration and its button
    bool ReportsShown = false;     // the horse has an HTML report
    bool ReportsEnabled = false;   // ... and an owner
    QString ReportsHint;           // what a shown but disabled report button lacks, and where to enter it
};
TOverviewRationPart OverviewRationPart(const THorse &horse, int htmlReportCount);

// The status flag picture: model stable 28, archived 29, on pasture 27, any other horse 26; the
// first that applies wins.
int HorseFlagPicture(bool modelHorse, bool archived, bool onPasture);
int HorseFlagPicture(const THorse &horse);

// The web-horse panel by the numbers of attached PDF and XML files.
struct TWebHorsePanel
{
    bool ShowPDFFiles = false;
    bool MakeNewHorseFeed = false;
    bool EnterFeedXML = false;
    bool Panel = false;
};
TWebHorsePanel WebHorsePanel(int pdfCount, int xmlCount);

// The path of an attached file: only its bare name (no folder part, not "." or "..") inside the
// analyses folder; empty for a name that has none.
QString AttachedAnalysisPath(const QString &analysesFolder, const QString &attachedName);
// The messages of the panel: "<n> Reports available" before opening several PDFs, the list of
// missing files, and the question-free notice before an import.
QString PdfCountMessage(int count);
QString MissingFilesMessage(const QStringList &names);
QString AnalysisImportNotice(int count);
QString AnalysisImportErrorMessage(const QString &fileName);
QString AnalysisAddedMessage(const QString &feedName, const QString &path);

// The ID the imported feed (already named "<owner>_<name>") takes among the user's feeds: that of
// the user's feed of the same name when it is compatible (same type, dry matter, calcium and
// selenium), so that the analysis replaces it; otherwise the next free user feed ID.
int AnalysisFeedID(const TFeedCollection &userFeeds, const TFeed &feed);

// Takes one analysed feed of the horse's owner into the horse's feed list, the stable's feed list
// (when there is one) and the user's feeds: it is named "<owner>_<name>", takes its ID by
// AnalysisFeedID (a replaced feed is removed first, so that the new values hold), gets an empty
// line (0 kg) in the lists, and the user's feeds are saved and the working collection rebuilt.
// Answers the ID, or 0 with the reason in result when there are no user feeds or the save failed.
int TakeAnalysedFeed(THorse &horse, TFeedList *stableList, std::unique_ptr<TFeed> feed, OperationResult &result);
