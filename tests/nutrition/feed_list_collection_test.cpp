/*
 * Checks a collection of named feed lists, in memory and as an XML file. Lists are shared pointers
 * stored under the name they had when added, and adding, looking up, copying and removing all go
 * by that key. Loading adds to what the collection already holds, skips damaged parts and reports
 * values it cannot use. The collection remembers a file it failed to load and refuses to save over
 * it. The quick lists add a fixed file in the feed folder, which is moved aside when damaged.
 */
#include "foundation/base64_text.h"
#include "foundation/preferences.h"
#include "nutrition/feed_list_collection.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"
#include "support/shipped_translation.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// Each pair is a feed ID and its line; TFeedInfo(2.5, 4.0) means a price of 2.5 and 4.0 kilos.
std::shared_ptr<TFeedList> NamedList(const QString &name, std::initializer_list<std::pair<int, TFeedInfo>> lines = {})
{
    auto list = std::make_shared<TFeedList>(name);
    for (const auto &[ID, line] : lines)
        list->Add(ID, line);
    return list;
}

// List names are stored in base64 in these files, so the plain name is encoded here. The body is
// inserted as it stands, which lets tests pass broken XML.
QByteArray ListElement(const char *name, const QByteArray &body)
{
    return "<FeedList><Name>" + EncodeBase64Text(QString::fromUtf8(name)).toUtf8() + "</Name>" + body + "</FeedList>";
}

// Writes no price and no meals, so these lines also show that a line with just an ID and an amount
// can be read.
QByteArray Line(int ID, double kilo)
{
    return "<FeedInfo><FeedID>" + QByteArray::number(ID) + "</FeedID><Kilo>" + QByteArray::number(kilo)
        + "</Kilo></FeedInfo>";
}

// Both members are constructed before the constructor body runs, so the known folders can be
// pointed at the temporary root there. Tests that use the feed folder then stay off the user's
// real files.
class FeedListCollectionFiles : public ::testing::Test
{
protected:
    FeedListCollectionFiles() { UseTempKnownFolders(test.context.folders, root); }

    TestContext test;
    TempDataRoot root;
};
} // namespace

TEST(FeedListCollection, ListsAreKeyedByTheirNameWhenAdded)
{
    TFeedListCollection collection;
    const auto first = NamedList(QStringLiteral("Hay"));
    const auto second = NamedList(QStringLiteral("Hay"));
    collection.AddFeedList(first);
    // The second list takes the place of the first under the same key. The test still owns the
    // first through its shared pointer, so replacing it does not destroy it.
    collection.AddFeedList(second);
    EXPECT_EQ(collection.Count(), 1);
    EXPECT_EQ(collection.GetFeedList(QStringLiteral("Hay")), second);
    EXPECT_EQ(first->FeedListName, QStringLiteral("Hay")) << "a replaced list lives on for its users";

    // Renaming a list does not move it: it is still found and removed under "Hay", while the name
    // list shows its current name "Oats". To file a list under a new name it must be removed and
    // added again.
    second->FeedListName = QStringLiteral("Oats");
    EXPECT_EQ(collection.GetFeedList(QStringLiteral("Hay")), second);
    EXPECT_FALSE(collection.HasFeedList(QStringLiteral("Oats")));
    QStringList names;
    collection.GetFeedListNameList(names);
    EXPECT_EQ(names, QStringList{QStringLiteral("Oats")});

    collection.RemoveFeedList(QStringLiteral("Hay"));
    EXPECT_EQ(collection.Count(), 0);
    EXPECT_EQ(collection.GetFeedList(QStringLiteral("Hay")), nullptr);
}

TEST(FeedListCollection, NameListIsSortedIgnoringCaseWithoutRepeats)
{
    TFeedListCollection collection;
    // "Hay" and "hay" are two lists in the collection but one entry in the name list. With the
    // entry already present that makes 1 + 3 = 4 names. Which of the two spellings stays is left
    // open, so the check below compares in lower case.
    for (const char *name : {"oats", "Hay", "hay", "Barley"})
        collection.AddFeedList(NamedList(QString::fromLatin1(name)));
    QStringList names{QStringLiteral("kept")};
    collection.GetFeedListNameList(names);
    ASSERT_EQ(names.size(), 4);
    EXPECT_EQ(names[0], QStringLiteral("kept")) << "names are appended";
    EXPECT_EQ(names[1], QStringLiteral("Barley"));
    EXPECT_EQ(names[2].toLower(), QStringLiteral("hay"));
    EXPECT_EQ(names[3], QStringLiteral("oats"));
    // The first 28 characters end just before the number, so the count itself is not compared.
    EXPECT_EQ(collection.Testreport().left(28), QStringLiteral("FeedListCollection\r\nCount = "));
    EXPECT_TRUE(collection.Testreport().endsWith(QStringLiteral("\r\noats\r\n")));
}

TEST(FeedListCollection, CopyOfAListGivesPricesWithoutAmounts)
{
    TFeedListCollection collection;
    // Both lines count as selected in the source, which makes the selected count of 0 in the copy
    // meaningful.
    const auto quick = NamedList(QStringLiteral("Quick"), {{3, TFeedInfo(2.5, 4.0)}, {-1, TFeedInfo(1.0, 2.0)}});
    collection.AddFeedList(quick);
    TFeedList target;
    target.Add(99, TFeedInfo(1.0, 1.0));
    target.Add(3, TFeedInfo(9.0, 9.0));

    // Feed 99 disappears from the target and feed 3 gets the price 2.5 instead of 9.0, with its
    // amount set to 0. The source keeps its 4.0 kilos, so the copy must not share its lines.
    collection.GetFeedListCopy(QStringLiteral("Quick"), &target);
    ASSERT_EQ(target.Count(), 2) << "the target is emptied first";
    EXPECT_EQ(target.GetPrice(3), 2.5);
    EXPECT_EQ(target.GetKilo(3), 0.0);
    EXPECT_EQ(target.GetPrice(-1), 1.0);
    EXPECT_EQ(target.SelectedCount(), 0);
    EXPECT_EQ(quick->SelectedCount(), 2);
    EXPECT_EQ(quick->GetKilo(3), 4.0);

    // An unknown name leaves the target as it was, with its two lines, instead of emptying it. A
    // null target must simply be tolerated.
    collection.GetFeedListCopy(QStringLiteral("None"), &target);
    EXPECT_EQ(target.Count(), 2);
    collection.GetFeedListCopy(QStringLiteral("Quick"), nullptr);
}

TEST(FeedListCollection, ActiveListIsTheCollectionsListOfThatName)
{
    TFeedListCollection collection;
    const auto held = NamedList(QStringLiteral("Hay"));
    collection.AddFeedList(held);
    // This list is not in the collection and lends only its name. What becomes active is the
    // collection's own pointer, so the active list does not depend on the lifetime of the
    // argument.
    const TFeedList other(QStringLiteral("Hay"));
    collection.SetActiveFeedList(&other);
    EXPECT_EQ(collection.ActiveFeedList(), held);
    // A name that the collection lacks clears the active list instead of leaving the former one in
    // place.
    const TFeedList unknown(QStringLiteral("Oats"));
    collection.SetActiveFeedList(&unknown);
    EXPECT_EQ(collection.ActiveFeedList(), nullptr);
}

TEST_F(FeedListCollectionFiles, EmptyCollectionWritesTheTagsOnly)
{
    TFeedListCollection collection;
    const QString fileName = root.filePath(QStringLiteral("c.xml"));
    ASSERT_TRUE(collection.Savetofile(fileName));
    // The bytes are compared exactly, including the byte order mark and the lone carriage return
    // after the declaration. The hex escapes end at "<" because that is no hex digit; a digit or a
    // letter from a to f directly after them would be read as part of the last escape.
    EXPECT_EQ(root.read(QStringLiteral("c.xml")),
              QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?> \r  <FeedListCollection>\r\n"
                         "  </FeedListCollection>\r\n"));
}

TEST_F(FeedListCollectionFiles, RoundTripOfTheCollectionFile)
{
    TFeedListCollection collection;
    // The ampersand would break the XML if the name were written unescaped and unencoded.
    collection.AddFeedList(NamedList(QStringLiteral("Hay & oats"), {{3, TFeedInfo(2.5, 4.0)}}));
    auto mix = NamedList(QStringLiteral("Mix"), {{-2, TFeedInfo(0.0, 1.0)}});
    mix->IsMixFeedList = true;
    mix->FeedMixFeedType = TFeedType::grain;
    collection.AddFeedList(mix);
    const QString fileName = root.filePath(QStringLiteral("c.xml"));
    ASSERT_TRUE(collection.Savetofile(fileName));

    // Reading into a fresh collection ensures that the values come from the file and not from the
    // lists added above.
    TFeedListCollection read;
    ASSERT_TRUE(read.LoadFromFile(fileName));
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.GetFeedList(QStringLiteral("Hay & oats"))->GetKilo(3), 4.0);
    EXPECT_TRUE(read.GetFeedList(QStringLiteral("Mix"))->IsMixFeedList);
    EXPECT_EQ(read.GetFeedList(QStringLiteral("Mix"))->FeedMixFeedType, TFeedType::grain);
}

TEST_F(FeedListCollectionFiles, OneBadListDoesNotDropTheOthers)
{
    // The middle list has an unreadable date and a line whose feed ID is no number. It loses only
    // that line and keeps feed 2. The two empty elements, one self-closing and one holding just
    // spaces, add nothing, so 3 lists remain and loading still counts as a success.
    root.write(
        QStringLiteral("c.xml"),
        "<FeedListCollection>"
            + ListElement("First",
                          "<LastUpdated>01/02/2024/10/00</LastUpdated><FeedInfoList>" + Line(1, 1) + "</FeedInfoList>")
            + ListElement("Bad",
                          "<LastUpdated>not a date</LastUpdated><FeedInfoList>"
                          "<FeedInfo><FeedID>x</FeedID></FeedInfo>"
                              + Line(2, 2) + "</FeedInfoList>")
            + "<FeedList/><FeedList>  </FeedList>"
            + ListElement("Last",
                          "<LastUpdated>01/02/2024/10/00</LastUpdated><FeedInfoList>" + Line(3, 3) + "</FeedInfoList>")
            + "</FeedListCollection>");
    TFeedListCollection collection;
    ASSERT_TRUE(collection.LoadFromFile(root.filePath(QStringLiteral("c.xml"))));
    ASSERT_EQ(collection.Count(), 3) << "empty FeedList elements add no nameless list";
    EXPECT_EQ(collection.GetFeedList(QStringLiteral("First"))->GetKilo(1), 1.0);
    EXPECT_EQ(collection.GetFeedList(QStringLiteral("Bad"))->Count(), 1);
    EXPECT_EQ(collection.GetFeedList(QStringLiteral("Bad"))->GetKilo(2), 2.0);
    EXPECT_EQ(collection.GetFeedList(QStringLiteral("Last"))->GetKilo(3), 3.0);
}

// What the lists of a file could not take is told once, with the file and each list's name.
TEST_F(FeedListCollectionFiles, AmountsNoListCanUseAreToldWithTheFileAndTheList)
{
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    const QString fileName = root.write(QStringLiteral("c.xml"),
                                        "<FeedListCollection>"
                                            + ListElement("Quick hay",
                                                          "<FeedInfoList><FeedInfo><FeedID>4</FeedID><Kilo>1e308</Kilo>"
                                                          "<Price>-1e308</Price></FeedInfo>"
                                                              + Line(5, 2) + "</FeedInfoList>")
                                            + "</FeedListCollection>");
    TFeedListCollection collection;
    ASSERT_TRUE(collection.LoadFromFile(fileName));
    const TFeedListCollection::FeedListPtr list = collection.GetFeedList(QStringLiteral("Quick hay"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetKilo(4), 0.0);
    EXPECT_EQ(list->GetKilo(5), 2.0);
    // Two bad fields of one feed give a single message, so a file with many faults does not open
    // one dialog for each. Feed 4 stays in the list with an amount of 0, and feed 5 is untouched.
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    const QString message = test.prompter.messages().front();
    for (const QString &part : {fileName, QStringLiteral("Quick hay: FeedID 4/Kilo: \"1e308\""),
                                QStringLiteral("Quick hay: FeedID 4/Price: \"-1e308\"")})
        EXPECT_TRUE(message.contains(part)) << part.toStdString() << "\n" << message.toStdString();
}

TEST_F(FeedListCollectionFiles, TheLastListOfANameWinsAndOtherRootsReadNothing)
{
    root.write(QStringLiteral("c.xml"),
               "<FeedListCollection>" + ListElement("Hay", "<FeedInfoList>" + Line(1, 1) + "</FeedInfoList>")
                   + ListElement("Hay", "<FeedInfoList>" + Line(2, 2) + "</FeedInfoList>") + "</FeedListCollection>");
    root.write(QStringLiteral("other.xml"), "<FeedCollection>" + ListElement("Oats", "") + "</FeedCollection>");
    TFeedListCollection collection;
    ASSERT_TRUE(collection.LoadFromFile(root.filePath(QStringLiteral("c.xml"))));
    ASSERT_EQ(collection.Count(), 1);
    EXPECT_TRUE(collection.GetFeedList(QStringLiteral("Hay"))->HasFeed(2));
    EXPECT_FALSE(collection.GetFeedList(QStringLiteral("Hay"))->HasFeed(1));
    // A well-formed file with another root element is no failure: loading returns true, adds
    // nothing and leaves the earlier list in place.
    ASSERT_TRUE(collection.LoadFromFile(root.filePath(QStringLiteral("other.xml"))));
    EXPECT_EQ(collection.Count(), 1);
}

TEST_F(FeedListCollectionFiles, AFileThatFailedToLoadIsNotOverwritten)
{
    // The FeedInfoList element is never closed, so the file is not well-formed XML.
    const QByteArray damaged = "<FeedListCollection>" + ListElement("Hay", "<FeedInfoList>");
    root.write(QStringLiteral("c.xml"), damaged);
    TFeedListCollection collection;
    collection.AddFeedList(NamedList(QStringLiteral("Kept")));
    EXPECT_FALSE(collection.LoadFromFile(root.filePath(QStringLiteral("c.xml"))));
    EXPECT_EQ(collection.Count(), 1);
    // Saving here would replace lists the user may still want to rescue with the little that is in
    // memory. The refusal is tied to this file; another name can be written at once.
    EXPECT_FALSE(collection.Savetofile(root.filePath(QStringLiteral("c.xml"))));
    EXPECT_EQ(root.read(QStringLiteral("c.xml")), damaged);
    EXPECT_TRUE(collection.Savetofile(root.filePath(QStringLiteral("elsewhere.xml"))));
}

TEST_F(FeedListCollectionFiles, QuickListsComeFromTheFeedFolderAndGoBackThere)
{
    const QString fileName = TPreferences::FeedsFolder() + QStringLiteral("UserFeedListCollection.xml");
    TFeedListCollection none;
    // A file that does not exist yet is the normal start, so loading succeeds with no lists. It
    // still sets the collection's file name, ready for a later save.
    ASSERT_TRUE(LoadQuickFeedLists(none));
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.CollFileName(), fileName);

    TFeedListCollection collection;
    collection.AddFeedList(NamedList(QStringLiteral("Quick"), {{3, TFeedInfo(2.5, 4.0)}}));
    // This collection was never loaded, so it has no file name of its own, and the save needs one.
    collection.SetCollFileName(fileName);
    ASSERT_TRUE(SaveQuickFeedLists(collection));

    TFeedListCollection read;
    ASSERT_TRUE(LoadQuickFeedLists(read));
    ASSERT_EQ(read.Count(), 1);
    // The mark was not set on the list before saving, so it comes from loading the file as quick
    // lists.
    EXPECT_TRUE(read.GetFeedList(QStringLiteral("Quick"))->IsQuickFeedList);
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(FeedListCollectionFiles, ADamagedQuickListFileIsMovedAsideAndReported)
{
    const QString fileName = TPreferences::FeedsFolder() + QStringLiteral("UserFeedListCollection.xml");
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<FeedListCollection><FeedList>");
    // Closing flushes the bytes and releases the file, so the load sees the damaged text and can
    // rename the file.
    file.close();

    TFeedListCollection collection;
    EXPECT_FALSE(LoadQuickFeedLists(collection));
    EXPECT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(QFile::exists(fileName + QStringLiteral("_Error")));
    EXPECT_FALSE(QFile::exists(fileName));
    // The refusal to overwrite does not apply here: the damaged file has been renamed with
    // "_Error", so nothing can be lost under the old name.
    EXPECT_TRUE(SaveQuickFeedLists(collection)) << "the damaged file is kept aside, so a new one may be written";
}
