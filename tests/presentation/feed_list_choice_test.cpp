// The lists the feed-selection page offers, and the horse's feeds taken from a quick list or from
// the stable's last selected diet.
#include "presentation/feed_list_choice.h"

#include "presentation_fixture.h"

#include <gtest/gtest.h>

namespace {

class FeedListChoice : public HorseRulesTest
{
protected:
    static std::unique_ptr<TFeedList> namedList(const char *name, bool TFeedList::*kind = nullptr)
    {
        auto list = std::make_unique<TFeedList>(QLatin1String(name));
        if (kind)
            (*list).*kind = true;
        return list;
    }

    static std::map<int, std::pair<double, double>> linesOf(const TFeedList &list)
    {
        std::map<int, std::pair<double, double>> lines;
        for (const auto &[id, line] : list.Lines())
            lines[id] = {line.Kilo(), line.Price()};
        return lines;
    }
};

TEST_F(FeedListChoice, NamesComeInTheirOrderOnceWithoutTheTreesSpecialLists)
{
    const auto own = namedList("My hay");
    const auto stable = namedList("Stable list", &TFeedList::IsStableFeedList);
    const auto otherStable = namedList("Other stable", &TFeedList::IsStableFeedList);
    const auto guaranty = namedList("Guaranty", &TFeedList::IsGuarantyFeedList);
    const auto mix = namedList("Mix", &TFeedList::IsMixFeedList);
    const auto quickInTree = namedList("Quick", &TFeedList::IsQuickFeedList);
    const auto open = namedList("Open", &TFeedList::IsOpenSourceFeedList);
    const auto sameAsQuick = namedList("Summer");
    TFeedListChoiceSources sources;
    sources.GuarantyName = QStringLiteral("Guaranty");
    sources.QuickNames = {QStringLiteral("Summer"), QStringLiteral("Winter")};
    sources.StableListName = QStringLiteral("Stable list");
    sources.Tree = {guaranty.get(), stable.get(),      own.get(),  otherStable.get(), mix.get(),
                    nullptr,        quickInTree.get(), open.get(), sameAsQuick.get()};
    EXPECT_EQ(FeedListChoiceNames(sources), (QStringList{"Guaranty", "Summer", "Winter", "Stable list", "My hay"}));

    // Without a guaranty list, quick lists or stable, the tree's own lists remain.
    EXPECT_EQ(FeedListChoiceNames({QString(), {}, QString(), {own.get(), stable.get()}}), QStringList{"My hay"});
}

TEST_F(FeedListChoice, AQuickListReplacesOrExtendsTheHorsesFeeds)
{
    TFeedList quick(QStringLiteral("Summer"));
    quick.Add(Hay, TFeedInfo(3.0, 7.0));
    quick.Add(Mineral, TFeedInfo(20.0, 0.05));
    quick.GetInfo(Mineral)->SetSelected(true);

    struct Case
    {
        bool replace;
        std::map<int, std::pair<double, double>> expected; // feed: kilos, price
    };
    const Case cases[] = {
        // Replacing: exactly the quick list's feeds, at its kilos and prices.
        {true, {{Hay, {7.0, 3.0}}, {Mineral, {0.05, 20.0}}}},
        // Adding: the oats stay, the hay keeps the horse's kilos and takes the quick list's price.
        {false, {{Hay, {5.0, 3.0}}, {Oats, {1.5, 4.0}}, {Mineral, {0.05, 20.0}}}},
    };
    for (const Case &c : cases) {
        list().Clear();
        feed(Hay, 5.0, 2.0);
        feed(Oats, 1.5, 4.0);
        TakeFeedsFromQuickList(list(), quick, c.replace);
        EXPECT_EQ(linesOf(list()), c.expected) << "replace " << c.replace;
        // The quick list's own selection is as it was.
        EXPECT_FALSE(quick.GetInfo(Hay)->Selected());
        EXPECT_TRUE(quick.GetInfo(Mineral)->Selected());
    }
}

TEST_F(FeedListChoice, TheLastDietReplacesTheFeedsLeavingOutFeedsNoLongerKnown)
{
    constexpr int Vanished = 987654;
    ASSERT_EQ(TFeedList::GetFeed(Vanished), nullptr);
    TFeedList diet(QStringLiteral("Last diet"));
    diet.Add(Hay, TFeedInfo(2.5, 0.0));
    diet.Add(Vanished, TFeedInfo(1.0, 2.0));
    feed(Oats, 1.5, 4.0);
    TakeLastSelectedDiet(list(), diet);
    EXPECT_EQ(linesOf(list()), (std::map<int, std::pair<double, double>>{{Hay, {0.0, 2.5}}}));
}

} // namespace
