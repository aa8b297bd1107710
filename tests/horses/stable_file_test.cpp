#include "foundation/base64_text.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/xml_reader.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include "filled_stable.h"
#include "stable_fakes.h"

#include <QDir>
#include <QFile>
#include <functional>

namespace {

QByteArray bytesOf(const QString &fileName)
{
    return LoadFileBytes(fileName).value_or(QByteArray());
}

// The Stable element given by its children, read into a new stable.
std::unique_ptr<TStable> readStable(const QByteArray &children, OperationResult *result = nullptr)
{
    XmlDocument document;
    EXPECT_TRUE(document.loadText("<Stable>" + children + "</Stable>"));
    auto stable = std::make_unique<TStable>();
    const OperationResult read = stable->LoadFromXMLNode(document.documentElement());
    if (result)
        *result = read;
    return stable;
}

// The feed IDs of the stable feed list of an export file.
QList<int> exportedFeedIDs(const QString &fileName)
{
    XmlDocument document;
    EXPECT_TRUE(document.loadFile(fileName));
    QList<int> ids;
    for (pugi::xml_node info : document.documentElement()
                                   .child("FeedListExport")
                                   .child("FeedList")
                                   .child("FeedInfoList")
                                   .children("FeedInfo"))
        ids << XmlChildText(info, "FeedID").toInt();
    return ids;
}

class StableFileTest : public StableTestBase
{
};

TEST_F(StableFileTest, TheOrdinaryFormSurvivesWriteReadWriteByteForByte)
{
    const auto stable = FilledStable();
    const QString first = root.filePath(QStringLiteral("first.xml"));
    const QString second = root.filePath(QStringLiteral("second.xml"));
    ASSERT_TRUE(stable->Savetofile(first));

    TStable read;
    ASSERT_TRUE(read.LoadFromFile(first)) << read.StableName().toStdString();
    ASSERT_TRUE(read.Savetofile(second));
    EXPECT_EQ(bytesOf(second), bytesOf(first));

    EXPECT_EQ(read.StableName(), QStringLiteral("North & <Sør>"));
    EXPECT_EQ(read.FStableOwner, QStringLiteral("Kari & \"Ola\""));
    EXPECT_EQ(read.StableDiary, stable->StableDiary);
    EXPECT_EQ(read.ActiveHorseList(), (QStringList{"Ann", "Anna"}));
    EXPECT_EQ(read.ArchivedHorseCount(), 1);
    EXPECT_EQ(read.HorseGroups.Count(), 2);
    EXPECT_EQ(read.HorseGroups.GetHorseGroup(0)->ActivityCount(), 2);
    EXPECT_EQ(read.MealHours(), stable->MealHours());
    EXPECT_EQ(read.NumberOfMeals(), 3);
    EXPECT_EQ(read.QuickFeedListName, QStringLiteral("Quick & easy"));
    EXPECT_EQ(read.LastSelectedHorseDiet().Count(), 1);
    EXPECT_EQ(read.StableFeedList->Count(), stable->StableFeedList->Count());
    EXPECT_EQ(read.StableFeedList->GetPrice(-1), 1.75);
    for (const auto &entry : read.HorseCollection.Horses())
        EXPECT_EQ(entry.second->OwnerStablePtr, &read);
    EXPECT_EQ(read.HorseGroups.GetHorseGroup(1)->GroupHorse()->OwnerStablePtr, &read);

    // The element's own layout.
    const QString text = QString::fromUtf8(bytesOf(first));
    EXPECT_TRUE(bytesOf(first).startsWith(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Stable>\r\n  <StableName>"));
    for (const char *element :
         {"<QuickFeedList>", "<LastHorseDietTag>", "<ModelStable>0</ModelStable>", "<StableType>0</StableType>",
          "<MealHours>", "<HorseCollection>", "<HorseGroups>", "  <FeedList>"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(element))) << element;
    EXPECT_FALSE(text.contains(QStringLiteral("FeedListExport")));
}

TEST_F(StableFileTest, TheExportFormSurvivesWriteReadWriteAndRebuildsTheStableInAnotherDataRoot)
{
    const auto stable = FilledStable();
    // The exchange reader of feed lists takes the lines' daily amounts and prices, not their meal
    // allocations: a stable that travels has its horses' meals given out anew.
    for (const auto &entry : stable->HorseCollection.Horses())
        for (const auto &line : entry.second->FeedList()->Lines())
            entry.second->FeedList()->GetInfo(line.first)->Meals.clear();
    const int stableFeedsBefore = stable->StableFeedList->Count();
    ASSERT_TRUE(stable->SaveAsExportFile(true));
    EXPECT_TRUE(test.prompter.messages().empty());
    const QString exportFile = stable->ExportImportFileName();
    const QByteArray first = bytesOf(exportFile);
    EXPECT_EQ(stable->StableFeedList->Count(), stableFeedsBefore);
    const QString text = QString::fromUtf8(first);
    EXPECT_FALSE(text.contains(QStringLiteral("LastHorseDietTag")));
    EXPECT_TRUE(first.startsWith("\xEF\xBB\xBF  <Stable>\r\n    <StableName>"));
    EXPECT_TRUE(TStable::IsXMLExportFile(exportFile));

    {
        TStable read;
        read.UseExportXMLFileMode = true;
        ASSERT_TRUE(read.LoadFromFile(exportFile));
        ASSERT_TRUE(read.SaveAsExportFile(true));
        EXPECT_EQ(bytesOf(exportFile), first);
    }

    // Another user's data root, with the same web-service feeds and no feeds of the user's own.
    TestContext otherUser;
    TempDataRoot otherRoot;
    UseTempKnownFolders(otherUser.context.folders, otherRoot);
    InstallFeedCollections(
        otherRoot, QStringLiteral(VANDREL_FIXTURES_DIR "/feeds/collections/GlobalFeedCollection.xml"), QString());
    TFeedSystem &feeds = Nutrition().FeedSystem;
    feeds.GUserFeedCollection = std::make_unique<TFeedCollection>();
    feeds.BuildMergedFeedCollection();
    const QString copied = otherRoot.write(QStringLiteral("import.xml"), first);

    TStable rebuilt;
    rebuilt.UseExportXMLFileMode = true;
    ASSERT_TRUE(rebuilt.LoadFromFile(copied));
    EXPECT_EQ(rebuilt.StableName(), stable->StableName());
    EXPECT_EQ(rebuilt.ActiveHorseList(), (QStringList{"Ann", "Anna"}));
    EXPECT_EQ(rebuilt.ArchivedHorseCount(), 1);
    EXPECT_EQ(rebuilt.HorseGroups.Count(), 2);
    // The user's haylage came along as a user feed of the new user, and Anna eats it.
    const TFeedCollection *userFeeds = feeds.GUserFeedCollection.get();
    ASSERT_TRUE(userFeeds->HasFeedNamed(QStringLiteral("Haylage")));
    const THorse *anna = rebuilt.GetHorse(QStringLiteral("Anna"));
    int haylage = 0;
    for (const auto &line : anna->FeedList()->Lines())
        if (line.first < 0)
            haylage = line.first;
    ASSERT_LT(haylage, 0);
    EXPECT_EQ(TFeedList::GetFeed(haylage)->FeedName, QStringLiteral("Haylage"));
    EXPECT_DOUBLE_EQ(anna->FeedList()->GetKilo(haylage), 6);
    EXPECT_TRUE(rebuilt.StableFeedList->HasFeed(haylage));
    EXPECT_TRUE(rebuilt.StableFeedList->HasFeed(101));
    // The group horse's own feed came along too, under the ID the new user gave it.
    const TFeedList *weaning =
        rebuilt.HorseGroups.GetHorseGroupByName(QStringLiteral("Foals"))->GroupHorse()->FeedList();
    ASSERT_EQ(weaning->Count(), 1);
    const int clover = weaning->GetFirstFeedID();
    ASSERT_NE(TFeedList::GetFeed(clover), nullptr);
    EXPECT_EQ(TFeedList::GetFeed(clover)->FeedName, QStringLiteral("My hay & clover"));
    EXPECT_TRUE(rebuilt.StableFeedList->HasFeed(clover));
}

TEST_F(StableFileTest, TheExportCarriesOnlyTheFeedsInUseAndTheUsersOwn)
{
    auto stable = std::make_unique<TStable>(QStringLiteral("Small"));
    stable->InitializeFeedListWithGuarantyFeeds();
    stable->StableFeedList->Add(-1, TFeedInfo(1, 0));
    stable->StableFeedList->Add(-2, TFeedInfo(1, 0));
    stable->StableFeedList->Add(-9, TFeedInfo(1, 0)); // a user feed the user no longer has
    stable->AddHorse(FedHorse(QStringLiteral("Ann"), TAnimalCategory::acMaintenance, {{103, 8, 2}}));
    auto group = std::make_unique<THorseGroup>(QStringLiteral("G"));
    auto activity = group->NewActivity(QStringLiteral("A"));
    activity->ActivityHorse->FeedList()->Add(101, TFeedInfo(4, 1));
    group->AddActivity(std::move(activity));
    stable->HorseGroups.AddGroup(std::move(group));
    const QList<int> before = [&] {
        QList<int> ids;
        for (const auto &line : stable->StableFeedList->Lines())
            ids << line.first;
        return ids;
    }();

    ASSERT_TRUE(stable->SaveAsExportFile(false));
    EXPECT_TRUE(test.prompter.toldUser(stable->ExportImportFileName()));
    EXPECT_EQ(exportedFeedIDs(stable->ExportImportFileName()), (QList<int>{-2, -1, 101, 103}));
    QList<int> after;
    for (const auto &line : stable->StableFeedList->Lines())
        after << line.first;
    EXPECT_EQ(after, before);
}

TEST_F(StableFileTest, AStableElementThatFailsPartWayKeepsWhatItReadAndNamesWhatItDropped)
{
    auto horse = FedHorse(QStringLiteral("Ann"), TAnimalCategory::acMaintenance, {{101, 2, 4}});
    QStringList horseLines;
    TStable holder;
    holder.AddHorse(std::move(horse));
    holder.HorseCollection.HorseDictAsXML(horseLines, 0);
    const QByteArray children = "<StableName>SGlsbA==</StableName><ModelStable>maybe</ModelStable>"
                                "<StableType>7</StableType>"
                                "<MealHours><Item>28800</Item></MealHours>"
        + horseLines.join(QString()).toUtf8()
        + "<HorseGroups><HorseGroup><Name>Rw==</Name>"
          "<Activity><Name>QQ==</Name><Count></Count><Duration>3</Duration></Activity>"
          "</HorseGroup></HorseGroups>";
    OperationResult result;
    const auto stable = readStable(children, &result);
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.message.contains(QStringLiteral("ModelStable \"maybe\""))) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains(QStringLiteral("StableType \"7\"")));
    EXPECT_TRUE(result.message.contains(QStringLiteral("Count \"\"")));
    EXPECT_EQ(stable->StableName(), QStringLiteral("Hill"));
    EXPECT_EQ(stable->MealHours(), QStringList{QStringLiteral("28800")});
    EXPECT_TRUE(stable->HasHorse(QStringLiteral("Ann")));
    ASSERT_EQ(stable->HorseGroups.Count(), 1);
    EXPECT_EQ(stable->HorseGroups.GetHorseGroup(0)->GetActivity(0)->Duration, 3);
    EXPECT_EQ(stable->StableType(), TStableType::stNormalStable);
}

// What the stable element holds below its own children: a horse, a group's horse or a line of the
// stable feed list of which something could not be read makes the reading a failure that names
// it, and the rest is kept.
TEST_F(StableFileTest, WhatCouldNotBeReadBelowTheStableIsNamed)
{
    struct Case
    {
        const char *name;
        std::function<void(pugi::xml_node)> damage;
        QString named;
    };
    const auto horseNamed = [](pugi::xml_node stable, const QString &name) {
        for (pugi::xml_node horse : stable.child("HorseCollection").children("Horse"))
            if (DecodeBase64Text(XmlChildText(horse, "Name")) == name)
                return horse;
        return pugi::xml_node();
    };
    const std::vector<Case> cases{
        {"stable feed line without a readable feed ID",
         [](pugi::xml_node stable) {
             stable.child("FeedList").child("FeedInfoList").first_child().child("FeedID").text().set("x");
         },
         QStringLiteral("FeedList ") + TStable(QStringLiteral("North & <Sør>")).GetStableFeedListName()
             + QStringLiteral(": FeedID \"x\"")},
        {"a group's horse with an unreadable weight flag",
         [](pugi::xml_node stable) {
             stable.child("HorseGroups")
                 .first_child()
                 .child("Activity")
                 .child("Horse")
                 .child("BodyWeights")
                 .child("Weight")
                 .attribute("RegBW")
                 .set_value("?");
         },
         QStringLiteral("Activity Grazing: Horse Grazing horse")},
        {"a horse with an unreadable date",
         [&](pugi::xml_node stable) { horseNamed(stable, QStringLiteral("Ann")).child("CreatedDate").text().set("x"); },
         QStringLiteral("Horse Ann")},
    };
    QStringList lines;
    FilledStable()->AsXML(lines, 0);
    for (const Case &c : cases) {
        XmlDocument document;
        ASSERT_TRUE(document.loadText(lines.join(QStringLiteral("\r\n")).toUtf8()));
        c.damage(document.documentElement());
        TStable stable;
        const OperationResult read = stable.LoadFromXMLNode(document.documentElement());
        EXPECT_FALSE(read) << c.name;
        EXPECT_TRUE(read.message.contains(c.named)) << c.name << ": " << read.message.toStdString();
        EXPECT_EQ(stable.HorseCollection.TotalCount(), 3) << c.name;
        EXPECT_EQ(stable.HorseGroups.Count(), 2) << c.name;
    }
    test.prompter.clearMessages();
}

TEST_F(StableFileTest, TypeAndModelFlagAreReadAndWrittenTogether)
{
    struct Case
    {
        QByteArray children;
        TStableType type;
        bool clean;
    };
    const std::vector<Case> cases{
        {"<ModelStable>-1</ModelStable><StableType>0</StableType>", TStableType::stModelStable, true},
        {"<ModelStable>-1</ModelStable>", TStableType::stModelStable, true},
        {"<ModelStable>True</ModelStable><StableType>2</StableType>", TStableType::stWebStable, true},
        {"<ModelStable>0</ModelStable><StableType>3</StableType>", TStableType::stArchivedStable, true},
        {"<StableType>2</StableType>", TStableType::stWebStable, false},
    };
    for (const Case &c : cases) {
        OperationResult result;
        const auto stable = readStable(c.children, &result);
        EXPECT_EQ(stable->StableType(), c.type) << c.children.toStdString();
        EXPECT_EQ(bool(result), c.clean) << c.children.toStdString();
    }
    const auto model = readStable("<ModelStable>-1</ModelStable><StableType>0</StableType>");
    EXPECT_EQ(model->FStableType, TStableType::stNormalStable);
    QStringList lines;
    model->AsXML(lines, 0);
    EXPECT_TRUE(lines.contains(QStringLiteral("  <StableType>1</StableType>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  <ModelStable>-1</ModelStable>")));
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("QuickFeedList")));
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("LastHorseDietTag")));

    OperationResult nothing;
    const auto empty = readStable("", &nothing);
    EXPECT_TRUE(nothing);
    EXPECT_TRUE(empty->StableName().isEmpty());
}

TEST_F(StableFileTest, UserFeedsTheUserNoLongerHasLeaveTheHorsesAndOthersJoinTheStableList)
{
    TStable holder;
    holder.AddHorse(
        FedHorse(QStringLiteral("Ann"), TAnimalCategory::acMaintenance, {{-2, 1, 1}, {-9, 2, 1}, {101, 3, 1}}));
    QStringList lines;
    holder.HorseCollection.HorseDictAsXML(lines, 0);
    const auto stable = readStable("<ModelStable>0</ModelStable>" + lines.join(QString()).toUtf8());
    const TFeedList *feeds = stable->GetHorse(QStringLiteral("Ann"))->FeedList();
    EXPECT_TRUE(feeds->HasFeed(-2));
    EXPECT_FALSE(feeds->HasFeed(-9));
    EXPECT_TRUE(feeds->HasFeed(101));
    EXPECT_TRUE(stable->StableFeedList->HasFeed(-2));
    EXPECT_FALSE(stable->StableFeedList->HasFeed(101));
}

TEST_F(StableFileTest, LoadingAttachesTheUsersQuickListAndIgnoresOtherDocuments)
{
    const auto stable = FilledStable();
    const QString file = root.filePath(QStringLiteral("stable.xml"));
    ASSERT_TRUE(stable->Savetofile(file));
    FakeStableServices services;
    auto quick = std::make_shared<TFeedList>(QStringLiteral("Quick & easy"));
    services.userData.quickLists.AddFeedList(quick);
    TStable read;
    services.attach(read);
    ASSERT_TRUE(read.LoadFromFile(file));
    EXPECT_EQ(read.QuickFeedList(), quick.get());

    TStable other;
    const QString horseFile = root.write(QStringLiteral("horse.xml"), "<Horse><FileVersion>3.33</FileVersion></Horse>");
    EXPECT_TRUE(other.LoadFromFile(horseFile));
    EXPECT_EQ(other.HorseCollection.TotalCount(), 0);
    EXPECT_FALSE(TStable::IsXMLExportFile(horseFile));
    const QString broken = root.write(QStringLiteral("broken.xml"), "<Stable><StableName>");
    EXPECT_FALSE(other.LoadFromFile(broken));
    EXPECT_FALSE(TStable::IsXMLExportFile(broken));
}

TEST_F(StableFileTest, FileNamesAreBuiltFromTheStableName)
{
    TStable stable(QStringLiteral("North"));
    const QString folder = TPreferences::ExportImportFolder();
    EXPECT_EQ(stable.StableFileName(), folder + QStringLiteral("North.xml"));
    EXPECT_EQ(stable.ExportImportFileName(), folder + QStringLiteral("North_StableExportImport.xml"));
    EXPECT_EQ(stable.StableExportImportHorseFilePrefix(), folder + QStringLiteral("North_"));
    EXPECT_EQ(stable.NutrientOverviewFileName(),
              TPreferences::TempFolder() + QStringLiteral("North_HorseNutrients.csv"));
    EXPECT_EQ(stable.StallDirNavn(), TPreferences::ActiveSaveFolder() + QStringLiteral("North/"));
}

} // namespace
