#pragma once

#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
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

// The lines of a ration as they travel from one user to another, whose feed IDs differ: one text
// per line, "<feed name>: <kg> kg at <price>, meals <m1|m2|...>", the feed named by the merged
// collection of the current context, sorted.
inline QStringList RationLinesByFeedName(const TFeedList &list)
{
    QStringList lines;
    for (const auto &[ID, line] : list.Lines()) {
        const TFeed *feed = TFeedList::GetFeed(ID);
        lines << (feed ? feed->FeedName : QStringLiteral("feed ") + QString::number(ID)) + QStringLiteral(": ")
                + QString::number(line.Kilo(), 'g', 17) + QStringLiteral(" kg at ")
                + QString::number(line.Price(), 'g', 17) + QStringLiteral(", meals ") + line.Meals.join(u'|');
    }
    lines.sort();
    return lines;
}

// The bytes of a small picture file (PNG) of the colour.
inline QByteArray SmallPictureBytes(Qt::GlobalColor colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "PNG"));
    return bytes;
}

// A second user's data root in the current thread: its own context and folders, the fixture's
// web-service feeds and none of the user's own.
class OtherUserDataRoot
{
public:
    OtherUserDataRoot()
    {
        UseTempKnownFolders(user.context.folders, root);
        InstallFeedCollections(root, QStringLiteral(VANDREL_FIXTURES_DIR "/feeds/collections/GlobalFeedCollection.xml"),
                               QString());
        TFeedSystem &feeds = Nutrition().FeedSystem;
        feeds.GUserFeedCollection = std::make_unique<TFeedCollection>();
        feeds.GUserFeedCollection->SetCollFileName(TFeedSystem::UserFeedFileName());
        feeds.BuildMergedFeedCollection();
    }

    TestContext user;
    TempDataRoot root;
};
