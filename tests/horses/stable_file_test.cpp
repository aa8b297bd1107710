/*
 * Tests that write stables to XML and read them back, in the ordinary form a user's stable is
 * saved in and in the export form that carries feeds and pictures to another user. Round trips
 * compare the files byte for byte and then look at single values, since a value the writer leaves
 * out would not show in the bytes. Other tests read damaged or hand-written elements and check
 * both what is kept and what the failure message names. The rest cover horses that share a name,
 * the order of writing and the file names built from the stable's name. Most start from the filled
 * stable of the fixture or from a stable built in the test.
 */
#include "foundation/base64_text.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "horses/stable.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

#include "filled_stable.h"
#include "stable_fakes.h"
#include "support/shipped_translation.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <functional>

namespace {

QByteArray bytesOf(const QString &fileName)
{
    // A file that could not be loaded becomes an empty array, and two such files would compare
    // equal, so the round trips assert that the saves succeeded before they compare.
    return LoadFileBytes(fileName).value_or(QByteArray());
}

// The Stable element given by its children, read into a new stable.
std::unique_ptr<TStable> readStable(const QByteArray &children, OperationResult *result = nullptr)
{
    XmlDocument document;
    EXPECT_TRUE(document.loadText("<Stable>" + children + "</Stable>"));
    auto stable = std::make_unique<TStable>();
    const OperationResult read = stable->LoadFromXMLNode(document.documentElement());
    // A caller that passes no result does not learn of a failed reading; it gets the stable with
    // whatever was read.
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
    // A missing level in this chain gives a null node whose children are an empty range, so a file
    // without an exported feed list returns an empty list. The IDs keep the order of the file,
    // which the expected lists in the tests rely on, and a text that is no number would come out
    // as 0.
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

// Writes a stable, reads it into a new one and writes that again. Equal bytes show that the reader
// took in whatever the writer put out and that the order of elements is stable.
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

    // Checked one by one because a value missing from both files would pass the comparison of
    // bytes. The names hold &, < and quotes, which would break the XML or change if they were
    // written unprotected.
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
    // The horses must point to the stable that holds them now. A pointer left empty or set to
    // another stable would not show in the file, as it is not part of the compared text.
    for (const auto &entry : read.HorseCollection.Horses())
        EXPECT_EQ(entry.second->OwnerStablePtr, &read);
    EXPECT_EQ(read.HorseGroups.GetHorseGroup(1)->GroupHorse()->OwnerStablePtr, &read);

    // The element's own layout.
    const QString text = QString::fromUtf8(bytesOf(first));
    // The file opens with the UTF-8 byte order mark and an XML declaration, has CRLF line ends and
    // indents the children of Stable by two spaces.
    EXPECT_TRUE(bytesOf(first).startsWith(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Stable>\r\n  <StableName>"));
    for (const char *element :
         {"<QuickFeedList>", "<LastHorseDietTag>", "<ModelStable>0</ModelStable>", "<StableType>0</StableType>",
          "<MealHours>", "<HorseCollection>", "<HorseGroups>", "  <FeedList>"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(element))) << element;
    // This element belongs to the export form; the ordinary form holds the stable's feeds in a
    // plain FeedList.
    EXPECT_FALSE(text.contains(QStringLiteral("FeedListExport")));
}

// Every horse of the stable (active, archived and the groups' horses) by name, with its ration.
QStringList stableRations(const TStable &stable)
{
    QStringList rations;
    const auto add = [&rations](const THorse &horse) {
        rations << horse.HorseName + QStringLiteral(" eats ")
                + RationLinesByFeedName(*horse.FeedList()).join(QStringLiteral("; "));
    };
    for (const auto &entry : stable.HorseCollection.Horses())
        add(*entry.second);
    for (const auto &group : stable.HorseGroups.Groups())
        for (const auto &activity : group->Activities())
            add(*activity->ActivityHorse);
    // Sorted because the horses are gone through in the order of the collection, which may differ
    // between two stables that hold the same horses.
    rations.sort();
    return rations;
}

// Searches the whole collection, archived horses included, and returns the first match or null.
// The pointer is borrowed: the stable still owns the horse.
const THorse *horseNamed(const TStable &stable, const QString &name)
{
    for (const auto &entry : stable.HorseCollection.Horses())
        if (entry.second->HorseName == name)
            return entry.second.get();
    return nullptr;
}

// Takes the export file two ways: first back to the same user, where a second export must give the
// same bytes, then to another user who has neither the feeds nor the pictures, where the stable
// must be rebuilt from the file.
TEST_F(StableFileTest, TheExportFormSurvivesWriteReadWriteAndRebuildsTheStableInAnotherDataRoot)
{
    const auto stable = FilledStable();
    // Meals on every line of the active horses, the archived horse's own feed and a group horse.
    THorse &ann = *stable->GetHorse(QStringLiteral("Ann"));
    // The meal amounts set here and below differ from line to line, so amounts that end up with
    // another horse or feed show when the rations are compared. They are texts with a decimal
    // comma, as in "1,5".
    ann.FeedList()->GetInfo(101)->Meals = QStringList{QStringLiteral("1"), QStringLiteral("1,5")};
    ann.FeedList()->GetInfo(103)->Meals = QStringList{QStringLiteral("4"), QStringLiteral("5")};
    THorse &anna = *stable->GetHorse(QStringLiteral("Anna"));
    anna.FeedList()->GetInfo(-1)->Meals = QStringList{QStringLiteral("2"), QStringLiteral("4")};
    THorse *archived = nullptr;
    for (const auto &entry : stable->HorseCollection.Horses())
        if (entry.second->IsArchived())
            archived = entry.second.get();
    ASSERT_NE(archived, nullptr);
    archived->FeedList()->GetInfo(-2)->Meals = QStringList{QStringLiteral("0,1"), QStringLiteral("0,15")};
    THorse &weaning = *stable->HorseGroups.GetHorseGroupByName(QStringLiteral("Foals"))->GroupHorse();
    weaning.FeedList()->GetInfo(-2)->Meals = QStringList{QStringLiteral("0,5"), QStringLiteral("1")};
    // The archived horse and Anna show pictures of the user's own; the archived one's file name
    // comes from the fixture.
    const QByteArray archivedPicture = SmallPictureBytes(Qt::darkGreen);
    // A different colour from the archived horse's picture, so that two swapped pictures would be
    // noticed.
    const QByteArray annaPicture = SmallPictureBytes(Qt::blue);
    ASSERT_TRUE(SaveBytesToFile(TPreferences::UserDataImageFolder() + archived->Data.ImageFileName, archivedPicture));
    ASSERT_TRUE(SaveBytesToFile(TPreferences::UserDataImageFolder() + QStringLiteral("anna.png"), annaPicture));
    anna.Data.ImageFileName = QStringLiteral("anna.png");
    anna.Data.HorseImageSource = THorseImageSource::hiUserHorse;
    // Taken after the last change to the meals and before the export, as the measure for the
    // stable rebuilt under the other user.
    const QStringList rations = stableRations(*stable);

    // The export may put feeds into the file that the stable's list lacks, but it must not add
    // them to the stable itself; the count is compared again after saving.
    const int stableFeedsBefore = stable->StableFeedList->Count();
    ASSERT_TRUE(stable->SaveAsExportFile(true));
    EXPECT_TRUE(test.prompter.messages().empty());
    const QString exportFile = stable->ExportImportFileName();
    const QByteArray first = bytesOf(exportFile);
    EXPECT_EQ(stable->StableFeedList->Count(), stableFeedsBefore);
    const QString text = QString::fromUtf8(first);
    EXPECT_FALSE(text.contains(QStringLiteral("LastHorseDietTag")));
    // Unlike the ordinary form, the export has the byte order mark but no XML declaration, and
    // Stable itself is indented by two spaces, its children by four.
    EXPECT_TRUE(first.startsWith("\xEF\xBB\xBF  <Stable>\r\n    <StableName>"));
    EXPECT_TRUE(TStable::IsXMLExportFile(exportFile));

    {
        TStable read;
        // Set before loading, as it tells the stable to take the file as an export. The next save
        // goes to the same file name, since that is built from the stable's name, so the
        // comparison uses the bytes kept in memory from the first export.
        read.UseExportXMLFileMode = true;
        ASSERT_TRUE(read.LoadFromFile(exportFile));
        ASSERT_TRUE(read.SaveAsExportFile(true));
        EXPECT_EQ(bytesOf(exportFile), first);
        // Two pictures were saved above, for Anna and the archived horse. A reading that stored
        // its own copies would leave more than two files here.
        EXPECT_EQ(QDir(TPreferences::UserDataImageFolder()).entryList(QDir::Files).size(), 2)
            << "the pictures read back share the files they came from: "
            << QDir(TPreferences::UserDataImageFolder()).entryList(QDir::Files).join(u' ').toStdString();
    }

    // From here on the data folders and user feeds are another user's. The export's bytes, written
    // into the new folder, are what carries the first user's feeds and pictures over.
    OtherUserDataRoot other;
    const QString copied = other.root.write(QStringLiteral("import.xml"), first);

    TStable rebuilt;
    rebuilt.UseExportXMLFileMode = true;
    ASSERT_TRUE(rebuilt.LoadFromFile(copied));
    EXPECT_TRUE(other.user.prompter.messages().empty());
    EXPECT_EQ(rebuilt.StableName(), stable->StableName());
    EXPECT_EQ(rebuilt.ActiveHorseList(), (QStringList{"Ann", "Anna"}));
    EXPECT_EQ(rebuilt.ArchivedHorseCount(), 1);
    EXPECT_EQ(rebuilt.HorseGroups.Count(), 2);
    EXPECT_EQ(stableRations(rebuilt), rations) << "every horse eats what it ate, in the same meals";
    const THorse *rebuiltArchived = horseNamed(rebuilt, archived->HorseName);
    ASSERT_NE(rebuiltArchived, nullptr);
    // Compared by content and not by file name, because the name under which the new user's folder
    // holds the picture is not what matters.
    EXPECT_EQ(LoadFileBytes(ActiveImageFileName(*rebuiltArchived)), archivedPicture);
    EXPECT_EQ(LoadFileBytes(ActiveImageFileName(*rebuilt.GetHorse(QStringLiteral("Anna")))), annaPicture);
    // Ann was given no picture of her own in this test, so she shows the picture that comes with
    // the program.
    EXPECT_TRUE(
        ActiveImageFileName(*rebuilt.GetHorse(QStringLiteral("Ann"))).endsWith(QStringLiteral("cavehorse.jpg")));

    // The user's haylage came along as a user feed of the new user, and Anna eats it.
    const TFeedCollection *userFeeds = Nutrition().FeedSystem.GUserFeedCollection.get();
    ASSERT_TRUE(userFeeds->HasFeedNamed(QStringLiteral("Haylage")));
    const THorse *rebuiltAnna = rebuilt.GetHorse(QStringLiteral("Anna"));
    // The user's own feeds have negative IDs, and the new user may have given the haylage another
    // one than -1, so it is looked up among Anna's lines. If she has no such line the value stays
    // 0 and the assertion below ends the test.
    int haylage = 0;
    for (const auto &line : rebuiltAnna->FeedList()->Lines())
        if (line.first < 0)
            haylage = line.first;
    ASSERT_LT(haylage, 0);
    EXPECT_EQ(TFeedList::GetFeed(haylage)->FeedName, QStringLiteral("Haylage"));
    EXPECT_TRUE(rebuilt.StableFeedList->HasFeed(haylage));
    EXPECT_TRUE(rebuilt.StableFeedList->HasFeed(101));
    // The group horse's own feed came along too, under the ID the new user gave it.
    const TFeedList *rebuiltWeaning =
        rebuilt.HorseGroups.GetHorseGroupByName(QStringLiteral("Foals"))->GroupHorse()->FeedList();
    ASSERT_EQ(rebuiltWeaning->Count(), 1);
    EXPECT_TRUE(rebuilt.StableFeedList->HasFeed(rebuiltWeaning->GetFirstFeedID()));
}

// The exchange form carries the whole stable feed list and the feeds in use that it lacks; the form
// for a file that holds the list whole beside carries the feeds in use and the user's own only.
TEST_F(StableFileTest, TheExportCarriesTheStableFeedListAndTheFeedsInUse)
{
    // Sets the stable's list against what is eaten: 102 is taken off the list although Ann eats
    // it, 101 is eaten by a group's horse, 103 stays on the list uneaten, and -1 and -2 are the
    // user's own feeds that no horse eats.
    auto stable = std::make_unique<TStable>(QStringLiteral("Small"));
    stable->InitializeFeedListWithGuarantyFeeds();
    stable->StableFeedList->RemoveInfo(102);
    stable->StableFeedList->Add(-1, TFeedInfo(1, 0));
    stable->StableFeedList->Add(-2, TFeedInfo(1, 0));
    stable->StableFeedList->Add(-9, TFeedInfo(1, 0)); // a user feed the user no longer has
    stable->AddHorse(FedHorse(QStringLiteral("Ann"), TAnimalCategory::acMaintenance, {{102, 8, 2}}));
    auto group = std::make_unique<THorseGroup>(QStringLiteral("G"));
    auto activity = group->NewActivity(QStringLiteral("A"));
    activity->ActivityHorse->FeedList()->Add(101, TFeedInfo(4, 1));
    group->AddActivity(std::move(activity));
    stable->HorseGroups.AddGroup(std::move(group));
    // The IDs before the export, to show afterwards that neither form of export changed the
    // stable's own list.
    const QList<int> before = [&] {
        QList<int> ids;
        for (const auto &line : stable->StableFeedList->Lines())
            ids << line.first;
        return ids;
    }();

    // With false the user is told the name of the file that was written; the test above passes
    // true and expects no message.
    ASSERT_TRUE(stable->SaveAsExportFile(false));
    EXPECT_TRUE(test.prompter.toldUser(stable->ExportImportFileName()));
    // The list held -9, -2, -1, 101 and 103. The export drops -9, which has no feed behind it, and
    // adds 102 because Ann eats it.
    EXPECT_EQ(exportedFeedIDs(stable->ExportImportFileName()), (QList<int>{-2, -1, 101, 102, 103}));
    QStringList inUseLines;
    XmlLineWriter inUse(inUseLines);
    // Written through the line writer instead of a save, because this form is chosen by the last
    // argument. The lines are then put into a file so that the same helper can read the IDs.
    stable->AsExportXML(inUse, 0, {}, TStable::ExportedFeedLines::FeedsInUse);
    const QString inUseFile =
        root.write(QStringLiteral("in_use.xml"), inUseLines.join(QStringLiteral("\r\n")).toUtf8());
    // 103 is gone, as no horse eats it and it is not the user's own. -1 and -2 stay without being
    // eaten, because they are the user's own.
    EXPECT_EQ(exportedFeedIDs(inUseFile), (QList<int>{-2, -1, 101, 102}));
    QList<int> after;
    for (const auto &line : stable->StableFeedList->Lines())
        after << line.first;
    EXPECT_EQ(after, before);
}

// One element with three faults at different depths: a flag that is no flag, a type outside the
// known ones and an empty count in a group's activity. The reading must go on past each of them,
// name all three in one message and still count as failed.
TEST_F(StableFileTest, AStableElementThatFailsPartWayKeepsWhatItReadAndNamesWhatItDropped)
{
    // The messages are compared as texts below, so the translation they come from has to be loaded
    // first.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    auto horse = FedHorse(QStringLiteral("Ann"), TAnimalCategory::acMaintenance, {{101, 2, 4}});
    TStable holder;
    holder.AddHorse(std::move(horse));
    // Lets the writer produce the horse's XML from a stable made for the purpose, so that the
    // horse in the hand-written element is in the form the reader expects.
    const QStringList horseLines = HorseDictLines(holder.HorseCollection);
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
    EXPECT_TRUE(result.message.contains(QStringLiteral("Count: \"\" is not a whole number")));
    EXPECT_EQ(stable->StableName(), QStringLiteral("Hill"));
    EXPECT_EQ(stable->MealHours(), QStringList{QStringLiteral("28800")});
    EXPECT_TRUE(stable->HasHorse(QStringLiteral("Ann")));
    ASSERT_EQ(stable->HorseGroups.Count(), 1);
    // Duration comes after the unreadable Count in the same activity, so its value shows that one
    // bad child does not end the reading of its siblings.
    EXPECT_EQ(stable->HorseGroups.GetHorseGroup(0)->GetActivity(0)->Duration, 3);
    // The refused type 7 leaves the stable an ordinary one.
    EXPECT_EQ(stable->StableType(), TStableType::stNormalStable);
}

// A meal time that is no time of day in whole seconds keeps its meal, at midnight, and is told with
// the stable's name; the other meals and the rest of the stable are read.
TEST_F(StableFileTest, AMealTimeThatIsNoTimeOfDayIsRefused)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Covers texts that a floating-point parser would take (INF, NaN, 1e308), the values just
    // outside the range (-1 and 86400, which is 24 * 3600), the largest 32-bit integer, a decimal
    // comma and an empty text.
    for (const char *time : {"INF", "NaN", "1e308", "-1", "86400", "2147483647", "8,5", ""}) {
        SCOPED_TRACE(time);
        OperationResult result;
        const auto stable = readStable(QByteArray("<StableName>SGlsbA==</StableName><ModelStable>0</ModelStable>"
                                                  "<MealHours><Item>28800</Item><Item>")
                                           + time + "</Item><Item> 57600 </Item></MealHours>",
                                       &result);
        EXPECT_FALSE(result);
        // The whole message is compared, so a second complaint would fail the test too. Items are
        // counted from 1, which makes the bad time between the two good ones Item 2.
        EXPECT_EQ(result.message,
                  QStringLiteral("Stable Hill: not read: MealHours/Item 2: \"") + QString::fromUtf8(time)
                      + QStringLiteral("\" is not a whole number from 0 to 86399"));
        // The refused time becomes "0" and is not removed, which keeps the later meals at their
        // places: 57600 is still the third. The blanks around 57600 are accepted and dropped.
        EXPECT_EQ(stable->MealHours(), (QStringList{"28800", "0", "57600"}));
        EXPECT_EQ(stable->NumberOfMeals(), 3);
    }
    OperationResult result;
    // Both ends of the range are valid: 0 is midnight and 86399 is 23:59:59, the last second of
    // the day.
    const auto stable = readStable("<StableName>SGlsbA==</StableName><ModelStable>0</ModelStable>"
                                   "<MealHours><Item>0</Item><Item>86399</Item></MealHours>",
                                   &result);
    EXPECT_TRUE(result) << result.message.toStdString();
    EXPECT_EQ(stable->MealHours(), (QStringList{"0", "86399"}));
}

// What the stable element holds below its own children: a horse, a group's horse or a line of the
// stable feed list of which something could not be read makes the reading a failure that names
// it, and the rest is kept.
TEST_F(StableFileTest, WhatCouldNotBeReadBelowTheStableIsNamed)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    struct Case
    {
        const char *name;
        // Receives the Stable element and spoils one value in it. A pugi node is a handle, so
        // passing it by value still changes the document.
        std::function<void(pugi::xml_node)> damage;
        QString named;
    };
    // Names are stored in Base64 and must be decoded before comparing. If no horse matches, the
    // null node returned makes the damage do nothing, and the case then fails because the reading
    // succeeds.
    const auto horseNamed = [](pugi::xml_node stable, const QString &name) {
        for (pugi::xml_node horse : stable.child("HorseCollection").children("Horse"))
            if (DecodeBase64Text(XmlChildText(horse, "Name")) == name)
                return horse;
        return pugi::xml_node();
    };
    const std::vector<Case> cases{
        {"stable feed line without a readable feed ID",
         [](pugi::xml_node stable) {
             // Spoils the first line of the stable's own feed list. The message is expected to
             // name the list by the name the stable gives it, which is why a stable of the same
             // name is asked for it.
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
        // Parsed afresh for each case, so the damage done by one case is not carried into the
        // next.
        XmlDocument document;
        ASSERT_TRUE(document.loadText(lines.join(QStringLiteral("\r\n")).toUtf8()));
        c.damage(document.documentElement());
        TStable stable;
        const OperationResult read = stable.LoadFromXMLNode(document.documentElement());
        EXPECT_FALSE(read) << c.name;
        EXPECT_TRUE(read.message.contains(c.named)) << c.name << ": " << read.message.toStdString();
        // The counts are those of the undamaged stable, Ann, Anna and the archived horse among
        // them: a horse with an unreadable value is kept, not dropped.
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
    // ModelStable is a yes-or-no flag where -1 and True both mean yes. It makes a model stable
    // when the type is 0 or missing, but a type of 2 wins over it. A type without the flag is
    // still used, yet the reading counts as failed because ModelStable is missing.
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
    // The field keeps the 0 that was read, while StableType() takes the flag into account and
    // answers model stable. The writer puts out the combined answer, so type 0 with flag -1 is
    // written as type 1 with flag -1.
    EXPECT_EQ(model->FStableType, TStableType::stNormalStable);
    QStringList lines;
    model->AsXML(lines, 0);
    EXPECT_TRUE(lines.contains(QStringLiteral("  <StableType>1</StableType>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  <ModelStable>-1</ModelStable>")));
    // This stable has no quick feed list and no last diet, and their elements are then left out,
    // not written empty.
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("QuickFeedList")));
    EXPECT_FALSE(lines.join(QString()).contains(QStringLiteral("LastHorseDietTag")));

    OperationResult nothing;
    // An element with no children at all reads without failure and gives a nameless stable,
    // although a type without its flag, as above, is a failure.
    const auto empty = readStable("", &nothing);
    EXPECT_TRUE(nothing);
    EXPECT_TRUE(empty->StableName().isEmpty());
}

// Ann eats three kinds of feed: -2, which the user has, -9, which the user lacks, and 101, which
// is not a user feed. Reading drops -9 from her ration, and of the two that stay only the user
// feed -2 is added to the stable's feed list, which the element does not bring.
TEST_F(StableFileTest, UserFeedsTheUserNoLongerHasLeaveTheHorsesAndOthersJoinTheStableList)
{
    TStable holder;
    holder.AddHorse(
        FedHorse(QStringLiteral("Ann"), TAnimalCategory::acMaintenance, {{-2, 1, 1}, {-9, 2, 1}, {101, 3, 1}}));
    const QStringList lines = HorseDictLines(holder.HorseCollection);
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
    // In place before the file is loaded, because loading looks up the stable's quick list by the
    // name in the file.
    services.userData.quickLists.AddFeedList(quick);
    TStable read;
    services.attach(read);
    ASSERT_TRUE(read.LoadFromFile(file));
    // The same object and not a copy: the stable refers to the list in the user's collection.
    EXPECT_EQ(read.QuickFeedList(), quick.get());

    TStable other;
    const QString horseFile = root.write(QStringLiteral("horse.xml"), "<Horse><FileVersion>3.33</FileVersion></Horse>");
    // A well-formed document with another root element counts as loaded but changes nothing,
    // whereas XML that breaks off is a failure. Neither is taken for an export file.
    EXPECT_TRUE(other.LoadFromFile(horseFile));
    EXPECT_EQ(other.HorseCollection.TotalCount(), 0);
    EXPECT_FALSE(TStable::IsXMLExportFile(horseFile));
    const QString broken = root.write(QStringLiteral("broken.xml"), "<Stable><StableName>");
    EXPECT_FALSE(other.LoadFromFile(broken));
    EXPECT_FALSE(TStable::IsXMLExportFile(broken));
}

// The names of the stable's horses, sorted, with "(archived)" after an archived horse's.
QStringList horseNamesOf(const TStable &stable)
{
    QStringList names;
    for (const auto &entry : stable.HorseCollection.Horses())
        names << entry.second->HorseName + (entry.second->IsArchived() ? QStringLiteral(" (archived)") : QString());
    names.sort();
    return names;
}

TEST_F(StableFileTest, HorseNamesComeBackAsStoredAndANameBorneTwiceIsToldApartWithOneMessage)
{
    // The two names built from this differ in their 301st character only, so cutting long names
    // would make them the same. "Star/1" and "Star_1" would likewise fall together if the slash
    // were replaced.
    const QString long300(300, QLatin1Char('a'));
    TStable stable(QStringLiteral("North"));
    // Adding horses in memory does not tell namesakes apart, which is what lets the test write a
    // file that holds a name twice.
    const auto add = [&](const QString &name, bool archived = false) {
        auto horse = FedHorse(name, TAnimalCategory::acMaintenance, {{101, 2, 4}});
        horse->FArchived = archived;
        horse->FArchivedDate = archived ? StableDay(2021, 1, 1) : NoDate;
        stable.AddHorse(std::move(horse));
    };
    // Names that were once made legal file names and cut, and names that a file holds twice.
    add(QStringLiteral("Bella"), true);
    for (const QString &name :
         {QStringLiteral("Star/1"), QStringLiteral("Star_1"), QStringLiteral("Smith & Sons Livery"),
          long300 + QLatin1Char('1'), long300 + QLatin1Char('2'), QStringLiteral("Dancer"), QStringLiteral("dancer"),
          QStringLiteral("Bella"), QStringLiteral("Bella -Dup")})
        add(name);
    const QString first = root.filePath(QStringLiteral("first.xml"));
    ASSERT_TRUE(stable.Savetofile(first));

    TStable read;
    // Names are compared without regard to case, so "dancer" clashes with "Dancer" and becomes
    // "dancer -Dup". The archived Bella gives way to the active one; "Bella -Dup" is already borne
    // by another horse, so it gets one more hyphen and becomes "Bella --Dup".
    ASSERT_TRUE(read.LoadFromFile(first));
    // The active horse keeps its name before the archived one; a new name is one no horse bears.
    EXPECT_EQ(horseNamesOf(read),
              (QStringList{"Bella", "Bella --Dup (archived)", "Bella -Dup", "Dancer", "Smith & Sons Livery", "Star/1",
                           "Star_1", long300 + QLatin1Char('1'), long300 + QLatin1Char('2'), "dancer -Dup"}));
    // Ten horses were added, one of them archived.
    EXPECT_EQ(read.ActiveHorseList().size(), 9);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    const QString message = test.prompter.messages()[0];
    EXPECT_TRUE(message.startsWith(QStringLiteral("North: "))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\"dancer\" -> \"dancer -Dup\""))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\"Bella\" -> \"Bella --Dup\""))) << message.toStdString();

    // Read and written again, the file stays as it is.
    const QString second = root.filePath(QStringLiteral("second.xml"));
    // Compared with the second file and not the first, since the first still holds the names borne
    // twice and the second the new ones.
    const QString third = root.filePath(QStringLiteral("third.xml"));
    ASSERT_TRUE(read.Savetofile(second));
    TStable again;
    ASSERT_TRUE(again.LoadFromFile(second));
    ASSERT_TRUE(again.Savetofile(third));
    EXPECT_EQ(bytesOf(third), bytesOf(second));
    // The prompter keeps its messages through the test, so a count still at 1 means the last
    // reading added none.
    EXPECT_EQ(test.prompter.messages().size(), 1u) << "distinct names are read without a word";
}

TEST_F(StableFileTest, ManyNamesakesAreToldApartWithShortNamesAndAShortMessageThatCountsThem)
{
    // One horse keeps the name and 4999 get a new one. So many show that the names do not grow by
    // a hyphen for each namesake and that the message does not list them all.
    constexpr int Namesakes = 5000;
    TStable stable(QStringLiteral("North"));
    for (int i = 0; i < Namesakes; ++i)
        stable.AddHorse(FedHorse(QStringLiteral("Bella"), TAnimalCategory::acMaintenance, {}));
    const QString file = root.filePath(QStringLiteral("namesakes.xml"));
    ASSERT_TRUE(stable.Savetofile(file));

    TStable read;
    ASSERT_TRUE(read.LoadFromFile(file));
    QSet<QString> names;
    qsizetype longest = 0;
    for (const auto &entry : read.HorseCollection.Horses()) {
        // Folded to one case, because names that differ in case alone count as the same; a set as
        // large as the number of horses proves them distinct in that sense.
        names.insert(entry.second->HorseName.toCaseFolded());
        longest = std::max(longest, entry.second->HorseName.size());
    }
    EXPECT_EQ(names.size(), Namesakes);
    // The first three renamed horses get one, two and three hyphens; from the fourth on the number
    // is appended instead, giving "-Dup4" up to "-Dup4999". With the unchanged name that makes 1 +
    // 3 + 4996 = 5000.
    for (const char *name : {"bella", "bella -dup", "bella --dup", "bella ---dup", "bella -dup4", "bella -dup4999"})
        EXPECT_TRUE(names.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(longest, QStringLiteral("Bella -Dup4999").size());

    ASSERT_EQ(test.prompter.messages().size(), 1u);
    const QString message = test.prompter.messages()[0];
    // Listing 4999 renamings would take far more room, so the message gives some examples and the
    // count.
    EXPECT_LT(message.size(), 1000) << message.size();
    EXPECT_TRUE(message.startsWith(QStringLiteral("North: "))) << message.left(200).toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("4999"))) << message.left(1000).toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\"Bella\" -> \"Bella -Dup\""))) << message.left(1000).toStdString();
}

TEST_F(StableFileTest, HorsesOfOneNameAreWrittenInTheOrderTheyWereAdded)
{
    // Keys are drawn at random: stables built alike give one file however the keys fall.
    QByteArray firstFile;
    // Three namesakes can stand in six orders, so an order that followed the random keys would
    // hardly come out the same in twenty rounds. The first round's text is the measure for the
    // others.
    for (int round = 0; round < 20; ++round) {
        TStable stable(QStringLiteral("North"));
        for (const char *owner : {"Kari", "Ola", "Per"}) {
            auto horse = FedHorse(QStringLiteral("Star"), TAnimalCategory::acMaintenance, {{101, 2, 4}});
            // The owner is what tells the three horses apart in the text, as their names and
            // rations are the same.
            horse->HorseOwner = QString::fromLatin1(owner);
            stable.AddHorse(std::move(horse));
        }
        const QByteArray file = stable.StableAsXMLString().toUtf8();
        if (round == 0)
            firstFile = file;
        ASSERT_EQ(file, firstFile) << "round " << round;
    }
    const auto at = [&](const char *owner) {
        // Owners are stored in Base64, so the encoded text is searched for; a missing owner gives
        // -1.
        return firstFile.indexOf(EncodeBase64Text(QString::fromLatin1(owner)).toUtf8());
    };
    const qsizetype kari = at("Kari");
    const qsizetype ola = at("Ola");
    const qsizetype per = at("Per");
    // Equal files alone would also allow a fixed but different order. The positions must rise in
    // the order of adding, and the first being at least 0 means that all three were found.
    EXPECT_TRUE(kari >= 0 && kari < ola && ola < per) << kari << " " << ola << " " << per;
}

// The export name differs from the plain one by a suffix, so the two files can lie in the same
// folder without overwriting each other. The folder texts are joined to the name without a
// separator, so they must end in one.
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
