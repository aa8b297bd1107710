/*
 * Puts known brands, feeds and feed lists behind Nutrition() so that widget tests can work on
 * them. Construction redirects the known folders to the temporary root and then fills the brand
 * catalogue. A test next calls installFeeds, which takes brand names from that catalogue, and
 * builds lists with listOf, whose lines refer to feeds by ID only. Trees filled from these can be
 * compared as plain text lines through outline.
 */
#pragma once

#include "nutrition/brand.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

// A fresh context below a temporary data root with the shipped icons, a brand catalogue of the
// generic brand of 44, the user's own brand and one company, and the feeds given installed as the
// web-service and merged collections.
class WidgetsTest : public ::testing::Test
{
protected:
    struct Feed
    {
        int ID;
        const char *name;
        TFeedType type;
        int brandID;
    };

    WidgetsTest()
    {
        UseTempKnownFolders(test.context.folders, root);
        test.context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);
        addBrand(44, "GENERIC44");
        addBrand(TBrand::MyFeedsBrandID, "MYFEED");
        addBrand(20, "Nordfor");
    }

    static void addBrand(int brandID, const char *name)
    {
        Nutrition().GBrands.AddBrand(brandID, std::make_unique<TBrand>(brandID, QString::fromUtf8(name)));
    }

    static void installFeeds(std::initializer_list<Feed> feeds)
    {
        auto collection = std::make_unique<TFeedCollection>();
        for (const Feed &entry : feeds) {
            auto feed = std::make_shared<TFeed>();
            feed->VarnokID = entry.ID;
            feed->FeedName = QString::fromUtf8(entry.name);
            feed->FeedType = entry.type;
            feed->BrandID = entry.brandID;
            // Must follow the assignment of BrandID, and the brands must already be in the
            // catalogue passed here.
            feed->SetBrandName(Nutrition().GBrands);
            feed->Origin = 44;
            feed->DryMatter = 85.0;
            feed->AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 5.0));
            collection->AddFeed(entry.ID, feed);
        }
        // Replaces what an earlier call installed. The merge comes last because it is built from
        // the two collections set here.
        Nutrition().FeedSystem.GGlobalFeedCollection = std::move(collection);
        Nutrition().FeedSystem.GUserFeedCollection = std::make_unique<TFeedCollection>();
        Nutrition().FeedSystem.BuildMergedFeedCollection();
    }

    static std::unique_ptr<TFeedList> listOf(const QString &name, std::initializer_list<int> IDs)
    {
        auto list = std::make_unique<TFeedList>(name);
        // Each line gets price 0 and 1 kilo.
        for (int ID : IDs)
            list->Add(ID, TFeedInfo(0.0, 1.0));
        return list;
    }

    // The item texts of the tree in tree order, indented by level.
    static QStringList outline(QTreeWidget &tree)
    {
        QStringList lines;
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            int depth = 0;
            for (QTreeWidgetItem *parent = (*it)->parent(); parent; parent = parent->parent())
                ++depth;
            // Two spaces per ancestor: an item with a parent and a grandparent has depth 2 and
            // gets four spaces.
            lines << QString(depth * 2, QLatin1Char(' ')) + (*it)->text(0);
        }
        return lines;
    }

    // Built before root and destroyed after it, as members go in reverse order.
    TestContext test;
    TempDataRoot root;
};
