#include "tree_commands_fixture.h"

#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "presentation/horse_tabs.h"
#include "shell/feed_mix_environment_of.h"
#include "windows/feed_mix_window.h"
#include "windows/feed_mix_windows.h"
#include "windows/horse/horse_window.h"

#include <QListWidget>
#include <QPointer>
#include <QTabWidget>

namespace {

// The feed-mix window as the program wires it: opened from the tree, its lists and stables those
// of the tree, its horse test opening the horse's window.
class FeedMixShellTest : public TreeCommandsTest
{
protected:
    void SetUp() override
    {
        TreeCommandsTest::SetUp();
        mixWindows =
            std::make_unique<TFeedMixWindows>(*windowRegistry, FeedMixEnvironmentOf(shell, *work, *horseWindows));
        feedListWindows->FeedMixWindowOpener = [this](TFeedList &list) { mixWindows->ShowFeedMixWindow(list); };
    }

    // The first feed of the merged collection whose type is in the class.
    static int firstFeedOf(const TFeedClass &feedClass)
    {
        for (const auto &[ID, feed] : TFeedList::MergedFeedCollection()->Feeds())
            if (ID > 0 && feedClass.contains(feed->FeedType) && feed->DryMatter > 0)
                return ID;
        return 0;
    }

    std::unique_ptr<TFeedMixWindows> mixWindows;
};

TEST_F(FeedMixShellTest, MixFromTheTreeIsSavedIntoAStableListAndTriedOnItsHorse)
{
    const int roughage = firstFeedOf(RoughageFeeds);
    const int concentrate = firstFeedOf(ConcentrateFeeds);
    ASSERT_NE(roughage, 0);
    ASSERT_NE(concentrate, 0);
    auto list = std::make_unique<TFeedList>(QStringLiteral("Shell mix"));
    list->IsMixFeedList = true;
    list->Add(roughage, TFeedInfo(0, 3));
    list->Add(concentrate, TFeedInfo(0, 1));
    TFeedList *mix = tree().AddGlobalFeedlist(std::move(list));
    work->tvAllDblClick(tree().FeedListNode(mix->Serial.Value()));
    TFeedMixWindow *window = mixWindows->FeedMixWindow(*mix);
    ASSERT_NE(window, nullptr);

    WidgetDriver::Find<QTabWidget>(*window, "pcForm")->setCurrentIndex(TFeedMixWindow::SavePage);
    ASSERT_EQ(window->ActivePage(), TFeedMixWindow::SavePage);
    auto *targets = WidgetDriver::Find<QListWidget>(*window, "OvcCheckFeedlists");
    const QList<QListWidgetItem *> mainList = targets->findItems(main->StableFeedList->FeedListName, Qt::MatchExactly);
    ASSERT_EQ(mainList.size(), 1);
    mainList.front()->setCheckState(Qt::Checked);
    WidgetDriver::Click(*window, "btnSaveFeed");
    const std::optional<int> saved = mixWindows->TestState().LastSavedMixFeedID;
    ASSERT_TRUE(saved.has_value());
    EXPECT_TRUE(main->StableFeedList->HasFeed(*saved));
    EXPECT_TRUE(Nutrition().FeedSystem.GUserFeedCollection->HasFeed(*saved));

    auto pick = [window](const char *listName, const QString &text) {
        auto *list = WidgetDriver::Find<QListWidget>(*window, listName);
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        Q_EMIT list->itemDoubleClicked(found.front());
    };
    pick("lbFindStable", QStringLiteral("Main"));
    pick("lbFindHorse", QStringLiteral("Bess"));
    WidgetDriver::Click(*window, "btnOK");

    THorse *bess = main->GetHorse(QStringLiteral("Bess"));
    ASSERT_TRUE(bess->FeedList()->HasFeed(*saved));
    TfrmHorse *horseWindow = horseWindows->HorseWindow(*bess);
    ASSERT_NE(horseWindow, nullptr);
    EXPECT_EQ(horseWindow->ActiveMainPage(), THorseTab::tsFeedsAndfeeding);
    EXPECT_EQ(horseWindow->ActiveFeedingPage(), THorseTab::tsAllocateFeed);
}

// Deleting a mix list in the tree closes its feed-mix window without a question, as it closes the
// list's feed-list window: no window stays on a list that is gone.
TEST_F(FeedMixShellTest, DeletingTheMixListInTheTreeClosesItsWindow)
{
    auto list = std::make_unique<TFeedList>(QStringLiteral("Gone mix"));
    list->IsMixFeedList = true;
    list->Add(firstFeedOf(RoughageFeeds), TFeedInfo(0, 3));
    TFeedList *mix = tree().AddGlobalFeedlist(std::move(list));
    work->tvAllDblClick(tree().FeedListNode(mix->Serial.Value()));
    const QPointer<TFeedMixWindow> window = mixWindows->FeedMixWindow(*mix);
    ASSERT_FALSE(window.isNull());
    mix->Add(firstFeedOf(ConcentrateFeeds), TFeedInfo(0, 1)); // unsaved: a closing window would ask

    prompter.expectQuestion(QStringLiteral("Confirm deletion"), mrYes);
    popup->pop_tvAllPopup(tree().FindFeedListNode(QStringLiteral("Gone mix")));
    popup->Item(TTreePopupItem::Delete)->trigger();

    EXPECT_EQ(tree().FindFeedListNode(QStringLiteral("Gone mix")), nullptr);
    EXPECT_TRUE(childWindowsGone());
    if (window) // a window left open acts on its list
        WidgetDriver::Click(*window, "btnSaveList");
    EXPECT_TRUE(window.isNull());
}

} // namespace
