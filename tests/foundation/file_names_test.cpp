/*
 * Checks the rules that turn free text into file names, and the renaming of files by a piece of
 * their name. IsLegalFileName only judges a name and tells the user, while LegalizeFileName
 * repairs it; the other name functions build on the same legal form to add suffixes, find clashes
 * and keep names apart. Lengths are counted in bytes of UTF-8, with 255 as the limit for a whole
 * name including its suffix. The renaming tests work on real files in a temporary folder and read
 * refusals from test.prompter, whose messages pile up until they are cleared.
 */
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
    // Each illegal character is followed by a blank and two more blanks end the list, which makes
    // three after the slash.
    EXPECT_EQ(test.prompter.messages()[0],
              TranslateText(QStringLiteral("IllegalNameTxt")) + QStringLiteral(": Bella.1/2\r\n. /   ")
                  + TranslateText(QStringLiteral("IllegalTxt")));

    // Without this the count of one below would include the message of the first call.
    test.prompter.clearMessages();
    EXPECT_FALSE(IsLegalFileName(QStringLiteral("a$b%c&d+e,f:g;h?i\\j..")));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    // Characters are listed in the order of the name and once per occurrence, so the two dots at
    // the end give two entries.
    EXPECT_TRUE(test.prompter.messages()[0].contains(QStringLiteral("\r\n$ % & + , : ; ? \\ . .   ")));
}

TEST(IsLegalFileName, LettersWithDiacriticsAndOtherSignsAreLegal)
{
    TestContext test;
    // The empty name passes this check, although LegalizeFileName turns it into an underscore.
    for (const char *name : {"Bjørnstjerne Ærø", "Ünal-Çelik (2)", "Horse_1 #7", "", "日本"})
        EXPECT_TRUE(IsLegalFileName(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(LegalizeFileName, GivesOneSafeNonEmptyPathComponent)
{
    // Blanks and control characters are dropped at the ends; inside a name a blank stays and a
    // line feed becomes an underscore. Each illegal character gives one underscore of its own:
    // ../../ has six characters, hence the six underscores before etc. A name with nothing left
    // becomes a single underscore, so the result can serve as a path component.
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

TEST(LegalizeFileName, CutsLongNamesToTheLimitAtACharacterBoundary)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x90\xB4"); // four bytes, two UTF-16 units
    // The limit is 255 bytes and no character is split: 127 two-byte letters take 254 bytes and a
    // 128th would need 256, 85 three-byte letters fill the limit exactly, and ab with 63 emoji
    // takes 2 + 63 * 4 = 254. In the row with the blank, the cut leaves 254 letters and that
    // blank, which is then dropped as well.
    const struct
    {
        const char *name;
        QString text;
        QString legal;
    } cases[] = {
        {"ASCII", QString(300, QLatin1Char('a')), QString(255, QLatin1Char('a'))},
        {"two-byte letters", QString(300, QChar(0x00F8)), QString(127, QChar(0x00F8))},
        {"three-byte letters", QString(100, QChar(0x65E5)), QString(85, QChar(0x65E5))},
        {"surrogate pairs", QStringLiteral("ab") + emoji.repeated(70), QStringLiteral("ab") + emoji.repeated(63)},
        {"a blank where the cut falls", QString(254, QLatin1Char('x')) + QStringLiteral(" yz"),
         QString(254, QLatin1Char('x'))},
        {"exactly the limit", QString(255, QLatin1Char('b')), QString(255, QLatin1Char('b'))},
    };
    for (const auto &c : cases) {
        const QString legal = LegalizeFileName(c.text);
        EXPECT_EQ(legal, c.legal) << c.name;
        // Bytes are what counts here, not QChars: the surrogate pair row gives 128 QChars but 254
        // bytes.
        EXPECT_LE(legal.toUtf8().size(), MaxFileNameBytes) << c.name;
    }
}

TEST(LegalFileName, TheNameIsCutSoThatItFitsWithItsSuffix)
{
    const QString long300 = QString(300, QLatin1Char('a'));
    // Room for the suffix is set aside first: 255 - 4 leaves 251 letters. The dot of the suffix is
    // kept, whereas a dot in the name itself would become an underscore.
    EXPECT_EQ(LegalFileName(long300, QStringLiteral(".xml")), QString(251, QLatin1Char('a')) + QStringLiteral(".xml"));
    EXPECT_EQ(LegalFileName(QStringLiteral(" Mare/Foal "), QStringLiteral(".xml")), QStringLiteral("Mare_Foal.xml"));
    // This suffix takes 22 bytes and leaves 233 for the name, which is room for 116 letters of two
    // bytes.
    const QString wide = LegalFileName(QString(200, QChar(0x00F8)), QStringLiteral("_FeedsExportImport.xml"));
    EXPECT_LE(wide.toUtf8().size(), MaxFileNameBytes);
    EXPECT_TRUE(wide.endsWith(QStringLiteral("_FeedsExportImport.xml")));
}

TEST(LegalFileNamesClash, NamesThatGiveOneFileClash)
{
    const QString long300 = QString(300, QLatin1Char('a'));
    const struct
    {
        QString a;
        QString b;
        // True when both names give the same file after they are legalized, cut and compared
        // without regard to case. A blank inside a name is legal and stays, so Mare Foal and
        // Mare_Foal remain two files.
        bool clash;
    } cases[] = {
        {QStringLiteral("Mare/Foal"), QStringLiteral("Mare_Foal"), true},
        {QStringLiteral("Mare:Foal"), QStringLiteral("mare_foal"), true},
        {QStringLiteral(" Hay "), QStringLiteral("Hay"), true},
        {QStringLiteral("Mare Foal"), QStringLiteral("Mare_Foal"), false},
        {long300 + QLatin1Char('1'), long300 + QLatin1Char('2'), true},
        {QStringLiteral("Hay"), QStringLiteral("Hay2"), false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LegalFileNamesClash(c.a, c.b), c.clash)
            << c.a.left(20).toStdString() << " / " << c.b.left(20).toStdString();
    // The suffix counts: with it the names are cut further.
    const QString a = QString(251, QLatin1Char('a')) + QLatin1Char('1');
    const QString b = QString(251, QLatin1Char('a')) + QLatin1Char('2');
    // At 252 bytes both names fit whole and differ in their last character. With .xml only 251
    // bytes are left, so the digit falls away and the two become equal.
    EXPECT_FALSE(LegalFileNamesClash(a, b));
    EXPECT_TRUE(LegalFileNamesClash(a, b, QStringLiteral(".xml")));
}

TEST(UniqueFileNames, AlikeNamesGetFilesOfTheirOwn)
{
    // The object remembers the names it has handed out, so the order of the calls below decides
    // which name gets a number.
    UniqueFileNames names;
    const QString long300 = QString(300, QLatin1Char('a'));
    EXPECT_EQ(names.Take(QStringLiteral("Hay/1"), QStringLiteral(".xml")), QStringLiteral("Hay_1.xml"));
    EXPECT_EQ(names.Take(QStringLiteral("Hay_1"), QStringLiteral(".xml")), QStringLiteral("Hay_1 (2).xml"));
    // Case is ignored when looking for a taken name, which makes this the third of its kind, but
    // the result keeps its own spelling.
    EXPECT_EQ(names.Take(QStringLiteral("hay_1"), QStringLiteral(".xml")), QStringLiteral("hay_1 (3).xml"));
    // The suffix is part of the comparison, so the first csv file needs no number.
    EXPECT_EQ(names.Take(QStringLiteral("Hay_1"), QStringLiteral(".csv")), QStringLiteral("Hay_1.csv"));
    const QString first = names.Take(long300 + QLatin1Char('1'), QStringLiteral(".xml"));
    const QString second = names.Take(long300 + QLatin1Char('2'), QStringLiteral(".xml"));
    EXPECT_EQ(first, QString(251, QLatin1Char('a')) + QStringLiteral(".xml"));
    // The number has to fit within the limit too: 247 letters, four characters for the blank and
    // (2), and four for .xml make 255.
    EXPECT_EQ(second, QString(247, QLatin1Char('a')) + QStringLiteral(" (2).xml"));
}

TEST(DistinctFileNamePart, NamesThatALegalCutFormWouldMergeKeepPartsOfTheirOwn)
{
    const QString oslash(50, QChar(0x00F8)); // 50 x "ø": 100 bytes of UTF-8
    const QString long300 = QString(300, QLatin1Char('a'));
    // Pairs of names that one legal, cut form shares, and pairs whose parts differ already.
    const struct
    {
        QString a;
        QString b;
    } pairs[] = {
        {QStringLiteral("Star/1"), QStringLiteral("Star_1")},
        {QStringLiteral("Smith & Sons Livery"), QStringLiteral("Smith _ Sons Livery")},
        {long300 + QLatin1Char('1'), long300 + QLatin1Char('2')},
        {oslash + QStringLiteral(" nord"), oslash + QStringLiteral(" s\u00F8r")},
        {QStringLiteral(" Hay "), QStringLiteral("Hay")},
        {QStringLiteral("Mare/Foal"), QStringLiteral("mare/foal")},
    };
    // The legal form alone would not keep these apart: Star/1 becomes Star_1, and the two names
    // with ø fill the 100 bytes with their 50 letters before their endings come into play.
    for (const auto &p : pairs) {
        const QString a = DistinctFileNamePart(p.a, 100);
        const QString b = DistinctFileNamePart(p.b, 100);
        // Case is folded because Mare_Foal and mare_foal would be one file where the file system
        // ignores case.
        EXPECT_NE(a.toCaseFolded(), b.toCaseFolded()) << p.a.left(20).toStdString();
        for (const QString &part : {a, b}) {
            EXPECT_LE(part.toUtf8().size(), 100) << part.toStdString();
            // A part must pass LegalizeFileName unchanged; otherwise legalizing it again later
            // could alter it and make two parts equal after all.
            EXPECT_EQ(LegalizeFileName(part), part) << "a legal file name: " << part.toStdString();
        }
    }
    // A legal name that fits stays as it is; the others keep their legal form in front, and a name
    // gives the same part on every call.
    EXPECT_EQ(DistinctFileNamePart(QStringLiteral("Star_1"), 100), QStringLiteral("Star_1"));
    // 50 letters of two bytes are exactly 100, so the name still fits and gets no digest.
    EXPECT_EQ(DistinctFileNamePart(oslash, 100), oslash);
    const QString star = DistinctFileNamePart(QStringLiteral("Star/1"), 100);
    // Legalizing changed this name, so a tilde and a digest follow the legal form and tell it from
    // a plain Star_1.
    EXPECT_TRUE(star.startsWith(QStringLiteral("Star_1~"))) << star.toStdString();
    EXPECT_EQ(star, DistinctFileNamePart(QStringLiteral("Star/1"), 100));
    EXPECT_EQ(DistinctFileNamePart(long300, 100).size(), 100);
    // The legal form is cut further to make room for that ending: 91 letters leave nine of the 100
    // characters.
    EXPECT_TRUE(DistinctFileNamePart(long300, 100).startsWith(QString(91, QLatin1Char('a'))));
    // Too little room for the digest: the legal cut form.
    EXPECT_EQ(DistinctFileNamePart(QStringLiteral("Star/1"), 5), QStringLiteral("Star_"));
}

TEST(ReplaceFirstInName, ReplacesOnlyTheFirstExactOccurrence)
{
    EXPECT_EQ(ReplaceFirstInName(QStringLiteral("Bella_Bella.xml"), QStringLiteral("Bella"), QStringLiteral("Luna")),
              QStringLiteral("Luna_Bella.xml"));
    // The search respects case, so bella does not match Bella.
    EXPECT_EQ(ReplaceFirstInName(QStringLiteral("bella.xml"), QStringLiteral("Bella"), QStringLiteral("Luna")),
              QStringLiteral("bella.xml"));
    // An empty search text changes nothing, although QString would find it at position 0 and the
    // new text would land in front.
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
    // Hidden files are renamed too, so a listing with QDir::Files alone would not be enough for
    // the function.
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
    // Holds the name that Bella_1.html would get, so that one rename must be refused while the
    // other two go through.
    root.write(QStringLiteral("Reports/Luna_1.html"), "existing");
    root.write(QStringLiteral("Reports/Bella_2.html"), "2");
    root.write(QStringLiteral("Reports/xBella"), "x");
    RenameFilesContaining(root.filePath(QStringLiteral("Reports")), QStringLiteral("Bella"), QStringLiteral("Luna"));

    EXPECT_EQ(root.read(QStringLiteral("Reports/Luna_1.html")), "existing"); // never overwritten
    EXPECT_EQ(root.read(QStringLiteral("Reports/Bella_1.html")), "old");
    EXPECT_EQ(root.read(QStringLiteral("Reports/Luna_2.html")), "2");
    EXPECT_EQ(root.read(QStringLiteral("Reports/xLuna")), "x");
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    // The path in the message is that of the file that kept its old name, not of the name it was
    // refused.
    EXPECT_EQ(test.prompter.messages()[0],
              TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ')
                  + TranslateText(QStringLiteral("RenamingIllegalTxt")) + QStringLiteral("\r\n")
                  + root.filePath(QStringLiteral("Reports/Bella_1.html")));
}

TEST(RenameFilesContaining, ReplacementCannotMoveAFileOutOfItsFolder)
{
    TestContext test;
    TempDataRoot root;
    root.write(QStringLiteral("Reports/Bella.html"), "1");
    root.write(QStringLiteral("Reports/Bella"), "2");
    // Bella.html would become ../Luna.html, one folder up. Both files are refused, each with a
    // message of its own.
    RenameFilesContaining(root.filePath(QStringLiteral("Reports")), QStringLiteral("Bella"), QStringLiteral("../Luna"));
    EXPECT_EQ(root.read(QStringLiteral("Reports/Bella.html")), "1");
    EXPECT_EQ(root.read(QStringLiteral("Reports/Bella")), "2");
    // Beside Reports is where the two files would have landed.
    EXPECT_FALSE(root.exists(QStringLiteral("Luna.html")));
    EXPECT_FALSE(root.exists(QStringLiteral("Luna")));
    EXPECT_EQ(test.prompter.messages().size(), 2u);

    // "Bella" would become the parent folder; "...html" is an ordinary name in the folder.
    RenameFilesContaining(root.filePath(QStringLiteral("Reports")), QStringLiteral("Bella"), QStringLiteral(".."));
    EXPECT_EQ(root.read(QStringLiteral("Reports/Bella")), "2");
    EXPECT_EQ(root.read(QStringLiteral("Reports/...html")), "1");
    // Two messages from the first call plus one for Bella; the rename to ...html goes through and
    // adds none.
    EXPECT_EQ(test.prompter.messages().size(), 3u);
}

TEST(RenameFilesContaining, MissingFolderDoesNothing)
{
    TestContext test;
    TempDataRoot root;
    RenameFilesContaining(root.filePath(QStringLiteral("none")), QStringLiteral("a"), QStringLiteral("b"));
    // A folder that is not there means nothing to rename, not a failure to tell the user about.
    EXPECT_TRUE(test.prompter.messages().empty());
}
