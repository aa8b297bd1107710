// The horse window on a horse of a real stable, through the stable services over the program's
// stables: its key names the working files, the stable feed list is the tree list, Keep gives the
// stable its last diet, and Delete takes the horse out of the tree, the stable and the stable
// window's lists.
#include "foundation/shell_services.h"
#include "horses/horse_groups.h"
#include "horses/horse_report_files.h"
#include "horses/stable.h"
#include "presentation/change_notifier.h"
#include "presentation/feed_price_sharing.h"
#include "presentation/horse_group_rules.h"
#include "presentation/horse_window_closing.h"
#include "presentation/ration_sheet_state.h"
#include "presentation/stable_feed_prices.h"
#include "presentation/stable_horse_services.h"
#include "support/fake_feed_list_directory.h"
#include "windows/horse/overview_page.h"

#include "horse_window_fixture.h"
#include "stable_fakes.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTextBrowser>

#include <functional>
#include <string>

namespace {
class StableHorseWindow : public HorseWindowTest
{
protected:
    void SetUp() override
    {
        HorseWindowTest::SetUp();
        // The stable's windows are on the screen, as in the program.
        stableArea.show();
        hilltop = std::make_unique<TStable>(QStringLiteral("Hilltop"));
        fakes.attach(*hilltop);
        hilltop->Services.Horses = &stableRegistry;
        fakes.windows.open = true;
        auto made = THorse::Create(std::make_unique<TFeedList>(QStringLiteral("Bella")));
        makeWarmbloodMare(*made, 500);
        made->HorseName = QStringLiteral("Bella");
        bella = hilltop->AddHorse(std::move(made));
        ASSERT_NE(bella, nullptr);
        fakes.tree.AddHorseNode(*hilltop, *bella, 26);
        feed(*bella, Hay, 8);
        hilltop->StableFeedList->Add(Hay, TFeedInfo());
    }

    void TearDown() override
    {
        stableArea.closeAllSubWindows();
        WaitUntil([this] { return stableArea.subWindowList().isEmpty(); });
        HorseWindowTest::TearDown();
    }

    QStringList selected;
    TStableHorseServices services{[this](const THorse &horse) { selected << horse.HorseName; }};
    QMdiArea stableArea;
    TWindowRegistry stableWindows{stableArea};
    TChangeNotifier changes;
    THorseWindowRegistry stableRegistry{stableWindows, &services, &changes};
    FakeStableServices fakes;
    std::unique_ptr<TStable> hilltop;
    THorse *bella = nullptr;
};

TEST_F(StableHorseWindow, TheStablesKeyAndFeedListServeTheWindow)
{
    bella->ShowfrmHorseInfo(stableRegistry);
    TfrmHorse *window = stableRegistry.HorseWindow(*bella);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Bella  (Hilltop)"));
    EXPECT_TRUE(selected.contains(QStringLiteral("Bella"))) << "the active window selects its horse's node";
    EXPECT_EQ(window->TempFiles().Stem(), QStringLiteral("Hilltop_%1").arg(hilltop->HorseCollection.GetHorseID(bella)));
    window->ShowMainPage(THorseTab::tsFeedsAndfeeding);
    EXPECT_EQ(window->TreeFeedList(), hilltop->StableFeedList.get());
    EXPECT_TRUE(hilltop->StableFeedList->GetInfo(Hay)->Selected());
    window->ShowFeedingPage(THorseTab::tsRequirements);
    EXPECT_TRUE(exists(PathHorseInfoFileName(*bella, 3))) << "the requirements page writes report 3";
    EXPECT_EQ(hilltop->VisibleHorseScreenCount(), 1);
    window->ShowMainPage(THorseTab::tsHorseOverview);
    Click(*window, "btnShowStable");
    EXPECT_TRUE(fakes.windows.calls.contains(QStringLiteral("open Hilltop")));

    bella->FeedList()->GetInfo(Hay)->SetKilo(9);
    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrYes);
    stableRegistry.CloseHorseWindow(*bella);
    EXPECT_TRUE(WaitUntil([&] { return !stableRegistry.IsHorseWindowOpen(*bella); }));
    EXPECT_TRUE(hilltop->LastSelectedHorseDiet().HasFeed(Hay));
    EXPECT_DOUBLE_EQ(hilltop->LastSelectedHorseDiet().GetKilo(Hay), 0);
}

TEST_F(StableHorseWindow, DeleteTakesTheHorseOutOfTreeStableAndStableWindow)
{
    bella->ShowfrmHorseInfo(stableRegistry);
    const THorseTempFiles files = stableRegistry.HorseWindow(*bella)->TempFiles();
    EXPECT_EQ(stableRegistry.WorkingFileStems(), QStringList{files.Stem()});
    bella->FeedList()->GetInfo(Hay)->SetKilo(9);
    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrDeleteHorse);
    stableRegistry.CloseHorseWindow(*bella);
    EXPECT_TRUE(WaitUntil([&] { return stableArea.subWindowList().isEmpty(); }));
    EXPECT_FALSE(hilltop->HasHorse(QStringLiteral("Bella")));
    EXPECT_TRUE(fakes.tree.nodes.empty());
    EXPECT_TRUE(fakes.tree.calls.contains(QStringLiteral("remove Bella")));
    EXPECT_TRUE(fakes.changes.calls.contains(QStringLiteral("changed Hilltop")));
    EXPECT_EQ(stableRegistry.OpenWindowCount(), 0);
    EXPECT_TRUE(stableRegistry.WorkingFileStems().isEmpty());
    EXPECT_FALSE(exists(files.StartFileName()));
}

// The stable frees a horse whose window holds text typed and not yet written: it deletes the
// horse (as the stable window's Delete does) or the group activity the horse feeds (as the group
// page's Delete does). The window closes without a question and holds the horse no more, so that
// nothing it does afterwards reaches the freed horse.
TEST_F(StableHorseWindow, AHorseTheStableFreesClosesItsWindowThoughTextWasTypedInIt)
{
    auto paddock = std::make_unique<THorseGroup>(QStringLiteral("Paddock"));
    paddock->AddActivity(paddock->NewActivity(QStringLiteral("Grazing")));
    THorseGroupActivity &grazing = *paddock->GetActivity(0);
    PrepareFirstActivityHorse(*hilltop, grazing);
    THorseGroup &group = *paddock;
    hilltop->HorseGroups.AddGroup(std::move(paddock));
    const struct
    {
        const char *what;
        THorse *horse;
        std::function<void()> free;
    } cases[] = {
        {"the stable deletes the horse", bella, [this] { ASSERT_TRUE(hilltop->DeleteHorse(QStringLiteral("Bella"))); }},
        {"the group deletes the activity", grazing.ActivityHorse.get(),
         [&] {
             CloseActivityHorseWindow(*hilltop, grazing);
             ASSERT_TRUE(group.DeleteActivity(QStringLiteral("Grazing")));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.horse->ShowfrmHorseInfo(stableRegistry);
        const QPointer<TfrmHorse> window = stableRegistry.HorseWindow(*c.horse);
        ASSERT_FALSE(window.isNull());
        window->btnEditHorsePropertiesClick();
        Find<QLineEdit>(*window, "edFathersName")->setText(QStringLiteral("Typed father"));
        const TWindowKey key = WindowKeyOf(TWindowKind::Horse, *c.horse);

        c.free();

        EXPECT_FALSE(stableWindows.IsOpen(key));
        // A window still on the freed horse would read it here.
        if (window)
            window->WriteTypedText();
        EXPECT_TRUE(WaitUntil([&] { return stableArea.subWindowList().isEmpty(); }));
    }
    bella = nullptr;
    EXPECT_FALSE(hilltop->HasHorse(QStringLiteral("Bella")));
    EXPECT_EQ(group.ActivityCount(), 0);
}

TEST_F(StableHorseWindow, ANewNameOnThePropertiesPageRenamesTheHorsesReportFiles)
{
    bella->ShowfrmHorseInfo(stableRegistry);
    TfrmHorse *window = stableRegistry.HorseWindow(*bella);
    ASSERT_NE(window, nullptr);
    window->ShowMainPage(THorseTab::tsFeedsAndfeeding);
    window->ShowFeedingPage(THorseTab::tsRequirements);
    const QString oldReport = PathHorseInfoFileName(*bella, 3);
    ASSERT_TRUE(exists(oldReport));

    window->btnEditHorsePropertiesClick();
    auto *name = Find<QLineEdit>(*window, "edHorseName");
    name->setText(QStringLiteral("Stella"));
    Q_EMIT name->editingFinished();
    ASSERT_EQ(bella->HorseName, QStringLiteral("Stella"));
    EXPECT_FALSE(exists(oldReport));
    EXPECT_TRUE(exists(PathHorseInfoFileName(*bella, 3)));
    EXPECT_EQ(GetHorseReportFileCount(*bella), 1);

    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrYes);
    stableRegistry.CloseHorseWindow(*bella);
    EXPECT_TRUE(WaitUntil([&] { return !stableRegistry.IsHorseWindowOpen(*bella); }));
}
TEST_F(StableHorseWindow, ARationSheetThatCannotBeWrittenIsToldAndStillShown)
{
    bella->ShowfrmHorseInfo(stableRegistry);
    TfrmHorse *window = stableRegistry.HorseWindow(*bella);
    ASSERT_NE(window, nullptr);
    // A folder in the place of the sheet's file: the file cannot be written.
    const QString sheetFile = PathHorseInfoFileName(*bella, 9);
    ASSERT_TRUE(QDir().mkpath(sheetFile));

    window->ShowMainPage(THorseTab::tsFeedsAndfeeding);
    window->ShowFeedingPage(THorseTab::tsRation);
    EXPECT_TRUE(test.prompter.toldUser(sheetFile));
    EXPECT_TRUE(Find<QTextBrowser>(*window, "wbForplan")->toPlainText().contains(QStringLiteral("Bella")));
}

// A price of hay reaches Bella while her window is open on her ration, either from a feed-list
// window's share into the stable's list and its horses or from the stable window's copy of its
// list's prices to the horses: the window shows it, and no way of closing the window brings the
// old price back.
TEST_F(StableHorseWindow, ASharedPriceReachesTheOpenWindowAndOutlivesItsClosing)
{
    hilltop->Services.Changes = &changes;
    hilltop->StableFeedList->IsStableFeedList = true;
    hilltop->StableFeedList->OwnerStable = hilltop.get();
    TFeedList sending(QStringLiteral("Prices"));
    sending.Add(Hay, TFeedInfo(3.5, 0));
    FakeFeedListDirectory lists;
    lists.tree = {&sending, hilltop->StableFeedList.get()};

    struct Case
    {
        const char *name;
        bool edit;   // 10 kg of hay before the share
        bool save;   // saved after the edit, then 12 kg
        int answer;  // of the closing question; 0 when none is expected
        double kilo; // of hay after the window closed
    };
    struct Route
    {
        const char *name;
        std::function<void(double)> give; // the price of hay to Bella
    };
    const Route share{"a share", [&](double price) {
                          sending.SetPrice(Hay, price);
                          ShareFeedPrices(sending, {Hay}, lists, {hilltop->StableFeedList->FeedListName}, false, true);
                      }};
    const Route stableCopy{"the stable's copy", [&](double price) {
                               hilltop->StableFeedList->SetPrice(Hay, price);
                               SyncHorseFeedPrices(*hilltop);
                           }};
    for (const Route &route : {share, stableCopy})
        for (const Case c :
             {Case{"no edit", false, false, 0, 8}, Case{"an edit, back to the opening", true, false, mrNo, 8},
              Case{"an edit, back to the save", true, true, mrNo, 10}, Case{"an edit kept", true, false, mrYes, 10}}) {
            SCOPED_TRACE(std::string(route.name) + ", " + c.name);
            bella->FeedList()->GetInfo(Hay)->SetKilo(8);
            bella->FeedList()->SetPrice(Hay, 2);
            bella->ShowfrmHorseInfo(stableRegistry);
            TfrmHorse *window = stableRegistry.HorseWindow(*bella);
            ASSERT_NE(window, nullptr);
            if (c.edit)
                bella->FeedList()->GetInfo(Hay)->SetKilo(10);
            if (c.save) {
                window->actSaveHorseExecute();
                bella->FeedList()->GetInfo(Hay)->SetKilo(12);
            }
            // The overview's latest ration shows the price of the first share.
            const auto *overview = Find<THorseOverviewPage>(*window, "tsHorseOverview");
            ASSERT_TRUE(WaitUntil([&] { return !overview->TablesWaiting(); }));
            const auto *shortRation = Find<QTextBrowser>(*window, "wbRationShort");
            ASSERT_TRUE(shortRation->toPlainText().contains(QStringLiteral("2.00")));
            route.give(2.75);
            EXPECT_TRUE(shortRation->toPlainText().contains(QStringLiteral("2.75")))
                << "the overview shows the shared price";

            window->ShowMainPage(THorseTab::tsFeedsAndfeeding);
            window->ShowFeedingPage(THorseTab::tsRation);
            auto *grid = Find<QTableWidget>(*window, "otRation");
            ASSERT_EQ(grid->rowCount(), 1);
            ASSERT_EQ(grid->item(0, 2)->text(), PriceGridPriceText(2.75));

            route.give(3.5);
            ASSERT_DOUBLE_EQ(bella->FeedList()->GetPrice(Hay), 3.5);
            EXPECT_EQ(grid->item(0, 2)->text(), PriceGridPriceText(3.5))
                << "the open ration page shows the shared price";
            const QString costLine = RationCostInfoLine(bella->FeedList()->RationPrice(),
                                                        bella->FeedList()->RationPriceInfo(), UserCurrencySymbol());
            EXPECT_FALSE(
                Find<QListWidget>(*window, "lbRationHorseInformation")->findItems(costLine, Qt::MatchExactly).isEmpty())
                << "the ration's cost at the shared price: " << costLine.toStdString();

            const size_t asked = test.prompter.questions().size();
            if (c.answer)
                test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), c.answer);
            stableRegistry.CloseHorseWindow(*bella);
            EXPECT_TRUE(WaitUntil([&] { return !stableRegistry.IsHorseWindowOpen(*bella); }));
            EXPECT_DOUBLE_EQ(bella->FeedList()->GetKilo(Hay), c.kilo);
            EXPECT_DOUBLE_EQ(bella->FeedList()->GetPrice(Hay), 3.5) << "the shared price stays";
            EXPECT_EQ(test.prompter.questions().size() - asked, size_t(c.answer ? 1 : 0))
                << "a share alone asks nothing";
        }
}
} // namespace
