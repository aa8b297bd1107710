#include "foundation/xml_reader.h"
#include "horses/horse.h"
#include "horses/horse_collection.h"

#include "filled_stable.h"
#include "horse_fakes.h"
#include "support/shipped_translation.h"

#include <set>

namespace {

std::unique_ptr<THorse> named(const QString &name, bool archived = false)
{
    auto horse = THorse::Create(name);
    horse->FArchived = archived;
    return horse;
}

class HorseCollectionTest : public StableTestBase
{
};

TEST_F(HorseCollectionTest, KeysAreDistinctAndInRangeUntilAllAreTaken)
{
    THorseCollection collection;
    std::set<int> keys;
    for (int i = 0; i < THorseCollection::KeyCount; ++i) {
        const int key = collection.AddHorse(std::make_unique<THorse>(std::make_unique<FakeFeedPlan>()));
        ASSERT_GE(key, 0);
        ASSERT_LT(key, THorseCollection::KeyCount);
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), std::size_t(THorseCollection::KeyCount));
    // A full collection refuses the next horse at once instead of drawing for ever.
    EXPECT_EQ(collection.AddHorse(named(QStringLiteral("One too many"))), -1);
    EXPECT_EQ(collection.TotalCount(), THorseCollection::KeyCount);
    // A freed key is the only one left to draw.
    collection.RemoveHorse(4711);
    EXPECT_EQ(collection.AddHorse(named(QStringLiteral("Back"))), 4711);
}

TEST_F(HorseCollectionTest, LooksHorsesUpByNameAndKey)
{
    THorseCollection collection;
    const int bella = collection.AddHorse(named(QStringLiteral("Bella")));
    collection.AddHorse(named(QStringLiteral("bella")));
    EXPECT_EQ(collection.GetHorseID(QStringLiteral("Bella")), bella);
    EXPECT_EQ(collection.GetHorseName(bella), QStringLiteral("Bella"));
    EXPECT_EQ(collection.GetHorseID(QStringLiteral("BELLA")), -1);
    EXPECT_EQ(collection.GetHorseID(QStringLiteral("Nobody")), -1);
    EXPECT_EQ(collection.GetHorse(QStringLiteral("Nobody")), nullptr);
    EXPECT_TRUE(collection.GetHorseName(-1).isEmpty());

    collection.RemoveHorse(-1);
    EXPECT_EQ(collection.TotalCount(), 2);
    std::unique_ptr<THorse> taken = collection.TakeHorse(bella);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->HorseName, QStringLiteral("Bella"));
    EXPECT_FALSE(collection.HasHorse(bella));
    EXPECT_FALSE(collection.HasHorse(QStringLiteral("Bella")));
    EXPECT_TRUE(collection.HasHorse(QStringLiteral("bella")));
}

TEST_F(HorseCollectionTest, ListsActiveAndArchivedHorsesSortedWithoutRegardToCase)
{
    THorseCollection collection;
    for (const char *name : {"delta", "Charlie", "alpha", "Bravo"})
        collection.AddHorse(named(QString::fromLatin1(name)));
    collection.AddHorse(named(QStringLiteral("Zulu"), true));
    collection.AddHorse(named(QStringLiteral("echo"), true));
    QStringList active{QStringLiteral("left over")};
    collection.GetHorseList(active);
    EXPECT_EQ(active, (QStringList{"alpha", "Bravo", "Charlie", "delta"}));
    QStringList archived;
    collection.GetArchivedHorseList(archived);
    EXPECT_EQ(archived, (QStringList{"echo", "Zulu"}));
    EXPECT_EQ(collection.ActiveCount(), 4);
    EXPECT_EQ(collection.ArchivedCount(), 2);
    QStringList ids;
    collection.GetHorseIDList(ids);
    EXPECT_EQ(ids.size(), 6);
    EXPECT_EQ(collection.Testreport(),
              QStringLiteral("TestReport THorseCollection\r\n#Horses = 6\r\n"
                             "#Active Horses = 4\r\n#Archived Horses = 2"));
}

TEST_F(HorseCollectionTest, ReadsEveryHorseElementAndPassesOverOthers)
{
    THorseCollection empty;
    XmlDocument none;
    ASSERT_TRUE(none.loadText("<HorseCollection></HorseCollection>"));
    EXPECT_EQ(empty.LoadFromXMLNode(none.documentElement()), 0);
    EXPECT_EQ(empty.TotalCount(), 0);

    THorseCollection source;
    source.AddHorse(FedHorse(QStringLiteral("Ann"), TAnimalCategory::acMaintenance, {{101, 2, 4}}));
    source.AddHorse(FedHorse(QStringLiteral("Bob"), TAnimalCategory::acTraining, {}));
    QStringList lines = HorseDictLines(source);
    lines.insert(1, QStringLiteral("<Note>not a horse</Note>"));
    XmlDocument document;
    ASSERT_TRUE(document.loadText(lines.join(QStringLiteral("\r\n")).toUtf8()));
    THorseCollection first;
    THorseCollection second;
    EXPECT_EQ(first.LoadFromXMLNode(document.documentElement()), 2);
    EXPECT_EQ(second.LoadFromXMLNode(document.documentElement()), 2);
    ASSERT_TRUE(first.GetHorse(QStringLiteral("Ann")));
    EXPECT_EQ(first.GetHorse(QStringLiteral("Ann"))->FeedList()->GetKilo(101), 2);
    EXPECT_TRUE(second.HasHorse(QStringLiteral("Bob")));
}

// A stable file of more horses than there are keys: what does not fit is named, not dropped
// without a word, and horses of which a part could not be read are named too.
TEST_F(HorseCollectionTest, HorsesThatDoNotFitOrAreReadInPartAreNamed)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    THorseCollection collection;
    for (int i = 0; i < THorseCollection::KeyCount - 1; ++i)
        ASSERT_GE(collection.AddHorse(std::make_unique<THorse>(std::make_unique<FakeFeedPlan>())), 0);
    THorseCollection source;
    source.AddHorse(FedHorse(QStringLiteral("Ann"), TAnimalCategory::acMaintenance, {}));
    source.AddHorse(FedHorse(QStringLiteral("Bob"), TAnimalCategory::acMaintenance, {}));
    source.AddHorse(FedHorse(QStringLiteral("Cid"), TAnimalCategory::acMaintenance, {}));
    const QStringList lines = HorseDictLines(source);
    QString text = lines.join(QStringLiteral("\r\n"));
    text.replace(QStringLiteral("RegBW=\"1\""), QStringLiteral("RegBW=\"?\""));
    XmlDocument document;
    ASSERT_TRUE(document.loadText(text.toUtf8()));

    QStringList unread;
    EXPECT_EQ(collection.LoadFromXMLNode(document.documentElement(), &unread), 1);
    EXPECT_EQ(collection.TotalCount(), THorseCollection::KeyCount);
    EXPECT_EQ(
        unread,
        (QStringList{QStringLiteral("Horse Ann"), QStringLiteral("2 of 3 horses (a stable holds at most 10000)")}));
    EXPECT_EQ(test.prompter.messages().size(), 1u) << "the horse read in part is told; those left out are not read";
    test.prompter.clearMessages();
}
} // namespace
