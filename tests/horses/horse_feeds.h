#pragma once

#include "nutrition/feed_collection.h"
#include "nutrition/nutrition_context.h"
#include "support/temp_data_root.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

// Feed collections for the horses' feed lists, read with the program's loader from copies of
// their files below the data root, and merged into the working collection of the current context.

// A copy of the collection file read into a new collection.
inline std::unique_ptr<TFeedCollection> LoadedFeedCollectionCopy(const TempDataRoot &root, const QString &source)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing feed file " << source.toStdString();
        return nullptr;
    }
    const QString copy = root.write(QStringLiteral("feeds/") + QFileInfo(source).fileName(), file.readAll());
    auto collection = std::make_unique<TFeedCollection>();
    EXPECT_TRUE(collection->LoadFromFileClearText(copy, Nutrition().GBrands)) << source.toStdString();
    return collection;
}

// The web-service feeds and the user's feeds of the files (none for an empty name), merged.
inline void InstallFeedCollections(const TempDataRoot &root, const QString &globalFile, const QString &userFile)
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    feeds.GGlobalFeedCollection = LoadedFeedCollectionCopy(root, globalFile);
    feeds.GUserFeedCollection = userFile.isEmpty() ? nullptr : LoadedFeedCollectionCopy(root, userFile);
    feeds.BuildMergedFeedCollection();
}

// The small collections of tests/fixtures/feeds/: web-service feeds 101 "Oats" (grain), 102
// "Mineral mix" and 103 "Meadow hay", the user's -1 "Haylage" and -2 "My hay & clover" (hay).
inline void InstallFixtureFeeds(const TempDataRoot &root)
{
    InstallFeedCollections(root, QStringLiteral(VANDREL_FIXTURES_DIR "/feeds/collections/GlobalFeedCollection.xml"),
                           QStringLiteral(VANDREL_FIXTURES_DIR "/feeds/collections/UserFeedCollection.xml"));
}

// The feeds that ship with the program (resources/GlobalFeedCollection.xml), among them 990201
// "Grass hay, mid maturity" and 990207 "Oats" (origin 44).
inline void InstallShippedFeeds(const TempDataRoot &root)
{
    InstallFeedCollections(root, QStringLiteral(VANDREL_RESOURCES_DIR "/GlobalFeedCollection.xml"), QString());
}
