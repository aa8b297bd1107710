/*
 * Exercises the export of several stables into one XML collection file and the way back: the
 * file's name and exact framing, horses and feed lists after a round trip, damaged input, and the
 * names given to imported objects. The fixture owns the stables and hands the writer raw pointers
 * to them. Tests that involve a second user open an OtherUserDataRoot in an inner block, and what
 * must outlast that user, such as file bytes and feed IDs, is copied into variables outside it.
 * Feed lists are compared by feed name, because the same feed may have another ID for another
 * user.
 */
#include "foundation/file_names.h"
#include "foundation/text_file.h"
#include "horses/stable.h"
#include "horses/stable_collection.h"
#include "support/fake_progress.h"
#include "support/golden_file.h"
#include "support/scoped_locale.h"

#include "filled_stable.h"

#include <QSet>
#include <map>

namespace {

std::unique_ptr<TStable> FilledStableNamed(const QString &name)
{
    // The feed list is named last: SetFeedListName takes no argument, so it can only work from
    // what the stable holds by then.
    auto stable = FilledStable();
    stable->SetStableName(name);
    stable->SetFeedListName();
    return stable;
}

class StableCollectionTest : public StableTestBase
{
protected:
    // Three filled stables written as one collection file; its path.
    QString writeThreeStables()
    {
        // The middle name holds characters XML reserves and a letter outside ASCII, so escaping
        // and encoding are both put to the test.
        for (const QString &name : {QStringLiteral("North"), QStringLiteral("South & <Sør>"), QStringLiteral("East")})
            stables.push_back(FilledStableNamed(name));
        std::vector<const TStable *> pointers;
        for (const auto &stable : stables)
            pointers.push_back(stable.get());
        const QString fileName = root.filePath(QStringLiteral("three.xml"));
        // EXPECT rather than ASSERT, since ASSERT macros return without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(TStableCollection::SaveExportFile(pointers, fileName, &progress));
        return fileName;
    }

    FakeProgress progress;
    // Owns the stables behind the raw pointers given to the writer. writeThreeStables appends
    // here, so a second call in one test would export six.
    std::vector<std::unique_ptr<TStable>> stables;
};

} // namespace

// For 5 March 2022 the British short date 05/03/2022 has slashes, which cannot stand in a file
// name and become underscores; the dots of the Norwegian 05.03.2022 stay as they are.
TEST(StableCollectionFileName, FollowsTheShortDateOfTheLocaleWithSlashesMadeUnderscores)
{
    struct Case
    {
        QLocale locale;
        int count;
        const char *expected;
    } const cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedKingdom), 2, "StableCollection_05_03_2022_2 Stables.xml"},
        {QLocale(QLocale::NorwegianBokmal, QLocale::Norway), 3, "StableCollection_05.03.2022_3 Stables.xml"},
    };
    for (const Case &c : cases) {
        ScopedLocale locale(c.locale);
        EXPECT_EQ(TStableCollection::CollectionFileName(QDate(2022, 3, 5), c.count), QString::fromUtf8(c.expected));
    }
}

TEST_F(StableCollectionTest, ThreeStablesComeBackFromTheirCollectionFileWithTheirHorses)
{
    const QString fileName = writeThreeStables();
    const QByteArray bytes = LoadFileBytes(fileName).value_or(QByteArray());
    // The file starts with the UTF-8 byte order mark followed directly by the root element, with
    // CRLF line ends and no XML declaration.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF<StableExportCollection>\r\n  <Stable>\r\n")) << bytes.left(80).data();
    EXPECT_TRUE(bytes.endsWith("</StableExportCollection>\r\n"));
    EXPECT_FALSE(bytes.contains("<?xml"));
    EXPECT_TRUE(TStableCollection::IsXMLExportFile(fileName));
    EXPECT_EQ(progress.tasks, (QStringList{"1/3 - North", "2/3 - South & <Sør>", "3/3 - East"}));
    // filter keeps the log lines that contain the text, so exactly one line may report North.
    EXPECT_EQ(progress.log.filter(QStringLiteral(": North    2 ")).size(), 1) << progress.log.join(u'|').toStdString();
    EXPECT_TRUE(progress.done);

    TStableCollection collection;
    ASSERT_TRUE(collection.LoadFromExportFile(fileName));
    ASSERT_EQ(collection.TotalCount(), 3);
    // A set leaves the order of the stables open; together with the count of three, a stable read
    // twice would still show as a missing name.
    QSet<QString> names;
    for (const auto &stable : collection.Stables()) {
        names << stable->StableName();
        EXPECT_EQ(stable->ActiveHorseList(), (QStringList{"Ann", "Anna"}));
        EXPECT_EQ(stable->StableFeedList->FeedListName, stable->GetStableFeedListName());
    }
    EXPECT_EQ(names, (QSet<QString>{"North", "South & <Sør>", "East"}));
    // TakeStables empties the collection, so anything needed from Stables() has to be read before
    // this call.
    EXPECT_EQ(collection.TakeStables().size(), 3u);
    EXPECT_EQ(collection.TotalCount(), 0);
}

// The stable feed list is what the user keeps for the stable: every line of it comes back, with
// its price and amount, also the lines of feeds no horse eats and those of feeds a horse eats at a
// price of its own; a second user gets the same lines under the IDs the feeds have there.
TEST_F(StableCollectionTest, TheStableFeedListComesBackWithEveryLineAndPrice)
{
    auto stable = std::make_unique<TStable>(QStringLiteral("Lines"));
    stable->InitializeFeedListWithGuarantyFeeds();
    TFeedList &kept = *stable->StableFeedList;
    kept.SetPrice(101, 4.25);
    kept.SetPrice(102, 30);
    kept.SetPrice(103, 2.5);
    kept.Add(-2, TFeedInfo(1.75, 3));
    // Ann eats feed 101 at 4.5 while the stable's list has it at 4.25, so a price carried over
    // from one list to the other would show.
    stable->AddHorse(FedHorse(QStringLiteral("Ann"), TAnimalCategory::acMaintenance, {{101, 2.5, 4.5}}));
    // Taken as text before the export, so that the comparison does not depend on feed IDs, which
    // may differ for the receiving user.
    const QStringList sent = RationLinesByFeedName(kept);
    ASSERT_EQ(sent.size(), 4);
    const QString fileName = root.filePath(QStringLiteral("lines.xml"));
    ASSERT_TRUE(TStableCollection::SaveExportFile({stable.get()}, fileName));
    const QByteArray bytes = LoadFileBytes(fileName).value_or(QByteArray());

    const auto stableLinesRead = [](const QString &file) {
        TStableCollection collection;
        EXPECT_TRUE(collection.LoadFromExportFile(file));
        // front() on an empty list would be undefined, so a wrong count is reported and an empty
        // list returned, which also differs from the four lines sent.
        if (collection.TotalCount() != 1) {
            ADD_FAILURE() << "stables read: " << collection.TotalCount();
            return QStringList();
        }
        const TStable &read = *collection.Stables().front();
        EXPECT_EQ(RationLinesByFeedName(*read.GetHorse(QStringLiteral("Ann"))->FeedList()),
                  QStringList{QStringLiteral("Oats: 2.5 kg at 4.5, meals ")});
        return RationLinesByFeedName(*read.StableFeedList);
    };
    EXPECT_EQ(stableLinesRead(fileName), sent) << "read back by the user who wrote it";
    {
        // This user is current only within the block; the bytes were loaded beforehand and are
        // written anew under this user's root.
        OtherUserDataRoot other;
        EXPECT_EQ(stableLinesRead(other.root.write(QStringLiteral("received.xml"), bytes)), sent)
            << "read by another user";
    }
}

TEST_F(StableCollectionTest, AFileThatIsNotReadWholeGivesOnlyTheStablesReadWhole)
{
    const QByteArray whole = LoadFileBytes(writeThreeStables()).value_or(QByteArray());
    // The second stable's ModelStable made unreadable: it is dropped, the others are read.
    QByteArray damaged = whole;
    const qsizetype first = damaged.indexOf("<ModelStable>");
    // Searching from one past the first match finds the second stable's tag; if there is none,
    // indexOf gives -1 and the assertion below stops the test before the replacement.
    const qsizetype second = damaged.indexOf("<ModelStable>", first + 1);
    ASSERT_GT(second, 0);
    // sizeof counts the literal's closing null, hence the minus one: 14 - 1 = 13 characters of tag
    // to step over.
    const qsizetype valueStart = second + qsizetype(sizeof("<ModelStable>") - 1);
    damaged.replace(valueStart, damaged.indexOf("</ModelStable>", second) - valueStart, "Maybe");

    // Half the file holds the whole first stable, yet truncated input yields none, whereas a bad
    // value in well-formed XML costs only its own stable.
    struct Case
    {
        const char *what;
        QByteArray bytes;
        int stablesRead;
    } const cases[] = {
        {"truncated", whole.left(whole.size() / 2), 0},
        {"foreign root", QByteArray("<StableCollection><Stable/></StableCollection>"), 0},
        {"empty", QByteArray(), 0},
        {"one stable damaged", damaged, 2},
    };
    for (const Case &c : cases) {
        const QString fileName = root.write(QStringLiteral("case.xml"), c.bytes);
        TStableCollection collection;
        // False means that the file was not read whole, not that nothing was read: the damaged
        // case still leaves two stables in the collection.
        EXPECT_FALSE(collection.LoadFromExportFile(fileName)) << c.what;
        EXPECT_EQ(collection.TotalCount(), c.stablesRead) << c.what;
    }
}

// Illegal characters are replaced before the name is checked: "../x" becomes "___x", which is
// taken, and so ends as "___x -Dup". "North" clashes with "north", then "North -Dup" with "NORTH
// -DUP", which leads to "North --Dup".
TEST(ImportedObjectName, IsALegalFileNameFreeOfTheNamesTakenWhateverTheirCase)
{
    const QSet<QString> taken{QStringLiteral("north"), QStringLiteral("NORTH -DUP"), QStringLiteral("___x")};
    // Compares one by one because a lookup in the set would be case-sensitive.
    const auto isTaken = [&taken](const QString &name) {
        for (const QString &t : taken)
            if (t.compare(name, Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    struct Case
    {
        QString name;
        QString expected;
    } const cases[] = {
        {QStringLiteral("South"), QStringLiteral("South")},   {QStringLiteral("North"), QStringLiteral("North --Dup")},
        {QStringLiteral("../x"), QStringLiteral("___x -Dup")}, {QStringLiteral("/"), QStringLiteral("_")},
        {QStringLiteral("a/b\\c"), QStringLiteral("a_b_c")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ImportedObjectName(c.name, isTaken), c.expected) << c.name.toStdString();

    // The limit is in bytes, so the UTF-8 size is measured. The shortened name must leave 7 bytes
    // free: six for " --Dup" and one for the null that sizeof counts.
    const QString longName = ImportedObjectName(QString(300, QLatin1Char('h')), isTaken);
    EXPECT_LE(longName.toUtf8().size() + qsizetype(sizeof(" --Dup")), MaxFileNameBytes);
    EXPECT_TRUE(IsLegalFileName(longName));
}

namespace {

// The user's own feeds of the current context: feed name to ID.
std::map<QString, int> UserFeedIDsByName()
{
    std::map<QString, int> IDs;
    // emplace keeps the first ID if two feeds share a name, so the result is complete only while
    // the names are distinct.
    for (const auto &[ID, feed] : Nutrition().FeedSystem.GUserFeedCollection->Feeds())
        IDs.emplace(feed->FeedName, ID);
    return IDs;
}

// The collection file read into the current context's user and written again; its bytes.
QByteArray ReadAndWrittenAgain(const TempDataRoot &root, const QByteArray &received)
{
    TStableCollection collection;
    EXPECT_TRUE(collection.LoadFromExportFile(root.write(QStringLiteral("received.xml"), received)));
    // The pointers are borrowed from the collection, which has to live until the export is done.
    std::vector<const TStable *> stables;
    for (const auto &stable : collection.Stables())
        stables.push_back(stable.get());
    const QString sent = root.filePath(QStringLiteral("sent.xml"));
    EXPECT_TRUE(TStableCollection::SaveExportFile(stables, sent));
    return LoadFileBytes(sent).value_or(QByteArray());
}

} // namespace

// Two stables whose horses eat the user's own feeds, the second taking up feeds the first does
// not use: passed on from user to user, the file settles after one pass, and each user numbers the
// feeds alike.
TEST_F(StableCollectionTest, PassedOnFromUserToUserTheFileSettlesAndTheOwnFeedsKeepTheirNumbers)
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    for (const auto &[ID, name] : {std::pair{-3, "Pellets"}, std::pair{-4, "Alfalfa cubes"}}) {
        // Each new feed is a renamed copy of feed -1; its own VarnokID is set to the same number
        // it is added under.
        std::unique_ptr<TFeed> feed = feeds.GUserFeedCollection->GetFeedCopy(-1);
        feed->FeedName = QString::fromUtf8(name);
        feed->VarnokID = ID;
        ASSERT_TRUE(feeds.GUserFeedCollection->AddFeed(ID, std::move(feed)));
    }
    // Merged only after both feeds are in the user's collection, and before the rations below
    // refer to them.
    feeds.BuildMergedFeedCollection();

    auto north = std::make_unique<TStable>(QStringLiteral("North"));
    north->InitializeFeedListWithGuarantyFeeds();
    north->AddHorse(
        FedHorse(QStringLiteral("Ann"), TAnimalCategory::acMaintenance, {{-1, 6, 1.5}, {101, 2.5, 4.5}, {-4, 1, 9}}));
    north->AddHorse(FedHorse(QStringLiteral("Bo"), TAnimalCategory::acMaintenance, {{-3, 0.5, 7}}));
    auto south = std::make_unique<TStable>(QStringLiteral("South"));
    south->InitializeFeedListWithGuarantyFeeds();
    south->AddHorse(
        FedHorse(QStringLiteral("Cid"), TAnimalCategory::acMaintenance, {{-2, 8, 2}, {-3, 0.25, 7}, {103, 3, 2}}));
    const QString fileName = root.filePath(QStringLiteral("own feeds.xml"));
    ASSERT_TRUE(TStableCollection::SaveExportFile({north.get(), south.get()}, fileName));
    const QByteArray written = LoadFileBytes(fileName).value_or(QByteArray());

    QByteArray first;
    std::map<QString, int> firstIDs;
    {
        OtherUserDataRoot receiver;
        first = ReadAndWrittenAgain(receiver.root, written);
        // Read after the import, which brings in the feeds, and before the block ends, while this
        // receiver is still the current user.
        firstIDs = UserFeedIDsByName();
    }
    QByteArray second;
    std::map<QString, int> secondIDs;
    {
        OtherUserDataRoot receiver;
        second = ReadAndWrittenAgain(receiver.root, first);
        secondIDs = UserFeedIDsByName();
    }
    QByteArray third;
    {
        OtherUserDataRoot receiver;
        third = ReadAndWrittenAgain(receiver.root, second);
    }

    // The numbers free at the first receiver are kept; "My hay & clover" (-2 here) comes with the
    // second stable, when -2 is past the first free number there, and takes the next one.
    EXPECT_EQ(
        firstIDs,
        (std::map<QString, int>{{"Haylage", -1}, {"Pellets", -3}, {"Alfalfa cubes", -4}, {"My hay & clover", -5}}));
    // The second receiver finds "My hay & clover" already numbered -5 in the file and keeps it.
    // The first output is not compared with the sender's file, where that feed still has -2.
    EXPECT_EQ(secondIDs, firstIDs);
    // Failed reads would give empty arrays that equal one another, so the comparisons below need
    // this check.
    EXPECT_FALSE(first.isEmpty());
    // Compared inside EXPECT_TRUE so that a failure prints the first differing line instead of two
    // whole files.
    EXPECT_TRUE(second == first) << FirstDifferentLine(first, second);
    EXPECT_TRUE(third == second) << FirstDifferentLine(second, third);
}
