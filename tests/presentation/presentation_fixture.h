#pragma once

#include "horses/horse.h"
#include "nutrition/feed_list.h"
#include "presentation/horse_stable_services.h"
#include "support/temp_known_folders.h"

#include "horse_fakes.h"
#include "horse_feeds.h"
#include "requirement_data.h"

// The rules of the horse window without a window: the shipped requirement data and feeds, a
// temporary data root, and a horse "Bella" of the stable "Hilltop" on a feed list of her own.
class HorseRulesTest : public RequirementDataTest
{
protected:
    static constexpr int Pasture = 990107;
    static constexpr int Hay = 990201;
    static constexpr int Oats = 990207;
    static constexpr int Mineral = 990215;

    HorseRulesTest() : RequirementDataTest(QStringLiteral(VANDREL_RESOURCES_DIR)) {}

    void SetUp() override
    {
        UseTempKnownFolders(test.context.folders, root);
        RequirementDataTest::SetUp();
        InstallShippedFeeds(root);
        horse = THorse::Create(std::make_unique<TFeedList>(QStringLiteral("Bella")));
        makeWarmbloodMare(*horse, 500);
        horse->HorseName = QStringLiteral("Bella");
        ownerStable.name = QStringLiteral("Hilltop");
        horse->OwnerStablePtr = &ownerStable;
    }

    TFeedList &list() { return *horse->FeedList(); }
    void feed(int ID, double kilo, double price = 2) { ASSERT_TRUE(list().Add(ID, TFeedInfo(price, kilo))); }

    FakeOwnerStable ownerStable;
    std::unique_ptr<THorse> horse;
};
