/*
 * Checks TLanguageTranslation, the set of keys and texts of one language, in memory and in its
 * file forms: XML, JSON, a resource unit and a key-value text. Keys are stored in upper case,
 * which is why lookups ignore case and why expected results show keys such as ATXT. Round trips
 * save one object, load the file into a fresh one and compare the two. Loading adds to the texts
 * already there, and a fault leaves in place what was read before it.
 */
#include "foundation/language_translation.h"
#include "support/scoped_locale.h"
#include "support/temp_data_root.h"

#include <QJsonDocument>
#include <QJsonObject>
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
const QString translationFixture(const QString &name)
{
    return QStringLiteral(VANDREL_FIXTURES_DIR "/translations/") + name;
}

TEST(LanguageTranslation, KeysCompareWithoutRegardToCase)
{
    TLanguageTranslation translation;
    translation.Add("WarningTxt", "Warning");
    EXPECT_EQ(translation.GetTranslation("WARNINGTXT"), "Warning");
    EXPECT_EQ(translation.GetTranslation("warningtxt"), "Warning");
    EXPECT_EQ(translation.GetTranslation("MissingTxt"), "");

    // The key differs in case only, so this replaces the first text instead of adding a second
    // entry.
    translation.Add("WARNINGtxt", "Caution");
    EXPECT_EQ(translation.Count(), 1);
    EXPECT_EQ(translation.GetTranslation("WarningTxt"), "Caution");

    translation.Add("straßeTxt", "Street");
    EXPECT_EQ(translation.GetTranslation("STRASSETXT"), "Street") << "full upper-casing of ß";
}

TEST(LanguageTranslation, KeysDoNotDependOnTheUsersLocale)
{
    TLanguageTranslation translation;
    {
        // Turkish upper-cases "i" to a dotted capital; stored keys must not follow it.
        ScopedLocale turkish(QLocale(QLocale::Turkish, QLocale::Turkey));
        translation.Add("WarningTxt", "Uyarı");
    }
    EXPECT_EQ(translation.GetTranslation("WARNINGTXT"), "Uyarı");
    EXPECT_EQ(translation.FindKey("Uyarı"), "WARNINGTXT");
}

// The reverse lookup goes from text to stored key. Case counts for the text, unlike for keys:
// "Straw" is found and "straw" is not.
TEST(LanguageTranslation, FindKeyMatchesTheTextExactly)
{
    TLanguageTranslation translation;
    translation.Add("HayTxt", "Hay");
    translation.Add("StrawTxt", "Straw");
    EXPECT_EQ(translation.FindKey("Straw"), "STRAWTXT");
    EXPECT_EQ(translation.FindKey("straw"), "");
    EXPECT_EQ(translation.FindKey("Oats"), "");
}

TEST(LanguageTranslation, KeyValueStringsAreSortedAndClearEmpties)
{
    TLanguageTranslation translation;
    // Added in reverse order, so the expected list shows sorting by key and not the order of
    // adding.
    translation.Add("bTxt", "second");
    translation.Add("aTxt", "first");
    EXPECT_EQ(translation.KeyValueStrings(), (QStringList{"ATXT=first", "BTXT=second"}));
    translation.Clear();
    EXPECT_EQ(translation.Count(), 0);
    EXPECT_TRUE(translation.KeyValueStrings().isEmpty());
}

TEST(LanguageTranslation, ReadsALanguageTranslationFile)
{
    TLanguageTranslation translation;
    ASSERT_TRUE(translation.LoadfromXMLFile(translationFixture("LanguageTranslation47.xml")));
    // The count is tied to the fixture, which the organizer tests read as well; a new entry there
    // must be matched here.
    EXPECT_EQ(translation.Count(), 2);
    EXPECT_EQ(translation.GetTranslation("FeedListTxt"), "Fôrliste");
}

TEST(LanguageTranslation, XmlFileRoundTrip)
{
    TempDataRoot root;
    TLanguageTranslation written;
    // XML parsers turn a raw line break inside an attribute into a blank. The text comes back
    // unchanged only if the writer encodes it.
    written.Add("MixTxt", "Salt & <pepper> \"quoted\"\r\nnext line æøå");
    written.Add("EmptyTxt", "");
    const QString path = root.filePath("LanguageTranslation.xml");
    ASSERT_TRUE(written.SaveToXMLFile(path));

    TLanguageTranslation read;
    ASSERT_TRUE(read.LoadfromXMLFile(path));
    EXPECT_EQ(read, written);
    EXPECT_TRUE(
        root.read("LanguageTranslation.xml").startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
}

TEST(LanguageTranslation, DamagedXmlIsAFailureAndKeepsWhatWasRead)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    TLanguageTranslation translation;
    translation.Add("KeptTxt", "kept");
    EXPECT_FALSE(translation.LoadfromXMLFile(root.write("broken.xml", "<LanguageTranslation><Name")));
    EXPECT_FALSE(translation.LoadfromXMLFile(root.filePath("missing.xml")));

    // ATxt decodes to "A" and is stored, BTxt lacks its Value and stops the load, and CTxt after
    // it is not read. KeptTxt, added before the load, is still there, so the result holds two
    // entries.
    const QString withoutValue = root.write("novalue.xml",
                                            "<LanguageTranslation><Name Key=\"ATxt\" Value=\"QQ==\"/>"
                                            "<Name Key=\"BTxt\"/><Name Key=\"CTxt\" Value=\"Qw==\"/>"
                                            "</LanguageTranslation>");
    const OperationResult result = translation.LoadfromXMLFile(withoutValue);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.message.contains("without Key or Value")) << result.message.toStdString();
    EXPECT_EQ(translation.KeyValueStrings(), (QStringList{"ATXT=A", "KEPTTXT=kept"}));
}

TEST(LanguageTranslation, OtherDocumentElementReadsNothing)
{
    TempDataRoot root;
    TLanguageTranslation translation;
    EXPECT_TRUE(translation.LoadfromXMLFile(
        root.write("other.xml", "<Translations><Name Key=\"A\" Value=\"QQ==\"/></Translations>")));
    EXPECT_EQ(translation.Count(), 0);
}

TEST(LanguageTranslation, JsonFileIsAValidObject)
{
    TempDataRoot root;
    TLanguageTranslation translation;
    translation.Add("QuoteTxt", "Say \"hay\"\nand \\ more");
    const QString path = root.filePath("lang.json");
    ASSERT_TRUE(translation.SaveToJsonFile(path));
    const QByteArray bytes = root.read("lang.json");
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    // The byte order mark is checked above and then skipped. The key is looked up in upper case,
    // since it is written as stored.
    const QJsonDocument document = QJsonDocument::fromJson(bytes.mid(3));
    ASSERT_TRUE(document.isObject());
    EXPECT_EQ(document.object().value("QUOTETXT").toString(), "Say \"hay\"\nand \\ more");
}

// LoadFromResourceFile reads both written forms, so each has to survive the same parser. The texts
// carry what could mislead it: an apostrophe, the two slashes of a web address, an equals sign, a
// quoted semicolon and the word implementation, which also closes the list of texts.
TEST(LanguageTranslation, ResourceAndKeyValueFilesRoundTrip)
{
    TempDataRoot root;
    TLanguageTranslation written;
    written.Add("HorseTxt", "Horse's feed");
    written.Add("UrlTxt", "See https://example.org/help");
    written.Add("NoteTxt", "Keep = sign, ';' and æøå; the implementation");
    written.Add("EmptyTxt", "");

    const QString resource = root.filePath("Langstrings.pas");
    ASSERT_TRUE(written.SaveToResourceFile(resource, 44));
    const QString text = QString::fromUtf8(root.read("Langstrings.pas").mid(3));
    // EmptyTxt was added last but comes first in the file, because the entries are written sorted
    // by key.
    EXPECT_TRUE(text.startsWith("Unit Langstrings;\r\ninterface\r\nresourcestring\r\n  EMPTYTXT = '';\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.endsWith("implementation\r\nend.\r\n"));

    TLanguageTranslation fromResource;
    ASSERT_TRUE(fromResource.LoadFromResourceFile(resource));
    EXPECT_EQ(fromResource, written);

    const QString keyValue = root.filePath("keyvalue.txt");
    ASSERT_TRUE(written.SaveToKeyValueTextFile(keyValue, 44));
    // The apostrophe in the text stands in the file as it is, not doubled. A reader that ended the
    // text at the next quote would return just "Horse".
    EXPECT_TRUE(root.read("keyvalue.txt").contains("  HORSETXT = 'Horse's feed';\r\n"));
    TLanguageTranslation fromKeyValue;
    ASSERT_TRUE(fromKeyValue.LoadFromResourceFile(keyValue));
    EXPECT_EQ(fromKeyValue, written);
}

TEST(LanguageTranslation, ResourceReaderSkipsFrameCommentsAndLinesWithoutKey)
{
    TempDataRoot root;
    // The comment line contains an equals sign and quotes but gives no entry, nor does the line
    // without a key. ATXT shows that blanks around an entry are dropped, BTXT that none are
    // needed, and CTXT that an unquoted value keeps its key but not its text. Plain line feeds are
    // accepted, although the writers use CRLF.
    const QString path = root.write("res.pas",
                                    "Unit Langstrings;\ninterface\nresourcestring\n"
                                    "// a comment = 'not a text';\n\n   ATXT = 'a';  \n = 'no key';\n"
                                    "BTXT='';\nCTXT = x\nimplementation\nend.\n");
    TLanguageTranslation translation;
    ASSERT_TRUE(translation.LoadFromResourceFile(path));
    EXPECT_EQ(translation.KeyValueStrings(), (QStringList{"ATXT=a", "BTXT=", "CTXT="}));
    EXPECT_FALSE(translation.LoadFromResourceFile(root.filePath("missing.pas")));
}
} // namespace
