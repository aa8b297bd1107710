#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/xml_reader.h"
#include "horses/stable.h"
#include "horses/stable_elements_reading.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include "filled_stable.h"
#include "stable_fakes.h"

namespace {

class StableElementsReadingTest : public StableTestBase
{
protected:
    // The stables read from the elements, in the order they were handed over.
    std::vector<std::unique_ptr<TStable>> read(const std::vector<pugi::xml_node> &elements)
    {
        std::vector<std::unique_ptr<TStable>> stables;
        ReadStableElements(elements, [&](StableElementReading &reading) {
            EXPECT_TRUE(reading.result) << reading.result.message.toStdString();
            stables.push_back(std::move(reading.stable));
        });
        return stables;
    }
};

int feedsNamed(const TFeedCollection &feeds, const QString &name)
{
    int count = 0;
    for (const auto &entry : feeds.Feeds())
        if (entry.second->FeedName == name)
            ++count;
    return count;
}

TEST_F(StableElementsReadingTest, StablesComeInTheirOrder)
{
    pugi::xml_document document;
    pugi::xml_node collection = document.append_child("StableCollection");
    QStringList names;
    for (int i = 0; i < 12; ++i) {
        TStable stable(QStringLiteral("Stable %1").arg(i));
        stable.AddHorse(FedHorse(QStringLiteral("Horse %1").arg(i), TAnimalCategory::acMaintenance, {{101, 2, 4}}));
        XmlDocument element;
        ASSERT_TRUE(element.loadText(stable.StableAsXMLString().toUtf8()));
        collection.append_copy(element.documentElement());
        names << stable.StableName();
    }
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node stable : collection.children("Stable"))
        elements.push_back(stable);

    QStringList readNames;
    for (const auto &stable : read(elements)) {
        readNames << stable->StableName();
        EXPECT_EQ(stable->ActiveHorseList(), QStringList{stable->StableName().replace("Stable", "Horse")});
    }
    EXPECT_EQ(readNames, names);
}

// Stables in the exchange form bring the user's own feeds with them: read together, they add each
// feed to the user's feeds once, as reading them one after the other does, and every horse eats
// the feed it brought.
TEST_F(StableElementsReadingTest, StablesThatBringFeedsAddEachFeedOnce)
{
    const auto stable = FilledStable();
    ASSERT_TRUE(stable->SaveAsExportFile(true));
    XmlDocument exported;
    ASSERT_TRUE(exported.loadFile(stable->ExportImportFileName()));

    // Another user, with the same web-service feeds and none of the user's own.
    TestContext otherUser;
    TempDataRoot otherRoot;
    UseTempKnownFolders(otherUser.context.folders, otherRoot);
    InstallFeedCollections(
        otherRoot, QStringLiteral(VANDREL_FIXTURES_DIR "/feeds/collections/GlobalFeedCollection.xml"), QString());
    TFeedSystem &feeds = Nutrition().FeedSystem;

    // The stable's own feed list and its horses' ones bring feeds; so do the horses' alone.
    for (const bool withStableFeedList : {true, false}) {
        SCOPED_TRACE(withStableFeedList ? "stable and horses" : "horses only");
        feeds.GUserFeedCollection = std::make_unique<TFeedCollection>();
        feeds.BuildMergedFeedCollection();
        pugi::xml_document document;
        pugi::xml_node collection = document.append_child("StableCollection");
        constexpr int Copies = 64;
        for (int i = 0; i < Copies; ++i) {
            pugi::xml_node copy = collection.append_copy(exported.documentElement());
            if (!withStableFeedList)
                copy.remove_child("FeedListExport");
        }
        std::vector<pugi::xml_node> elements;
        for (const pugi::xml_node element : collection.children("Stable"))
            elements.push_back(element);

        const auto stables = read(elements);
        ASSERT_EQ(stables.size(), size_t(Copies));
        const TFeedCollection &userFeeds = *feeds.GUserFeedCollection;
        EXPECT_EQ(feedsNamed(userFeeds, QStringLiteral("Haylage")), 1);
        EXPECT_EQ(feedsNamed(userFeeds, QStringLiteral("My hay & clover")), 1);
        for (const auto &copy : stables) {
            const THorse *anna = copy->GetHorse(QStringLiteral("Anna"));
            ASSERT_NE(anna, nullptr);
            int haylage = 0;
            for (const auto &line : anna->FeedList()->Lines())
                if (line.first < 0)
                    haylage = line.first;
            ASSERT_LT(haylage, 0);
            ASSERT_NE(TFeedList::GetFeed(haylage), nullptr);
            EXPECT_EQ(TFeedList::GetFeed(haylage)->FeedName, QStringLiteral("Haylage"));
            EXPECT_TRUE(copy->StableFeedList->HasFeed(haylage));
        }
    }
}

// A reading that asks the user something cannot do so on a helper thread: it is made again on the
// calling thread in its turn, from the part's own parse (the text was parsed in place), once. The
// user sees the question once, the stable comes once in its place and carries the answer.
TEST_F(StableElementsReadingTest, AReadingThatAsksIsMadeAgainInItsTurnOnce)
{
    QByteArray text("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<StableCollection>\r\n");
    QStringList names;
    for (int i = 0; i < 24; ++i) {
        TStable stable(QStringLiteral("Stable %1").arg(i));
        stable.AddHorse(FedHorse(QStringLiteral("Horse %1").arg(i), TAnimalCategory::acMaintenance, {{101, 2, 4}}));
        text += stable.StableAsXMLString().toUtf8() + "\r\n";
        names << stable.StableName();
    }
    text += "</StableCollection>\r\n";
    const QString asking = QStringLiteral("Stable 5");
    const StableElementReader readAsking = [&asking](const pugi::xml_node &element, StableElementReading &reading) {
        reading.stable = std::make_unique<TStable>();
        reading.result = reading.stable->LoadFromXMLNode(element);
        if (reading.stable->StableName() == asking)
            reading.stable->FStableOwner =
                YesNoDialog(QStringLiteral("Owner"), asking, QStringLiteral("Keep the owner?")) == mrYes
                ? QStringLiteral("kept")
                : QStringLiteral("dropped");
    };
    test.prompter.expectQuestion(asking, mrYes);

    QStringList readNames;
    QStringList owners;
    int count = 0;
    ASSERT_TRUE(ReadStableCollectionInParts(
        text,
        [&](StableElementReading &reading) {
            ASSERT_NE(reading.stable, nullptr);
            EXPECT_TRUE(reading.result) << reading.result.message.toStdString();
            readNames << reading.stable->StableName();
            owners << reading.stable->FStableOwner;
        },
        count, readAsking));

    EXPECT_EQ(count, 24);
    EXPECT_EQ(readNames, names);
    EXPECT_EQ(test.prompter.questions().size(), 1u);
    ASSERT_EQ(owners.size(), 24);
    EXPECT_EQ(owners[5], QStringLiteral("kept"));
    EXPECT_EQ(owners.count(QStringLiteral("kept")), 1);
}

} // namespace
