// The one registry of object windows, the places it gives them, and the change notifier that
// tells the open windows of changes made elsewhere.
#include "foundation/shell_services.h"
#include "horses/filled_stable.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "presentation/change_notifier.h"
#include "presentation/stable_horse_services.h"
#include "presentation/stable_report_choice.h"
#include "support/widget_driver.h"
#include "widgets/window_registry.h"
#include "windows/feed_list_window.h"
#include "windows/feed_list_window_registry.h"
#include "windows/horse/horse_window.h"
#include "windows/horse/horse_window_registry.h"
#include "windows/stable_window.h"
#include "windows/stable_window_list.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The area of child windows of a main window on a 1366 x 768 screen, beside the tree.
constexpr QSize RegistryTestAreaSize(1040, 560);

struct WindowRegistryGeometryCase
{
    const char *what;
    QSize room;
    QSize wanted;
    QSize minimum;
    std::optional<QPoint> topLeft;
    int others;
    QRect expected;
};

TEST(ChildWindowGeometry, KeepsTheWindowInsideTheRoomWhereItsMinimumAllows)
{
    const WindowRegistryGeometryCase cases[] = {
        {"fits as wanted", {1000, 600}, {800, 500}, {100, 100}, std::nullopt, 0, {0, 0, 800, 500}},
        {"cascades by 20 per other window", {1000, 600}, {800, 500}, {100, 100}, std::nullopt, 2, {40, 40, 800, 500}},
        {"shrinks to the room from its corner",
         {1040, 560},
         {1000, 720},
         {100, 100},
         std::nullopt,
         1,
         {20, 20, 1000, 540}},
        {"a given corner is kept when the window shrinks",
         {1040, 560},
         {1000, 720},
         {300, 200},
         QPoint(120, 60),
         3,
         {120, 60, 920, 500}},
        {"moves up and left to fit its minimum",
         {1040, 560},
         {1000, 720},
         {700, 500},
         QPoint(600, 300),
         0,
         {340, 60, 700, 500}},
        {"a minimum larger than the room starts at the top left",
         {600, 400},
         {800, 600},
         {650, 450},
         std::nullopt,
         2,
         {0, 0, 650, 450}},
        {"a corner before the room's is the room's",
         {1000, 600},
         {300, 200},
         {100, 100},
         QPoint(-50, -10),
         0,
         {0, 0, 300, 200}},
    };
    for (const WindowRegistryGeometryCase &c : cases)
        EXPECT_EQ(ChildWindowGeometry(c.room, c.wanted, c.minimum, c.topLeft, c.others), c.expected) << c.what;
}

TEST(WindowCentredOver, CentresOnTheOwnerInsideTheScreen)
{
    struct Case
    {
        const char *what;
        QRect over;
        QRect expected;
    };
    const QRect room(0, 0, 1366, 740);
    const QSize size(960, 600);
    const Case cases[] = {
        {"over a window filling the screen", {0, 0, 1366, 740}, {203, 70, 960, 600}},
        {"over a small window in the middle", {483, 270, 400, 200}, {203, 70, 960, 600}},
        {"over a window in the top-left corner", {0, 0, 400, 300}, {0, 0, 960, 600}},
        {"over a window in the bottom-right corner", {1000, 500, 366, 240}, {406, 140, 960, 600}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WindowCentredOver(size, c.over, room), c.expected) << c.what;
    // A window larger than the room starts at its top-left corner.
    EXPECT_EQ(WindowCentredOver({1500, 800}, {0, 0, 1366, 740}, {0, 24, 1366, 716}), QRect(0, 24, 1500, 800));
}

// The windows of a stable, its horse "Anna" and a feed list, as the program makes them: each kind
// through its own layer into the one registry, told of changes by one notifier, in an area the
// size a 1366 x 768 screen leaves.
class WindowRegistryTest : public StableTestBase
{
public:
    THorse &anna() { return *stable->GetHorse(QStringLiteral("Anna")); }
    TWindowKey horseKey() { return WindowKeyOf(TWindowKind::Horse, anna()); }
    TWindowKey stableKey() { return WindowKeyOf(TWindowKind::Stable, *stable); }
    TWindowKey listKey() { return WindowKeyOf(TWindowKind::FeedList, list); }
    void openHorse() { anna().ShowfrmHorseInfo(horseWindows, &stableWindows); }
    void openStable() { stable->ShowfrmStableInfo(); }
    void openList() { list.ShowfrmFeedListInfo(feedListWindows); }

protected:
    WindowRegistryTest()
    {
        area.resize(RegistryTestAreaSize);
        area.show();
        stable->Services = StableServices{nullptr, &horseWindows, &stableWindows, nullptr, &changes};
        list.FeedListName = QStringLiteral("Winter & hay");
        list.StartChecksum = list.CheckSumNow();
    }

    ~WindowRegistryTest() override
    {
        // The windows go before the objects they show, without a closing question.
        for (const TWindowKey &key : registry.OpenKeys())
            registry.Discard(key);
    }

    static void processWindowEvents()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The texts of the stable window's horse list.
    QStringList listedHorses(const QTreeWidget &horses) const
    {
        // The horses are the top nodes, or the children of their category's node.
        QStringList names;
        for (QTreeWidgetItemIterator item(const_cast<QTreeWidget *>(&horses)); *item; ++item)
            names << (*item)->text(0);
        return names;
    }

    QMdiArea area;
    TChangeNotifier changes;
    TWindowRegistry registry{area};
    TStableHorseServices horseStables;
    THorseWindowRegistry horseWindows{registry, &horseStables, &changes};
    StableWindowList stableWindows{registry, StableWindowEnvironment{[] { return QStringList(); }, nullptr}, &changes};
    TFeedListWindowRegistry feedListWindows{registry, &changes};
    std::unique_ptr<TStable> stable = FilledStable();
    TFeedList list;
};

struct WindowRegistryKindCase
{
    const char *kind;
    void (WindowRegistryTest::*open)();
    TWindowKey (WindowRegistryTest::*key)();
};

const WindowRegistryKindCase WindowRegistryKindCases[] = {
    {"horse", &WindowRegistryTest::openHorse, &WindowRegistryTest::horseKey},
    {"stable", &WindowRegistryTest::openStable, &WindowRegistryTest::stableKey},
    {"feed list", &WindowRegistryTest::openList, &WindowRegistryTest::listKey},
};

TEST_F(WindowRegistryTest, EveryKindOpensOnceInsideTheVisibleAreaAndIsForgottenWhenClosed)
{
    const QRect room(QPoint(0, 0), area.viewport()->size());
    for (const WindowRegistryKindCase &kind : WindowRegistryKindCases) {
        SCOPED_TRACE(kind.kind);
        (this->*kind.open)();
        (this->*kind.open)();
        const TWindowKey key = (this->*kind.key)();
        ASSERT_TRUE(registry.IsOpen(key));
        EXPECT_EQ(area.subWindowList().size(), 1) << "a second request shows the same window";
        QMdiSubWindow *frame = registry.Frame(key);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(area.activeSubWindow(), frame);
        EXPECT_TRUE(room.contains(frame->geometry()))
            << frame->geometry().x() << "," << frame->geometry().y() << " " << frame->width() << "x" << frame->height()
            << " in " << room.width() << "x" << room.height();
        processWindowEvents();
        const QWidget *contents = registry.Widget(key);
        ASSERT_NE(contents, nullptr);
        EXPECT_TRUE(QRect(QPoint(0, 0), frame->size()).contains(contents->geometry()))
            << "the contents squeeze into the frame: " << contents->width() << "x" << contents->height() << " in "
            << frame->width() << "x" << frame->height();

        ASSERT_TRUE(registry.Close(key));
        EXPECT_FALSE(registry.IsOpen(key)) << "a closed window is not open while its deletion is pending";
        EXPECT_EQ(registry.Window(key), nullptr);
        processWindowEvents();
        EXPECT_TRUE(area.subWindowList().isEmpty());
        EXPECT_TRUE(registry.OpenKeys().empty());
    }
}

// The stable window takes its icon when it is shown, after the registry framed it: the frame shows
// that icon, not the toolkit's.
TEST_F(WindowRegistryTest, TheFrameShowsTheIconTheWindowTakesLater)
{
    openStable();
    QMdiSubWindow *frame = registry.Frame(stableKey());
    ASSERT_NE(frame, nullptr);
    QWidget *window = registry.Widget(stableKey());
    QPixmap drawn(16, 16);
    drawn.fill(Qt::darkRed);
    window->setWindowIcon(QIcon(drawn));
    EXPECT_EQ(frame->windowIcon().pixmap(16, 16).toImage(), drawn.toImage());
}

// A horse window opens beside its stable's window, down and right of it: it still keeps inside the
// area, and the windows keep their order of opening.
TEST_F(WindowRegistryTest, AHorseWindowBesideItsStablesWindowStaysInsideTheArea)
{
    openStable();
    registry.Frame(stableKey())->move(200, 100);
    openHorse();
    QMdiSubWindow *frame = registry.Frame(horseKey());
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(frame->geometry()))
        << frame->geometry().x() << "," << frame->geometry().y() << " " << frame->width() << "x" << frame->height();
    EXPECT_EQ(registry.OpenKeys(), (std::vector<TWindowKey>{stableKey(), horseKey()}));
    EXPECT_EQ(horseWindows.OpenWindowCount(), 1);
    EXPECT_EQ(registry.OpenCount(TWindowKind::Stable), 1);

    // The feeding pages, with their grids, pictures and charts, leave it there too: the pages
    // scroll inside it rather than push its edge past the area's.
    TfrmHorse *window = horseWindows.HorseWindow(anna());
    ASSERT_NE(window, nullptr);
    for (const THorseTab page : {THorseTab::tsSelectFeeds, THorseTab::tsAllocateFeed, THorseTab::tsRation}) {
        window->ShowMainPage(THorseTab::tsFeedsAndfeeding);
        window->ShowFeedingPage(page);
        processWindowEvents();
        EXPECT_TRUE(QRect(QPoint(0, 0), area.viewport()->size()).contains(frame->geometry()))
            << int(page) << ": " << frame->geometry().x() << "," << frame->geometry().y() << " " << frame->width()
            << "x" << frame->height();
    }
    const QSize smallest = frame->minimumSizeHint().expandedTo(frame->minimumSize());
    EXPECT_LE(smallest.width(), area.viewport()->width());
    EXPECT_LE(smallest.height(), area.viewport()->height());
}

// A window opened while a dialog has the focus (the one that asked for the name of a new feed mix)
// is in front once the main window takes the focus back, not the window that had the focus before.
TEST_F(WindowRegistryTest, AWindowOpenedWhileADialogHasTheFocusStaysInFront)
{
    area.activateWindow();
    openStable();
    QWidget *stableWindow = registry.Widget(stableKey());
    ASSERT_NE(stableWindow, nullptr);
    QLineEdit *field = nullptr;
    for (QLineEdit *edit : stableWindow->findChildren<QLineEdit *>())
        if (!field && edit->isVisible() && edit->isEnabled())
            field = edit;
    ASSERT_NE(field, nullptr);
    field->setFocus();
    processWindowEvents();
    ASSERT_EQ(QApplication::focusWidget(), field);

    QDialog dialog;
    dialog.show();
    dialog.activateWindow();
    processWindowEvents();
    ASSERT_EQ(QApplication::activeWindow(), &dialog);
    openList();
    dialog.hide();
    area.activateWindow();
    processWindowEvents();
    ASSERT_EQ(QApplication::activeWindow(), &area);
    EXPECT_EQ(area.activeSubWindow(), registry.Frame(listKey()));
    EXPECT_TRUE(registry.Frame(listKey())->isAncestorOf(QApplication::focusWidget()));
}

// The horse window's new-feed command reaches the stable list's feed-list window on its new-feed
// page, through the stable services and the feed-list windows.
TEST_F(WindowRegistryTest, TheHorsesNewFeedOpensTheStableListOnItsNewFeedPage)
{
    ASSERT_NE(stable->StableFeedList, nullptr);
    const TWindowKey stableListKey = WindowKeyOf(TWindowKind::FeedList, *stable->StableFeedList);
    horseStables.ShowStableListNewFeed(anna());
    EXPECT_FALSE(registry.IsOpen(stableListKey)) << "without the feed-list windows nothing opens";

    horseStables.SetFeedListWindows(&feedListWindows);
    horseStables.ShowStableListNewFeed(anna());
    ASSERT_TRUE(registry.IsOpen(stableListKey));
    TfrmFeedListInfo *window = feedListWindows.FeedListWindow(*stable->StableFeedList);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ActivePage(), TFeedListPage::NewFeed);

    window->SetActivePage(TFeedListPage::Summary);
    horseStables.ShowStableListNewFeed(anna());
    EXPECT_EQ(window->ActivePage(), TFeedListPage::NewFeed) << "an open window turns to the page";
    EXPECT_EQ(registry.OpenCount(TWindowKind::FeedList), 1);
}

// The meal sheet's feeding-hours command closes the stable's horse windows and leaves the focus in
// the stable window's number of meals.
TEST_F(WindowRegistryTest, TheFeedingHoursOpenTheStableWindowOnItsNumberOfMeals)
{
    openHorse();
    ASSERT_EQ(horseWindows.OpenWindowCount(), 1);
    horseStables.ShowStableFeedingHours(anna());
    processWindowEvents();
    EXPECT_EQ(horseWindows.OpenWindowCount(), 0);
    TfrmStableInfo *window = stableWindows.StableWindow(*stable);
    ASSERT_NE(window, nullptr);
    auto *meals = window->findChild<QSpinBox *>(QStringLiteral("nfNoMeals"));
    ASSERT_NE(meals, nullptr);
    EXPECT_TRUE(WidgetDriver::WaitUntil([meals] { return meals->hasFocus(); }));

    // Asked again with the window open and the focus elsewhere, the focus comes back.
    window->FocusName();
    ASSERT_FALSE(meals->hasFocus());
    horseStables.ShowStableFeedingHours(anna());
    EXPECT_TRUE(WidgetDriver::WaitUntil([meals] { return meals->hasFocus(); }));
}

// Keeping a window's edits counts its object as unchanged; without it the object keeps its changes.
TEST_F(WindowRegistryTest, KeptEditsCountAsUnchangedAndFocusNameReachesTheNameField)
{
    openStable();
    openHorse();
    anna().HorseOwner = QStringLiteral("Someone new");
    ASSERT_NE(anna().ChecksumStart, anna().CheckSumNow());
    ObjectWindow *horseWindow = registry.Window(horseKey());
    ASSERT_NE(horseWindow, nullptr);
    horseWindow->WriteEdits();
    EXPECT_NE(anna().ChecksumStart, anna().CheckSumNow()) << "written edits still count as changes";
    EXPECT_TRUE(horseWindow->KeepEdits());
    EXPECT_EQ(anna().ChecksumStart, anna().CheckSumNow());

    horseWindow->FocusName();
    auto *name = WidgetDriver::Find<QWidget>(*registry.Widget(horseKey()), "edHorseName");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(WidgetDriver::WaitUntil([name] { return name->hasFocus(); }));
}

// A stable's announced change reaches its open window; a closed window, still waiting for its
// deletion, is told nothing.
TEST_F(WindowRegistryTest, AStablesChangeReachesItsOpenWindowOnly)
{
    openStable();
    QPointer<QTreeWidget> horses = WidgetDriver::Find<QTreeWidget>(*registry.Widget(stableKey()), "tvActiveHorses");
    ASSERT_TRUE(horses);
    ASSERT_TRUE(listedHorses(*horses).contains(QStringLiteral("Anna")));
    THorse &renamed = anna();
    renamed.HorseName = QStringLiteral("Annabel");
    horseStables.ShowRenamedHorse(renamed);
    EXPECT_TRUE(listedHorses(*horses).contains(QStringLiteral("Annabel")));

    ASSERT_TRUE(registry.Close(stableKey()));
    ASSERT_TRUE(horses) << "the window's deletion is still pending";
    renamed.HorseName = QStringLiteral("Bella");
    horseStables.ShowRenamedHorse(renamed);
    EXPECT_FALSE(listedHorses(*horses).contains(QStringLiteral("Bella")));
    processWindowEvents();
    EXPECT_FALSE(horses);
    // With no window left the notice goes nowhere.
    horseStables.ShowRenamedHorse(renamed);
}

// A price edited on a horse's ration page, or an amount on its allocation page, shows at once in
// the costs of its stable's window, which stays on the report the user chose; an edit of the advice
// is told to the other windows too.
TEST_F(WindowRegistryTest, HorseWindowEditsReachTheStableWindowsCosts)
{
    openStable();
    QWidget *stableWindow = registry.Widget(stableKey());
    ASSERT_NE(stableWindow, nullptr);
    auto *pages = WidgetDriver::Find<QTabWidget>(*stableWindow, "pcForm");
    ASSERT_NE(pages, nullptr);
    pages->setCurrentWidget(WidgetDriver::Find<QWidget>(*stableWindow, "tsFeeding"));
    WidgetDriver::Click(*stableWindow, "btnHorseRations_Summary");
    auto *costs = WidgetDriver::Find<QGroupBox>(*stableWindow, "grbStallForing");
    ASSERT_NE(costs, nullptr);

    openHorse();
    TfrmHorse *horseWindow = horseWindows.HorseWindow(anna());
    ASSERT_NE(horseWindow, nullptr);
    std::vector<quint64> told;
    QObject::connect(&changes, &TChangeNotifier::HorseChanged, [&told](quint64 horseID) { told.push_back(horseID); });
    struct Case
    {
        const char *what;
        THorseTab page;
        const char *grid;
        int column;
        const char *typed;
    };
    // The stable's list gives the mineral mix no price: the stable pays what its horses pay.
    const Case cases[] = {
        {"a price on the ration page", THorseTab::tsRation, "otRation", 2, "50"},
        {"an amount on the allocation page (in grams)", THorseTab::tsAllocateFeed, "otAllocations", 1, "500"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        told.clear();
        const QString before = costs->title();
        horseWindow->ShowMainPage(THorseTab::tsFeedsAndfeeding);
        horseWindow->ShowFeedingPage(c.page);
        auto *grid = WidgetDriver::Find<QTableWidget>(*horseWindow, c.grid);
        ASSERT_NE(grid, nullptr);
        int minerals = -1;
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, 0)->text().contains(QStringLiteral("Mineral mix")))
                minerals = row;
        ASSERT_GE(minerals, 0);
        ASSERT_TRUE(WidgetDriver::EditCell(*grid, minerals, c.column, QString::fromLatin1(c.typed)));

        EXPECT_NE(costs->title(), before);
        EXPECT_EQ(
            costs->title(),
            StableFeedCostCaption(stable->ActiveHorseCount(), stable->StableFeedCostPerDay(), UserCurrencySymbol()));
        EXPECT_FALSE(WidgetDriver::Find<QPushButton>(*stableWindow, "btnHorseRations_Summary")->isEnabled())
            << "the stable window keeps the report the user chose";
        EXPECT_FALSE(told.empty());
        EXPECT_EQ(std::count(told.begin(), told.end(), anna().Serial.Value()), qsizetype(told.size()));
    }
    EXPECT_DOUBLE_EQ(anna().FeedList()->GetPrice(102), 50);
    EXPECT_DOUBLE_EQ(anna().FeedList()->GetKilo(102), 0.5);

    told.clear();
    horseWindow->ShowFeedingPage(THorseTab::tsRation);
    anna().AgentMessage = QStringLiteral("More hay");
    WidgetDriver::Click(*horseWindow, "btnClearRationComments");
    EXPECT_TRUE(anna().AgentMessage.isEmpty());
    EXPECT_EQ(told, std::vector<quint64>{anna().Serial.Value()});
}

// A horse's and a feed list's notices reach the windows that show them, and no other.
TEST_F(WindowRegistryTest, HorseAndFeedListNoticesReachTheirWindows)
{
    openHorse();
    openList();
    auto *horseWindow = static_cast<TfrmHorse *>(registry.Widget(horseKey()));
    THorse &renamed = anna();
    renamed.HorseName = QStringLiteral("Annabel");
    changes.AnnounceHorseChanged(*stable->GetHorse(QStringLiteral("Ann")));
    EXPECT_FALSE(horseWindow->windowTitle().startsWith(QStringLiteral("Annabel"))) << "another horse's notice";
    changes.AnnounceHorseChanged(renamed);
    EXPECT_TRUE(horseWindow->windowTitle().startsWith(QStringLiteral("Annabel")))
        << horseWindow->windowTitle().toStdString();

    auto *count = WidgetDriver::Find<QLabel>(*registry.Widget(listKey()), "lblFeedListNumberOfFeeds");
    ASSERT_NE(count, nullptr);
    const QString before = count->text();
    list.Add(101, TFeedInfo());
    changes.AnnounceFeedListChanged(QStringLiteral("Another list"));
    EXPECT_EQ(count->text(), before);
    changes.AnnounceFeedListChanged(list.FeedListName);
    EXPECT_NE(count->text(), before);
}

} // namespace
