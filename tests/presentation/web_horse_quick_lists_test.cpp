/*
 * Checks how a quick feed list of the user is given to the horses of a transport stable, and how
 * the lists are described in the info text. The fixture stores the list "Winter" in the user's
 * data and builds a stable with two horses, one of which already has a feed.
 * GiveWebStableQuickFeedList finds the list by name and changes stable and horses; the tests then
 * look at the horses' feeds, and at both the stable's list and the user's.
 */
#include "presentation/web_horse_quick_lists.h"

#include "horses/horse.h"
#include "horses/stable.h"
#include "support/feed_list_world.h"

#include "stable_fakes.h"

#include <gtest/gtest.h>

namespace {

// A transport stable with the horses Ada (who already has the pellets, 4 kg at 1.0) and Bo, and
// the user's quick list "Winter" with the six standard feeds at 2.5 per kg.
class WebHorseQuickListTest : public FeedListWorld
{
protected:
    static constexpr int Hay = 101;
    static constexpr int Pellets = 102;
    static constexpr int Oats = 103;
    static constexpr int Mineral = 104;
    // The negative IDs are the user's own feeds, shown as "My haylage" and "My mash" in the info
    // text. They sort before the standard ones, so expected ID lists start with Mash.
    static constexpr int Haylage = -1;
    static constexpr int Mash = -2;

    void SetUp() override
    {
        installStandardFeeds();
        services.userData.quickLists.AddFeedList(
            listOf(QStringLiteral("Winter"), {Hay, Pellets, Oats, Mineral, Haylage, Mash}));
        freshStable();
    }

    // Giving a list changes the horses, so each case needs a new stable. The user's quick lists
    // are not rebuilt and carry over from case to case.
    void freshStable()
    {
        stable = std::make_unique<TStable>(QStringLiteral("WStable 10_12_2022-1"));
        services.attach(*stable);
        auto ada = THorse::Create(QStringLiteral("Ada"));
        ada->FeedList()->Add(Pellets, TFeedInfo(1.0, 4.0));
        stable->AddHorse(std::move(ada));
        stable->AddHorse(THorse::Create(QStringLiteral("Bo")));
    }

    const TFeedList &feedsOf(const char *horse) const
    {
        return *stable->GetHorse(QString::fromLatin1(horse))->FeedList();
    }
    std::vector<int> feedIDsOf(const char *horse) const
    {
        std::vector<int> IDs;
        for (const auto &[ID, line] : feedsOf(horse).Lines())
            IDs.push_back(ID);
        // Sorted so that the comparisons do not depend on the order in which the lines are stored.
        std::sort(IDs.begin(), IDs.end());
        return IDs;
    }

    // Declared before the stable, which is attached to these services and is therefore destroyed
    // first.
    FakeStableServices services;
    std::unique_ptr<TStable> stable;
};

TEST_F(WebHorseQuickListTest, TheHorsesTakeConcentratesAndMineralsOnlyWhenTheyBringTheirRoughage)
{
    const struct
    {
        // When true, Hay (101) and Haylage (-1) are left out and four of the six feeds remain;
        // when false, the horses get all six.
        bool addRoughage;
        std::vector<int> bo;
    } cases[] = {
        {true, {Mash, Pellets, Oats, Mineral}},
        {false, {Mash, Haylage, Hay, Pellets, Oats, Mineral}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.addRoughage);
        freshStable();
        ASSERT_TRUE(GiveWebStableQuickFeedList(*stable, QStringLiteral("Winter"), c.addRoughage));
        EXPECT_EQ(stable->QuickFeedListName, QStringLiteral("Winter"));
        EXPECT_EQ(feedIDsOf("Bo"), c.bo);
        EXPECT_EQ(feedsOf("Bo").GetKilo(Oats), 1.0);
        // Ada keeps her kilos of the pellets and takes the list's price.
        EXPECT_EQ(feedIDsOf("Ada"), c.bo);
        EXPECT_EQ(feedsOf("Ada").GetKilo(Pellets), 4.0);
        EXPECT_EQ(feedsOf("Ada").GetPrice(Pellets), 2.5);
        // Neither the stable's list nor the user's may be left with feeds selected, or the
        // selection would carry over to the next use.
        EXPECT_EQ(stable->QuickFeedList()->SelectedCount(), 0);
        EXPECT_EQ(services.userData.quickLists.GetFeedList(QStringLiteral("Winter"))->SelectedCount(), 0);
    }
}

TEST_F(WebHorseQuickListTest, AListTheUserDoesNotHaveChangesNothing)
{
    // List names must match in case: "winter" does not find "Winter".
    for (const char *name : {"Summer", "winter", ""})
        EXPECT_FALSE(GiveWebStableQuickFeedList(*stable, QString::fromLatin1(name), true)) << name;
    EXPECT_FALSE(stable->HasQuickFeedlist());
    EXPECT_EQ(feedIDsOf("Bo"), std::vector<int>{});
    EXPECT_EQ(feedIDsOf("Ada"), std::vector<int>{Pellets});
}

TEST_F(WebHorseQuickListTest, TheInfoNamesTheListsOrTheChosenListsFeedsByType)
{
    const TFeedList *winter = services.userData.quickLists.GetFeedList(QStringLiteral("Winter")).get();
    const QStringList names{"Winter", "Summer"};
    const struct
    {
        const char *chosen;
        const TFeedList *list;
        // Without a choice the text gives the number of lists and their names. With a chosen list
        // it gives the feeds grouped as roughage, concentrates and minerals, not in the order they
        // were added. A chosen name without a list gives an empty text.
        QString info;
    } cases[] = {
        {"", nullptr, QStringLiteral("2 FeedListsTxt\r\nWinter\r\nSummer")},
        {"Winter", winter,
         QStringLiteral("FeedListTxt Winter\r\nMy haylage\r\nHay early cut\r\nMy mash\r\nNordfor Pellets\r\n"
                        "Public oats\r\nNordfor Mineral")},
        {"Summer", nullptr, QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WebHorseQuickListInfo(names, QString::fromLatin1(c.chosen), c.list), c.info) << c.chosen;
    EXPECT_EQ(NoWebHorseQuickListText(), QStringLiteral("---------------"));
}

} // namespace
