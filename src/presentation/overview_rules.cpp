/*
 * Works out what a horse's overview displays and carries out the import of an analysed feed. Most
 * functions are plain calculations on text, counts or a horse, and change nothing. The exception
 * is TakeAnalysedFeed, which changes the user's feeds, saves them, and only after a successful
 * save adds lines to the feed lists. It relies on AnalysisFeedID to decide between replacing a
 * feed and adding one.
 */
#include "presentation/overview_rules.h"

#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_info.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

std::vector<TInformationLine> SplitInformationLines(const QStringList &lines)
{
    std::vector<TInformationLine> split;
    for (const QString &line : lines) {
        // Only the first equals sign splits, so "a=b=c" gives the name "a" and the value "b=c". A
        // line that starts with the sign has an empty name but is still no note.
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        split.push_back(equals < 0 ? TInformationLine{line, QString(), true}
                                   : TInformationLine{line.left(equals), line.mid(equals + 1)});
    }
    return split;
}

int InformationNameColumnWidth(int listWidth, const QStringList &lines)
{
    qsizetype longestName = 0;
    qsizetype longestLine = 0;
    for (const TInformationLine &line : SplitInformationLines(lines)) {
        if (line.Note)
            continue;
        longestName = std::max(longestName, line.Name.size());
        // The 1 counts the equals sign, so any line that is not a note has a length of at least 1,
        // and a longest line of 0 means there were none.
        longestLine = std::max(longestLine, line.Name.size() + 1 + line.Value.size());
    }
    // The product is taken in 64 bits before the division. With a width of 300, "Breed=Arab" and
    // "Name=Bella" give 300 x 5 / 10 = 150. The longest name and the longest line may come from
    // different lines.
    return longestLine == 0 ? 0 : int(qint64(listWidth) * longestName / longestLine);
}

TOverviewRationPart OverviewRationPart(const THorse &horse, int htmlReportCount)
{
    TOverviewRationPart part;
    const TFeedList *list = horse.FeedList();
    // The two list tests differ: a list whose lines all hold 0 kg shows the ration but leaves the
    // meal chart disabled.
    part.MealChartEnabled = list && list->TotalKiloFeed() > 0;
    part.RationShown = list && list->Count() > 0;
    part.ReportsShown = htmlReportCount > 0;
    part.ReportsEnabled = part.ReportsShown && !horse.HorseOwner.isEmpty();
    // The hint stays empty when no report is shown, even if the owner is missing as well.
    if (part.ReportsShown && !part.ReportsEnabled)
        part.ReportsHint = TranslateText(QStringLiteral("HorseOwnerTxt")) + QStringLiteral(": ")
            + TranslateTextLowerFirst(QStringLiteral("MissingTxt")) + QStringLiteral(" - ")
            + TranslateText(QStringLiteral("EditHorseInformationTxt"));
    return part;
}

int HorseFlagPicture(bool modelHorse, bool archived, bool onPasture)
{
    // The order of the tests matters: an archived model horse on pasture gets 28.
    if (modelHorse)
        return 28;
    if (archived)
        return 29;
    return onPasture ? 27 : 26;
}

int HorseFlagPicture(const THorse &horse)
{
    return HorseFlagPicture(horse.IsModelHorse(), horse.IsArchived(), horse.IsOnPasture());
}

TWebHorsePanel WebHorsePanel(int pdfCount, int xmlCount)
{
    TWebHorsePanel panel;
    panel.ShowPDFFiles = pdfCount > 0;
    panel.MakeNewHorseFeed = panel.ShowPDFFiles;
    panel.EnterFeedXML = xmlCount > 0;
    panel.Panel = panel.ShowPDFFiles || panel.EnterFeedXML;
    return panel;
}

QString AttachedAnalysisPath(const QString &analysesFolder, const QString &attachedName)
{
    const QString bare = attachedName.trimmed();
    // A name with a folder part is refused, not shortened to its last part. Both kinds of slash
    // are tested on every platform. An empty folder is refused because QDir would take it as the
    // current directory.
    if (bare.isEmpty() || bare == QLatin1String(".") || bare == QLatin1String("..") || bare.contains(QLatin1Char('/'))
        || bare.contains(QLatin1Char('\\')) || analysesFolder.isEmpty())
        return QString();
    return QDir(analysesFolder).filePath(bare);
}

QString PdfCountMessage(int count)
{
    return QString::number(count) + QLatin1Char(' ') + TranslateKey("ReportsTxt") + QLatin1Char(' ')
        + TranslateKeyLowerFirst("AvailableTxt");
}

QString MissingFilesMessage(const QStringList &names)
{
    return TranslateKey("FileNotFoundTxt") + QStringLiteral(":\r\n") + names.join(QStringLiteral("\r\n"));
}

QString AnalysisImportNotice(int count)
{
    // Only a count of 1 takes the singular; 0 uses the plural.
    return TranslateKey("ImportTxt") + QLatin1Char(' ') + QString::number(count) + QStringLiteral(" XML-")
        + TranslateKeyLowerFirst(count == 1 ? "FileTxt" : "FilesTxt") + QLatin1Char(' ')
        + TranslateKeyLowerFirst("ToTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("FeedListTxt");
}

QString AnalysisImportErrorMessage(const QString &fileName)
{
    return TranslateKey("ErrorImportingTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("FileTxt")
        + QStringLiteral("\r\n\r\n") + fileName;
}

QString AnalysisAddedMessage(const QString &feedName, const QString &path)
{
    return feedName + QLatin1Char(' ') + TranslateKeyLowerFirst("AddedTxt") + QLatin1Char(' ')
        + TranslateKeyLowerFirst("FromTxt") + QStringLiteral("\r\n\r\n") + path;
}

int AnalysisFeedID(const TFeedCollection &userFeeds, const TFeed &feed)
{
    const TFeed *existing = userFeeds.GetFeedNamed(feed.FeedName);
    // A feed of the same name that is not compatible keeps its ID and values, so two user feeds
    // can then share one name.
    if (existing && existing->IsCompatible(&feed))
        return existing->VarnokID;
    return userFeeds.GetFirstFreeUserFeedID();
}

// The function takes ownership of the feed, so the feed is destroyed when the import stops early.
// Naming has to come before the ID is chosen, because AnalysisFeedID looks the feed up by its full
// name.
int TakeAnalysedFeed(THorse &horse, TFeedList *stableList, std::unique_ptr<TFeed> feed, OperationResult &result)
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    if (!feed || !feeds.GUserFeedCollection) {
        result =
            OperationResult::failure(TranslateKey("ErrorTxt") + QLatin1Char(' ') + TranslateKey("CouldNotSaveTxt"));
        return 0;
    }
    feed->FeedName = horse.HorseOwner + QLatin1Char('_') + feed->FeedName;
    // The user's feeds are kept per kg dry matter: the comparison and the store are made on that basis.
    feed->ExpressPerKGDM();
    const int ID = AnalysisFeedID(*feeds.GUserFeedCollection, *feed);
    feed->VarnokID = ID;
    TFeedCollection &userFeeds = *feeds.GUserFeedCollection;
    // A replaced feed goes first, so that the new values take its place; it comes back when the
    // save fails.
    const TFeedCollection::FeedPtr replaced = userFeeds.GetFeedPtr(ID);
    // The pointer held in replaced keeps the old feed alive after its removal, so that it can be
    // put back.
    userFeeds.Removefeed(ID);
    // The feed is moved away here; from this point on only the ID may be used.
    userFeeds.AddFeed(ID, std::shared_ptr<TFeed>(std::move(feed)));
    result = feeds.SaveUserFeedsAndRefresh();
    if (!result) {
        // Undoes the exchange in memory. The horse's and the stable's lists have not been touched
        // yet, so they need no undoing, but the merged collection is rebuilt to match the restored
        // feeds.
        userFeeds.Removefeed(ID);
        if (replaced)
            userFeeds.AddFeed(ID, replaced);
        feeds.BuildMergedFeedCollection();
        return 0;
    }
    // A list that already has the ID keeps its line and its kilos, as happens when an analysis
    // replaces a feed in use; a list that is null is skipped.
    for (TFeedList *list : {horse.FeedList(), stableList})
        if (list && !list->HasFeed(ID))
            (void)list->Add(ID, TFeedInfo(0.0, 0.0));
    return ID;
}
