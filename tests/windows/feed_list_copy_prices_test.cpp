/*
 * Exercises copying, deleting and pricing the lines of feed lists through the window of one list,
 * and the sharing of prices with another. The fixture sets up a guaranty list as donor, the
 * window's own list and a recipient, and makes all three known to the registry through a fake
 * directory. Tests click tree nodes with real mouse events, answer the prompts they have announced
 * beforehand, and then check the lists themselves as well as the widgets. Changes made behind a
 * window's back are announced through the change notifier, which is how open windows learn of
 * them.
 */
#include "support/fake_feed_list_directory.h"
#include "support/feed_list_world.h"
#include "support/scoped_locale.h"
#include "support/widget_driver.h"

#include "foundation/translate_text.h"
#include "presentation/change_notifier.h"
#include "presentation/feed_price_sharing.h"

#include "widgets/feed_selection_tree.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/window_registry.h"
#include "windows/feed_list_window.h"
#include "windows/feed_list_window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

using namespace WidgetDriver;

namespace {
constexpr int CopyNordfor = 20;
constexpr int CopyGeneric = 44;

// A guaranty donor of two "Pellets" and two "Hay" in two brands, a Nordfor mineral mix and a
// Nordfor digestive paste, priced 1.1 to 1.6; the window's own list; a global recipient list.
class FeedListCopyPrices : public FeedListWorld
{
protected:
    FeedListCopyPrices()
    {
        // Two names occur in two brands each, so a step that went by name instead of by ID would
        // touch the wrong feed and be noticed.
        installFeeds({{201, "Pellets", TFeedType::concentrate, CopyNordfor, TFeedSource::guaranty, 88},
                      {202, "Pellets", TFeedType::concentrate, CopyGeneric, TFeedSource::guaranty, 88},
                      {203, "Hay", TFeedType::hay, CopyNordfor, TFeedSource::guaranty, 85},
                      {204, "Hay", TFeedType::hay, CopyGeneric, TFeedSource::guaranty, 85},
                      {205, "Mineral", TFeedType::vitminmix, CopyNordfor, TFeedSource::guaranty, 95},
                      {206, "Gut paste", TFeedType::digestive, CopyNordfor, TFeedSource::guaranty, 50}});
        guaranty.FeedListName = QStringLiteral("Guaranty");
        guaranty.IsGuarantyFeedList = true;
        // Price and kilo: 201 gets 1.0 + 1 / 10 = 1.1 and 206 gets 1.6, so each price tells its
        // feed. The kilo of 0 shows later whether a copy overwrites the amount in the receiving
        // list.
        for (int id = 201; id <= 206; ++id)
            guaranty.Add(id, TFeedInfo(1.0 + (id - 200) / 10.0, 0.0));
        list.FeedListName = QStringLiteral("My list");
        recipient.FeedListName = QStringLiteral("Recipient");
        // The directory holds addresses of the fixture's own lists, and it is handed to the
        // registry before a window is opened.
        lists.tree = {&guaranty, &list, &recipient};
        registry.SetFeedListDirectory(&lists);
        area.resize(1300, 800);
        area.show();
    }

    // Shows the window of the fixture's list and brings the page to the front. The list is shown
    // first so that the registry has a window to return.
    TfrmFeedListInfo &openOn(TFeedListPage page)
    {
        list.ShowfrmFeedListInfo(registry);
        TfrmFeedListInfo *window = registry.FeedListWindow(list);
        EXPECT_NE(window, nullptr);
        window->SetActivePage(page);
        return *window;
    }

    // Adds a feed to the installed collections (an own feed to the user's, saved).
    static void addFeed(const FeedEntry &entry)
    {
        // The sign of the ID decides where the feed goes: negative IDs are the user's own feeds,
        // the others belong to the global collection. The merge follows in both cases, as the new
        // feed would otherwise be absent from the merged collection.
        TFeedSystem &system = Nutrition().FeedSystem;
        (entry.ID < 0 ? system.GUserFeedCollection : system.GGlobalFeedCollection)->AddFeed(entry.ID, feedOf(entry));
        if (entry.ID < 0) {
            EXPECT_TRUE(system.GUserFeedCollection->SaveUserFeedsToFile());
        }
        system.BuildMergedFeedCollection();
    }

    // A click on the node as the user makes it.
    static void clickNode(QTreeWidget &tree, QTreeWidgetItem *item)
    {
        ASSERT_NE(item, nullptr);
        // The click goes to a point on the screen, so the item has to be scrolled into view first,
        // and its parent has to be expanded already. An item under a collapsed parent has no
        // rectangle to click on.
        tree.scrollToItem(item);
        // Item views receive their mouse events on the viewport, and visualItemRect is given in
        // its coordinates.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(item).center());
    }
    // A brand has one node under each class in which it has feeds, so the brand ID alone is not
    // enough: Nordfor stands under class 0 with its Hay and under class 1 with its Pellets.
    // Returns null when the brand has no node in that class.
    static QTreeWidgetItem *brandNodeOf(QTreeWidget &tree, int brandID, int classID)
    {
        for (QTreeWidgetItemIterator it(&tree); *it; ++it) {
            if (FeedTreeLevel(**it) == TFeedTreeLevel::Brand && FeedTreeID(**it) == brandID
                && FeedTreeID(*(*it)->parent()) == classID)
                return *it;
        }
        return nullptr;
    }

    // Ticks the feed under its brand node in the share tree, as the user does.
    static void tickShareFeed(QTreeWidget &tree, int brandID, int feedID)
    {
        // Looks under class 1 only, so it serves for concentrates such as 201, 202 and 207. The
        // brand is clicked only while it is closed, because a click on an open brand asks whether
        // to tick all its feeds.
        QTreeWidgetItem *brand = brandNodeOf(tree, brandID, 1);
        ASSERT_NE(brand, nullptr);
        if (!brand->isExpanded())
            clickNode(tree, brand);
        clickNode(tree, FindFeedNodeByID(tree, feedID));
    }
    // Shows the prices of the brand in the window's price table.
    static void showBrandPrices(TfrmFeedListInfo &window, int brandID)
    {
        auto *brands = Find<QListWidget>(window, "lbFeedListBrands");
        for (int row = 0; row < brands->count(); ++row) {
            // The brand is recognised by the ID stored with the item, not by its text or its row.
            if (brands->item(row)->data(Qt::UserRole).toInt() == brandID) {
                brands->setCurrentItem(brands->item(row));
                // The signal is emitted by hand after the item has been made current, which leaves
                // the list as a double click would.
                Q_EMIT brands->itemDoubleClicked(brands->item(row));
                return;
            }
        }
        ADD_FAILURE() << "no brand " << brandID;
    }

    // Declared before the area and the registries, so the lists are destroyed last and outlive the
    // windows that show them.
    TFeedList guaranty, list, recipient;
    FakeFeedListDirectory lists;
    QMdiArea area;
    TChangeNotifier changes;
    TWindowRegistry windows{area};
    TFeedListWindowRegistry registry{windows, &changes};
};

TEST_F(FeedListCopyPrices, CopyTheWholeListWithAndWithoutPrices)
{
    // Feed 201 is in both lists with different values, price 9 and 2 kilos here against 1.1 and 0
    // in the donor, so the test can tell which of them survives a copy.
    list.Add(201, TFeedInfo(9.0, 2.0));
    TfrmFeedListInfo &window = openOn(TFeedListPage::Copy);
    auto *donors = Find<QComboBox>(window, "cbDonorFeedList");
    ASSERT_EQ(donors->count(), 2) << "every list but the window's own";
    EXPECT_EQ(donors->currentText(), QStringLiteral("Guaranty"));
    EXPECT_EQ(Find<QToolButton>(window, "btnCopyFullList")->text(), QStringLiteral("Guaranty"));

    Click(window, "btnCopyFullList");
    // Six and not seven: the line for 201 already existed and is not doubled.
    EXPECT_EQ(list.Count(), 6);
    EXPECT_DOUBLE_EQ(list.GetPrice(201), 9.0) << "without the box the price stays";
    // A line that is new to the list arrives without the donor's price of 1.5 as long as the box
    // is not ticked.
    EXPECT_DOUBLE_EQ(list.GetPrice(205), 0.0);

    Find<QCheckBox>(window, "cbIncludeFeedPricesWhenCopyingFeeds")->setChecked(true);
    Click(window, "btnCopyFullList");
    EXPECT_DOUBLE_EQ(list.GetPrice(201), 1.1);
    EXPECT_DOUBLE_EQ(list.GetPrice(205), 1.5);
    // Even with the box ticked only the price is taken over: the 2 kilos are not replaced by the
    // donor's 0.
    EXPECT_DOUBLE_EQ(list.GetKilo(201), 2.0);
    // The window's tree shows every line again.
    auto *tree = Find<QTreeWidget>(window, "tvFeedList");
    EXPECT_NE(FindFeedNodeByID(*tree, 206), nullptr);
}

TEST_F(FeedListCopyPrices, CopyAClassAndTickedFeeds)
{
    TfrmFeedListInfo &window = openOn(TFeedListPage::Copy);
    Find<QComboBox>(window, "cbDonorFeedType")->setCurrentIndex(1); // concentrates
    auto *donorTree = Find<QTreeWidget>(window, "tvDonorFeedList");
    EXPECT_EQ(FindFeedNodeByID(*donorTree, 203), nullptr) << "the tree shows the class only";
    // With nothing ticked there is nothing to copy, so the button is disabled and the summary
    // panel hidden.
    EXPECT_FALSE(Find<QPushButton>(window, "btnCopySelectedFeeds")->isEnabled());
    EXPECT_FALSE(Find<QWidget>(window, "paSelectedForCopy")->isVisible());

    // Open the Nordfor brand, tick its Pellets (201, the generic one has the same name).
    QTreeWidgetItem *nordfor = brandNodeOf(*donorTree, CopyNordfor, 1);
    // The first click on a closed brand opens it and ticks nothing; the feed below it can be
    // clicked only after that.
    clickNode(*donorTree, nordfor);
    EXPECT_TRUE(nordfor->isExpanded());
    clickNode(*donorTree, nordfor->child(0));
    EXPECT_EQ(TickedTreeFeedIDs(*donorTree), std::vector<int>{201});
    EXPECT_TRUE(Find<QWidget>(window, "paSelectedForCopy")->isVisible());
    auto *summary = Find<QTreeWidget>(window, "lvSelectedForCopy");
    ASSERT_EQ(summary->topLevelItemCount(), 1);
    // The summary has one row for each brand with the number of its ticked feeds.
    EXPECT_EQ(summary->topLevelItem(0)->text(1), QStringLiteral("Nordfor (1 feedTxt)"));
    EXPECT_TRUE(Find<QPushButton>(window, "btnCopyFullBrand")->isEnabled());

    Click(window, "btnCopySelectedFeeds");
    EXPECT_TRUE(list.HasFeed(201));
    EXPECT_FALSE(list.HasFeed(202));
    EXPECT_TRUE(TickedTreeFeedIDs(*donorTree).empty()) << "the selections are reset";

    // Copies the whole class whatever is ticked. Feed 202 arrives without a tick, and 201 is
    // already there, so the list ends with 2 lines.
    Click(window, "btnCopyFeedtype");
    EXPECT_TRUE(list.HasFeed(202));
    EXPECT_EQ(list.Count(), 2) << "only the concentrate class";
    // Index 2 is the class that holds the mineral mix 205.
    Find<QComboBox>(window, "cbDonorFeedType")->setCurrentIndex(2);
    Click(window, "btnCopyFeedtype");
    EXPECT_TRUE(list.HasFeed(205));
    EXPECT_FALSE(list.HasFeed(206)) << "a digestive feed only with the whole list";
}

TEST_F(FeedListCopyPrices, DeleteABrandAndTickedLines)
{
    // Three of the four feeds are Nordfor's, spread over three classes, and 202 is the one generic
    // feed.
    for (int id : {201, 202, 203, 205})
        list.Add(id, TFeedInfo(1.0, 1.0));
    TfrmFeedListInfo &window = openOn(TFeedListPage::Copy);
    auto *tree = Find<QTreeWidget>(window, "tvFeedList");
    // The button needs a fully ticked brand, and nothing is ticked yet.
    EXPECT_FALSE(Find<QPushButton>(window, "btnDeleteBrandFeeds")->isEnabled());

    // The Nordfor concentrates fully ticked through two clicks on the brand.
    QTreeWidgetItem *nordfor = brandNodeOf(*tree, CopyNordfor, 1);
    clickNode(*tree, nordfor);
    // The answer has to be in place before the click that asks. The brand is open after the first
    // click, so the second one asks whether to tick all its feeds.
    test.prompter.expectQuestion(QStringLiteral("SelectAllFeedsTxt ?"), mrYes);
    clickNode(*tree, nordfor);
    ASSERT_TRUE(Find<QPushButton>(window, "btnDeleteBrandFeeds")->isEnabled());
    // Only the concentrates of the brand are ticked, which is feed 201 alone, but the question
    // counts its lines in the whole list: 201, 203 and 205.
    test.prompter.expectQuestion(QStringLiteral("DeleteAllFeedsInBrandTxt Nordfor (3 FeedsTxt)?"), mrYes);
    Click(window, "btnDeleteBrandFeeds");
    EXPECT_EQ(list.Count(), 1) << "every Nordfor line, of every class";
    EXPECT_TRUE(list.HasFeed(202));

    // The generic Pellets ticked and deleted; the answer No keeps it first.
    list.Add(201, TFeedInfo(1.0, 1.0));
    // Starts the second half without ticks, so that the question below counts only the feed ticked
    // next.
    Click(window, "btnResetSelections");
    QTreeWidgetItem *generic = brandNodeOf(*tree, CopyGeneric, 1);
    clickNode(*tree, generic);
    clickNode(*tree, generic->child(0));
    test.prompter.expectQuestion(QStringLiteral("My list, 1 FeedsSelectedTxt"), mrNo);
    Click(window, "btnDeleteSelectedFeeds");
    // After No the list still holds 201 and 202.
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(TickedTreeFeedIDs(*tree), std::vector<int>{202}) << "the ticks stay";
    test.prompter.expectQuestion(QStringLiteral("My list, 1 FeedsSelectedTxt"), mrYes);
    Click(window, "btnDeleteSelectedFeeds");
    EXPECT_FALSE(list.HasFeed(202));
    EXPECT_TRUE(list.HasFeed(201));

    // Deleting everything depends on no tick; the question gives the number of lines left, here
    // only 201.
    test.prompter.expectQuestion(QStringLiteral("My list: 1 feedsTxt?"), mrYes);
    Click(window, "btnDeleteAllFeeds");
    EXPECT_EQ(list.Count(), 0);
}

// "Delete brand" takes the fully ticked brand's lines and their ticks; the user's ticks in other
// brands stay, and an answer No keeps every tick.
TEST_F(FeedListCopyPrices, DeleteABrandKeepsTheTicksOfOtherBrands)
{
    // Gives the generic brand a second concentrate beside 202, so that ticking one of them leaves
    // the brand partly ticked. The feed has to be in the collections before the list refers to it.
    addFeed({207, "Oats", TFeedType::grain, CopyGeneric, TFeedSource::guaranty, 87});
    for (int id : {201, 202, 203, 207})
        list.Add(id, TFeedInfo(1.0, 1.0));
    TfrmFeedListInfo &window = openOn(TFeedListPage::Copy);
    auto *tree = Find<QTreeWidget>(window, "tvFeedList");
    // The generic concentrates (202, 207) partly ticked, the Nordfor concentrates (201) fully.
    tickShareFeed(*tree, CopyGeneric, 207);
    tickShareFeed(*tree, CopyNordfor, 201);
    ASSERT_EQ(TickedTreeFeedIDs(*tree), (std::vector<int>{207, 201})) << "in tree order: GENERIC44 first";
    ASSERT_EQ(brandNodeOf(*tree, CopyGeneric, 1)->checkState(0), Qt::PartiallyChecked);

    // The 2 are feeds 201 and 203: the line under roughage counts although it is not ticked. The
    // same question is asked for both answers.
    const QString question = QStringLiteral("DeleteAllFeedsInBrandTxt Nordfor (2 FeedsTxt)?");
    test.prompter.expectQuestion(question, mrNo);
    Click(window, "btnDeleteBrandFeeds");
    // After No all four lines are still there.
    EXPECT_EQ(list.Count(), 4);
    EXPECT_EQ(TickedTreeFeedIDs(*tree), (std::vector<int>{207, 201})) << "No keeps every tick";

    test.prompter.expectQuestion(question, mrYes);
    Click(window, "btnDeleteBrandFeeds");
    EXPECT_FALSE(list.HasFeed(201));
    EXPECT_FALSE(list.HasFeed(203)) << "every Nordfor line, of every class";
    EXPECT_EQ(TickedTreeFeedIDs(*tree), std::vector<int>{207}) << "the other brand's tick stays";
    // Still partly ticked, as 207 keeps its tick and 202 never had one.
    EXPECT_EQ(brandNodeOf(*tree, CopyGeneric, 1)->checkState(0), Qt::PartiallyChecked);
    EXPECT_TRUE(Find<QPushButton>(window, "btnDeleteSelectedFeeds")->isEnabled());
    test.prompter.expectQuestion(QStringLiteral("My list, 1 FeedsSelectedTxt"), mrYes);
    Click(window, "btnDeleteSelectedFeeds");
    EXPECT_FALSE(list.HasFeed(207));
    EXPECT_TRUE(list.HasFeed(202));
}

// The copy page's donor follows changes made to it elsewhere: a feed it lost leaves the tree,
// a feed it gained or a renamed feed shows, and the user's ticks of the feeds still there stay;
// the copy then takes exactly the ticked feeds the donor holds.
TEST_F(FeedListCopyPrices, TheDonorTreeFollowsChangesOfTheDonorMadeElsewhere)
{
    constexpr int OwnHaylage = -1;
    addFeed({OwnHaylage, "My haylage", TFeedType::haylage, TBrand::MyFeedsBrandID, TFeedSource::ownersource, 50});
    TFeedList other;
    other.FeedListName = QStringLiteral("Other");
    other.Add(OwnHaylage, TFeedInfo(1.0, 1.0));
    // The list has to be in the directory before the windows open on it.
    lists.tree.push_back(&other);
    TfrmFeedListInfo &window = openOn(TFeedListPage::Copy);
    // Three windows are open from here on: the one under test, the donor's own window and one on a
    // third list. A change can thus be made where a user would make it, away from the copy page
    // that has to follow.
    recipient.ShowfrmFeedListInfo(registry);
    TfrmFeedListInfo &donorWindow = *registry.FeedListWindow(recipient);
    other.ShowfrmFeedListInfo(registry);
    TfrmFeedListInfo &otherWindow = *registry.FeedListWindow(other);
    auto *donorTree = Find<QTreeWidget>(window, "tvDonorFeedList");
    // Opens the brand only when it is closed, because a click on an open one would ask about
    // ticking all. The ASSERT leaves only this lambda, not the test.
    const auto tickDonorFeed = [&](int feedID) {
        QTreeWidgetItem *feed = FindFeedNodeByID(*donorTree, feedID);
        ASSERT_NE(feed, nullptr) << feedID;
        if (!feed->parent()->isExpanded())
            clickNode(*donorTree, feed->parent());
        clickNode(*donorTree, feed);
    };
    // The tree gives the ticks in its own order, so they are sorted to be compared with the
    // ascending IDs of the cases.
    const auto sortedTicks = [&] {
        std::vector<int> ticked = TickedTreeFeedIDs(*donorTree);
        std::sort(ticked.begin(), ticked.end());
        return ticked;
    };

    // The donor holds two roughage feeds, both ticked on an empty list's copy page.
    const auto tickTwoDonorFeeds = [&] {
        // Both lists are emptied so that no case inherits what the one before it left behind, such
        // as feed 204 from the share or the new feed -2.
        recipient.Clear();
        recipient.Add(203, TFeedInfo(1.0, 1.0));
        recipient.Add(OwnHaylage, TFeedInfo(1.0, 1.0));
        list.Clear();
        window.SetActivePage(TFeedListPage::Copy);
        // The donor is chosen by name, so the cases do not depend on its place in the box.
        Find<QComboBox>(window, "cbDonorFeedList")->setCurrentText(recipient.FeedListName);
        ASSERT_EQ(Find<QComboBox>(window, "cbDonorFeedType")->currentIndex(), 0) << "roughage";
        tickDonorFeed(203);
        tickDonorFeed(OwnHaylage);
    };

    enum class Way { DonorWindowDeletes, PriceShare, NewFeedInDonorWindow, FeedRenamedInAnotherWindow };
    // One way of changing the donor with what the copy page has to show after it. The IDs are
    // ascending, with the user's own negative ones first.
    struct Case
    {
        Way way;
        std::vector<int> shown;  // the donor's roughage feeds after the change
        std::vector<int> ticked; // the ticks after the change, in ascending order
    };
    // A tick survives only with its line, and a new line comes without one. When 203 is deleted
    // its tick goes too, leaving -1; when the share brings 204 three feeds are shown but the two
    // ticks stay as they were.
    const Case cases[] = {
        {Way::DonorWindowDeletes, {OwnHaylage}, {OwnHaylage}},
        {Way::PriceShare, {OwnHaylage, 203, 204}, {OwnHaylage, 203}},
        {Way::NewFeedInDonorWindow, {-2, OwnHaylage, 203}, {OwnHaylage, 203}},
        {Way::FeedRenamedInAnotherWindow, {OwnHaylage, 203}, {OwnHaylage, 203}},
    };
    for (const Case &c : cases) {
        // Adds the number of the case to every failure inside the loop, as the same lines run for
        // all of them.
        SCOPED_TRACE(int(c.way));
        tickTwoDonorFeeds();
        ASSERT_EQ(sortedTicks(), (std::vector<int>{OwnHaylage, 203}));

        switch (c.way) {
        case Way::DonorWindowDeletes: {
            donorWindow.SetActivePage(TFeedListPage::Copy);
            auto *donorsOwnTree = Find<QTreeWidget>(donorWindow, "tvFeedList");
            // Class 0 is roughage, where the Hay 203 stands. The brand has to be opened before its
            // feed can be clicked.
            clickNode(*donorsOwnTree, brandNodeOf(*donorsOwnTree, CopyNordfor, 0));
            clickNode(*donorsOwnTree, FindFeedNodeByID(*donorsOwnTree, 203));
            test.prompter.expectQuestion(QStringLiteral("Recipient, 1 FeedsSelectedTxt"), mrYes);
            Click(donorWindow, "btnDeleteSelectedFeeds");
            ASSERT_FALSE(recipient.HasFeed(203));
            break;
        }
        case Way::PriceShare:
            // Feed 204 is not yet in the recipient, so this call has to add the line and not just
            // set a price.
            ShareFeedPrices(guaranty, {204}, lists, {recipient.FeedListName}, true, false);
            // The share is called directly here and not through a window, so the test gives the
            // notice itself.
            changes.AnnounceFeedListChanged(recipient.FeedListName);
            ASSERT_TRUE(recipient.HasFeed(204));
            break;
        case Way::NewFeedInDonorWindow: {
            // A feed made in the donor's window is stored as the user's own and joins that
            // window's list. Feed -1 is taken, so it gets -2.
            std::unique_ptr<TFeed> feed = TFeedList::GetInitializedNewEditFeed();
            feed->FeedType = TFeedType::hay;
            feed->DryMatter = 85;
            donorWindow.OpenFeed(std::move(feed));
            TypeText(Find<QLineEdit>(donorWindow, "edNewEditFeedName"), QStringLiteral("Spring hay"));
            ASSERT_EQ(donorWindow.AcceptFeed(), TFeedAcceptOutcome::StoredNew);
            ASSERT_TRUE(recipient.HasFeed(-2));
            break;
        }
        case Way::FeedRenamedInAnotherWindow:
            otherWindow.OpenFeed(TFeedList::MergedFeedCollection()->GetFeedCopy(OwnHaylage));
            TypeText(Find<QLineEdit>(otherWindow, "edNewEditFeedName"), QStringLiteral("Haylage of May"));
            ASSERT_EQ(otherWindow.AcceptFeed(), TFeedAcceptOutcome::StoredExisting);
            // The window under test never left the copy page, so the new name can only have
            // reached it through the notice and not by opening the page again.
            ASSERT_EQ(window.ActivePage(), TFeedListPage::Copy);
            EXPECT_EQ(FindFeedNodeByID(*donorTree, OwnHaylage)->text(0), QStringLiteral("Haylage of May"));
            break;
        }
        // Reads the feed nodes from the tree itself, leaving out the class and brand nodes, so a
        // feed that remained or is missing shows up by its ID.
        std::vector<int> shown;
        for (QTreeWidgetItemIterator it(donorTree); *it; ++it) {
            if (FeedTreeLevel(**it) == TFeedTreeLevel::Feed)
                shown.push_back(FeedTreeID(**it));
        }
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(sortedTicks(), c.ticked);
        auto *summary = Find<QTreeWidget>(window, "lvSelectedForCopy");
        EXPECT_EQ(summary->topLevelItemCount(), int(c.ticked.size())) << "one brand per ticked feed here";

        Click(window, "btnCopySelectedFeeds");
        for (int id : c.ticked)
            EXPECT_TRUE(list.HasFeed(id)) << id;
        // The list was emptied at the start of the case, so the count proves that no unticked
        // feed, such as 204, came along.
        EXPECT_EQ(list.Count(), int(c.ticked.size()));
    }

    // A donor line removed without a notice: its node still shows ticked, but the copy takes the
    // donor's lines, by ID, as they are now.
    tickTwoDonorFeeds();
    recipient.RemoveInfo(203);
    Click(window, "btnCopySelectedFeeds");
    EXPECT_FALSE(list.HasFeed(203));
    EXPECT_TRUE(list.HasFeed(OwnHaylage));
}

TEST_F(FeedListCopyPrices, ATypedPriceReachesTheTickedRecipient)
{
    // Both lists hold the two Pellets at price 1, so a price written by name instead of by ID
    // would change 202 as well.
    for (TFeedList *owner : {&list, &recipient}) {
        owner->Add(201, TFeedInfo(1.0, 1.0));
        owner->Add(202, TFeedInfo(1.0, 1.0));
    }
    TfrmFeedListInfo &window = openOn(TFeedListPage::Prices);
    Click(window, "btnEditPricesCurrentFeedList");
    auto *recipients = Find<QListWidget>(window, "OvcSelectRecipientFeedlistsForPrice");
    ASSERT_EQ(recipients->count(), 1) << "neither the guaranty list nor the window's own";
    recipients->item(0)->setCheckState(Qt::Checked);

    auto *brands = Find<QListWidget>(window, "lbFeedListBrands");
    QListWidgetItem *nordfor = nullptr;
    // Finds the row by the brand ID stored with each item, so the test does not depend on the
    // order of the brands.
    for (int row = 0; row < brands->count(); ++row) {
        if (brands->item(row)->data(Qt::UserRole).toInt() == CopyNordfor)
            nordfor = brands->item(row);
    }
    ASSERT_NE(nordfor, nullptr);
    brands->setCurrentItem(nordfor);
    Q_EMIT brands->itemDoubleClicked(nordfor);
    auto *table = Find<QTableWidget>(window, "otFeedprices");
    ASSERT_EQ(table->rowCount(), 1) << "the brand's Pellets only";
    ASSERT_TRUE(EditCell(*table, 0, 1, QStringLiteral("12.5")));
    EXPECT_DOUBLE_EQ(list.GetPrice(201), 12.5);
    EXPECT_DOUBLE_EQ(list.GetPrice(202), 1.0) << "the generic Pellets keep their price";
    EXPECT_DOUBLE_EQ(recipient.GetPrice(201), 12.5);
    // Reads the recipient back from its file into a separate list: the price has to be saved and
    // not only changed in memory.
    TFeedList written;
    ASSERT_TRUE(written.LoadFromFile(recipient.FeedListFileName()));
    EXPECT_DOUBLE_EQ(written.GetPrice(201), 12.5);
}

TEST_F(FeedListCopyPrices, ShareTickedFeedsOnYes)
{
    list.Add(201, TFeedInfo(4.0, 1.0));
    list.Add(202, TFeedInfo(5.0, 1.0));
    // The recipient holds only 202, so an unticked 201 that was shared by mistake would appear as
    // an extra line.
    recipient.Add(202, TFeedInfo(1.0, 1.0));
    TfrmFeedListInfo &window = openOn(TFeedListPage::Prices);
    Click(window, "btnExportFeedPrices");
    ASSERT_TRUE(Find<QWidget>(window, "paShareFeedPrices")->isVisible());
    auto *tree = Find<QTreeWidget>(window, "tvSelectSharePriceFeeds");
    QTreeWidgetItem *generic = brandNodeOf(*tree, CopyGeneric, 1);
    clickNode(*tree, generic);
    // The only child of the generic brand is 202, since 201 belongs to Nordfor.
    clickNode(*tree, generic->child(0));
    Find<QListWidget>(window, "OvcSelectRecipientFeedlistsForPrice")->item(0)->setCheckState(Qt::Checked);

    // After No nothing may be written, so the price stays at 1 until the same question is answered
    // with Yes.
    test.prompter.expectQuestion(QStringLiteral("exportTxt 1 feedPricesTxt"), mrNo);
    Click(window, "btnExecuteShare");
    EXPECT_DOUBLE_EQ(recipient.GetPrice(202), 1.0);
    test.prompter.expectQuestion(QStringLiteral("exportTxt 1 feedPricesTxt"), mrYes);
    Click(window, "btnExecuteShare");
    EXPECT_DOUBLE_EQ(recipient.GetPrice(202), 5.0);
    EXPECT_FALSE(recipient.HasFeed(201)) << "only the ticked feed";
}

TEST_F(FeedListCopyPrices, TheRecipientsOpenWindowShowsASharedPrice)
{
    list.Add(201, TFeedInfo(4.0, 1.0));
    list.Add(202, TFeedInfo(5.0, 1.0));
    recipient.Add(202, TFeedInfo(1.0, 1.0));
    recipient.ShowfrmFeedListInfo(registry);
    TfrmFeedListInfo *shown = registry.FeedListWindow(recipient);
    ASSERT_NE(shown, nullptr);
    TfrmFeedListInfo &receiving = *shown;
    auto *concentrates = Find<QTreeWidget>(receiving, "tvConcentrates");
    // The starting point: without it, finding 201 after the share would prove nothing.
    ASSERT_EQ(FindFeedNodeByID(*concentrates, 201), nullptr);

    TfrmFeedListInfo &sending = openOn(TFeedListPage::Prices);
    Click(sending, "btnExportFeedPrices");
    auto *shareTree = Find<QTreeWidget>(sending, "tvSelectSharePriceFeeds");
    auto *recipients = Find<QListWidget>(sending, "OvcSelectRecipientFeedlistsForPrice");
    ASSERT_EQ(recipients->count(), 1);
    recipients->item(0)->setCheckState(Qt::Checked);
    // Needed because 201 is not in the recipient; the share is expected to add the line together
    // with its price.
    Find<QCheckBox>(sending, "cbCopyFeedIfNotPresentInRecipientList")->setChecked(true);

    // On the summary: the feed the share brought shows in the tree.
    tickShareFeed(*shareTree, CopyNordfor, 201);
    test.prompter.expectQuestion(QStringLiteral("exportTxt 1 feedPricesTxt"), mrYes);
    Click(sending, "btnExecuteShare");
    ASSERT_DOUBLE_EQ(recipient.GetPrice(201), 4.0);
    EXPECT_NE(FindFeedNodeByID(*concentrates, 201), nullptr);
    EXPECT_EQ(Find<QLabel>(receiving, "lblFeedListNumberOfFeeds")->text(),
              TranslateKey("NumberOfFeedsInListTxt") + QStringLiteral("2"));

    // On the price table of the brand: the shared price replaces the one shown, and the brand list
    // keeps the chosen brand.
    receiving.SetActivePage(TFeedListPage::Prices);
    Click(receiving, "btnEditPricesCurrentFeedList");
    showBrandPrices(receiving, CopyGeneric);
    auto *table = Find<QTableWidget>(receiving, "otFeedprices");
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("1.00"));
    tickShareFeed(*shareTree, CopyGeneric, 202);
    // Two prices although one feed was ticked just now: 201 still has its tick from the first
    // share.
    test.prompter.expectQuestion(QStringLiteral("exportTxt 2 feedPricesTxt"), mrYes);
    Click(sending, "btnExecuteShare");
    ASSERT_DOUBLE_EQ(recipient.GetPrice(202), 5.0);
    ASSERT_EQ(table->rowCount(), 1);
    // The table is read again without reopening the page, so the new value shows that the notice
    // refreshed the cells in place.
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("5.00"));
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(Find<QListWidget>(receiving, "lbFeedListBrands")->currentItem()->data(Qt::UserRole).toInt(), CopyGeneric);
}

// A share reaches the recipient's window while a page other than the summary or prices page is
// open: each shows the list as the share left it, keeps the user's ticks of the feeds still in the
// list, and nothing of the old list is written back.
TEST_F(FeedListCopyPrices, ThePagesOpenDuringAShareShowTheListAfterIt)
{
    list.Add(201, TFeedInfo(4.0, 1.0));
    list.Add(202, TFeedInfo(5.0, 1.0));
    // Shares both feeds and gives the notice itself, without using the sending window. The
    // recipient starts each round without 201, so the share adds a line and also changes the price
    // of 202 from 1 to 5.
    const auto shareIntoRecipient = [this] {
        ShareFeedPrices(list, {201, 202}, lists, {recipient.FeedListName}, true, false);
        changes.AnnounceFeedListChanged(recipient.FeedListName);
    };
    // Returns null for a feed that is not in the tree. The cast gives both return statements the
    // same type, which the lambda needs for its return type to be deduced.
    const auto feedNode = [](QTreeWidget &tree, int feedID) {
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            if (FeedTreeFeedID(*it) == feedID)
                return *it;
        return static_cast<QTreeWidgetItem *>(nullptr);
    };
    recipient.ShowfrmFeedListInfo(registry);
    TfrmFeedListInfo *shown = registry.FeedListWindow(recipient);
    ASSERT_NE(shown, nullptr);
    TfrmFeedListInfo &receiving = *shown;
    enum class Page { FeedPage, NewFeedThenCancel, Export, Copy, Compare };
    for (const Page page : {Page::FeedPage, Page::NewFeedThenCancel, Page::Export, Page::Copy, Page::Compare}) {
        SCOPED_TRACE(int(page));
        // Every round starts from the same two lines, since the share of the round before has
        // added 201.
        recipient.Clear();
        recipient.Add(202, TFeedInfo(1.0, 1.0));
        recipient.Add(203, TFeedInfo(1.0, 1.0));
        // Goes back to the summary first, so that each case enters its page anew and the check
        // below sees the tree without 201.
        receiving.SetActivePage(TFeedListPage::Summary);
        auto *concentrates = Find<QTreeWidget>(receiving, "tvConcentrates");
        ASSERT_EQ(FindFeedNodeByID(*concentrates, 201), nullptr);

        switch (page) {
        case Page::FeedPage: {
            receiving.OpenFeed(TFeedList::MergedFeedCollection()->GetFeedCopy(202));
            auto *price = Find<QDoubleSpinBox>(receiving, "nfEditFeedPrice");
            ASSERT_DOUBLE_EQ(price->value(), 1.0);
            shareIntoRecipient();
            EXPECT_DOUBLE_EQ(price->value(), 5.0) << "the feed page shows the shared price";
            // Accepting writes the price on the page into the list. Had the page kept the old 1.0,
            // this would undo the shared 5.0.
            receiving.AcceptFeed();
            EXPECT_DOUBLE_EQ(recipient.GetPrice(202), 5.0) << "accepting the feed keeps it";
            break;
        }
        case Page::Export: {
            receiving.SetActivePage(TFeedListPage::Export);
            auto *ticks = Find<QTreeWidget>(receiving, "tvExportFeeds");
            ASSERT_NE(feedNode(*ticks, 203), nullptr);
            // Export starts with the feeds ticked, so it is an untick that has to survive. Feed
            // 201 comes in ticked like the others, while 203 must not be ticked again.
            SetStateIndex(*feedNode(*ticks, 203), UncheckedStateIndex);
            shareIntoRecipient();
            ASSERT_NE(feedNode(*ticks, 201), nullptr) << "the feed the share brought";
            EXPECT_EQ(StateIndex(*feedNode(*ticks, 201)), CheckedStateIndex);
            EXPECT_EQ(StateIndex(*feedNode(*ticks, 202)), CheckedStateIndex);
            EXPECT_EQ(StateIndex(*feedNode(*ticks, 203)), UncheckedStateIndex) << "the user's untick stays";
            break;
        }
        case Page::Copy: {
            // The user ticks both lines for deletion; one of them leaves the list elsewhere.
            receiving.SetActivePage(TFeedListPage::Copy);
            auto *tree = Find<QTreeWidget>(receiving, "tvFeedList");
            tickShareFeed(*tree, CopyGeneric, 202);
            clickNode(*tree, brandNodeOf(*tree, CopyNordfor, 0));
            clickNode(*tree, feedNode(*tree, 203));
            ASSERT_EQ(TickedTreeFeedIDs(*tree), (std::vector<int>{203, 202})) << "in tree order: roughage first";
            // The line is removed without a notice of its own; the one given with the share has to
            // carry both changes to the tree.
            recipient.RemoveInfo(203);
            shareIntoRecipient();
            ASSERT_NE(feedNode(*tree, 201), nullptr) << "the feed the share brought";
            EXPECT_EQ(feedNode(*tree, 203), nullptr);
            EXPECT_EQ(TickedTreeFeedIDs(*tree), std::vector<int>{202}) << "the tick of the line still there stays";
            // The question counts 1: the tick of 203 went with its line and must not be counted.
            test.prompter.expectQuestion(QStringLiteral("Recipient, 1 FeedsSelectedTxt"), mrYes);
            Click(receiving, "btnDeleteSelectedFeeds");
            EXPECT_FALSE(recipient.HasFeed(202)) << "the ticked line is deleted";
            break;
        }
        case Page::Compare: {
            receiving.SetActivePage(TFeedListPage::Compare);
            auto *tree = Find<QTreeWidget>(receiving, "tvSelectCompareFeeds");
            ASSERT_EQ(feedNode(*tree, 201), nullptr);
            tickShareFeed(*tree, CopyGeneric, 202);
            shareIntoRecipient();
            EXPECT_NE(feedNode(*tree, 201), nullptr) << "the feed the share brought is offered";
            // The new feed 201 is offered without a tick, so the user's selection is not widened
            // by the share.
            EXPECT_EQ(TickedTreeFeedIDs(*tree), std::vector<int>{202}) << "the user's tick stays";
            break;
        }
        case Page::NewFeedThenCancel:
            receiving.SetActivePage(TFeedListPage::NewFeed);
            shareIntoRecipient();
            // Leaves the page without storing a feed. The summary was hidden during the share, so
            // it must have been brought up to date all the same.
            Find<QPushButton>(receiving, "btnCancelNewFeed")->click();
            ASSERT_EQ(receiving.ActivePage(), TFeedListPage::Summary);
            EXPECT_NE(FindFeedNodeByID(*concentrates, 201), nullptr) << "the summary the page returns to";
            break;
        }
        // Checked after every case: if a page had put its older state of the list back, the line
        // added by the share would be gone.
        ASSERT_TRUE(recipient.HasFeed(201));
    }
}

// The price cells under a locale whose decimal separator is ",": shown with it and typed with it.
class FeedListPricesDecimalSeparator : private ParamScopedLocale,
                                       public FeedListCopyPrices,
                                       public ::testing::WithParamInterface<const char *>
{
};

TEST_P(FeedListPricesDecimalSeparator, PriceCellsShowAndReadTheLocalesSeparator)
{
    // Confirms that the locale is in force. Its scope is the first base of the fixture, so it is
    // set up before any widget is built and taken back after the last one is gone.
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    list.Add(201, TFeedInfo(1.5, 1.0));
    TfrmFeedListInfo &window = openOn(TFeedListPage::Prices);
    Click(window, "btnEditPricesCurrentFeedList");
    auto *brands = Find<QListWidget>(window, "lbFeedListBrands");
    ASSERT_GT(brands->count(), 0);
    // The list has a single line, so the first brand is the one that holds feed 201.
    brands->setCurrentItem(brands->item(0));
    Q_EMIT brands->itemDoubleClicked(brands->item(0));
    auto *table = Find<QTableWidget>(window, "otFeedprices");
    ASSERT_EQ(table->rowCount(), 1);
    // The price 1.5 shows with two decimals and the comma of the locale.
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("1,50"));
    // Typed with the comma as well: 12,25 has to be read as 12.25 and then shown with the comma
    // again.
    ASSERT_TRUE(EditCell(*table, 0, 1, QStringLiteral("12,25")));
    EXPECT_DOUBLE_EQ(list.GetPrice(201), 12.25);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("12,25"));
}

// Both locales write the decimal separator as a comma, which the first check of the test requires
// of any locale added here.
INSTANTIATE_TEST_SUITE_P(CommaLocales, FeedListPricesDecimalSeparator, ::testing::Values("de_DE", "nb_NO"));

} // namespace
