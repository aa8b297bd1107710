// The content of the feed trees, and the small routines around them.
#include "nutrition/feed_tree.h"

#include "foundation/translate_text.h"
#include "nutrition/brand.h"
#include "nutrition/brands.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_ordering.h"
#include "nutrition/nutrition_context.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <variant>

namespace {
// A feed waiting for its place: its class and brand group, its key under the brand (a position
// among the generic names, or its name) and when it came.
struct PendingFeed
{
    int classID = 0;
    int brandPosition = 0;
    std::variant<int, QString> key;
    int arrival = 0;
    int ID = 0;
    const TFeed *feed = nullptr;
};

struct BrandGroup
{
    TFeedTreeNode node;
    int feedCount = 0;
};

struct ClassGroup
{
    TFeedTreeNode node;
    std::vector<BrandGroup> brands;
    // Brand ID to the position of its group in brands (the first brand of an ID counts).
    std::map<int, int> brandPosition;
};

// A line of the list with its feed of the merged collection, looked up once.
struct FeedTreeLine
{
    int ID = 0;
    const TFeed *feed = nullptr;
};

// The list's lines whose feed the merged collection holds, in ascending ID.
std::vector<FeedTreeLine> FeedTreeLinesOf(const TFeedList &list)
{
    std::vector<FeedTreeLine> lines;
    lines.reserve(list.Lines().size());
    for (const auto &[ID, line] : list.Lines()) {
        if (const TFeed *feed = TFeedList::GetFeed(ID))
            lines.push_back({ID, feed});
    }
    return lines;
}

// The positions of the list's generic feed names of the class in the order of
// GetSortedGenericFeedTypedFeedNamesList (type by type, then by name and ID); the first position
// of a name counts.
QHash<QString, int> GenericNamePositions(const std::vector<FeedTreeLine> &lines, const TFeedClass &feedClass)
{
    const std::vector<TFeedType> types = GenericNameTypeOrder(feedClass);
    std::map<TFeedType, std::vector<TFeedListEntry>> genericOfType;
    for (const FeedTreeLine &line : lines) {
        const TFeed &feed = *line.feed;
        if (std::find(types.begin(), types.end(), feed.FeedType) != types.end()
            && TBrand::IsGenericBrandName(feed.BrandName))
            genericOfType[feed.FeedType].push_back({line.ID, feed.FeedName, feed.FeedType, feed.BrandID, 0.0});
    }
    QHash<QString, int> positions;
    int position = 0;
    for (TFeedType type : types) {
        // The entries came in ascending ID, so a sorted ID finds its name by a binary search.
        const std::vector<TFeedListEntry> &entries = genericOfType[type];
        for (int ID : NameSortedIDs(entries)) {
            const auto entry = std::lower_bound(entries.begin(), entries.end(), ID,
                                                [](const TFeedListEntry &a, int b) { return a.ID < b; });
            if (!positions.contains(entry->Name))
                positions.insert(entry->Name, position);
            ++position;
        }
    }
    return positions;
}

bool KeyLess(const std::variant<int, QString> &a, const std::variant<int, QString> &b)
{
    if (a.index() != b.index())
        return a.index() < b.index();
    if (const int *position = std::get_if<int>(&a))
        return *position < std::get<int>(b);
    return QString::compare(std::get<QString>(a), std::get<QString>(b), Qt::CaseSensitive) < 0;
}

// The feeds in tree order: by class and brand group; under a brand each new feed goes before the
// first one whose key is not lower than its own, so the keys ascend and feeds of equal keys come in
// reverse of their arrival.
void SortPendingFeeds(std::vector<PendingFeed> &feeds)
{
    std::sort(feeds.begin(), feeds.end(), [](const PendingFeed &a, const PendingFeed &b) {
        if (a.classID != b.classID)
            return a.classID < b.classID;
        if (a.brandPosition != b.brandPosition)
            return a.brandPosition < b.brandPosition;
        if (KeyLess(a.key, b.key))
            return true;
        if (KeyLess(b.key, a.key))
            return false;
        return a.arrival > b.arrival;
    });
}

ClassGroup NewClassGroup(const TBrandList &brands, const TFeed &feed, int classID)
{
    ClassGroup group;
    group.node = {TFeedTreeLevel::FeedClass, FeedClassText(feed.FeedType), FeedClassIcon(feed.FeedType), classID, {}};
    for (const TBrandListEntry &entry : brands) {
        const int brandID = entry.Brand->BrandID;
        if (group.brandPosition.emplace(brandID, int(group.brands.size())).second)
            group.brands.push_back({{TFeedTreeLevel::Brand, entry.Name, -1, brandID, {}}, 0});
    }
    return group;
}
} // namespace

TFeedTreeNode BuildFeedListTree(const TFeedList &list, const TFeedClass &feedClass)
{
    const bool everyFeed = feedClass == NonMedicalFeeds;
    const TBrands &catalogue = Nutrition().GBrands;
    const std::vector<FeedTreeLine> lines = FeedTreeLinesOf(list);
    const QHash<QString, int> genericRoughage = GenericNamePositions(lines, RoughageFeeds);
    const QHash<QString, int> genericConcentrate = GenericNamePositions(lines, ConcentrateFeeds);
    const std::map<int, TBrandList> brandsOfClass = list.BrandObjectsByFeedClassID();

    std::map<int, ClassGroup> classes;
    std::vector<PendingFeed> pending;
    pending.reserve(lines.size());
    for (const FeedTreeLine &line : lines) {
        const TFeed *feed = line.feed;
        if (!(everyFeed || feedClass.contains(feed->FeedType)))
            continue;
        const int classID = FeedClassIndex(feed->FeedType);
        auto found = classes.find(classID);
        if (found == classes.end())
            found = classes.emplace(classID, NewClassGroup(brandsOfClass.at(classID), *feed, classID)).first;
        ClassGroup &group = found->second;
        group.node.ImageIndex = FeedClassIcon(feed->FeedType);
        const auto brandPosition = group.brandPosition.find(feed->BrandID);
        if (brandPosition == group.brandPosition.end())
            continue;
        BrandGroup &brand = group.brands[brandPosition->second];
        brand.node.ImageIndex = feed->FeedIcon();
        ++brand.feedCount;

        PendingFeed &placed = pending.emplace_back();
        placed = {classID, brandPosition->second, feed->FeedName, int(pending.size()), line.ID, feed};
        const QHash<QString, int> *generic = classID == 0 ? &genericRoughage
            : classID == 1                                ? &genericConcentrate
                                                          : nullptr;
        if (generic && catalogue.IsGenericBrand(feed->BrandID))
            placed.key = generic->value(feed->FeedName, -1);
    }
    SortPendingFeeds(pending);
    for (const PendingFeed &placed : pending) {
        BrandGroup &brand = classes.at(placed.classID).brands[size_t(placed.brandPosition)];
        std::vector<TFeedTreeNode> &feeds = brand.node.Children;
        if (feeds.empty())
            feeds.reserve(size_t(brand.feedCount));
        feeds.push_back({TFeedTreeLevel::Feed, placed.feed->FeedName, placed.feed->FeedIcon(), placed.ID, {}});
    }

    TFeedTreeNode root{TFeedTreeLevel::List, list.FeedListName, list.FeedListIcon(), 0, {}};
    for (auto &[classID, group] : classes) {
        for (BrandGroup &brand : group.brands) {
            if (brand.feedCount > 0)
                group.node.Children.push_back(std::move(brand.node));
        }
        if (!group.node.Children.empty())
            root.Children.push_back(std::move(group.node));
    }
    return root;
}

int FeedClassIcon(TFeedType type)
{
    if (RoughageFeeds.contains(type))
        return 60;
    if (ConcentrateFeeds.contains(type))
        return 62;
    if (SupplementFeeds.contains(type))
        return 61;
    return 59;
}

void FillFeedRatioLines(QStringList &lines, const TFeed &feed)
{
    lines.clear();
    static const std::pair<const char *, const char *> pairs[] = {
        {"Protein", "Energy"}, {"Calcium", "Phosphorus"}, {"Copper", "Zinc"}};
    for (const auto &[first, second] : pairs) {
        const QString ratio = feed.ReportNutrientRatio(QLatin1String(first), QLatin1String(second));
        if (!ratio.isEmpty())
            lines << ratio;
    }
    const QString dcab = feed.DCABInFeedText();
    if (dcab != TranslateText(QStringLiteral("NotAvailableTxt")))
        lines << TranslateText(QStringLiteral("DCABInFeedTxt")) + QLatin1Char(' ') + dcab + QStringLiteral(" mEq/Kg");
}

std::vector<TFeedType> FeedTypeChoices()
{
    return {TFeedType::pasture,     TFeedType::haylage, TFeedType::hay,       TFeedType::roots,
            TFeedType::concentrate, TFeedType::grain,   TFeedType::vitminmix, TFeedType::feedmix_tmr};
}

int FeedTypeChoiceIndex(const TFeed *feed)
{
    const std::vector<TFeedType> choices = FeedTypeChoices();
    const TFeedType type = feed ? feed->FeedType : TFeedType::hay;
    const auto found = std::find(choices.begin(), choices.end(), type);
    return found == choices.end() ? -1 : int(found - choices.begin());
}
