/*
 * Checks the rules behind a stable's settings: which breed is preselected, how the stable's quick
 * feed list is renewed from its source, and what the controls for that list show. The fixture
 * connects a stable to fake services whose user data hold the breeds and the feed lists. Tests
 * change those lists or the stable, call a rule, and then read the stable or the returned state.
 */
#include "horses/breeds.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"
#include "presentation/stable_settings_rules.h"
#include "support/test_context.h"

#include "stable_fakes.h"

#include <gtest/gtest.h>

namespace {

// The alias is stored and looked up under this same number. A different one in either place would
// keep "Fjordhest" from being found.
constexpr int StableSettingsCountry = 47;

// The stable "Hilltop" with a catalogue breed "Fjord" (shown as "Fjordhest") and an own breed
// "Pony of the hill".
class StableSettingsRulesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The renewal rule is given just the stable, so the stable has to reach the feed lists
        // through these services. It is attached before any test uses them.
        services.attach(stable);
        auto fjord = std::make_unique<TBreed>();
        fjord->GlobalName = QStringLiteral("Fjord");
        fjord->AddAlias(StableSettingsCountry, QStringLiteral("Fjordhest"));
        // The breed list takes over ownership, so the local pointer is null from here on. The
        // breed's name and alias are set before the move.
        services.userData.breeds.AddBreed(std::move(fjord));
        auto own = std::make_unique<TBreed>();
        own->GlobalName = QStringLiteral("Pony of the hill");
        services.userData.userBreeds.AddBreed(std::move(own));
    }

    const TBreeds *catalogue() { return &services.userData.breeds; }
    const TBreeds *own() { return &services.userData.userBreeds; }

    TestContext test;
    TStable stable{QStringLiteral("Hilltop")};
    FakeStableServices services;
};

TEST_F(StableSettingsRulesTest, WhichPreselectedBreedApplies)
{
    const struct
    {
        const char *stored;
        const char *found;
    } cases[] = {{"Fjord", "Fjord"}, {"Pony of the hill", "Pony of the hill"}, {"", nullptr}, {"Gone", nullptr}};
    // The stored name is looked for in both lists. An empty name and a name found in neither give
    // a null breed.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        const TBreed *breed = PreselectedBreedOf(QString::fromUtf8(c.stored), catalogue(), own());
        // A null breed is turned into an empty string so that one comparison serves all rows. Qt
        // treats a null and an empty QString as equal.
        EXPECT_EQ(breed ? breed->GlobalName : QString(), QString::fromUtf8(c.found ? c.found : ""));
    }
}

TEST_F(StableSettingsRulesTest, ChoosingResettingAndTheLabel)
{
    // The user picks the shown name, but the stable stores the global one: "Fjordhest" goes in and
    // "Fjord" is kept. The label translates it back for the country.
    EXPECT_TRUE(ChoosePreselectedBreed(stable, catalogue(), QStringLiteral("Fjordhest"), StableSettingsCountry));
    EXPECT_EQ(stable.PreselectedBreedName(), QStringLiteral("Fjord"));
    EXPECT_EQ(PreselectedBreedLabel(stable.StableName(),
                                    PreselectedBreedOf(stable.PreselectedBreedName(), catalogue(), own()),
                                    StableSettingsCountry),
              QStringLiteral("Hilltop\nPreselectedBreedTxt: \nFjordhest"));

    // A typed name that is no breed, or a breed of the other list, keeps the stored one.
    EXPECT_FALSE(ChoosePreselectedBreed(stable, catalogue(), QStringLiteral("Fjordhes"), StableSettingsCountry));
    // The shown name is valid in the catalogue but not in the list passed here, so the choice is
    // refused. The name stored by the first call has to survive both refusals.
    EXPECT_FALSE(ChoosePreselectedBreed(stable, own(), QStringLiteral("Fjordhest"), StableSettingsCountry));
    EXPECT_EQ(stable.PreselectedBreedName(), QStringLiteral("Fjord"));

    // Without a breed the label keeps its three lines and shows dashes in the last one.
    EXPECT_EQ(PreselectedBreedLabel(stable.StableName(), nullptr, StableSettingsCountry),
              QStringLiteral("Hilltop\nPreselectedBreedTxt: \n-----"));
}

TEST_F(StableSettingsRulesTest, QuickListIsCopiedAnewOrClearedWhenItsSourceIsGone)
{
    auto winter = std::make_shared<TFeedList>(QStringLiteral("Winter"));
    // The first value of a feed info is its price: feed 102 is added further down with 4 and 1,
    // and the price read back is 4.
    winter->Add(101, TFeedInfo(3, 2));
    services.userData.quickLists.AddFeedList(winter);
    stable.SetActiveQuickFeedList(QStringLiteral("Winter"));
    ASSERT_TRUE(stable.HasQuickFeedlist());

    // A later edit of the source reaches the stable when its window opens.
    winter->Add(102, TFeedInfo(4, 1));
    RenewStableQuickFeedList(stable);
    ASSERT_TRUE(stable.HasQuickFeedlist());
    EXPECT_EQ(stable.QuickFeedList()->GetPrice(102), 4);

    // With the source gone from the user's lists, renewal drops both the stable's list and the
    // stored name, so the name does not point to a list that no longer exists.
    services.userData.quickLists.RemoveFeedList(QStringLiteral("Winter"));
    RenewStableQuickFeedList(stable);
    EXPECT_FALSE(stable.HasQuickFeedlist());
    EXPECT_TRUE(stable.QuickFeedListName.isEmpty());
}

TEST_F(StableSettingsRulesTest, QuickListStateAndLabels)
{
    auto winter = std::make_shared<TFeedList>(QStringLiteral("Winter"));
    services.userData.quickLists.AddFeedList(winter);
    // The number is passed on as the size of the list collection. With 0 the label says that lists
    // are missing, with 1 that none is chosen.
    const struct
    {
        const char *what;
        bool quickList;
        int collection;
        const char *selected;
        const char *label;
        const char *shownSelected;
        // Selecting, deselecting and editing go together and need a name, either the stable's own
        // or the selected one. Prices need the stable's own list: "Summer" merely selected enables
        // the first three but not the prices.
        bool select, prices;
    } cases[] = {
        {"the stable's list", true, 1, "", "FeedListTxt: Winter", "Winter", true, true},
        {"none chosen, nothing selected", false, 1, "", "QuickFeedListTxt notSelectedTxt", "", false, false},
        {"none chosen, a name selected", false, 1, "Summer", "QuickFeedListTxt notSelectedTxt", "Summer", true, false},
        {"no lists at all", false, 0, "", "QuickFeedListTxt missingTxt. ClickTxt settingsTxt", "", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The stable is shared by the rows, so the list set in the first one has to be taken away
        // again for the others.
        if (c.quickList)
            stable.SetActiveQuickFeedList(QStringLiteral("Winter"));
        else
            stable.SetQuickFeedList(nullptr);
        const TQuickFeedListState state = QuickFeedListStateFor(stable, c.collection, QString::fromUtf8(c.selected));
        EXPECT_EQ(state.Label, QString::fromUtf8(c.label));
        EXPECT_EQ(state.SelectedName, QString::fromUtf8(c.shownSelected));
        EXPECT_EQ(state.SelectEnabled, c.select);
        EXPECT_EQ(state.DeselectEnabled, c.select);
        EXPECT_EQ(state.EditEnabled, c.select);
        EXPECT_EQ(state.PricesEnabled, c.prices);
    }
}

} // namespace
