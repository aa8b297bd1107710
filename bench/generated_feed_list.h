#pragma once

// A national feed list of 3,000 feeds for the feed-tree benchmark and the widget tests: every feed
// type, the generic brand of 44 (a third of the feeds, with names that repeat), the user's own brand
// and 40 companies, installed as the web-service and merged collections of the current nutrition
// context.
#include "nutrition/brand.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include <memory>

namespace bench {

constexpr int TreeFeedCount = 3000;
constexpr int GenericBrandID = 44;
constexpr int FirstCompanyBrandID = 100;
constexpr int CompanyCount = 40;

inline std::unique_ptr<TFeedList> GenerateGuarantyFeedList(int feedCount = TreeFeedCount)
{
    NutritionContext &nutrition = Nutrition();
    nutrition.GBrands.Clear();
    nutrition.GBrands.AddBrand(GenericBrandID, std::make_unique<TBrand>(GenericBrandID, QStringLiteral("GENERIC44")));
    nutrition.GBrands.AddBrand(TBrand::MyFeedsBrandID,
                               std::make_unique<TBrand>(TBrand::MyFeedsBrandID, QStringLiteral("MYFEED")));
    for (int company = 0; company < CompanyCount; ++company) {
        const int brandID = FirstCompanyBrandID + company;
        nutrition.GBrands.AddBrand(brandID,
                                   std::make_unique<TBrand>(brandID, QStringLiteral("Company %1").arg(company)));
    }

    auto collection = std::make_unique<TFeedCollection>();
    auto list = std::make_unique<TFeedList>(QStringLiteral("UK Ireland Guaranty Feeds"));
    list->IsGuarantyFeedList = true;
    for (int ID = 1; ID <= feedCount; ++ID) {
        auto feed = std::make_shared<TFeed>();
        feed->VarnokID = ID;
        feed->FeedType = static_cast<TFeedType>(ID % 10);
        feed->Origin = 44;
        feed->DryMatter = 20.0 + ID % 70;
        if (ID % 3 == 0) {
            feed->BrandID = GenericBrandID;
            feed->BrandName = QStringLiteral("GENERIC44");
            feed->FeedName = QStringLiteral("Generic %1 no. %2").arg(FeedTypeName(feed->FeedType)).arg(ID % 500);
        } else if (ID % 29 == 0) {
            feed->BrandID = TBrand::MyFeedsBrandID;
            feed->BrandName = QStringLiteral("MYFEED");
            feed->FeedName = QStringLiteral("My feed %1").arg(ID);
        } else {
            feed->BrandID = FirstCompanyBrandID + ID % CompanyCount;
            feed->BrandName = QStringLiteral("Company %1").arg(ID % CompanyCount);
            feed->FeedName = QStringLiteral("%1 feed %2")
                                 .arg(ID % 2 ? QStringLiteral("Sport") : QStringLiteral("basic"))
                                 .arg(feedCount - ID);
        }
        feed->AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 1.0 + ID % 17));
        collection->AddFeed(ID, feed);
        list->Add(ID, TFeedInfo(0.0, 0.0));
    }
    nutrition.FeedSystem.GGlobalFeedCollection = std::move(collection);
    nutrition.FeedSystem.GUserFeedCollection = std::make_unique<TFeedCollection>();
    nutrition.FeedSystem.BuildMergedFeedCollection();
    return list;
}

} // namespace bench
