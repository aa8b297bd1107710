#pragma once

#include "bench/generated_user_data.h"
#include "foundation/clock.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_store.h"
#include "support/shipped_translation.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <QByteArray>
#include <QStringList>
#include <QTreeWidget>
#include <gtest/gtest.h>

// A user-data store with its tree on folders of a data root of its own, at a fixed time.
class UserDataStoreTest : public ::testing::Test
{
protected:
    UserDataStoreTest()
        : tree(widget),
          store(tree, root.filePath(QStringLiteral("UserData")), root.filePath(QStringLiteral("Automatic")))
    {
        root.write(QStringLiteral("Automatic/.keep"), {});
    }

    void addStables(const bench::UserDataShape &shape, int generation = 0)
    {
        for (auto &stable : bench::MakeUserStables(shape, generation))
            tree.AddStableToTVAll(std::move(stable));
    }

    QByteArray document()
    {
        QStringList lines;
        EXPECT_TRUE(store.MakeStablesXML(lines));
        return TUserDataStore::DocumentBytes(lines);
    }

    TestContext test;
    // The messages read as the user reads them.
    const bool shippedTexts = bool(UseShippedTranslation(test.context));
    FixedClock clock{QDateTime(QDate(2024, 6, 15), QTime(12, 0))};
    TempDataRoot root;
    QTreeWidget widget;
    TNavigationTree tree;
    TUserDataStore store;
};

// A second tree and store on the same folders, as at the next start of the program.
struct NextStart
{
    explicit NextStart(const TempDataRoot &root)
        : tree(widget),
          store(tree, root.filePath(QStringLiteral("UserData")), root.filePath(QStringLiteral("Automatic")))
    {
    }
    QTreeWidget widget;
    TNavigationTree tree;
    TUserDataStore store;
};
