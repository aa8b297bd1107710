#pragma once

#include "foundation/clock.h"
#include "nutrition/brand.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrition_context.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QFile>
#include <gtest/gtest.h>
#include <initializer_list>

// The feeds and feed lists of the feed-list window tests: a fresh context below
// a temporary data root at a fixed clock, the shipped nutrient organizer, a
// small brand catalogue, web-service feeds and the user's own feeds (both per
// kg dry matter, the user's saved in the feed folder), and the merged
// collection built from them.
class FeedListWorld : public ::testing::Test
{
protected:
    struct FeedEntry
    {
        int ID;
        const char *name;
        TFeedType type;
        int brandID;
        TFeedSource source;
        double dryMatter;
    };

    FeedListWorld() : clock(QDateTime(QDate(2026, 3, 14), QTime(10, 0)))
    {
        UseTempKnownFolders(test.context.folders, root);
        test.context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);
        NutritionContext &nutrition = Nutrition();
        EXPECT_TRUE(nutrition.NutrientOrganizer.LoadfromXMLFile(
            QStringLiteral(VANDREL_RESOURCES_DIR "/NutrientOrganizer.xml")));
        nutrition.UserRequirementSetup.SetSelectedRequirementsCountry(44);
        nutrition.UserRequirementSetup.LoadFromCountryEPSelection(nutrition.CountryEPSelections.Selection(44));
        addBrand(44, "GENERIC44");
        addBrand(TBrand::MyFeedsBrandID, "MYFEED");
        addBrand(20, "Nordfor");
    }

    static void addBrand(int brandID, const char *name)
    {
        Nutrition().GBrands.AddBrand(brandID, std::make_unique<TBrand>(brandID, QString::fromUtf8(name)));
    }

    // A feed per kg dry matter with calcium (analysed), phosphorus (templated),
    // energy and protein.
    static std::shared_ptr<TFeed> feedOf(const FeedEntry &entry)
    {
        auto feed = std::make_shared<TFeed>();
        feed->VarnokID = entry.ID;
        feed->FeedName = QString::fromUtf8(entry.name);
        feed->FeedType = entry.type;
        feed->BrandID = entry.brandID;
        feed->SetBrandName(Nutrition().GBrands);
        feed->FeedSource = entry.source;
        feed->Origin = 44;
        feed->DryMatter = entry.dryMatter;
        feed->AddNutrient(TNutrient(QStringLiteral("Energy"), TNutrientSource::nsAnalysed, 10.0));
        feed->AddNutrient(TNutrient(QStringLiteral("Protein"), TNutrientSource::nsAnalysed, 100.0));
        feed->AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 5.0));
        feed->AddNutrient(TNutrient(QStringLiteral("Phosphorus"), TNutrientSource::nsTemplated, 3.0));
        return feed;
    }

    // Installs the feeds: positive IDs as web-service feeds, negative ones as the
    // user's own, whose file is written; then the merged collection.
    static void installFeeds(std::initializer_list<FeedEntry> feeds)
    {
        TFeedSystem &system = Nutrition().FeedSystem;
        system.GGlobalFeedCollection = std::make_unique<TFeedCollection>();
        system.GGlobalFeedCollection->SetCollFileName(TFeedSystem::GlobalFeedFileName());
        system.GUserFeedCollection = std::make_unique<TFeedCollection>();
        system.GUserFeedCollection->SetCollFileName(TFeedSystem::UserFeedFileName());
        for (const FeedEntry &entry : feeds)
            (entry.ID < 0 ? system.GUserFeedCollection : system.GGlobalFeedCollection)
                ->AddFeed(entry.ID, feedOf(entry));
        EXPECT_TRUE(system.GUserFeedCollection->SaveUserFeedsToFile());
        system.BuildMergedFeedCollection();
    }

    // The standard feeds: a generic hay, a commercial concentrate, a public
    // grain, a mineral mix and two own feeds.
    static void installStandardFeeds()
    {
        installFeeds({{101, "Hay early cut", TFeedType::hay, 44, TFeedSource::guaranty, 85},
                      {102, "Nordfor Pellets", TFeedType::concentrate, 20, TFeedSource::guaranty, 88},
                      {103, "Public oats", TFeedType::grain, 44, TFeedSource::publicsource, 87},
                      {104, "Nordfor Mineral", TFeedType::vitminmix, 20, TFeedSource::guaranty, 95},
                      {-1, "My haylage", TFeedType::haylage, TBrand::MyFeedsBrandID, TFeedSource::ownersource, 50},
                      {-2, "My mash", TFeedType::concentrate, TBrand::MyFeedsBrandID, TFeedSource::ownersource, 88}});
    }

    // Simulates a restart of the feeds: the user's feeds read again from their
    // file, the merged collection rebuilt.
    static void reloadUserFeeds()
    {
        TFeedSystem &system = Nutrition().FeedSystem;
        system.GUserFeedCollection.reset();
        bool corrupt = false;
        system.LoadUserFeedCollection(corrupt);
        EXPECT_FALSE(corrupt);
        system.BuildMergedFeedCollection();
    }

    static std::unique_ptr<TFeedList> listOf(const QString &name, std::initializer_list<int> IDs)
    {
        auto list = std::make_unique<TFeedList>(name);
        for (int ID : IDs)
            list->Add(ID, TFeedInfo(2.5, 1.0));
        return list;
    }

    TestContext test;
    TempDataRoot root;
    FixedClock clock;
};
