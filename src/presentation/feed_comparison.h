#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class TFeed;
class TNutrientOrganizer;

// The feed-list window's comparison of feeds on nutrients, as an HTML page: per kg feed or per kg
// dry matter, feeds in rows or nutrients in rows, or the feeds ordered by one nutrient. Energy and
// protein are shown in the user's outputs, and an ordered comparison orders by the values it shows.

enum class TComparisonLayout { FeedsInRows = 0, NutrientsInRows = 1 };

struct TFeedComparisonRequest
{
    // The feeds (values per kg feed) in the order of the feed tree; the caller keeps them.
    std::vector<const TFeed *> Feeds;
    // The display names of the nutrients, in the order of the nutrient tree.
    QStringList Nutrients;
    bool PerKgDM = false;
    TComparisonLayout Layout = TComparisonLayout::FeedsInRows;
    // The global name of the nutrient that orders the feeds (highest value first, equal values in
    // reverse tree order; always feeds in rows). Empty: the feeds in the order of their names.
    QString OrderNutrient;
};

// The head of the comparison page: UTF-8 declared, the style sheet in an HTML comment.
QString FeedComparisonPageHead();
// The whole page.
QString FeedComparisonHtml(const TFeedComparisonRequest &request);
// The positions in Feeds in the order the comparison shows them.
std::vector<int> FeedComparisonOrder(const TFeedComparisonRequest &request);

// The nutrients the user can tick for a comparison: three groups of the "GroupedNutrients" schema
// (composition, minerals, vitamins), each a group node whose click ticks or clears all its
// nutrients, and the nutrients, each ticked on its own.
class TNutrientTicks
{
public:
    struct Group
    {
        QString Caption;
        // Display names.
        QStringList Nutrients;
        // The group was ticked through its node.
        bool Ticked = false;
        std::vector<bool> NutrientTicked;
    };

    TNutrientTicks() = default;
    explicit TNutrientTicks(const TNutrientOrganizer &organizer);
    explicit TNutrientTicks(std::vector<Group> groups) : m_groups(std::move(groups)) {}

    const std::vector<Group> &Groups() const { return m_groups; }
    // A group node: an unticked group and all its nutrients are ticked, a ticked one cleared.
    void ClickGroup(int group);
    // A nutrient node toggles its tick.
    void ClickNutrient(int group, int nutrient);
    // The header: every tick cleared when there is any, otherwise everything ticked.
    void ToggleAll();
    bool AnyTicked() const;
    // The display names of the ticked nutrients, in tree order.
    QStringList SelectedNutrients() const;

private:
    std::vector<Group> m_groups;
};
