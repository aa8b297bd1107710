// Selections of feed-list lines by their feeds, and the lists of names, IDs and counts.
#include "nutrition/feed_list.h"

#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"

namespace {
const QString CRLF = QStringLiteral("\r\n");
const QString GenericMark = QStringLiteral("GENERIC");

// The types of a feed-class number; none for a number outside 0..4.
TFeedClass ClassOfNumber(int feedClassID)
{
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
        return TFeedClass{};
    }
}
} // namespace

bool TFeedList::IsGenericFeed(const TFeed &feed)
{
    return feed.BrandName.contains(GenericMark);
}

void TFeedList::SelectFeed(const QString &feedName)
{
    for (auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        if (feed && feed->FeedName == feedName)
            line.SetSelected(true);
    }
}

void TFeedList::SelectAllFeedClassIdenticalFeeds(int feedClassID)
{
    const TFeedClass feedClass = ClassOfNumber(feedClassID);
    for (auto &[ID, line] : FeedListFeedDict) {
        if (const TFeed *feed = GetFeed(ID))
            line.SetSelected(feedClass.contains(feed->FeedType));
    }
}

void TFeedList::AddSelectionOfFeedClassIdenticalFeeds(int feedClassID)
{
    const TFeedClass feedClass = ClassOfNumber(feedClassID);
    for (auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        if (feed && feedClass.contains(feed->FeedType))
            line.SetSelected(true);
    }
}

void TFeedList::SelectAllFeedTypeIdenticalFeeds(TFeedType feedType)
{
    for (auto &[ID, line] : FeedListFeedDict) {
        if (const TFeed *feed = GetFeed(ID))
            line.SetSelected(feed->FeedType == feedType);
    }
}

void TFeedList::SelectAllFeedTypeIdenticalGenericFeeds(TFeedType feedType)
{
    ClearFeedSelections();
    for (auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        if (feed && feed->FeedType == feedType && IsGenericFeed(*feed))
            line.SetSelected(true);
    }
}

void TFeedList::SelectBrandedFeeds(const QString &brandName)
{
    for (auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        if (feed && feed->BrandName == brandName)
            line.SetSelected(true);
    }
}

void TFeedList::SelectBrandedFeeds(int brandID)
{
    for (auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        if (feed && feed->BrandID == brandID)
            line.SetSelected(true);
    }
}

int TFeedList::SelectedCount(TFeedType feedType) const
{
    int count = 0;
    for (const auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        if (line.Selected() && feed && feed->FeedType == feedType)
            ++count;
    }
    return count;
}

void TFeedList::GetNamesOfSelectedFeedsAsStringList(QStringList &texts) const
{
    for (const auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        if (line.Selected() && feed)
            texts << feed->FeedName;
    }
}

QString TFeedList::GetNamesOfSelectedFeedsAsText() const
{
    QStringList names;
    GetNamesOfSelectedFeedsAsStringList(names);
    QString text;
    for (const QString &name : names)
        text += name + CRLF;
    return text;
}

void TFeedList::GetFeedIDsAsStringList(QStringList &texts) const
{
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (GetFeed(ID))
            texts << QString::number(ID);
    }
}

void TFeedList::GetUserFeedIDsAsStringList(QStringList &texts) const
{
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (ID < 0 && GetFeed(ID))
            texts << QString::number(ID);
    }
}

void TFeedList::GetFeedNamesAsStringList(QStringList &texts) const
{
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (const TFeed *feed = GetFeed(ID))
            texts << feed->FeedName;
    }
}

QString TFeedList::GetFeedNamesAsString() const
{
    if (FeedListFeedDict.empty())
        return QStringLiteral("0 ") + TranslateTextLowerFirst(QStringLiteral("FeedsTxt")) + CRLF;
    QStringList names;
    GetFeedNamesAsStringList(names);
    QString text;
    for (const QString &name : names)
        text += name + CRLF;
    return text;
}

void TFeedList::GetFeedNamesForAFeedTypeAsStringList(QStringList &texts, TFeedType feedType) const
{
    for (const auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        if (feed && feed->FeedType == feedType)
            texts << feed->FeedName;
    }
}

void TFeedList::GetFeedNamesKilosAsStringList(QStringList &texts) const
{
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (const TFeed *feed = GetFeed(ID))
            texts << feed->FeedName + QStringLiteral("  Amount(kg) = ") + FormatFloatPadded(line.Kilo(), 6, 2) +
                         QStringLiteral(" Price = ") + FormatFloatPadded(line.Price(), 5, 2);
    }
}

int TFeedList::GetFeedCount(TFeedClass feedClass) const
{
    int count = 0;
    for (const auto &[ID, line] : FeedListFeedDict) {
        const TFeed *feed = GetFeed(ID);
        if (feed && feedClass.contains(feed->FeedType))
            ++count;
    }
    return count;
}

int TFeedList::GetFeedCount(TFeedType feedType) const
{
    return GetFeedCount(TFeedClass{feedType});
}

int TFeedList::PricedFeedCount(int brandID) const
{
    int count = 0;
    for (const auto &[ID, line] : FeedListFeedDict) {
        if (line.Price() == 0.0)
            continue;
        if (brandID == -1) {
            ++count;
            continue;
        }
        const TFeed *feed = GetFeed(ID);
        if (feed && feed->BrandID == brandID)
            ++count;
    }
    return count;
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
    QString text;
    for (const QString &line : lines.mid(0, 21))
        text += line + CRLF;
    return text;
}
