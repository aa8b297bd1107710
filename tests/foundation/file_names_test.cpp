#include "foundation/file_names.h"
#include "foundation/translate_text.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <QDir>
#include <gtest/gtest.h>

TEST(IsLegalFileName, ListsEveryIllegalCharacterInTheMessage)
{
    TestContext test;
    EXPECT_FALSE(IsLegalFileName(QStringLiteral("Bella.1/2")));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages()[0], TranslateText(QStringLiteral("IllegalNameTxt")) + QStringLiteral(": Bella.1/2\r\n. /   ")
                                               + TranslateText(QStringLiteral("IllegalTxt")));

    test.prompter.clearMessages();
    EXPECT_FALSE(IsLegalFileName(QStringLiteral("a$b%c&d+e,f:g;h?i\\j..")));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages()[0].contains(QStringLiteral("\r\n$ % & + , : ; ? \\ . .   ")));
}

TEST(IsLegalFileName, LettersWithDiacriticsAndOtherSignsAreLegal)
{
    TestContext test;
    for (const char *name : {"Bjørnstjerne Ærø", "Ünal-Çelik (2)", "Horse_1 #7", "", "日本"})
        EXPECT_TRUE(IsLegalFileName(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(LegalizeFileName, GivesOneSafeNonEmptyPathComponent)
{
    const std::pair<const char *, const char *> cases[] = {
        {" Bella:2 ", "Bella_2"},
        {"Stable A/B", "Stable A_B"},
        {"..", "__"},
        {".", "_"},
        {"../../etc/passwd", "______etc_passwd"},
        {"", "_"},
        {"   ", "_"},
        {"\t\r\n", "_"},
        {"Line\nbreak", "Line_break"},
        {"\x01Name\x1F", "Name"},
        {"Bjørk", "Bjørk"},
        {"50% oats, 3+4", "50_ oats_ 3_4"},
        {"C:\\Users", "C__Users"},
    };
    for (const auto &[name, legal] : cases)
        EXPECT_EQ(LegalizeFileName(QString::fromUtf8(name)), QString::fromUtf8(legal)) << name;
}

TEST(ReplaceFirstInName, ReplacesOnlyTheFirstExactOccurrence)
{
    EXPECT_EQ(ReplaceFirstInName(QStringLiteral("Bella_Bella.xml"), QStringLiteral("Bella"), QStringLiteral("Luna")),
              QStringLiteral("Luna_Bella.xml"));
    EXPECT_EQ(ReplaceFirstInName(QStringLiteral("bella.xml"), QStringLiteral("Bella"), QStringLiteral("Luna")),
              QStringLiteral("bella.xml"));
    EXPECT_EQ(ReplaceFirstInName(QStringLiteral("Bella.xml"), QString(), QStringLiteral("Luna")),
              QStringLiteral("Bella.xml"));
}

TEST(RenameFilesContaining, RenamesByTheFileNameOnly)
{
    TestContext test;
    TempDataRoot root;
    // The pattern also occurs in the folder's own name; the files must stay in their folder.
    root.write(QStringLiteral("Bella/Bella_report.html"), "1");
    root.write(QStringLiteral("Bella/notes.txt"), "2");
    root.write(QStringLiteral("Bella/Sub/Bella_old.html"), "3");
    root.write(QStringLiteral("Bella/.Bella_hidden"), "4");
    RenameFilesContaining(root.filePath(QStringLiteral("Bella")), QStringLiteral("Bella"), QStringLiteral("Luna"));

    EXPECT_EQ(root.read(QStringLiteral("Bella/Luna_report.html")), "1");
    EXPECT_EQ(root.read(QStringLiteral("Bella/notes.txt")), "2");
    EXPECT_EQ(root.read(QStringLiteral("Bella/Sub/Bella_old.html")), "3"); // subfolders are not touched
    EXPECT_EQ(root.read(QStringLiteral("Bella/.Luna_hidden")), "4");
    EXPECT_FALSE(root.exists(QStringLiteral("Luna")));
    EXPECT_FALSE(root.exists(QStringLiteral("Bella/Bella_report.html")));
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(RenameFilesContaining, RefusedRenamesAreToldAndTheRestGoOn)
{
    TestContext test;
    TempDataRoot root;
    root.write(QStringLiteral("Reports/Bella_1.html"), "old");
    root.write(QStringLiteral("Reports/Luna_1.html"), "existing");
    root.write(QStringLiteral("Reports/Bella_2.html"), "2");
    root.write(QStringLiteral("Reports/xBella"), "x");
    RenameFilesContaining(root.filePath(QStringLiteral("Reports")), QStringLiteral("Bella"), QStringLiteral("Luna"));

    EXPECT_EQ(root.read(QStringLiteral("Reports/Luna_1.html")), "existing"); // never overwritten
    EXPECT_EQ(root.read(QStringLiteral("Reports/Bella_1.html")), "old");
    EXPECT_EQ(root.read(QStringLiteral("Reports/Luna_2.html")), "2");
    EXPECT_EQ(root.read(QStringLiteral("Reports/xLuna")), "x");
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages()[0], TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ')
                                               + TranslateText(QStringLiteral("RenamingIllegalTxt")) + QStringLiteral("\r\n")
                                               + root.filePath(QStringLiteral("Reports/Bella_1.html")));
}

TEST(RenameFilesContaining, ReplacementCannotMoveAFileOutOfItsFolder)
{
    TestContext test;
    TempDataRoot root;
    root.write(QStringLiteral("Reports/Bella.html"), "1");
    root.write(QStringLiteral("Reports/Bella"), "2");
    RenameFilesContaining(root.filePath(QStringLiteral("Reports")), QStringLiteral("Bella"), QStringLiteral("../Luna"));
    EXPECT_EQ(root.read(QStringLiteral("Reports/Bella.html")), "1");
    EXPECT_EQ(root.read(QStringLiteral("Reports/Bella")), "2");
    EXPECT_FALSE(root.exists(QStringLiteral("Luna.html")));
    EXPECT_FALSE(root.exists(QStringLiteral("Luna")));
    EXPECT_EQ(test.prompter.messages().size(), 2u);

    // "Bella" would become the parent folder; "...html" is an ordinary name in the folder.
    RenameFilesContaining(root.filePath(QStringLiteral("Reports")), QStringLiteral("Bella"), QStringLiteral(".."));
    EXPECT_EQ(root.read(QStringLiteral("Reports/Bella")), "2");
    EXPECT_EQ(root.read(QStringLiteral("Reports/...html")), "1");
    EXPECT_EQ(test.prompter.messages().size(), 3u);
}

TEST(RenameFilesContaining, MissingFolderDoesNothing)
{
    TestContext test;
    TempDataRoot root;
    RenameFilesContaining(root.filePath(QStringLiteral("none")), QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_TRUE(test.prompter.messages().empty());
}
