#pragma once

// A generated collection of web-service feeds for the benchmarks: 5,000 feeds with 45 nutrients
// each, names and texts with the characters that need escaping, written once by the program's own
// writer to a temporary folder.
#include "nutrition/feed_collection.h"

#include <QDir>
#include <QTemporaryDir>

#include <random>

namespace bench {

constexpr int FeedCount = 5000;

inline const char *const NutrientNames[45] = {
    "Energy",     "Protein",   "Lysine",      "Methionine", "Threonine", "Calcium",    "Phosphorus",  "Magnesium",
    "Sodium",     "Potassium", "Chlor",       "Sulphur",    "Iron",      "Copper",     "Zinc",        "Manganese",
    "Iodine",     "Cobalt",    "Selenium",    "Vitamin_A",  "Vitamin_D", "Vitamin_E",  "Vitamin_K",   "Vitamin_B1",
    "Vitamin_B2", "Niacin",    "Pantothenic", "Vitamin_B6", "Biotin",    "Folic_acid", "Vitamin_B12", "Choline",
    "Carotene",   "Starch",    "Sugar",       "Fat",        "Fibre",     "NDF",        "ADF",         "Ash",
    "Omega_3",    "Omega_6",   "Fructan",     "Molybdenum", "Chromium"};

inline std::unique_ptr<TFeedCollection> GenerateCollection()
{
    auto collection = std::make_unique<TFeedCollection>();
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> value(0.0, 500.0);
    std::uniform_real_distribution<double> dryMatter(15.0, 95.0);
    for (int id = 1; id <= FeedCount; ++id) {
        auto feed = std::make_shared<TFeed>();
        feed->VarnokID = id;
        feed->FeedName = QStringLiteral("Feed %1 & \"Co\" <%2>").arg(id).arg(id % 97);
        feed->BrandID = 100 + id % 40;
        feed->Origin = 47;
        feed->FeedType = static_cast<TFeedType>(id % 10);
        feed->DryMatter = dryMatter(random);
        feed->UserText = QStringLiteral("Generated feed number %1 for the benchmarks; ash < 10 %").arg(id);
        feed->FeedUrl = QStringLiteral("https://feeds.example/?id=%1&lang=en").arg(id);
        feed->LastUpDated = 44000.5 + id;
        for (const char *name : NutrientNames)
            feed->AddNutrient(TNutrient(QLatin1String(name), TNutrientSource::nsAnalysed, value(random)));
        collection->AddFeed(id, feed);
    }
    return collection;
}

// The generated collection's file, written once per process.
inline const QString &GeneratedCollectionFile()
{
    static QTemporaryDir folder;
    static const QString path = [] {
        const QString file = QDir(folder.path()).filePath(QStringLiteral("GlobalFeedCollection.xml"));
        (void)GenerateCollection()->SaveToNamedFileCleartext(file);
        return file;
    }();
    return path;
}

} // namespace bench
