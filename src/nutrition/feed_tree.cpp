// The content of the feed trees, and the small routines around them.
#include "nutrition/feed_tree.h"

#include "foundation/translate_text.h"
#include "nutrition/brands.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include <QHash>
#include <algorithm>
#include <map>
#include <variant>

namespace {
// A feed waiting for its place under its brand: its key (a position among the generic names, or
// its name) and when it came.
struct PendingFeed
{
    TFeedTreeNode node;
    std::variant<int, QString> key;
    int arrival = 0;
};

struct BrandGroup
{
    TFeedTreeNode node;
    std::vector<PendingFeed> feeds;
};

struct ClassGroup
{
    TFeedTreeNode node;
    std::vector<BrandGroup> brands;
    // Brand ID to the position of its group in brands (the first brand of an ID counts).
    std::map<int, int> brandPosition;
};

// The positions of the list's generic feed names of the class, in their order; the first position
// of a name counts.
QHash<QString, int> GenericNamePositions(TFeedList &list, const TFeedClass &feedClass)
{
    QStringList names;
    {
        const TFeedListSelectionKeeper keeper(list);
        list.GetSortedGenericFeedTypedFeedNamesList(feedClass, names);
    }
    QHash<QString, int> positions;
    for (int position = int(names.size()) - 1; position >= 0; --position)
        positions[names[position]] = position;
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

// Each new feed goes before the first one whose key is not lower than its own: the keys ascend,
// and feeds of equal keys come in reverse of their arrival.
std::vector<TFeedTreeNode> PlacedFeeds(std::vector<PendingFeed> &feeds)
{
    std::sort(feeds.begin(), feeds.end(), [](const PendingFeed &a, const PendingFeed &b) {
        if (KeyLess(a.key, b.key))
            return true;
        if (KeyLess(b.key, a.key))
            return false;
        return a.arrival > b.arrival;
    });
    std::vector<TFeedTreeNode> nodes;
    nodes.reserve(feeds.size());
    for (PendingFeed &feed : feeds)
        nodes.push_back(std::move(feed.node));
    return nodes;
}

ClassGroup NewClassGroup(const TFeedList &list, const TFeed &feed, int classID)
{
    ClassGroup group;
    group.node = {TFeedTreeLevel::FeedClass, FeedClassText(feed.FeedType), FeedClassIcon(feed.FeedType), classID, {}};
    TBrandList brands;
    list.GetBrandObjectsInBrandListByFeedClassID(brands, classID);
    for (const TBrandListEntry &entry : brands) {
        const int brandID = entry.Brand->BrandID;
        if (group.brandPosition.emplace(brandID, int(group.brands.size())).second)
            group.brands.push_back({{TFeedTreeLevel::Brand, entry.Name, -1, brandID, {}}, {}});
    }
    return group;
}
} // namespace

TFeedTreeNode BuildFeedListTree(TFeedList &list, const TFeedClass &feedClass)
{
    const bool everyFeed = feedClass == NonMedicalFeeds;
    const TBrands &catalogue = Nutrition().GBrands;
    const QHash<QString, int> genericRoughage = GenericNamePositions(list, RoughageFeeds);
    const QHash<QString, int> genericConcentrate = GenericNamePositions(list, ConcentrateFeeds);

    std::map<int, ClassGroup> classes;
    int arrival = 0;
    for (const auto &[ID, line] : list.Lines()) {
        const TFeed *feed = TFeedList::GetFeed(ID);
        if (!feed || !(everyFeed || feedClass.contains(feed->FeedType)))
            continue;
        const int classID = FeedClassIndex(feed->FeedType);
        auto found = classes.find(classID);
        if (found == classes.end())
            found = classes.emplace(classID, NewClassGroup(list, *feed, classID)).first;
        ClassGroup &group = found->second;
        group.node.ImageIndex = FeedClassIcon(feed->FeedType);
        const auto brandPosition = group.brandPosition.find(feed->BrandID);
        if (brandPosition == group.brandPosition.end())
            continue;
        BrandGroup &brand = group.brands[brandPosition->second];
        brand.node.ImageIndex = feed->FeedIcon();

        PendingFeed pending{
            {TFeedTreeLevel::Feed, feed->FeedName, feed->FeedIcon(), ID, {}}, feed->FeedName, arrival++};
        const QHash<QString, int> *generic = classID == 0 ? &genericRoughage
            : classID == 1                                ? &genericConcentrate
                                                          : nullptr;
        if (generic && catalogue.IsGenericBrand(feed->BrandID))
            pending.key = generic->value(feed->FeedName, -1);
        brand.feeds.push_back(std::move(pending));
    }

    TFeedTreeNode root{TFeedTreeLevel::List, list.FeedListName, list.FeedListIcon(), 0, {}};
    for (auto &[classID, group] : classes) {
        for (BrandGroup &brand : group.brands) {
            if (brand.feeds.empty())
                continue;
            brand.node.Children = PlacedFeeds(brand.feeds);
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
