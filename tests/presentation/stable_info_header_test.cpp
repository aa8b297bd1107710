/*
 * Checks the two header lines of a stable: when its feed list was updated, with the preselected
 * breed if one is found, and how many feeds the stable list and the quick list hold. The fixture
 * supplies a list with a fixed content and date and a breed with a country alias. Names contain &
 * and angle brackets to show that the texts come back as plain text, without escaping.
 */
#include "foundation/short_date_text.h"
#include "foundation/vandrel_date.h"
#include "horses/breed.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "presentation/stable_info_header.h"
#include "support/test_context.h"

#include "stable_fakes.h"

#include <gtest/gtest.h>

namespace {

// The alias is stored and looked up under this same number; with another one the lookup would not
// be for the country the alias was added to.
constexpr int HeaderCountry = 47;

// The stable "Hill & <Dale>" with a stable feed list of two feeds updated on 3 June 2021, and the
// catalogue breed "Fjord" (shown as "Fjord & <fjell>" in the country).
class StableInfoHeaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        services.attach(stable);
        stable.InitializeFeedListWithGuarantyFeeds();
        // Drops whatever the initialisation put into the list, so that the count is exactly the
        // two feeds added next.
        stable.StableFeedList->Clear();
        stable.StableFeedList->Add(101, TFeedInfo());
        stable.StableFeedList->Add(102, TFeedInfo());
        // Set after the feeds are added, so the date holds whatever adding them does to it.
        stable.StableFeedList->SetLastUpdated(EncodeDate(2021, 6, 3));
        auto fjord = std::make_unique<TBreed>();
        fjord->GlobalName = QStringLiteral("Fjord");
        fjord->AddAlias(HeaderCountry, QStringLiteral("Fjord & <fjell>"));
        services.userData.breeds.AddBreed(std::move(fjord));
    }

    // Members are built in this order and destroyed in reverse, so the context exists before the
    // stable and outlives it.
    TestContext test;
    TStable stable{QStringLiteral("Hill & <Dale>")};
    FakeStableServices services;
};

TEST_F(StableInfoHeaderTest, UpdateLineWithAndWithoutABreed)
{
    const QString updated = QStringLiteral("UpdatedTxt: ") + ShortDateText(EncodeDate(2021, 6, 3));
    const struct
    {
        const char *breedName;
        QString expected;
    } cases[] = {
        {"", updated},
        {"Fjord", updated + QStringLiteral(".   PreselectedBreedTxt: Fjord & <fjell>")},
        {"Gone", updated}, // a breed no catalogue holds any longer is not told
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.breedName);
        stable.FPreSelectedBreedGlobalName = QString::fromLatin1(c.breedName);
        EXPECT_EQ(StableFeedListUpdateText(stable, StablePreselectedBreed(stable), HeaderCountry), c.expected);
    }
}

TEST_F(StableInfoHeaderTest, FeedCountsOfTheStableAndQuickLists)
{
    const QString stableList = stable.StableFeedList->FeedListName + QStringLiteral(" (2 FeedsTxt)");
    EXPECT_EQ(StableFeedListCountText(stable), stableList);

    auto quick = std::make_shared<TFeedList>(QStringLiteral("Quick & <easy>"));
    quick->Add(101, TFeedInfo());
    stable.SetQuickFeedList(quick);
    // The list and its name are separate members of the stable, so both are set.
    stable.QuickFeedListName = quick->FeedListName;
    EXPECT_EQ(StableFeedListCountText(stable),
              stableList + QStringLiteral(".  -  QuickFeedListTxt: Quick & <easy> (1 FeedsTxt)"));
}

TEST_F(StableInfoHeaderTest, NothingWithoutAStableFeedList)
{
    TStable bare{QStringLiteral("Bare")};
    // Both texts must come back empty without touching the missing list, and a null breed is a
    // valid argument.
    bare.StableFeedList.reset();
    EXPECT_TRUE(StableFeedListUpdateText(bare, nullptr, HeaderCountry).isEmpty());
    EXPECT_TRUE(StableFeedListCountText(bare).isEmpty());
    EXPECT_EQ(StablePreselectedBreed(bare), nullptr);
}

} // namespace
