#pragma once

#include "support/feed_list_world.h"

// The feeds of the feed-mix tests on top of the feed-list world: roughages and concentrates of
// known dry matter, and energy per kg feed of 8 MJ for the hay and 12 MJ for the concentrate, so
// that a mix's numbers can be worked out by hand.
class MixFeedWorld : public FeedListWorld
{
protected:
    static constexpr int Hay = 201;       // hay, 85 % dry matter, 8 MJ per kg feed
    static constexpr int Pellets = 202;   // concentrate, 88 % dry matter, 12 MJ per kg feed
    static constexpr int Haylage = 203;   // haylage, 35 % dry matter
    static constexpr int Grass = 204;     // pasture, 25 % dry matter
    static constexpr int Mineral = 205;   // mineral mix, 95 % dry matter
    static constexpr int Oats = 206;      // grain, 88 % dry matter
    static constexpr int OwnHaylage = -1; // the user's own haylage
    static constexpr int OwnMash = -7;    // the user's own mash

    MixFeedWorld() { installMixFeeds(); }

    static void installMixFeeds()
    {
        installFeeds(
            {{Hay, "Meadow hay", TFeedType::hay, 44, TFeedSource::guaranty, 85},
             {Pellets, "Sport pellets", TFeedType::concentrate, 20, TFeedSource::guaranty, 88},
             {Haylage, "Wet haylage", TFeedType::haylage, 44, TFeedSource::guaranty, 35},
             {Grass, "Spring grass", TFeedType::pasture, 44, TFeedSource::guaranty, 25},
             {Mineral, "Nordfor Mineral", TFeedType::vitminmix, 20, TFeedSource::guaranty, 95},
             {Oats, "Oats", TFeedType::grain, 44, TFeedSource::guaranty, 88},
             {OwnHaylage, "My haylage", TFeedType::haylage, TBrand::MyFeedsBrandID, TFeedSource::ownersource, 50},
             {OwnMash, "My mash", TFeedType::concentrate, TBrand::MyFeedsBrandID, TFeedSource::ownersource, 88}});
        // Energy per kg dry matter such that a kg of feed holds 8 and 12 MJ.
        TFeedSystem &system = Nutrition().FeedSystem;
        setEnergy(*system.GGlobalFeedCollection->GetFeed(Hay), 8.0 * 100 / 85);
        setEnergy(*system.GGlobalFeedCollection->GetFeed(Pellets), 12.0 * 100 / 88);
        system.BuildMergedFeedCollection();
    }

    static void setEnergy(TFeed &feed, double perKgDryMatter)
    {
        feed.SetNutrient(TNutrient(QStringLiteral("Energy"), TNutrientSource::nsAnalysed, perKgDryMatter));
    }

    // A mix list of those lines: feed ID, kilograms, price per kg.
    static std::unique_ptr<TFeedList> mixOf(const QString &name,
                                            std::initializer_list<std::tuple<int, double, double>> lines)
    {
        auto mix = std::make_unique<TFeedList>(name);
        mix->IsMixFeedList = true;
        for (const auto &[ID, kilo, price] : lines)
            mix->Add(ID, TFeedInfo(price, kilo));
        return mix;
    }
};
