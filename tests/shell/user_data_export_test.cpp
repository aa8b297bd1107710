#include "shell/user_data_export.h"

#include "foundation/base64_text.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "shell/navigation_tree.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <QFile>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

std::unique_ptr<TFeedList> List(const char *name, bool TFeedList::*kind = nullptr)
{
    auto list = std::make_unique<TFeedList>(QString::fromLatin1(name));
    if (kind)
        (*list).*kind = true;
    return list;
}

class UserDataExport : public ::testing::Test
{
protected:
    // The document element of the export file of the tree.
    pugi::xml_node exported()
    {
        const QString file = root.filePath(QStringLiteral("UserBackup.xml"));
        EXPECT_TRUE(MakeExportBackupFile(tree, file));
        EXPECT_TRUE(document.load_file(QFile::encodeName(file).constData()));
        return document.document_element();
    }

    TestContext test;
    TempDataRoot root;
    QTreeWidget widget;
    TNavigationTree tree{widget};
    pugi::xml_document document;
};

TEST_F(UserDataExport, WithoutStablesTheCollectionIsStillThere)
{
    const pugi::xml_node top = exported();
    EXPECT_STREQ(top.name(), "VandrelUserDataExport");
    ASSERT_TRUE(top.child("StableExportCollection"));
    EXPECT_FALSE(top.child("StableExportCollection").first_child());
}

TEST_F(UserDataExport, StablesByNameIgnoringCaseThenTheUsersFeedLists)
{
    tree.AddGlobalFeedlist(List("Guaranty", &TFeedList::IsGuarantyFeedList));
    tree.AddGlobalFeedlist(List("My feeds", &TFeedList::IsUserFeedList));
    tree.AddGlobalFeedlist(List("Winter"));
    tree.AddGlobalFeedlist(List("Mix", &TFeedList::IsMixFeedList));
    tree.AddGlobalFeedlist(List("Quick", &TFeedList::IsQuickFeedList));
    tree.AddGlobalFeedlist(List("Open", &TFeedList::IsOpenSourceFeedList));
    tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("b")));
    tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("A")));

    EXPECT_EQ(GetBackupedUserFeedListNames(tree),
              QStringList({QStringLiteral("My feeds"), QStringLiteral("Winter"), QStringLiteral("Mix")}));
    const pugi::xml_node top = exported();
    QStringList stables;
    for (pugi::xml_node stable : top.child("StableExportCollection").children("Stable"))
        stables << DecodeBase64Text(QString::fromUtf8(stable.child_value("StableName")));
    EXPECT_EQ(stables, QStringList({QStringLiteral("A"), QStringLiteral("b")}));
    // The stable feed lists travel inside their stables, not beside them.
    QStringList lists;
    for (pugi::xml_node list = top.child("StableExportCollection").next_sibling(); list; list = list.next_sibling()) {
        EXPECT_STREQ(list.name(), "FeedListExport");
        lists << DecodeBase64Text(QString::fromUtf8(list.child("FeedList").child_value("Name")));
    }
    EXPECT_EQ(lists, GetBackupedUserFeedListNames(tree));
}

// Each list travels once, as itself: a stable's list that bears a user list's name neither travels
// nor makes the user's list travel twice.
TEST_F(UserDataExport, AUserListTravelsOnceBesideAStableListOfItsName)
{
    tree.AddGlobalFeedlist(List("Winter"));
    auto stable = std::make_unique<TStable>(QStringLiteral("A"));
    stable->StableFeedList = List("Winter");
    tree.AddStableToTVAll(std::move(stable));

    EXPECT_EQ(GetBackupedUserFeedListNames(tree), QStringList({QStringLiteral("Winter")}));
    QStringList lists;
    for (pugi::xml_node list : exported().children("FeedListExport"))
        lists << DecodeBase64Text(QString::fromUtf8(list.child("FeedList").child_value("Name")));
    EXPECT_EQ(lists, QStringList({QStringLiteral("Winter")}));
}

} // namespace
