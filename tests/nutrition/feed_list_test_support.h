#pragma once

#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "support/nutrient_organizer_fixture.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

// A feed with nutrient values given per kg dry matter (as the web-service and user collections
// hold them).
struct FeedEntry
{
    int ID;
    const char *name;
    TFeedType type;
    int origin;
    double dryMatter;
    std::vector<std::pair<const char *, double>> valuesPerKgDM;
    int brandID = 0;
    const char *brandName = "";
};

inline std::unique_ptr<TFeed> MakeFeed(const FeedEntry &feedEntry)
{
    auto feed = std::make_unique<TFeed>();
    feed->VarnokID = feedEntry.ID;
    feed->FeedName = QString::fromUtf8(feedEntry.name);
    feed->FeedType = feedEntry.type;
    feed->Origin = feedEntry.origin;
    feed->DryMatter = feedEntry.dryMatter;
    feed->BrandID = feedEntry.brandID;
    feed->BrandName = QString::fromUtf8(feedEntry.brandName);
    feed->FeedSource = feedEntry.ID < 0 ? TFeedSource::ownersource : TFeedSource::guaranty;
    for (const auto &[nutrient, value] : feedEntry.valuesPerKgDM)
        feed->AddNutrient(TNutrient(QString::fromUtf8(nutrient), TNutrientSource::nsAnalysed, value));
    return feed;
}

// The web-service feeds and the user's feeds (values per kg dry matter) of the current context;
// the merged collection is built from them.
inline void InstallFeeds(const std::vector<FeedEntry> &global, const std::vector<FeedEntry> &user)
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    feeds.GGlobalFeedCollection = std::make_unique<TFeedCollection>();
    feeds.GGlobalFeedCollection->SetCollFileName(TFeedSystem::GlobalFeedFileName());
    feeds.GUserFeedCollection = std::make_unique<TFeedCollection>();
    feeds.GUserFeedCollection->SetCollFileName(TFeedSystem::UserFeedFileName());
    for (const FeedEntry &feedEntry : global)
        feeds.GGlobalFeedCollection->AddFeed(feedEntry.ID, MakeFeed(feedEntry));
    for (const FeedEntry &feedEntry : user)
        feeds.GUserFeedCollection->AddFeed(feedEntry.ID, MakeFeed(feedEntry));
    feeds.BuildMergedFeedCollection();
}

// One installation of the program: a fresh application context below its own temporary data
// root, with the feed-list nutrient organizer and the outputs DE MCal and CP. It is the current
// context while it lives.
struct FeedListInstallation
{
    FeedListInstallation()
    {
        UseTempKnownFolders(test.context.folders, root);
        EXPECT_TRUE(LoadAllNutrientsOrganizer(QStringLiteral(VANDREL_FIXTURES_DIR "/feedlists/NutrientOrganizer.xml")));
        UseOutputs(T3EnergyObject(TEnergyBasis::DE, TEnergyUnit::MCal, 1.0, 0.0),
                   T3ProteinObject(TProteinCalculationSystem::CP, 0.0));
    }

    TestContext test;
    TempDataRoot root;
};

class FeedListsTest : public ::testing::Test, protected FeedListInstallation
{
protected:
    static void useOutputs(const T3EnergyObject &energy, const T3ProteinObject &protein)
    {
        UseOutputs(energy, protein);
    }
    static void installFeeds(const std::vector<FeedEntry> &global, const std::vector<FeedEntry> &user)
    {
        InstallFeeds(global, user);
    }

    static TFeedList listOf(std::initializer_list<std::pair<int, TFeedInfo>> lines)
    {
        TFeedList list(QStringLiteral("Ration"));
        for (const auto &[ID, line] : lines)
            list.Add(ID, line);
        return list;
    }
};
