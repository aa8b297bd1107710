// The content of the feed trees, and the small routines around them.
#include "nutrition/feed_tree.h"

#include "foundation/translate_text.h"
#include "nutrition/brand.h"
#include "nutrition/distinct_brand_ids.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_tree_lines.h"

#include <QHash>
#include <algorithm>

namespace {
// A feed waiting for its place: its class and brand group, its key under the brand (a position
// among the generic names, or its name) and its line.
struct PlacedFeed
{
    int classID = 0;
    // The brand's index in the list's brand order.
    int brandRank = 0;
    bool byName = true;
    int position = 0;
    QStringView name;
    std::size_t line = 0;
};

// The feeds in tree order: by class and brand group; under a brand by key (positions before names,
// names by ordinal, case-sensitive comparison), and feeds of equal keys in reverse line order.
bool PlacedBefore(const PlacedFeed &a, const PlacedFeed &b)
{
    if (a.classID != b.classID)
        return a.classID < b.classID;
    if (a.brandRank != b.brandRank)
        return a.brandRank < b.brandRank;
    if (a.byName != b.byName)
        return !a.byName;
    if (!a.byName && a.position != b.position)
        return a.position < b.position;
    if (a.byName) {
        const int byName = a.name.compare(b.name, Qt::CaseSensitive);
        if (byName != 0)
            return byName < 0;
    }
    return a.line > b.line;
}

// The list's brands in the order of GetBrandObjectsInStringList.
TBrandList BrandsInListOrder(const std::vector<TFeedTreeLine> &lines)
{
    TDistinctBrandIDs brandIDs;
    for (const TFeedTreeLine &line : lines)
        brandIDs.Add(line.BrandID);
    TBrandList brands;
    TFeedList::GetBrandObjectsOfBrandIDs(brandIDs.InFirstOrder(), brands);
    return brands;
}

// The types of the first and the last feed placed in a class.
struct ClassTypes
{
    bool seen = false;
    TFeedType first = TFeedType::pasture;
    TFeedType last = TFeedType::pasture;
};

// The order of the tree's feeds, and what its class and brand nodes take from their feeds.
class FeedTreeOrder
{
public:
    FeedTreeOrder(std::vector<TFeedTreeLine> &lines, const TFeedClass &feedClass)
        : m_lines(lines), m_brands(BrandsInListOrder(lines))
    {
        m_genericBrand.reserve(m_brands.size());
        for (std::size_t rank = 0; rank < m_brands.size(); ++rank) {
            // The first entry of a brand counts.
            if (!m_brandRanks.contains(m_brands[rank].Brand->BrandID))
                m_brandRanks.insert(m_brands[rank].Brand->BrandID, int(rank));
            m_genericBrand.push_back(m_brands[rank].Brand->IsGenericBrand());
        }
        place(feedClass);
        std::sort(m_placed.begin(), m_placed.end(), PlacedBefore);
    }

    // The class and brand nodes with their feeds, classes in ascending number, brands in the list's
    // brand order; a class or brand without a placed feed has no node.
    std::vector<TFeedTreeNode> ClassNodes()
    {
        std::vector<TFeedTreeNode> classes;
        for (auto group = m_placed.begin(); group != m_placed.end();) {
            const auto end = std::find_if(group, m_placed.end(), [&group](const PlacedFeed &placed) {
                return placed.classID != group->classID || placed.brandRank != group->brandRank;
            });
            if (classes.empty() || classes.back().ID != group->classID)
                classes.push_back(classNode(group->classID));
            classes.back().Children.push_back(brandNode(group, end));
            group = end;
        }
        return classes;
    }

private:
    using Placed = std::vector<PlacedFeed>::const_iterator;

    void place(const TFeedClass &feedClass)
    {
        const bool everyFeed = feedClass == NonMedicalFeeds;
        const TGenericNamePositions roughage(m_lines, RoughageFeeds);
        const TGenericNamePositions concentrate(m_lines, ConcentrateFeeds);
        m_placed.reserve(m_lines.size());
        for (std::size_t index = 0; index < m_lines.size(); ++index) {
            const TFeedTreeLine &line = m_lines[index];
            if (!(everyFeed || feedClass.contains(line.FeedType)))
                continue;
            sawClass(line);
            const int rank = m_brandRanks.value(line.BrandID, -1);
            if (rank < 0)
                continue;
            PlacedFeed &placed = m_placed.emplace_back();
            placed = {line.ClassID, rank, true, 0, line.Name, index};
            const TGenericNamePositions *generic = line.ClassID == 0 ? &roughage
                : line.ClassID == 1                                  ? &concentrate
                                                                     : nullptr;
            if (generic && m_genericBrand[size_t(rank)]) {
                placed.byName = false;
                placed.position = generic->PositionOf(index);
            }
        }
    }

    // Feeds whose brand the catalogue lacks count here too, though they get no node.
    void sawClass(const TFeedTreeLine &line)
    {
        if (size_t(line.ClassID) >= m_classTypes.size())
            m_classTypes.resize(size_t(line.ClassID) + 1);
        ClassTypes &types = m_classTypes[size_t(line.ClassID)];
        if (!types.seen)
            types = {true, line.FeedType, line.FeedType};
        types.last = line.FeedType;
    }

    // Named after the class of its first feed, with the picture of its last.
    TFeedTreeNode classNode(int classID) const
    {
        const ClassTypes &types = m_classTypes[size_t(classID)];
        return {TFeedTreeLevel::FeedClass, FeedClassText(types.first), FeedClassIcon(types.last), classID, {}};
    }

    // With the picture of its last feed in line order.
    TFeedTreeNode brandNode(Placed first, Placed end)
    {
        const TBrandListEntry &brand = m_brands[size_t(first->brandRank)];
        TFeedTreeNode node{TFeedTreeLevel::Brand, brand.Name, -1, brand.Brand->BrandID, {}};
        node.Children.reserve(size_t(end - first));
        std::size_t lastLine = first->line;
        for (Placed placed = first; placed != end; ++placed) {
            TFeedTreeLine &line = m_lines[placed->line];
            lastLine = std::max(lastLine, placed->line);
            node.Children.push_back({TFeedTreeLevel::Feed, std::move(line.Text), line.Icon, line.ID, {}});
        }
        node.ImageIndex = m_lines[lastLine].Icon;
        return node;
    }

    std::vector<TFeedTreeLine> &m_lines;
    const TBrandList m_brands;
    // Brand ID to its index in m_brands.
    QHash<int, int> m_brandRanks;
    std::vector<bool> m_genericBrand;
    std::vector<ClassTypes> m_classTypes;
    std::vector<PlacedFeed> m_placed;
};
} // namespace

TFeedTreeNode BuildFeedListTree(const TFeedList &list, const TFeedClass &feedClass)
{
    TFeedTreeLines lines = FeedTreeLinesOf(list);
    TFeedTreeNode root{TFeedTreeLevel::List, list.FeedListName, list.FeedListIcon(), 0, {}};
    root.Children = FeedTreeOrder(lines.Lines, feedClass).ClassNodes();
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
