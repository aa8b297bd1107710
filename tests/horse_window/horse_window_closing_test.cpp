// Closing the horse window: no question for an unchanged horse, and each of the four answers of
// the question with its effect on the horse, the stable and tree (through the fake) and the
// window's working files.
#include "horses/treatment.h"
#include "presentation/horse_window_closing.h"

#include "horse_window_fixture.h"

#include <QFile>
#include <QPushButton>

namespace {
using enum TAnimalCategory;

// The tests close windows through closeWindow of the fixture, which asks the registry by key
// whether the window has gone. A test that expects the question queues its reply with answer
// before it closes, because the question comes up while the close is running. The edits are made
// straight on the horse after open, so they differ from the state the window met when it opened.
class HorseWindowClosing : public HorseWindowTest
{
protected:
    // The question of the window of the horse is answered with the result.
    void answer(int result) { test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), result); }
};

TEST_F(HorseWindowClosing, AnUnchangedHorseClosesWithoutAQuestionAndLeavesNoFiles)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = open(horse);
    // Taken as a copy, because the window may be destroyed by the close while the file names are
    // still needed for the checks after it.
    const THorseTempFiles files = window.TempFiles();
    ASSERT_TRUE(files.StartFileWritten());
    ASSERT_TRUE(exists(files.StartFileName()));
    EXPECT_TRUE(files.StartFileName().startsWith(root.path())) << files.StartFileName().toStdString();
    EXPECT_TRUE(closeWindow(horse));
    EXPECT_FALSE(exists(files.StartFileName()));
    EXPECT_TRUE(test.prompter.questions().empty());
    // The fake stable records each SetLastSelectedDiet as "diet " and the horse's name, so an
    // empty filter result means that no diet was handed over.
    EXPECT_TRUE(stable.calls.filter(QStringLiteral("diet")).isEmpty());
}

TEST_F(HorseWindowClosing, KeepTakesTheEditsAndMakesTheFeedListTheStablesLastDiet)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = open(horse);
    const THorseTempFiles files = window.TempFiles();
    // The feed is added after the window opened; this is the edit that makes the close ask.
    feed(horse, Hay, 8);
    // Set by hand, so that the check below can tell that keeping the edits clears the flag.
    horse.CreatedNowByUser = true;
    answer(mrYes);
    EXPECT_TRUE(closeWindow(horse));
    const PromptQuestion &asked = test.prompter.questions().back();
    EXPECT_EQ(asked.caption, QStringLiteral("Bella  (Hilltop)")) << "the window's own caption";
    EXPECT_EQ(asked.title, QStringLiteral("Bella"));
    EXPECT_TRUE(asked.radioChoices);
    ASSERT_EQ(asked.buttons.size(), 4u);
    EXPECT_DOUBLE_EQ(horse.FeedList()->GetKilo(Hay), 8);
    EXPECT_FALSE(horse.CreatedNowByUser);
    ASSERT_NE(stable.lastDiet, nullptr);
    EXPECT_TRUE(stable.lastDiet->HasFeed(Hay));
    // The zero comes from the fake, which clears the kilos of its own copy. The horse's list still
    // holds 8 kg, so the copy and the horse's list are separate.
    EXPECT_DOUBLE_EQ(stable.lastDiet->GetKilo(Hay), 0);
    EXPECT_FALSE(exists(files.StartFileName()));
    EXPECT_FALSE(exists(files.SaveFileName()));
}

TEST_F(HorseWindowClosing, ReturnToSavedRestoresTheOpeningStateOrTheLastSave)
{
    struct Case
    {
        const char *name;
        bool saveBetween;
        double kiloAfterClose;
    };
    // Both cases open at 8 kg, go to 10 and then to 12 before the answer No. Without a save the
    // start state comes back, 8; with a save at 10 the saved state comes back, 10.
    for (const Case c : {Case{"without a save", false, 8}, Case{"after a save", true, 10}}) {
        SCOPED_TRACE(c.name);
        THorse &horse = addHorse(QLatin1String(c.name));
        feed(horse, Hay, 8);
        TfrmHorse &window = open(horse);
        const THorseTempFiles files = window.TempFiles();
        horse.FeedList()->GetInfo(Hay)->SetKilo(10);
        if (c.saveBetween)
            window.actSaveHorseExecute();
        horse.FeedList()->GetInfo(Hay)->SetKilo(12);
        // A second weight, dated yesterday, becomes the last one. The 500 checked after the close
        // is therefore the weight the horse was made with, brought back by the reload.
        horse.BodyWeights.Add(TWeight::Registered, 530, daysAgo(1));
        answer(mrNo);
        EXPECT_TRUE(closeWindow(horse));
        EXPECT_DOUBLE_EQ(horse.FeedList()->GetKilo(Hay), c.kiloAfterClose);
        EXPECT_DOUBLE_EQ(horse.GetLastBW(), 500);
        EXPECT_EQ(horse.FeedList()->Count(), 1);
        EXPECT_EQ(horse.BodyWeights.Count(), 1) << "the reload replaces the log, it does not add to it";
        EXPECT_FALSE(exists(files.StartFileName()));
        EXPECT_FALSE(exists(files.SaveFileName()));
    }
}

TEST_F(HorseWindowClosing, StayKeepsTheWindowAndItsEditsAndClosingAgainAsksAgain)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = open(horse);
    const THorseTempFiles files = window.TempFiles();
    feed(horse, Oats, 2);
    answer(mrCancel);
    EXPECT_FALSE(closeWindow(horse));
    // The same window object is still registered; it was not closed and opened anew.
    EXPECT_EQ(registry.HorseWindow(horse), &window);
    EXPECT_DOUBLE_EQ(horse.FeedList()->GetKilo(Oats), 2);
    EXPECT_TRUE(exists(files.StartFileName()));
    // The first answer was used up by the first close, so the second question needs one of its
    // own. The count of two at the end shows that both closes asked.
    answer(mrYes);
    EXPECT_TRUE(closeWindow(horse));
    EXPECT_EQ(test.prompter.questions().size(), 2u);
}

// A saved state that cannot be read is told; the window stays open with the edits and the file,
// so that the user can choose again.
TEST_F(HorseWindowClosing, ReturnToASavedStateThatCannotBeReadKeepsTheWindowAndTheFile)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    feed(horse, Hay, 8);
    TfrmHorse &window = open(horse);
    const THorseTempFiles files = window.TempFiles();
    horse.FeedList()->GetInfo(Hay)->SetKilo(10);
    window.actSaveHorseExecute();
    // The save command tells the user about the saved file. That message is cleared here so that
    // the single one counted below belongs to the failed read.
    test.prompter.clearMessages();
    QFile damaged(files.SaveFileName());
    // The save file stays in place but now holds two opened elements that are not closed, so it
    // exists and cannot be read as a horse.
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("<Horse><Name>");
    damaged.close();
    horse.FeedList()->GetInfo(Hay)->SetKilo(12);
    answer(mrNo);
    EXPECT_FALSE(closeWindow(horse));
    EXPECT_EQ(registry.HorseWindow(horse), &window);
    EXPECT_EQ(test.prompter.messages().size(), 1u);
    // It is still 12, neither the 10 of the save nor a half-read state: a failed read leaves the
    // horse untouched.
    EXPECT_DOUBLE_EQ(horse.FeedList()->GetKilo(Hay), 12);
    EXPECT_TRUE(exists(files.SaveFileName()));
    EXPECT_TRUE(exists(files.StartFileName()));
    test.prompter.clearMessages();
    // The same window can still be closed with another answer after the failure.
    answer(mrYes);
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(HorseWindowClosing, DeleteRemovesTheHorseFromTheTreeAndStableAndItsFiles)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    // Stands in for the stable freeing the horse. After the close the reference horse dangles, so
    // the checks below use the fake's record, the list and the copied file names instead.
    stable.onDelete = [this](THorse &deleted) {
        // The window has let go of the horse before the stable frees it.
        EXPECT_FALSE(registry.IsHorseWindowOpen(deleted));
        // Compared by address, as the vector owns the horses and erasing the entry frees this one.
        std::erase_if(horses, [&](const std::unique_ptr<THorse> &h) { return h.get() == &deleted; });
    };
    TfrmHorse &window = open(horse);
    const THorseTempFiles files = window.TempFiles();
    feed(horse, Oats, 2);
    answer(mrDeleteHorse);
    EXPECT_TRUE(closeWindow(horse));
    EXPECT_TRUE(stable.calls.contains(QStringLiteral("delete Bella")));
    EXPECT_TRUE(horses.empty());
    EXPECT_EQ(registry.OpenWindowCount(), 0);
    EXPECT_FALSE(exists(files.StartFileName()));
}

TEST_F(HorseWindowClosing, AHorseWithoutAStableIsNotDeletedButItsFilesGo)
{
    THorse &horse = addHorse(QStringLiteral("Stray"));
    // Cleared before the window opens, so that the title is built without the stable's name in
    // brackets.
    horse.OwnerStablePtr = nullptr;
    TfrmHorse &window = open(horse);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Stray"));
    EXPECT_FALSE(Find<QPushButton>(window, "btnShowStable")->isEnabled());
    EXPECT_FALSE(Find<QAction>(window, "miHorseFeedAmounts")->isEnabled()) << "no feeds yet";
    const THorseTempFiles files = window.TempFiles();
    feed(horse, Oats, 2);
    answer(mrDeleteHorse);
    EXPECT_TRUE(closeWindow(horse));
    // The answer is the same as in the test above, but without a stable no deletion is requested,
    // and the horse stays in the list of the test.
    EXPECT_TRUE(stable.calls.filter(QStringLiteral("delete")).isEmpty());
    EXPECT_EQ(horses.size(), 1u);
    EXPECT_FALSE(exists(files.StartFileName()));
}

TEST_F(HorseWindowClosing, TwoHorsesWithoutAStableKeepTheirOwnStartFiles)
{
    THorse &first = addHorse(QStringLiteral("First"));
    THorse &second = addHorse(QStringLiteral("Second"));
    first.OwnerStablePtr = nullptr;
    second.OwnerStablePtr = nullptr;
    feed(first, Hay, 5);
    feed(second, Oats, 3);
    TfrmHorse &firstWindow = open(first);
    TfrmHorse &secondWindow = open(second);
    // With one shared file the second window would overwrite the state of the first, and No on the
    // first would load Second with her 3 kg of oats. The checks after the close look for exactly
    // that.
    EXPECT_NE(firstWindow.TempFiles().StartFileName(), secondWindow.TempFiles().StartFileName());
    first.FeedList()->GetInfo(Hay)->SetKilo(7);
    answer(mrNo);
    EXPECT_TRUE(closeWindow(first));
    EXPECT_EQ(first.HorseName, QStringLiteral("First"));
    EXPECT_DOUBLE_EQ(first.FeedList()->GetKilo(Hay), 5);
    EXPECT_FALSE(first.FeedList()->HasFeed(Oats));
}

TEST_F(HorseWindowClosing, AChangedTreatmentAloneAsksNothing)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    open(horse);
    horse.TreatmentList().AddTreatment(std::make_unique<TTreatment>());
    // Makes sure the list really changed, since otherwise the missing question would prove
    // nothing.
    ASSERT_EQ(horse.TreatmentList().Count(), 1);
    EXPECT_TRUE(closeWindow(horse));
    EXPECT_TRUE(test.prompter.questions().empty());
}

TEST_F(HorseWindowClosing, ClosingAllWindowsAsksForEachChangedHorse)
{
    THorse &changed = addHorse(QStringLiteral("Changed"));
    THorse &unchanged = addHorse(QStringLiteral("Unchanged"));
    open(changed);
    open(unchanged);
    feed(changed, Hay, 4);
    // One answer for two windows: the unchanged horse must close without using one.
    answer(mrYes);
    area.closeAllSubWindows();
    // Polled instead of read once, as the windows may leave the registry after the call has
    // returned.
    EXPECT_TRUE(WaitUntil([&] { return registry.OpenWindowCount() == 0; }));
    EXPECT_EQ(test.prompter.questions().size(), 1u);
}

// A horse whose every page was only looked at, the feeding pages by the user's own way in through
// "Formulate ration" and each tab: her window closes without a question, for the horses of every
// category.
TEST_F(HorseWindowClosing, AHorseOnlyLookedAtAsksNothing)
{
    // The stable's list holds her feeds: the feeding page asks nothing about copying them.
    for (const int id : {Hay, Oats, Mineral})
        stable.stableList.Add(id, TFeedInfo());
    for (const TAnimalCategory category :
         {acMaintenance, acTraining, acPregnant, acLactating, acYoung, acBreedingMale}) {
        SCOPED_TRACE(int(category));
        THorse &horse = addHorse(QStringLiteral("Looked at %1").arg(int(category)), category);
        feed(horse, Hay, 8);
        feed(horse, Oats, 1.5);
        feed(horse, Mineral, 0.05);
        TfrmHorse &window = open(horse);
        for (const THorseTab page : {THorseTab::tsHorseProperties, THorseTab::tsBodyWeight, THorseTab::tsDiary,
                                     THorseTab::tsTreatments, THorseTab::tsHorseReports, THorseTab::tsHorseOverview})
            window.ShowMainPage(page);
        Click(window, "btnFormulateRation");
        for (const THorseTab page : {THorseTab::tsRequirements, THorseTab::tsSelectFeeds, THorseTab::tsAllocateFeed,
                                     THorseTab::tsRation, THorseTab::tsMealSheet})
            window.ShowFeedingPage(page);
        window.btnShowGraphicsClick(false);
        window.btnShowGraphicsClick(true);
        window.ShowMainPage(THorseTab::tsHorseOverview);
        EXPECT_TRUE(closeWindow(horse));
        // The prompter is not cleared between categories, so a question for one horse also fails
        // the horses after her; the first trace that fails names the category to look at.
        EXPECT_TRUE(test.prompter.questions().empty());
    }
}
} // namespace
