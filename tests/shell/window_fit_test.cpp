// The child windows in a main window the size of a 1366 x 768 screen: each kind opens inside the
// child-window area, its contents at no less than their least size (the rest scrolls), and the
// horse window's pages open without sideways scrolling.
#include "tree_commands_fixture.h"

#include "horses/horse.h"
#include "nutrition/feed_list.h"
#include "presentation/horse_tabs.h"
#include "shell/feed_mix_environment_of.h"
#include "shell/web_horse_centre.h"
#include "shell/web_horse_window.h"
#include "windows/feed_mix_window.h"
#include "windows/feed_mix_windows.h"
#include "windows/horse/horse_window.h"

#include <QAction>
#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// The main window's client size when it fills a 1366 x 768 screen under a title bar.
constexpr QSize FitTestMainWindowSize(1366, 749);

// The control lies in full inside every widget between it and the outer one: the user sees it
// without scrolling.
bool ShownInFull(const QWidget &control, const QWidget &outer)
{
    for (const QWidget *around = control.parentWidget(); around; around = around->parentWidget()) {
        const QRect place(control.mapTo(around, QPoint(0, 0)), control.size());
        if (!QRect(QPoint(0, 0), around->size()).contains(place))
            return false;
        if (around == &outer)
            return true;
    }
    return false;
}

std::string Describe(const QRect &place)
{
    return std::to_string(place.x()) + "," + std::to_string(place.y()) + " " + std::to_string(place.width()) + "x"
        + std::to_string(place.height());
}

class WindowFitTest : public TreeCommandsTest
{
protected:
    void SetUp() override
    {
        TreeCommandsTest::SetUp();
        mainform->showNormal();
        mainform->resize(FitTestMainWindowSize);
        mixWindows =
            std::make_unique<TFeedMixWindows>(*windowRegistry, FeedMixEnvironmentOf(shell, *work, *horseWindows));
        webHorses = std::make_unique<TWebHorseCentre>(shell, *mainform, *work, http);
        settle();
    }

    void TearDown() override
    {
        webHorses.reset();
        TreeCommandsTest::TearDown();
    }

    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    QMdiArea &area() { return *mainform->MdiArea(); }
    QRect room() { return {QPoint(0, 0), area().viewport()->size()}; }

    // Every open child window lies inside the area, its contents at no less than their least size.
    void expectEveryWindowFits(const std::string &when)
    {
        settle();
        for (QMdiSubWindow *frame : area().subWindowList()) {
            SCOPED_TRACE(when + ": " + frame->windowTitle().toStdString());
            EXPECT_TRUE(room().contains(frame->geometry()))
                << Describe(frame->geometry()) << " in " << Describe(room());
            const QWidget *contents = frame->widget();
            ASSERT_NE(contents, nullptr);
            EXPECT_TRUE(ShownInFull(*contents, *frame));
            const QSize least = contents->minimumSizeHint();
            EXPECT_LE(least.width(), contents->width()) << "squeezed below its least width";
            EXPECT_LE(least.height(), contents->height()) << "squeezed below its least height";
        }
    }

    TfrmHorse &openHorse(const QString &name)
    {
        work->tvAllDblClick(horseNode(main, name));
        TfrmHorse *window = horseWindows->HorseWindow(*main->GetHorse(name));
        EXPECT_NE(window, nullptr);
        return *window;
    }

    TFeedList &mixList()
    {
        auto list = std::make_unique<TFeedList>(QStringLiteral("Fit mix"));
        list->IsMixFeedList = true;
        return *tree().AddGlobalFeedlist(std::move(list));
    }

    std::unique_ptr<TFeedMixWindows> mixWindows;
    std::unique_ptr<TWebHorseCentre> webHorses;
};

// Each page of the horse window, as its own command opens it.
struct HorsePageCase
{
    const char *page;
    std::function<void(TfrmHorse &)> open;
};

const HorsePageCase HorsePageCases[] = {
    {"overview", [](TfrmHorse &w) { w.ShowMainPage(THorseTab::tsHorseOverview); }},
    {"properties", [](TfrmHorse &w) { w.ShowMainPage(THorseTab::tsHorseProperties); }},
    {"body weight", [](TfrmHorse &w) { w.ShowMainPage(THorseTab::tsBodyWeight); }},
    {"diary", [](TfrmHorse &w) { w.ShowMainPage(THorseTab::tsDiary); }},
    {"treatments", [](TfrmHorse &w) { w.ShowMainPage(THorseTab::tsTreatments); }},
    {"reports", [](TfrmHorse &w) { w.ShowMainPage(THorseTab::tsHorseReports); }},
    {"requirements",
     [](TfrmHorse &w) {
         w.ShowMainPage(THorseTab::tsFeedsAndfeeding);
         w.ShowFeedingPage(THorseTab::tsRequirements);
     }},
    {"select feeds",
     [](TfrmHorse &w) {
         w.ShowMainPage(THorseTab::tsFeedsAndfeeding);
         w.ShowFeedingPage(THorseTab::tsSelectFeeds);
     }},
    {"feed amounts",
     [](TfrmHorse &w) {
         w.ShowMainPage(THorseTab::tsFeedsAndfeeding);
         w.ShowFeedingPage(THorseTab::tsAllocateFeed);
     }},
    {"ration",
     [](TfrmHorse &w) {
         w.ShowMainPage(THorseTab::tsFeedsAndfeeding);
         w.ShowFeedingPage(THorseTab::tsRation);
     }},
    {"graphics",
     [](TfrmHorse &w) {
         w.ShowMainPage(THorseTab::tsFeedsAndfeeding);
         w.btnShowGraphicsClick(false);
     }},
    {"meal chart",
     [](TfrmHorse &w) {
         w.ShowMainPage(THorseTab::tsFeedsAndfeeding);
         w.ShowMealSheet();
     }},
};

TEST_F(WindowFitTest, EveryPageOfTheHorseWindowFitsWithoutSidewaysScrolling)
{
    TfrmHorse &window = openHorse(QStringLiteral("Bess"));
    auto *pages = window.findChild<QScrollArea *>(QStringLiteral("sbHorseWindow"));
    ASSERT_NE(pages, nullptr);
    for (const HorsePageCase &c : HorsePageCases) {
        c.open(window);
        expectEveryWindowFits(c.page);
        EXPECT_EQ(pages->horizontalScrollBar()->maximum(), 0)
            << c.page << ": the page is wider than the window by " << pages->horizontalScrollBar()->maximum();
    }
}

// The width a horse window opens with from the tree on a 1366 x 768 screen when it comes down
// and right of its stable's window and other horse windows.
constexpr int SmallScreenHorseWindowWidth = 881;

TEST_F(WindowFitTest, EveryPageOfTheHorseWindowFitsItsWidthBesideItsStablesWindows)
{
    TfrmHorse &window = openHorse(QStringLiteral("Bess"));
    QWidget *frame = window.parentWidget();
    ASSERT_NE(frame, nullptr);
    frame->resize(SmallScreenHorseWindowWidth, frame->height());
    auto *pages = window.findChild<QScrollArea *>(QStringLiteral("sbHorseWindow"));
    ASSERT_NE(pages, nullptr);
    for (const HorsePageCase &c : HorsePageCases) {
        c.open(window);
        settle();
        EXPECT_EQ(pages->horizontalScrollBar()->maximum(), 0)
            << c.page << ": the page is wider than the window by " << pages->horizontalScrollBar()->maximum();
        EXPECT_LE(pages->widget()->minimumSizeHint().width(), pages->viewport()->width()) << c.page;
    }
    auto *ready = window.findChild<QWidget *>(QStringLiteral("imgDiaryReady"));
    ASSERT_NE(ready, nullptr);
    window.ShowMainPage(THorseTab::tsDiary);
    settle();
    EXPECT_TRUE(ShownInFull(*ready, *pages->viewport())) << "the diary's ready button is cut";
    for (const char *memo : {"meAvtegn", "meKondisjon", "meEierOpplysninger"}) {
        auto *box = window.findChild<QWidget *>(QLatin1String(memo));
        ASSERT_NE(box, nullptr) << memo;
        EXPECT_TRUE(ShownInFull(*box, *pages->viewport())) << memo << " is cut";
    }
}

// The ration page's commands, its price column and the ready tick (which ends the new mode of a
// new horse) are in sight in the window as it opens.
TEST_F(WindowFitTest, TheRationPagesCommandsAndPriceColumnAreInSight)
{
    TfrmHorse &window = openHorse(QStringLiteral("Bess"));
    window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
    window.ShowFeedingPage(THorseTab::tsRation);
    settle();
    QWidget *frame = window.parentWidget();
    ASSERT_NE(frame, nullptr);
    for (const char *name : {"btnClearRationComments", "btnAddRationComments", "btnAddRationToDiary",
                             "btnToggleText_Percentage", "btnShowGraphics", "btnShowNutrientInfo", "btnShowtsMealChart",
                             "imgRationReady", "btnPrint_Ration", "btnRationHelp", "otRation"}) {
        auto *control = window.findChild<QWidget *>(QLatin1String(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_TRUE(control->isVisible()) << name;
        EXPECT_TRUE(ShownInFull(*control, *area().viewport())) << name;
    }
    auto *grid = window.findChild<QTableWidget *>(QStringLiteral("otRation"));
    const QHeaderView &columns = *grid->horizontalHeader();
    EXPECT_LE(columns.sectionViewportPosition(2) + columns.sectionSize(2), columns.viewport()->width())
        << "the price column is cut off";
}

// Every kind of child window opens inside the area, one after the other, and stays inside it when
// the windows are cascaded.
TEST_F(WindowFitTest, EveryKindOfWindowFitsAloneBesideOthersAndCascaded)
{
    const std::pair<const char *, std::function<void()>> kinds[] = {
        {"stable", [this] { work->tvAllDblClick(stableNode(main)); }},
        {"horse", [this] { openHorse(QStringLiteral("Rosa")); }},
        {"feed list", [this] { work->tvAllDblClick(tree().FeedListNode(main->StableFeedList->Serial.Value())); }},
        {"feed mix", [this] { mixWindows->ShowFeedMixWindow(mixList()); }},
        {"web horses", [this] { webHorses->Show(); }},
    };
    for (const auto &[kind, open] : kinds) {
        open();
        expectEveryWindowFits(kind);
    }
    EXPECT_EQ(area().subWindowList().size(), 5);
    mainform->Command(QStringLiteral("miCascadeWindows"))->trigger();
    expectEveryWindowFits("cascaded");
}

} // namespace
