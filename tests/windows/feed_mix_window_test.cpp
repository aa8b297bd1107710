/*
 * Drives the window that composes a feed mix through its widgets and checks what reaches the feed
 * lists, the files and the prompter. The fixture owns the lists and the stable and hands the
 * window's manager an environment of callbacks that look them up by name, so what the window
 * changes can be read straight from the lists. A test opens the mix through the list's own show
 * call, double-clicks donor feeds, gives kilograms on the mixing page and then saves, copies,
 * prints or tries the mix on a horse. An expected question is queued on the prompter before the
 * click that raises it. Closing goes through closeMixWindow, which queues the answer to the save
 * question.
 */
#include "support/golden_file.h"
#include "support/mix_feed_world.h"
#include "support/scoped_locale.h"
#include "support/widget_driver.h"

#include "horses/filled_stable.h"
#include "horses/stable.h"
#include "nutrition/feed_collection.h"
#include "presentation/mix_report.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/window_registry.h"
#include "windows/feed_list_window_registry.h"
#include "windows/feed_mix_save_page.h"
#include "windows/feed_mix_window.h"
#include "windows/feed_mix_windows.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeWidget>

using namespace WidgetDriver;

namespace {
// The fixture finds the lists and the stable by these names. They have to differ from one another,
// because listNamed returns the first match.
const QString GuarantyName = QStringLiteral("Guaranty Feeds UK");
const QString YardName = QStringLiteral("Yard list");
const QString StableName = QStringLiteral("Birch stable");
const QString StableListName = QStringLiteral("Birch stable feeds");
const QString MixName = QStringLiteral("Winter mix");

// The feed lists and the stable the feed-mix window works with, in the order of the main
// window's tree: the guaranty list (every web feed, priced), the own feeds, a plain list, the mix
// list and the stable's list; the stable has the horse "Bella".
class FeedMixWindowTest : public MixFeedWorld
{
protected:
    FeedMixWindowTest()
    {
        auto guaranty = listOf(GuarantyName, {Hay, Pellets, Haylage, Grass, Mineral, Oats});
        guaranty->IsGuarantyFeedList = true;
        // The mix takes these prices over when the feeds are ticked: hay shows 0.4 there, and both
        // enter the sale price on the save page.
        guaranty->SetPrice(Hay, 0.4);
        guaranty->SetPrice(Pellets, 1.2);
        auto own = listOf(QStringLiteral("My feeds"), {OwnHaylage, OwnMash});
        own->IsUserFeedList = true;
        auto mix = std::make_unique<TFeedList>(MixName);
        mix->IsMixFeedList = true;
        lists.push_back(std::move(guaranty));
        lists.push_back(std::move(own));
        lists.push_back(listOf(YardName, {Hay}));
        lists.push_back(std::move(mix));
        stable = std::make_unique<TStable>(StableName);
        // The stable owns this list, so it is not in the vector of lists; FeedListNames and
        // listNamed each add it separately.
        stable->StableFeedList = listOf(StableListName, {Oats});
        stable->StableFeedList->IsStableFeedList = true;
        stable->AddHorse(FedHorse(QStringLiteral("Bella"), TAnimalCategory::acMaintenance, {}));

        area.resize(1300, 740);
        area.show();
        // The opener reads mixWindows when it is called, not when it is set, so it may be assigned
        // before the manager exists.
        feedListWindows.FeedMixWindowOpener = [this](TFeedList &list) { mixWindows->ShowFeedMixWindow(list); };
        mixWindows = std::make_unique<TFeedMixWindows>(windows, environment());
    }

    // The callbacks capture the fixture and read its members at call time, so a list added or a
    // horse removed later in a test is seen at once. They may only be called while the fixture
    // lives.
    TFeedMixEnvironment environment()
    {
        TFeedMixEnvironment environment;
        // The stable's list comes last, as in the main window's tree; the targets offered on the
        // save page appear in this order too.
        environment.FeedListNames = [this] {
            QStringList names;
            for (const auto &list : lists)
                names << list->FeedListName;
            return names << StableListName;
        };
        environment.FeedList = [this](const QString &name) { return listNamed(name); };
        // Takes ownership of the new list and returns a plain pointer to it. The pointer stays
        // valid when the vector grows, since only the unique_ptr moves and not the list.
        environment.AddFeedList = [this](std::unique_ptr<TFeedList> list) {
            lists.push_back(std::move(list));
            return lists.back().get();
        };
        environment.GuarantyFeedListName = [] { return GuarantyName; };
        environment.MyFeedsFeedListName = [] { return QStringLiteral("My feeds"); };
        environment.StableNames = [] { return QStringList{StableName}; };
        environment.Stable = [this](const QString &name) { return name == StableName ? stable.get() : nullptr; };
        // Finds the stable by its serial number and gives null for any other number or when there
        // is no stable.
        environment.StableByID = [this](quint64 ID) {
            return stable && stable->Serial.Value() == ID ? stable.get() : nullptr;
        };
        // Stands in for opening a horse's window: the name is recorded, so a test can check which
        // horse was opened, or that none was.
        environment.OpenHorseAllocation = [this](THorse &horse) { horsesOpened << horse.HorseName; };
        // Keeps the plain text of the document instead of sending it to a printer.
        environment.Print = [this](QTextDocument &document) { printed << document.toPlainText(); };
        return environment;
    }

    // Searches the fixture's own lists first and the stable's list after them; an unknown name
    // gives null.
    TFeedList *listNamed(const QString &name)
    {
        for (const auto &list : lists)
            if (list->FeedListName == name)
                return list.get();
        return stable && name == StableListName ? stable->StableFeedList.get() : nullptr;
    }
    // Looks the mix up by name on each call and dereferences the result unchecked, so a list
    // called MixName has to stay in the vector.
    TFeedList &mix() { return *listNamed(MixName); }

    // The show call reaches mixWindows through the opener set in the constructor, and the window
    // is then fetched by its list.
    TFeedMixWindow &open()
    {
        mix().ShowfrmFeedCalculator(feedListWindows);
        TFeedMixWindow *window = mixWindows->FeedMixWindow(mix());
        EXPECT_NE(window, nullptr);
        return *window;
    }

    // The three values are the selection, mixing and save pages in tab order, so {true, true,
    // false} means that only saving is still hidden.
    static std::vector<bool> visibleTabs(TFeedMixWindow &window)
    {
        auto *tabs = Find<QTabWidget>(window, "pcForm");
        return {tabs->isTabVisible(0), tabs->isTabVisible(1), tabs->isTabVisible(2)};
    }

    // Adds the feed to the mix. If the feed is already in it, the window asks about removal, so
    // that question has to be expected beforehand.
    static void doubleClickDonor(TFeedMixWindow &window, int feedID)
    {
        auto *tree = Find<QTreeWidget>(window, "tvFeeds");
        DoubleClickItem(*tree, FindFeedNodeByID(*tree, feedID));
    }

    // False for a feed that is not in the donor tree as well as for one that is there without its
    // tick.
    static bool ticked(TFeedMixWindow &window, int feedID)
    {
        QTreeWidgetItem *node = FindFeedNodeByID(*Find<QTreeWidget>(window, "tvFeeds"), feedID);
        return node && StateIndex(*node) == CheckedStateIndex;
    }

    // A file that is missing or cannot be opened gives empty bytes, so comparing before and after
    // also works where no file exists: a file written in between would show up as a difference.
    static QByteArray fileBytes(const QString &fileName)
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Replaces the whole content. The file is closed when the function returns, so the bytes are
    // written out before the window next reads it. A failed ASSERT leaves only this helper, not
    // the calling test.
    static void writeBytes(const QString &fileName, const QByteArray &bytes)
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Emits the signal directly, without mouse events, after making the row current as a real
    // double click would. A row outside the list gives a null item and ends the helper with a
    // failure.
    static void doubleClickRow(QListWidget &list, int row)
    {
        QListWidgetItem *item = list.item(row);
        ASSERT_NE(item, nullptr);
        list.setCurrentItem(item);
        Q_EMIT list.itemDoubleClicked(item);
    }

    // The mix of 3 kg hay and 1 kg pellets, composed through the window, on the mixing page.
    TFeedMixWindow &composeHayMix()
    {
        TFeedMixWindow &window = open();
        doubleClickDonor(window, Hay);
        doubleClickDonor(window, Pellets);
        Click(window, "btnFeedMixlistOK");
        EXPECT_EQ(window.ActivePage(), TFeedMixWindow::MixingPage);
        Click(window, "OvcSpinner1Up"); // hay, the first row: 1 kg
        Click(window, "OvcSpinner1Up");
        Click(window, "OvcSpinner1Up");
        EXPECT_DOUBLE_EQ(mix().GetKilo(Hay), 3.0);
        auto *table = Find<QAbstractItemView>(window, "otFeedMix");
        // The up button works on the current row. Without this move to row 1, the pellets, the
        // next click would raise the hay to 4 kg.
        table->setCurrentIndex(table->model()->index(1, 3));
        Click(window, "OvcSpinner1Up");
        EXPECT_DOUBLE_EQ(mix().GetKilo(Pellets), 1.0);
        return window;
    }

    // Answers are 2 for Cancel, 6 for Yes and 7 for No; 0 means that no question is expected, as
    // after a save. With Cancel the window stays open, and the caller has to close it again.
    void closeMixWindow(int answer)
    {
        if (answer != 0)
            test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), answer);
        windows.Frame(WindowKeyOf(TWindowKind::FeedMix, mix()))->close();
        // The condition never comes true, so the wait runs to its limit before the caller counts
        // the open windows.
        WaitUntil([] { return false; }, 3);
    }

    // Held by pointer so that references to a list, such as the one an open window works on,
    // survive a push_back.
    std::vector<std::unique_ptr<TFeedList>> lists;
    std::unique_ptr<TStable> stable;
    // Filled by the OpenHorseAllocation callback, as printed is by the Print callback.
    QStringList horsesOpened;
    QStringList printed;
    // The order of these members matters: each registry is built on the member before it.
    // Destruction runs the other way, so the manager goes first and the lists and the stable
    // outlive the area with its windows.
    QMdiArea area;
    TWindowRegistry windows{area};
    TFeedListWindowRegistry feedListWindows{windows};
    std::unique_ptr<TFeedMixWindows> mixWindows;
};

TEST_F(FeedMixWindowTest, NewMixOpensOnSelectionWithTheGuarantyDonorAndTabsAtTheirThresholds)
{
    TFeedMixWindow &window = open();
    EXPECT_EQ(window.ActivePage(), TFeedMixWindow::SelectionPage);
    EXPECT_EQ(area.activeSubWindow()->windowTitle(), MixName);
    auto *donors = Find<QComboBox>(window, "cbDonorFeedList");
    EXPECT_EQ(donors->currentText(), GuarantyName);
    // findText gives -1 for an entry that is missing: a mix is not offered as its own donor.
    EXPECT_EQ(donors->findText(MixName), -1);
    EXPECT_EQ(visibleTabs(window), (std::vector<bool>{true, false, false}));

    // The first component: still no mixing page.
    doubleClickDonor(window, Hay);
    EXPECT_TRUE(mix().HasFeed(Hay));
    // The price comes along from the guaranty list, the donor selected at the start.
    EXPECT_DOUBLE_EQ(mix().GetPrice(Hay), 0.4);
    EXPECT_TRUE(ticked(window, Hay));
    EXPECT_EQ(visibleTabs(window), (std::vector<bool>{true, false, false}));
    // isVisibleTo asks whether the button would show inside the window, whatever the state of the
    // window's own parents.
    EXPECT_FALSE(Find<QPushButton>(window, "btnFeedMixlistOK")->isVisibleTo(&window));

    // The second: the mixing page, but no save page without kilograms.
    doubleClickDonor(window, Pellets);
    EXPECT_EQ(visibleTabs(window), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(Find<QPushButton>(window, "btnFeedMixlistOK")->isVisibleTo(&window));
    EXPECT_FALSE(Find<QPushButton>(window, "btnSaveList")->isEnabled());
    Click(window, "btnFeedMixlistOK");
    // One kilogram on a single row is enough to bring up the save page; the pellets are still at 0
    // kg here.
    Click(window, "OvcSpinner1Up");
    EXPECT_EQ(visibleTabs(window), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(Find<QPushButton>(window, "btnSaveList")->isEnabled());

    // A component in the mix is offered for removal: No keeps it, Yes removes it with its tick.
    Find<QTabWidget>(window, "pcForm")->setCurrentIndex(TFeedMixWindow::SelectionPage);
    test.prompter.expectQuestion(QStringLiteral("feedAlreadyInListTxt"), 7);
    doubleClickDonor(window, Hay);
    EXPECT_TRUE(mix().HasFeed(Hay));
    test.prompter.expectQuestion(QStringLiteral("feedAlreadyInListTxt"), 6);
    doubleClickDonor(window, Hay);
    EXPECT_FALSE(mix().HasFeed(Hay));
    EXPECT_FALSE(ticked(window, Hay));
    // Only the pellets are left, one short of the two components the mixing page needs, and the
    // one kilogram went with the hay.
    EXPECT_EQ(visibleTabs(window), (std::vector<bool>{true, false, false}));

    // Opening the list again brings the same window forward.
    mix().ShowfrmFeedCalculator(feedListWindows);
    EXPECT_EQ(windows.OpenCount(TWindowKind::FeedMix), 1);
    closeMixWindow(7);
}

TEST_F(FeedMixWindowTest, ComponentListRemovesTheLineOfItsFeedIDAmongEqualNames)
{
    // An own feed named like a web feed: both are components.
    auto ownOats = feedOf({-3, "Oats", TFeedType::grain, TBrand::MyFeedsBrandID, TFeedSource::ownersource, 88});
    Nutrition().FeedSystem.GUserFeedCollection->AddFeed(-3, ownOats);
    // The merged collection is rebuilt so that it takes in the feed just added to the own feeds.
    Nutrition().FeedSystem.BuildMergedFeedCollection();
    // The second figure is the kilograms. They differ, 2 for the web oats and 5 for the own oats,
    // so the check at the end can tell which of the two lines survived.
    mix().Add(Oats, TFeedInfo(1, 2));
    mix().Add(-3, TFeedInfo(1, 5));
    mix().Add(Hay, TFeedInfo(1, 1));
    TFeedMixWindow &window = open();
    auto *components = Find<QListWidget>(window, "lbMixFeeds");
    ASSERT_EQ(components->count(), 3);
    // The list's own order: by feed ID, so the own oats (-3) come first.
    ASSERT_EQ(components->item(0)->text(), QStringLiteral("Oats"));
    ASSERT_EQ(components->item(2)->text(), QStringLiteral("Oats"));

    test.prompter.expectQuestion(QStringLiteral("Oats"), 7);
    // Row 2 is the web feed, while the own oats stand at row 0. Removing by name could hit row 0;
    // only the feed ID behind the row tells the two apart.
    doubleClickRow(*components, 2);
    EXPECT_EQ(mix().Count(), 3);
    test.prompter.expectQuestion(QStringLiteral("Oats"), 6);
    doubleClickRow(*components, 2);
    EXPECT_FALSE(mix().HasFeed(Oats));
    EXPECT_DOUBLE_EQ(mix().GetKilo(-3), 5);
    EXPECT_EQ(components->count(), 2);
    closeMixWindow(7);
}

TEST_F(FeedMixWindowTest, SavingAndCopyingTheList)
{
    TFeedMixWindow &window = composeHayMix();
    Click(window, "btnSaveList");
    // Loaded into a fresh list, so the values checked come from the file and not from the mix in
    // memory.
    TFeedList saved;
    ASSERT_TRUE(saved.LoadFromFile(mix().FeedListFileName()));
    EXPECT_TRUE(saved.IsMixFeedList);
    EXPECT_DOUBLE_EQ(saved.GetKilo(Hay), 3);
    EXPECT_TRUE(test.prompter.toldUser(MixName + QStringLiteral(" savedTxt:\r\n") + mix().FeedListFileName()));
    EXPECT_EQ(window.ActivePage(), TFeedMixWindow::SelectionPage);

    // The name with _copy1 is now taken, so the copy has to move on to _copy2.
    lists.push_back(listOf(MixName + QStringLiteral("_copy1"), {}));
    Click(window, "btnCopyList");
    TFeedList *copy = listNamed(MixName + QStringLiteral("_copy2"));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsMixFeedList);
    EXPECT_DOUBLE_EQ(copy->GetKilo(Pellets), 1);
    // The copy is written to its own file at once, without a separate save.
    EXPECT_TRUE(QFile::exists(copy->FeedListFileName()));
    // The saved list closes without a question.
    closeMixWindow(0);
    EXPECT_EQ(windows.OpenCount(TWindowKind::FeedMix), 0);
}

TEST_F(FeedMixWindowTest, ClosingAfterAChangeAsks)
{
    struct Case
    {
        const char *what;
        int answer;
        // What lies in the list's file before the window closes: nothing, the list as it was, or
        // bytes that are no list.
        enum { NoFile, ListFile, Damaged } file;
        // Whether the window is still open after the answer, which only Cancel brings about.
        bool stays;
        // The hay in memory after closing: 4 kg where the change is kept, or 1 kg, the amount at
        // opening, where it is thrown away.
        double hayKilo;
    } cases[] = {
        {"Cancel", 2, Case::ListFile, true, 4.0},           {"Yes", 6, Case::ListFile, false, 4.0},
        {"No, file", 7, Case::ListFile, false, 1.0},        {"No, no file", 7, Case::NoFile, false, 1.0},
        {"No, damaged file", 7, Case::Damaged, false, 1.0},
    };
    for (const Case &c : cases) {
        // The cases share one mix and one file, so both are reset here; otherwise the amounts or
        // the file of the case before would leak into this one.
        mix().Clear();
        mix().Add(Hay, TFeedInfo(0.4, 1));
        mix().Add(Pellets, TFeedInfo(1.2, 1));
        QFile::remove(mix().FeedListFileName());
        // Saved before the change, so the file holds 1 kg of hay while the window goes on to 4 kg.
        if (c.file == Case::ListFile) {
            ASSERT_TRUE(mix().SaveToFile(mix().FeedListFileName()));
        }
        TFeedMixWindow &window = open();
        Click(window, "btnFeedMixlistOK");
        // With no current cell the up button still works on the hay, the first row: 1 kg and three
        // clicks give 4 kg.
        Find<QAbstractItemView>(window, "otFeedMix")->setCurrentIndex(QModelIndex());
        Click(window, "rgrDelta0");
        Click(window, "OvcSpinner1Up");
        Click(window, "OvcSpinner1Up");
        Click(window, "OvcSpinner1Up");
        ASSERT_DOUBLE_EQ(mix().GetKilo(Hay), 4.0) << c.what;
        // The damage is done after the window has opened and the mix has changed. Answering No
        // then has to bring back 1 kg although the file cannot supply it, just as in the case
        // without a file.
        if (c.file == Case::Damaged)
            writeBytes(mix().FeedListFileName(), "<FeedList><Name>broken");
        const QByteArray before = fileBytes(mix().FeedListFileName());

        closeMixWindow(c.answer);
        EXPECT_EQ(windows.OpenCount(TWindowKind::FeedMix), c.stays ? 1 : 0) << c.what;
        EXPECT_DOUBLE_EQ(mix().GetKilo(Hay), c.hayKilo) << c.what;
        EXPECT_DOUBLE_EQ(mix().GetKilo(Pellets), 1.0) << c.what;
        // Only Yes may touch the file. With Cancel or No it has to keep its bytes exactly, even
        // the damaged ones, and a missing file must not appear.
        if (c.answer == 6) {
            TFeedList saved;
            ASSERT_TRUE(saved.LoadFromFile(mix().FeedListFileName()));
            EXPECT_DOUBLE_EQ(saved.GetKilo(Hay), 4.0);
        } else {
            EXPECT_EQ(fileBytes(mix().FeedListFileName()), before) << c.what;
        }
        // Cancel left the window open with its change; it is closed with No so that the next case
        // starts with a new window.
        if (c.stays)
            closeMixWindow(7);
    }
}

TEST_F(FeedMixWindowTest, SavedMixFeedGoesToTwoListsAndIsTriedOnAHorse)
{
    TFeedMixWindow &window = composeHayMix();
    Find<QTabWidget>(window, "pcForm")->setCurrentIndex(TFeedMixWindow::SavePage);
    ASSERT_EQ(window.ActivePage(), TFeedMixWindow::SavePage);
    auto *targets = Find<QListWidget>(window, "OvcCheckFeedlists");
    QStringList offered;
    for (int row = 0; row < targets->count(); ++row)
        offered << targets->item(row)->text();
    // The guaranty list, the own feeds and the mix list itself are not offered as targets.
    EXPECT_EQ(offered, (QStringList{YardName, StableListName}));
    Click(window, "btnSelectAll");
    Click(window, "cbIncludeFeedPriceForFeedMix");
    // 3 x 0.4 + 1.2 = 2.4 for 4 kg.
    EXPECT_DOUBLE_EQ(Find<TFeedMixSavePage>(window, "tsSaveMix")->SalePrice(), 0.6);

    // An empty name is refused; a web feed's name too.
    TypeText(Find<QLineEdit>(window, "edFeedName"), QString(), false);
    Click(window, "btnSaveFeed");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("NameMissingTxt")));
    TypeText(Find<QLineEdit>(window, "edFeedName"), QStringLiteral("Sport pellets"), false);
    Click(window, "btnSaveFeed");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("\"Sport pellets\" - existsTxt [ID=202]")));
    // Both refusals left the own feeds at the two the fixture started with.
    EXPECT_EQ(Nutrition().FeedSystem.GUserFeedCollection->Count(), 2);

    TypeText(Find<QLineEdit>(window, "edFeedName"), QStringLiteral("Hay & pellets"), false);
    // Cleared so that the last message is certain to come from the save that follows.
    test.prompter.clearMessages();
    Click(window, "btnSaveFeed");
    const int feedID = -8;
    ASSERT_TRUE(Nutrition().FeedSystem.GUserFeedCollection->HasFeed(feedID));
    EXPECT_EQ(test.prompter.messages().back(),
              QStringLiteral("\"Hay & pellets\" SavedToTxt My feeds\r\nAddedToTxt:\r\n") + YardName
                  + QStringLiteral("\r\n") + StableListName);
    // The price arrives in the list because the price box was ticked above.
    EXPECT_DOUBLE_EQ(listNamed(YardName)->GetPrice(feedID), 0.6);
    EXPECT_TRUE(listNamed(StableListName)->HasFeed(feedID));

    // The test on a horse of the stable.
    doubleClickRow(*Find<QListWidget>(window, "lbFindStable"), 0);
    auto *horses = Find<QListWidget>(window, "lbFindHorse");
    ASSERT_TRUE(horses->isVisibleTo(&window));
    ASSERT_EQ(horses->count(), 1);
    doubleClickRow(*horses, 0);
    auto *testButton = Find<QPushButton>(window, "btnOK");
    EXPECT_EQ(testButton->text(), QStringLiteral("TestTxt: Bella"));
    Click(testButton);
    THorse *bella = stable->GetHorse(QStringLiteral("Bella"));
    ASSERT_TRUE(bella->FeedList()->HasFeed(feedID));
    // The horse gets the feed with its price but with no amount; 0 kg leaves its ration as it was.
    EXPECT_DOUBLE_EQ(bella->FeedList()->GetKilo(feedID), 0.0);
    EXPECT_DOUBLE_EQ(bella->FeedList()->GetPrice(feedID), 0.6);
    EXPECT_EQ(horsesOpened, QStringList{QStringLiteral("Bella")});

    // After a restart the feed and the list's line are there.
    reloadUserFeeds();
    EXPECT_EQ(TFeedList::GetFeed(feedID)->FeedName, QStringLiteral("Hay & pellets"));
    // Nothing in this test saves the yard list explicitly, so finding the feed in its file shows
    // that saving the feed wrote the list too.
    TFeedList yard;
    ASSERT_TRUE(yard.LoadFromFile(listNamed(YardName)->FeedListFileName()));
    EXPECT_TRUE(yard.HasFeed(feedID));
    closeMixWindow(7);
}

TEST_F(FeedMixWindowTest, TestingBeforeAnySaveAndAfterTheHorseWentAway)
{
    TFeedMixWindow &window = composeHayMix();
    Find<QTabWidget>(window, "pcForm")->setCurrentIndex(TFeedMixWindow::SavePage);
    doubleClickRow(*Find<QListWidget>(window, "lbFindStable"), 0);
    doubleClickRow(*Find<QListWidget>(window, "lbFindHorse"), 0);
    // A horse is chosen but no feed has been saved from this mix, so there is nothing to give it
    // and the window asks for a save first.
    Click(window, "btnOK");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("SaveFeedMixBeforeTestingWithHorseTxt")));
    EXPECT_TRUE(horsesOpened.isEmpty());

    // A saved feed, then the horse leaves the stable before the test: told, nothing dangles.
    test.prompter.expectQuestion(QStringLiteral("SelectFeedListTxt"), 7);
    Click(window, "btnSaveFeed");
    ASSERT_TRUE(mixWindows->TestState().LastSavedMixFeedID.has_value());
    stable->HorseCollection.Clear();
    test.prompter.clearMessages();
    Click(window, "btnOK");
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("HorseNotSelectedTxt")));
    EXPECT_TRUE(horsesOpened.isEmpty());
    closeMixWindow(7);
}

TEST_F(FeedMixWindowTest, AnalysisPageIsWrittenToTempmixAndPrinted)
{
    // Fixes the decimal point and the number format, so the page matches the golden file on a
    // machine with other regional settings.
    ScopedLocale locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    TFeedMixWindow &window = composeHayMix();
    // No button is clicked for the report: composing the mix has already written the page to its
    // file.
    const QByteArray page = fileBytes(MixReportFileName());
    ExpectMatchesGoldenFile(page, QStringLiteral("reports/tempmix.htm"));
    // 3 kg hay of 8 MJ and 1 kg pellets of 12 MJ: 9.0 MJ per kg feed, 10.5 per kg dry matter.
    EXPECT_TRUE(page.contains("<font color=\"green\">9.0</td>"));
    // Dividing 9.0 by 10.5 puts the dry matter of the mix near 86 %, which is why this figure is
    // the higher one.
    EXPECT_TRUE(page.contains("<font color=\"green\">10.5</td>"));
    // The mix changed several times on the way; a single html tag shows that the page is replaced
    // and not appended to.
    EXPECT_EQ(page.count("<html>"), 1);
    EXPECT_TRUE(Find<QTextBrowser>(window, "wbAnalysis")->toPlainText().contains(QStringLiteral("Meadow hay")));

    Click(window, "btnPrint");
    // Has to stop the test on failure, since front() must not be called on an empty list.
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed.front().contains(QStringLiteral("Sport pellets")));
    closeMixWindow(7);
}

} // namespace
