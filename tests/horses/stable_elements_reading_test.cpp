#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/text_file.h"
#include "foundation/xml_reader.h"
#include "horses/stable.h"
#include "horses/stable_elements_reading.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include "filled_stable.h"
#include "stable_fakes.h"

#include <QFile>
#include <mutex>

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

// A user-data document of stables, each with one horse, and the stables' names.
QByteArray StableCollectionText(int count, QStringList &names)
{
    QByteArray text("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<StableCollection>\r\n");
    for (int i = 0; i < count; ++i) {
        TStable stable(QStringLiteral("Stable %1").arg(i));
        stable.AddHorse(FedHorse(QStringLiteral("Horse %1").arg(i), TAnimalCategory::acMaintenance, {{101, 2, 4}}));
        text += stable.StableAsXMLString().toUtf8() + "\r\n";
        names << stable.StableName();
    }
    return text + "</StableCollection>\r\n";
}

// Reads the stables of the document part by part from its file, scanned through blocks of the
// given size.
bool ReadInParts(qsizetype blockSize, const TempDataRoot &root, const QByteArray &document,
                 const std::function<void(StableElementReading &)> &take, int &count,
                 const StableElementReader &readElement)
{
    return ReadStableCollectionFileInParts(root.write(QStringLiteral("UserData.xml"), document), take, count,
                                           readElement, blockSize);
}

void ReadStable(const pugi::xml_node &element, StableElementReading &reading)
{
    reading.stable = std::make_unique<TStable>();
    reading.result = reading.stable->LoadFromXMLNode(element);
}

// A reading that asks the user something cannot do so on a helper thread: it is made again on the
// calling thread in its turn, from the part's own parse (its text was parsed in place, and the
// memory a file's parts are read into is reused), once. The user sees the question once, the
// stable comes once in its place and carries the answer.
TEST_F(StableElementsReadingTest, AReadingThatAsksIsMadeAgainInItsTurnOnce)
{
    QStringList names;
    const QByteArray text = StableCollectionText(24, names);
    const QString asking = QStringLiteral("Stable 5");
    const StableElementReader readAsking = [&asking](const pugi::xml_node &element, StableElementReading &reading) {
        ReadStable(element, reading);
        if (reading.stable->StableName() == asking)
            reading.stable->FStableOwner =
                YesNoDialog(QStringLiteral("Owner"), asking, QStringLiteral("Keep the owner?")) == mrYes
                ? QStringLiteral("kept")
                : QStringLiteral("dropped");
    };
    for (const qsizetype blockSize : {qsizetype(512), XmlFileScanBlockSize}) {
        SCOPED_TRACE(blockSize);
        test.prompter.expectQuestion(asking, mrYes);
        const size_t askedBefore = test.prompter.questions().size();
        QStringList readNames;
        QStringList owners;
        int count = 0;
        ASSERT_TRUE(ReadInParts(
            blockSize, root, text,
            [&](StableElementReading &reading) {
                ASSERT_NE(reading.stable, nullptr);
                EXPECT_TRUE(reading.result) << reading.result.message.toStdString();
                readNames << reading.stable->StableName();
                owners << reading.stable->FStableOwner;
            },
            count, readAsking));

        EXPECT_EQ(count, 24);
        EXPECT_EQ(readNames, names);
        EXPECT_EQ(test.prompter.questions().size(), askedBefore + 1);
        ASSERT_EQ(owners.size(), 24);
        EXPECT_EQ(owners[5], QStringLiteral("kept"));
        EXPECT_EQ(owners.count(QStringLiteral("kept")), 1);
    }
}

// Read from its file through blocks of any size, the parts lying across the blocks' ends, a
// document gives the stables a reading of the whole document gives.
TEST_F(StableElementsReadingTest, AFileGivesTheStablesOfTheWholeDocument)
{
    QStringList names;
    const QByteArray text = StableCollectionText(12, names);
    XmlDocument whole;
    ASSERT_TRUE(whole.loadText(text));
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node stable : whole.documentElement().children("Stable"))
        elements.push_back(stable);
    QStringList fromWhole;
    for (const auto &stable : read(elements))
        fromWhole << stable->StableAsXMLString();
    ASSERT_EQ(fromWhole.size(), names.size());
    for (const qsizetype blockSize : {qsizetype(1), qsizetype(300), qsizetype(4096), XmlFileScanBlockSize}) {
        QStringList forms;
        int count = 0;
        EXPECT_TRUE(ReadInParts(
            blockSize, root, text,
            [&](StableElementReading &reading) {
                EXPECT_TRUE(reading.result) << reading.result.message.toStdString();
                forms << reading.stable->StableAsXMLString();
            },
            count, ReadStable))
            << blockSize;
        EXPECT_EQ(count, forms.size()) << blockSize;
        EXPECT_EQ(forms, fromWhole) << blockSize;
    }
}

// A file written over where it lies while its parts are read may hold parts of two versions: it is
// not read part by part, and nothing is handed. A file that a save puts in its place meanwhile
// leaves the open one as it was, which is read whole.
TEST_F(StableElementsReadingTest, AFileChangedWhileItIsReadIsNotReadInParts)
{
    struct Case
    {
        const char *name;
        std::function<void(const QString &fileName)> change;
        bool read;
    };
    const Case cases[] = {
        {"grows",
         [](const QString &fileName) {
             QFile file(fileName);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write("<!-- more -->\r\n");
         },
         false},
        {"shrinks",
         [](const QString &fileName) {
             QFile file(fileName);
             ASSERT_TRUE(file.resize(file.size() - 40));
         },
         false},
        {"replaced by a save",
         [](const QString &fileName) { ASSERT_TRUE(SaveBytesToFile(fileName, QByteArray("<StableCollection/>"))); },
         true},
    };
    QStringList names;
    const QByteArray text = StableCollectionText(12, names);
    for (const Case &c : cases) {
        const QString fileName = root.write(QStringLiteral("UserData.xml"), text);
        std::once_flag changed;
        const StableElementReader readChanging = [&](const pugi::xml_node &element, StableElementReading &reading) {
            std::call_once(changed, [&] { c.change(fileName); });
            ReadStable(element, reading);
        };
        QStringList taken;
        int count = -1;
        EXPECT_EQ(ReadStableCollectionFileInParts(
                      fileName, [&](StableElementReading &reading) { taken << reading.stable->StableName(); }, count,
                      readChanging, 1000),
                  c.read)
            << c.name;
        EXPECT_EQ(taken, c.read ? names : QStringList()) << c.name;
        EXPECT_EQ(count, c.read ? 12 : -1) << c.name;
    }
}

} // namespace
