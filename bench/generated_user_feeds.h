#pragma once

// The feeds the rations of a generated user name (bench/generated_user_data.h), for the benchmarks
// that write or read such a user with its feeds in place.
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_system.h"
#include "nutrition/nutrition_context.h"

#include <QString>
#include <memory>

namespace bench {

// The feeds the generated rations name (IDs 100 and up), as the web service's collection, and an
// empty collection of the user's own feeds.
inline void MakeGeneratedUserFeeds()
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    feeds.GGlobalFeedCollection = std::make_unique<TFeedCollection>();
    feeds.GGlobalFeedCollection->SetFeedsExpressedPerKgDM(true);
    for (int ID = 100; ID < 110; ++ID) {
        auto feed = std::make_shared<TFeed>();
        feed->FeedName = QStringLiteral("Feed %1").arg(ID);
        feed->DryMatter = 88.0;
        feed->VarnokID = ID;
        feeds.GGlobalFeedCollection->AddFeed(ID, feed);
    }
    feeds.GUserFeedCollection = std::make_unique<TFeedCollection>();
    feeds.GUserFeedCollection->SetFeedsExpressedPerKgDM(true);
    feeds.GUserFeedCollection->SetCollFileName(TFeedSystem::UserFeedFileName());
    feeds.BuildMergedFeedCollection();
}

} // namespace bench
