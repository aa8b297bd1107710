/*
 * Checks creating folders, asking the user for one and deciding whether a path lies inside a
 * folder. Folders and links are real ones in a temporary root. Where the user is involved,
 * test.prompter takes the part: it records messages and answers with folder choices queued
 * beforehand. IsPathInsideFolder must judge by where a path leads once dots and links are
 * followed, not by its text.
 */
#include "foundation/folder_routines.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

TEST(ForceFolder, CreatesEveryMissingParent)
{
    TestContext test;
    TempDataRoot root;
    const QString folder = root.filePath(QStringLiteral("Save/Feeds/47"));
    EXPECT_TRUE(ForceFolder(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_TRUE(ForceFolder(folder)); // already there
    // An empty path is refused without a message, unlike a folder that could not be created.
    EXPECT_FALSE(ForceFolder(QString()));
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(ForceFolder, FailureIsToldToTheUser)
{
    TestContext test;
    // The message is compared with its English wording, so the shipped translation has to be in
    // use before ForceFolder fails.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    root.write(QStringLiteral("Save"), "a file where a folder should be");
    const QString folder = root.filePath(QStringLiteral("Save/Feeds"));
    EXPECT_FALSE(ForceFolder(folder));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages()[0],
              QStringLiteral("Error creating folder\r\n") + folder + QStringLiteral("\r\n"));
}

TEST(BrowseForFolder, GivesTheChosenFolderOrNothing)
{
    TestContext test;
    // The choices are used in this order: the first call gets the path, the second an empty
    // string, which stands for no choice.
    test.prompter.expectFolderChoice(QStringLiteral("/home/anna/Backup")).expectFolderChoice(QString());
    // Filled beforehand, so the check shows that the dialog replaces the value.
    QString chosen = QStringLiteral("earlier");
    EXPECT_TRUE(BrowseForFolderDialog(QStringLiteral("Backup folder"), chosen));
    EXPECT_EQ(chosen, QStringLiteral("/home/anna/Backup"));
    EXPECT_EQ(BrowseForFolder(QStringLiteral("Backup folder")), QString());
}

TEST(IsPathInsideFolder, ResolvesDotsLinksAndCase)
{
    TempDataRoot sandbox;
    const QString root = sandbox.filePath(QStringLiteral("Vandrel3"));
    QDir().mkpath(root + QStringLiteral("/Save/Feeds"));
    QDir().mkpath(sandbox.filePath(QStringLiteral("Outside")));
    // QFile::link takes the target first and the link second: escape lies in Save but leads to
    // Outside.
    ASSERT_TRUE(QFile::link(sandbox.filePath(QStringLiteral("Outside")), root + QStringLiteral("/Save/escape")));
    ASSERT_TRUE(QFile::link(sandbox.filePath(QStringLiteral("Outside/missing")), root + QStringLiteral("/dangling")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/Save"), sandbox.filePath(QStringLiteral("link-to-save"))));

    // The folder itself does not count as inside, hence false for root and for Save/.. too.
    // Vandrel3Other merely begins with the same letters, and vandrel3 differs in case. By its text
    // link-to-save/Feeds lies outside, but it leads into Save and so counts as inside.
    const std::pair<QString, bool> cases[] = {
        {root + QStringLiteral("/Save"), true},
        {root + QStringLiteral("/Save/Feeds/47/new.xml"), true}, // not there yet
        {root, false},
        {root + QStringLiteral("/"), false},
        {root + QStringLiteral("/Save/.."), false},
        {root + QStringLiteral("/Save/../../Outside"), false},
        {root + QStringLiteral("/missing/../../Outside"), false},
        {root + QStringLiteral("/Save/escape/file.xml"), false},
        {root + QStringLiteral("/dangling"), false},
        {root + QStringLiteral("/dangling/sub/file"), false},
        {sandbox.filePath(QStringLiteral("Vandrel3Other/file")), false},
        {sandbox.filePath(QStringLiteral("vandrel3/Save")), false},
        {sandbox.filePath(QStringLiteral("link-to-save/Feeds")), true},
        {QString(), false},
    };
    for (const auto &[path, inside] : cases)
        EXPECT_EQ(IsPathInsideFolder(path, root), inside) << path.toStdString();

    // The root may itself be reached through a link.
    EXPECT_TRUE(
        IsPathInsideFolder(root + QStringLiteral("/Save/Feeds"), sandbox.filePath(QStringLiteral("link-to-save"))));
}

TEST(IsPathInsideFolder, LinksThatLoopAreOutside)
{
    TempDataRoot sandbox;
    // a leads to b and b back to a, so the path has no end point. The call must still return, and
    // it answers false although the text of the path begins with the sandbox folder.
    ASSERT_TRUE(QFile::link(sandbox.filePath(QStringLiteral("b")), sandbox.filePath(QStringLiteral("a"))));
    ASSERT_TRUE(QFile::link(sandbox.filePath(QStringLiteral("a")), sandbox.filePath(QStringLiteral("b"))));
    EXPECT_FALSE(IsPathInsideFolder(sandbox.filePath(QStringLiteral("a/file")), sandbox.path()));
}
