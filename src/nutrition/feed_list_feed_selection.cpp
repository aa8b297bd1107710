// Selections of feed-list lines by their feeds, and the lists of names, IDs and counts.
#include "foundation/line_end.h"
#include "nutrition/feed_list.h"

#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "nutrition/brand.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"

#include <algorithm>

namespace {

// The types of a feed-class number; none for a number outside 0..4.
TFeedClass ClassOfNumber(int feedClassID)
{
    // Numbers 3 and 4 give the same class, so a selection or count made with either is identical.
    switch (feedClassID) {
    case 0:
        return RoughageFeeds;
    case 1:
        return ConcentrateFeeds;
    case 2:
        return SupplementFeeds;
    case 3:
    case 4:
        return DigestiveMedicalFeeds;
    default:
        // The empty class contains no type. SetSelection with it therefore deselects every line
        // that has a feed, while AddSelection changes nothing.
        return TFeedClass{};
    }
}

// Calls visit(line, feed) for every line whose feed the merged collection holds, in line order.
template <typename Lines, typename Visit>
void ForEachLineWithFeed(Lines &lines, Visit visit)
{
    // Lines is deduced as const or not, so one walk serves both the counts and the changes of
    // flags. The visitor may change a line's values but must not remove the line: the loop still
    // stands on it.
    for (auto &[ID, line] : lines) {
        if (const TFeed *feed = TFeedList::GetFeed(ID))
            visit(line, *feed);
    }
}

// Selects every line whose feed passes the test; the other flags stay.
template <typename Test>
void AddSelection(TFeedListLines &lines, Test test)
{
    // The flag is only ever set here, so calls add up: selecting one brand and then another leaves
    // both selected.
    ForEachLineWithFeed(lines, [&test](TFeedInfo &line, const TFeed &feed) {
        if (test(feed))
            line.SetSelected(true);
    });
}

// Every line with a feed becomes selected exactly when its feed passes the test.
template <typename Test>
void SetSelection(TFeedListLines &lines, Test test)
{
    // A line without a feed is not visited and keeps the flag it had, even when all other lines
    // are deselected.
    ForEachLineWithFeed(lines, [&test](TFeedInfo &line, const TFeed &feed) { line.SetSelected(test(feed)); });
}

// The number of lines with a feed for which test(line, feed) holds.
template <typename Test>
int CountLines(const TFeedListLines &lines, Test test)
{
    int count = 0;
    // A line without a feed is never counted, so the result can be lower than the number of lines.
    ForEachLineWithFeed(lines, [&](const TFeedInfo &line, const TFeed &feed) { count += test(line, feed) ? 1 : 0; });
    return count;
}

// The texts, each followed by CR LF.
QString TextOfLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + CRLF;
    return text;
}
} // namespace

// Decided by the feed's brand name alone; the brand ID plays no part.
bool TFeedList::IsGenericFeed(const TFeed &feed)
{
    return TBrand::IsGenericBrandName(feed.BrandName);
}

// Feed names need not be unique: every line whose feed has exactly this name becomes selected, on
// top of the present selection.
void TFeedList::SelectFeed(const QString &feedName)
{
    AddSelection(FeedListFeedDict, [&feedName](const TFeed &feed) { return feed.FeedName == feedName; });
}

// Replaces the selection among the lines with feeds. A number outside 0..4 deselects them all.
void TFeedList::SelectAllFeedClassIdenticalFeeds(int feedClassID)
{
    const TFeedClass feedClass = ClassOfNumber(feedClassID);
    SetSelection(FeedListFeedDict, [feedClass](const TFeed &feed) { return feedClass.contains(feed.FeedType); });
}

// The adding counterpart of SelectAllFeedClassIdenticalFeeds: calls with 0 and then 1 leave
// roughage and concentrates selected together. A number outside 0..4 adds nothing.
void TFeedList::AddSelectionOfFeedClassIdenticalFeeds(int feedClassID)
{
    const TFeedClass feedClass = ClassOfNumber(feedClassID);
    AddSelection(FeedListFeedDict, [feedClass](const TFeed &feed) { return feedClass.contains(feed.FeedType); });
}

void TFeedList::SelectAllFeedTypeIdenticalFeeds(TFeedType feedType)
{
    SetSelection(FeedListFeedDict, [feedType](const TFeed &feed) { return feed.FeedType == feedType; });
}

// The flags are cleared first because AddSelection never takes one away.
// GetSortedGenericFeedTypedFeedNamesList depends on this: otherwise the feeds of one type would
// appear again under the next.
void TFeedList::SelectAllFeedTypeIdenticalGenericFeeds(TFeedType feedType)
{
    ClearFeedSelections();
    AddSelection(FeedListFeedDict,
                 [feedType](const TFeed &feed) { return feed.FeedType == feedType && IsGenericFeed(feed); });
}

void TFeedList::SelectBrandedFeeds(const QString &brandName)
{
    AddSelection(FeedListFeedDict, [&brandName](const TFeed &feed) { return feed.BrandName == brandName; });
}

void TFeedList::SelectBrandedFeeds(int brandID)
{
    AddSelection(FeedListFeedDict, [brandID](const TFeed &feed) { return feed.BrandID == brandID; });
}

// Flag and type must both hold. A selected line whose feed is gone has no type and is left out.
int TFeedList::SelectedCount(TFeedType feedType) const
{
    return CountLines(FeedListFeedDict, [feedType](const TFeedInfo &line, const TFeed &feed) {
        return line.Selected() && feed.FeedType == feedType;
    });
}

// Appends in line order, that is by ascending feed ID and not by name; the sorted variants are
// built from Entries instead.
void TFeedList::GetNamesOfSelectedFeedsAsStringList(QStringList &texts) const
{
    ForEachLineWithFeed(FeedListFeedDict, [&texts](const TFeedInfo &line, const TFeed &feed) {
        if (line.Selected())
            texts << feed.FeedName;
    });
}

QString TFeedList::GetNamesOfSelectedFeedsAsText() const
{
    QStringList names;
    GetNamesOfSelectedFeedsAsStringList(names);
    return TextOfLines(names);
}

void TFeedList::GetFeedIDsAsStringList(QStringList &texts) const
{
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (GetFeed(ID))
            texts << QString::number(ID);
    }
}

// User feeds are told apart by their negative IDs. ID 0 is not one of them.
void TFeedList::GetUserFeedIDsAsStringList(QStringList &texts) const
{
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (ID < 0 && GetFeed(ID))
            texts << QString::number(ID);
    }
}

void TFeedList::GetFeedNamesAsStringList(QStringList &texts) const
{
    ForEachLineWithFeed(FeedListFeedDict, [&texts](const TFeedInfo &, const TFeed &feed) { texts << feed.FeedName; });
}

// Only a list without lines gives the "0" text. A list whose lines all lack a feed passes this
// test and gives an empty text.
QString TFeedList::GetFeedNamesAsString() const
{
    if (FeedListFeedDict.empty())
        return QStringLiteral("0 ") + TranslateTextLowerFirst(QStringLiteral("FeedsTxt")) + CRLF;
    QStringList names;
    GetFeedNamesAsStringList(names);
    return TextOfLines(names);
}

void TFeedList::GetFeedNamesForAFeedTypeAsStringList(QStringList &texts, TFeedType feedType) const
{
    ForEachLineWithFeed(FeedListFeedDict, [&texts, feedType](const TFeedInfo &, const TFeed &feed) {
        if (feed.FeedType == feedType)
            texts << feed.FeedName;
    });
}

void TFeedList::GetFeedNamesKilosAsStringList(QStringList &texts) const
{
    ForEachLineWithFeed(FeedListFeedDict, [&texts](const TFeedInfo &line, const TFeed &feed) {
        texts << feed.FeedName + QStringLiteral("  Amount(kg) = ") + FormatFloatPadded(line.Kilo(), 6, 2)
                + QStringLiteral(" Price = ") + FormatFloatPadded(line.Price(), 5, 2);
    });
}

// Counts lines whether selected or not; SelectedCount is the one that looks at the flag.
int TFeedList::GetFeedCount(TFeedClass feedClass) const
{
    return CountLines(FeedListFeedDict,
                      [feedClass](const TFeedInfo &, const TFeed &feed) { return feedClass.contains(feed.FeedType); });
}

int TFeedList::GetFeedCount(TFeedType feedType) const
{
    // A class holding just this type, so both overloads count by the same rule.
    return GetFeedCount(TFeedClass{feedType});
}

// A brandID of -1 means all brands and needs no feed lookup; another ID needs the feed to know its
// brand. For example, a line priced 2.5 whose feed is gone counts for -1 but for no single brand.
// Priced means different from exactly 0.0.
int TFeedList::PricedFeedCount(int brandID) const
{
    if (brandID == -1) {
        // Every priced line counts, whether its feed exists or not.
        return int(std::count_if(FeedListFeedDict.begin(), FeedListFeedDict.end(),
                                 [](const auto &entry) { return entry.second.Price() != 0.0; }));
    }
    return CountLines(FeedListFeedDict, [brandID](const TFeedInfo &line, const TFeed &feed) {
        return line.Price() != 0.0 && feed.BrandID == brandID;
    });
}

void TFeedList::TestReport(QStringList &reportList) const
{
    reportList << QString() << QStringLiteral("FeedList count = ") + QString::number(Count());
    GetFeedNamesKilosAsStringList(reportList);
    reportList << QString();
}

QString TFeedList::TestReportText() const
{
    QStringList lines;
    TestReport(lines);
    // The blank line and the count take two of the 21 lines, which leaves room for 19 feeds. With
    // 18 feeds the closing blank line still fits; from 19 on it is cut.
    return TextOfLines(lines.mid(0, 21));
}
