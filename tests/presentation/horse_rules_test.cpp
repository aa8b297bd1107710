// The working files, the closing decision, the feeding entry and the reset commands of the horse
// window, without the window.
#include "foundation/file_names.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "horses/horse_xml.h"
#include "nutrition/feed.h"
#include "presentation/feeding_entry.h"
#include "presentation/horse_reset.h"
#include "presentation/horse_temp_files.h"
#include "presentation/horse_window_closing.h"

#include "presentation_fixture.h"
#include "support/file_fault_injection.h"
#include "support/widget_driver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
using enum THorseTab;

// Stands in for the stable and logs the two calls that would change it, the stored diet and the
// deletion, as readable text in call order. The other methods answer with a constant or do nothing
// and leave no trace in calls, so a test cannot tell from the log whether they ran.
class RecordingStable : public HorseStableServices
{
public:
    QStringList calls;
    int HorseID(const THorse &) const override { return 7; }
    TFeedList *StableFeedList(const THorse &) override { return nullptr; }
    void SetLastSelectedDiet(const THorse &, const TFeedList &list) override
    {
        // The line count goes into the text, so a test sees which state of the feed list was
        // handed over: one feed gives "diet of 1 lines".
        calls << QStringLiteral("diet of %1 lines").arg(list.Count());
    }
    // The horse is only logged, not destroyed, so the tests can go on reading its feed list after
    // a deletion.
    void DeleteHorse(THorse &horse) override { calls << QStringLiteral("delete ") + horse.HorseName; }
    void ShowStableWindow(const THorse &) override {}
    void SelectHorseNode(const THorse &) override {}
    void ShowRenamedHorse(THorse &) override {}
};

class HorseTempFilesTest : public HorseRulesTest
{
};

TEST_F(HorseTempFilesTest, FilesAreNamedByStableAndKeyInsideTheTemporaryFolder)
{
    const THorseTempFiles files(QStringLiteral("Hilltop"), 17);
    // The name is put straight behind TempFolder(), which therefore has to end with a slash.
    EXPECT_EQ(files.StartFileName(), TPreferences::TempFolder() + QStringLiteral("Hilltop_17_start.xml"));
    EXPECT_EQ(files.SaveFileName(), TPreferences::TempFolder() + QStringLiteral("Hilltop_17_temp.xml"));
    EXPECT_TRUE(TPreferences::TempFolder().startsWith(root.path()));

    // A stable name never leads a file out of the temporary folder.
    const THorseTempFiles escaping(QStringLiteral("../../etc"), 3);
    // absolutePath() comes without a trailing slash, so one is added before comparing. With
    // "../../etc" taken literally the path would lie two folders higher and the comparison would
    // fail.
    EXPECT_EQ(QFileInfo(escaping.StartFileName()).absolutePath() + u'/', TPreferences::TempFolder());
}

// Key 0 does not tell horses apart, so the stem gets a further part after "_0-" that differs
// between objects. Without it two open windows of such horses would overwrite each other's working
// files.
TEST_F(HorseTempFilesTest, HorsesWithoutAKeyNeverShareAFile)
{
    const THorseTempFiles first(QString(), 0);
    const THorseTempFiles second(QString(), 0);
    const THorseTempFiles inStable(QStringLiteral("Hilltop"), 0);
    EXPECT_NE(first.StartFileName(), second.StartFileName());
    EXPECT_TRUE(first.Stem().startsWith(QStringLiteral("_0-")));
    EXPECT_TRUE(inStable.Stem().startsWith(QStringLiteral("Hilltop_0-")));
}

// Walks through the order of precedence: nothing before a write, then the start file, then the
// save file as soon as a save has succeeded.
TEST_F(HorseTempFilesTest, TheLastSavedStateIsTheSaveFileThenTheStartFile)
{
    const THorseTempFiles files(QStringLiteral("Hilltop"), 1);
    EXPECT_TRUE(files.LastSavedStateFile().isEmpty());
    // The start file's write runs on a thread of its own; the last saved state waits for it.
    files.WriteStartFile(*horse);
    EXPECT_EQ(files.LastSavedStateFile(), files.StartFileName());
    EXPECT_TRUE(files.StartFileWritten());
    ASSERT_TRUE(files.Save(*horse));
    EXPECT_EQ(files.LastSavedStateFile(), files.SaveFileName());
    // A successful save also moves the starting checksum to the present state, so the saved
    // changes no longer count as unsaved when the window closes.
    EXPECT_EQ(horse->ChecksumStart, horse->CheckSumNow());
    EXPECT_TRUE(test.prompter.toldUser(files.SaveFileName()));
    files.DeleteBoth();
    EXPECT_FALSE(QFileInfo::exists(files.StartFileName()));
    EXPECT_FALSE(QFileInfo::exists(files.SaveFileName()));
}

// The hay goes from 4 to 9 kilos right after the write is started, while the thread may still be
// busy. The file must hold 4, which proves that the horse's state is taken before WriteStartFile
// returns and not read by the thread later.
TEST_F(HorseTempFilesTest, TheStartFileHoldsTheHorseAsItWasWhenItsWriteStarted)
{
    feed(Hay, 4);
    const THorseTempFiles files(QStringLiteral("Hilltop"), 5);
    files.WriteStartFile(*horse);
    list().GetInfo(Hay)->SetKilo(9);
    // Waits for the thread, as the file may be incomplete until then.
    ASSERT_TRUE(files.StartFileWritten());
    const std::optional<QByteArray> written = LoadFileBytes(files.StartFileName());
    // Puts the 4 kilos back so that HorseFileBytes gives the bytes expected of the file.
    list().GetInfo(Hay)->SetKilo(4);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(*written, HorseFileBytes(*horse));
    files.DeleteBoth();
}

// The failure can be noticed in two places, by the event loop or by a caller waiting in
// StartFileWritten. Whichever comes first tells the user, and the other must stay silent. Both
// orders are run, and each must end with exactly one message.
TEST_F(HorseTempFilesTest, AFailedStartFileIsToldOnceWhetherTheEventLoopOrAWaitMeetsItFirst)
{
    for (const bool eventLoopFirst : {true, false}) {
        SCOPED_TRACE(eventLoopFirst ? "event loop first" : "wait first");
        test.prompter.clearMessages();
        const THorseTempFiles files(QStringLiteral("Hilltop"), 6);
        {
            // The fault lasts for this block, so the write must have ended before the block does.
            // StartFileWritten below sees to that in both rounds.
            FileFaultInjection fault(0);
            files.WriteStartFile(*horse);
            if (eventLoopFirst) {
                EXPECT_TRUE(WidgetDriver::WaitUntil([&] { return !test.prompter.messages().empty(); }));
            }
            EXPECT_FALSE(files.StartFileWritten());
            ASSERT_TRUE(fault.failed());
        }
        // Gives a notice still queued for the event loop its chance to run. In the "wait first"
        // round a second message would show up here.
        QCoreApplication::processEvents();
        ASSERT_EQ(test.prompter.messages().size(), 1u);
        EXPECT_TRUE(test.prompter.messages().front().contains(QStringLiteral("No space left on device")));
        EXPECT_TRUE(test.prompter.toldUser(files.StartFileName()));
        EXPECT_FALSE(QFileInfo::exists(files.StartFileName()));
        // A start file that failed does not count as a saved state, so a return to it is not on
        // offer.
        EXPECT_TRUE(files.LastSavedStateFile().isEmpty());
    }
    test.prompter.clearMessages();
}

// The length is taken from the stable's part of the name, as both its beginning "aaaa" and the key
// at the end "_12" survive. Cutting the end instead would lose the key and let horses of one
// stable share a file. The limit counts UTF-8 bytes, not characters.
TEST_F(HorseTempFilesTest, AStableOfALongNameStillGetsFilesItCanWrite)
{
    const THorseTempFiles files(QString(300, u'a'), 12);
    for (const QString &file : {files.StartFileName(), files.SaveFileName()}) {
        EXPECT_LE(QFileInfo(file).fileName().toUtf8().size(), MaxFileNameBytes);
        EXPECT_TRUE(QFileInfo(file).fileName().startsWith(QStringLiteral("aaaa")));
    }
    EXPECT_TRUE(files.Stem().endsWith(QStringLiteral("_12")));
    files.WriteStartFile(*horse);
    EXPECT_TRUE(files.StartFileWritten());
    EXPECT_TRUE(files.Save(*horse));
    EXPECT_EQ(files.LastSavedStateFile(), files.SaveFileName());
    files.DeleteBoth();
}

// Save may move ChecksumStart only when the file was written. If it did so on failure, the 8 kilos
// of hay added here would pass for saved and the window would close without asking.
TEST_F(HorseTempFilesTest, AFailedSaveStillLeavesTheClosingQuestion)
{
    const THorseTempFiles files(QStringLiteral("Hilltop"), 4);
    horse->ChecksumStart = horse->CheckSumNow();
    feed(Hay, 8);
    // A folder where the save file belongs: the save cannot be written.
    ASSERT_TRUE(QDir().mkpath(files.SaveFileName()));
    EXPECT_FALSE(files.Save(*horse));
    EXPECT_TRUE(HorseNeedsCloseQuestion(*horse));
    // A folder stands at this path instead of a file, so it is removed with its contents rather
    // than through DeleteBoth.
    QDir(files.SaveFileName()).removeRecursively();
}

class HorseClosingRules : public HorseRulesTest
{
protected:
    RecordingStable stable;
};

TEST_F(HorseClosingRules, TheQuestionOffersFourChoicesAndAnswersMapToThem)
{
    // Sets the baseline: the question depends on the present checksum differing from this one,
    // which the 8 kilos of hay bring about.
    horse->ChecksumStart = horse->CheckSumNow();
    EXPECT_FALSE(HorseNeedsCloseQuestion(*horse));
    feed(Hay, 8);
    EXPECT_TRUE(HorseNeedsCloseQuestion(*horse));

    const PromptQuestion question = HorseCloseQuestion(*horse);
    EXPECT_EQ(question.caption, QStringLiteral("Bella  (Hilltop)")) << "the caption of the horse's window";
    EXPECT_EQ(question.title, QStringLiteral("Bella"));
    EXPECT_EQ(question.text, QStringLiteral("SaveChangedDataTxt"));
    EXPECT_TRUE(question.radioChoices);
    // Closing the dialog without an answer counts as cancel, which maps to Stay, so the horse and
    // its window remain.
    EXPECT_EQ(question.closedResult, mrCancel);
    ASSERT_EQ(question.buttons.size(), 4u);
    EXPECT_EQ(question.buttons[1].caption, QStringLiteral("NoTxt. KeepLastSavedVersionTxt"));
    // The first four pairs stand in the order of the dialog's buttons, because the second loop
    // matches button i with answers[i]. A new button needs its pair at the same position. mrNotRun
    // has no button and comes last.
    const std::pair<int, THorseCloseChoice> answers[] = {{mrYes, THorseCloseChoice::Keep},
                                                         {mrNo, THorseCloseChoice::ReturnToSaved},
                                                         {mrCancel, THorseCloseChoice::Stay},
                                                         {mrDeleteHorse, THorseCloseChoice::Delete},
                                                         {mrNotRun, THorseCloseChoice::Stay}};
    for (const auto &[result, choice] : answers)
        EXPECT_EQ(CloseChoiceOfResult(result), choice) << result;
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(CloseChoiceOfResult(question.buttons[i].result), answers[i].second);
}

// Every case starts with a start file of 4 kilos of hay and a horse changed to 9. Hay at 4
// afterwards means the file was read back, and 9 means the horse kept its present state.
TEST_F(HorseClosingRules, EachChoiceActsOnTheHorseTheStableAndTheFiles)
{
    struct Case
    {
        const char *name;
        THorseCloseChoice choice;
        bool withStable;
        bool closes;
        bool deleted;
        QStringList stableCalls;
        // Whether the start file is still there afterwards. Staying is the one choice that keeps
        // it, as the window remains open and may need it again.
        bool filesLeft;
        double hayAfter;
    };
    const Case cases[] = {
        {"keep", THorseCloseChoice::Keep, true, true, false, {QStringLiteral("diet of 1 lines")}, false, 9},
        {"return to saved",
         THorseCloseChoice::ReturnToSaved,
         true,
         true,
         false,
         {QStringLiteral("diet of 1 lines")},
         false,
         4},
        {"stay", THorseCloseChoice::Stay, true, false, false, {}, true, 9},
        {"delete", THorseCloseChoice::Delete, true, true, true, {QStringLiteral("delete Bella")}, false, 9},
        {"keep without a stable", THorseCloseChoice::Keep, false, true, false, {}, false, 9},
        {"delete without a stable", THorseCloseChoice::Delete, false, true, false, {}, false, 9},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one horse, so its feed list, stable, flag and call log are set anew each
        // time.
        list().Clear();
        feed(Hay, 4);
        horse->OwnerStablePtr = c.withStable ? &ownerStable : nullptr;
        horse->CreatedNowByUser = true;
        stable.calls.clear();
        const THorseTempFiles files(horse->OwnerStablePtr ? ownerStable.name : QString(), 1);
        files.WriteStartFile(*horse);
        // Without this wait the change to 9 kilos and the check for the file would run beside an
        // unfinished write.
        ASSERT_TRUE(files.StartFileWritten());
        list().GetInfo(Hay)->SetKilo(9);
        // The recorder is passed in every case, also when the horse has no stable. The empty call
        // lists of the last two cases thus show that the horse's own stable pointer decides
        // whether the stable is called.
        const THorseCloseOutcome outcome = ApplyHorseCloseChoice(c.choice, *horse, &stable, files);
        EXPECT_EQ(outcome.closeWindow, c.closes);
        // Deleting a horse without a stable closes the window but reports no deletion, since there
        // was no stable to remove it from.
        EXPECT_EQ(outcome.horseDeleted, c.deleted);
        EXPECT_EQ(stable.calls, c.stableCalls);
        EXPECT_EQ(QFileInfo::exists(files.StartFileName()), c.filesLeft);
        EXPECT_DOUBLE_EQ(list().GetKilo(Hay), c.hayAfter);
        if (c.choice == THorseCloseChoice::Keep || c.choice == THorseCloseChoice::ReturnToSaved) {
            EXPECT_FALSE(horse->CreatedNowByUser);
        }
        files.DeleteBoth();
    }
}

// Nothing was written for this horse, so there is no state to go back to. The window still closes
// and the 2 kilos of oats stay, unlike a file that exists but cannot be read, which keeps the
// window open.
TEST_F(HorseClosingRules, ReturnToSavedWithoutFilesLeavesTheHorseAsItIs)
{
    feed(Oats, 2);
    const THorseTempFiles files(QStringLiteral("Hilltop"), 2);
    const THorseCloseOutcome outcome = ApplyHorseCloseChoice(THorseCloseChoice::ReturnToSaved, *horse, &stable, files);
    EXPECT_TRUE(outcome.closeWindow);
    EXPECT_DOUBLE_EQ(list().GetKilo(Oats), 2);
}

TEST_F(HorseClosingRules, ReturnToASaveThatCannotBeReadIsToldAndKeepsTheWindowAndFiles)
{
    feed(Oats, 2);
    const THorseTempFiles files(QStringLiteral("Hilltop"), 3);
    files.WriteStartFile(*horse);
    // The write has to be over before the file is damaged, or the thread could put the good
    // contents back.
    ASSERT_TRUE(files.StartFileWritten());
    QFile damaged(files.StartFileName());
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("<Horse><Name>");
    damaged.close();
    // With 5 kilos now and 2 when the file was written, finding 5 at the end shows that the failed
    // read changed nothing in the horse.
    list().GetInfo(Oats)->SetKilo(5);
    const THorseCloseOutcome outcome = ApplyHorseCloseChoice(THorseCloseChoice::ReturnToSaved, *horse, &stable, files);
    EXPECT_FALSE(outcome.closeWindow);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.toldUser(files.StartFileName()));
    EXPECT_TRUE(QFileInfo::exists(files.StartFileName()));
    EXPECT_DOUBLE_EQ(list().GetKilo(Oats), 5);
    EXPECT_TRUE(stable.calls.isEmpty());
    test.prompter.clearMessages();
    files.DeleteBoth();
}

class FeedingEntryRules : public HorseRulesTest
{
};

// The tree list has hay and pasture, the horse hay, oats and mineral. In the tree the mark moves
// from pasture to hay, the one feed both have. In the horse's list the missing feeds get marked,
// and they are returned in the order oats, mineral.
TEST_F(FeedingEntryRules, TheHorsesFeedsAreMarkedInTheTreeListAndTheMissingOnesNamed)
{
    TFeedList tree(QStringLiteral("Stable"));
    tree.Add(Hay, TFeedInfo(1.5, 0));
    tree.Add(Pasture, TFeedInfo());
    tree.SelectFeed(Pasture);
    feed(Hay, 8, 2.4);
    feed(Oats, 1.5, 4.25);
    feed(Mineral, 0.05, 21);

    const std::vector<int> missing = MarkHorseFeedsInTreeList(tree, list());
    EXPECT_EQ(missing, (std::vector<int>{Oats, Mineral}));
    EXPECT_TRUE(tree.GetInfo(Hay)->Selected());
    EXPECT_FALSE(tree.GetInfo(Pasture)->Selected());
    EXPECT_FALSE(list().GetInfo(Hay)->Selected());
    EXPECT_TRUE(list().GetInfo(Oats)->Selected());

    EXPECT_EQ(MissingFeedsQuestion(missing),
              TFeedList::GetFeed(Oats)->FeedName + QStringLiteral("\r\n") + TFeedList::GetFeed(Mineral)->FeedName
                  + QStringLiteral("\r\n- FeedNotInStableTxt. IncludeFeedTxt?"));
    // A number without a feed behind it appears as the number itself, so the question can still be
    // asked.
    EXPECT_EQ(MissingFeedsQuestion({-999}), QStringLiteral("-999\r\n- FeedNotInStableTxt. IncludeFeedTxt?"));

    // Two lines are added to the two already there. Oats and mineral bring their kilos and price
    // along, while hay keeps the tree's price of 1.5 and does not take the horse's 2.4.
    CopyMissingFeeds(list(), missing, tree);
    EXPECT_EQ(tree.Count(), 4);
    EXPECT_DOUBLE_EQ(tree.GetKilo(Oats), 1.5);
    EXPECT_DOUBLE_EQ(tree.GetPrice(Mineral), 21);
    EXPECT_DOUBLE_EQ(tree.GetPrice(Hay), 1.5) << "a line the tree list has stays as it is";
}

TEST_F(FeedingEntryRules, OneQuestionForAllMissingFeedsAndNoneWhenNothingIsMissing)
{
    TFeedList tree(QStringLiteral("Stable"));
    feed(Hay, 8);
    feed(Oats, 2);
    test.prompter.expectQuestion(QStringLiteral("IncludeFeedTxt"), mrNo);
    // The result is the number of feeds added, so a refusal gives 0 and leaves the tree list
    // empty. As nothing was added, the next call asks again.
    EXPECT_EQ(EnterFeedingPage(tree, list()), 0);
    EXPECT_EQ(tree.Count(), 0);
    test.prompter.expectQuestion(QStringLiteral("IncludeFeedTxt"), mrYes);
    EXPECT_EQ(EnterFeedingPage(tree, list()), 2);
    EXPECT_EQ(tree.Count(), 2);
    // No answer is prepared for this call, because both feeds are in the tree list by now. The
    // count of two questions below confirms that it asked none.
    EXPECT_EQ(EnterFeedingPage(tree, list()), 0);
    EXPECT_EQ(test.prompter.questions().size(), 2u);
}

class HorseResetRules : public HorseRulesTest
{
};

TEST_F(HorseResetRules, EachResetChangesWhatItNamesAndOpensItsPage)
{
    struct Case
    {
        const char *name;
        THorseReset reset;
        THorseTab page;
        int lines;
        double kilos;
        TAnimalCategory category;
    };
    // Hay 8 and oats 2 make 10 kilos on two lines. Resetting amounts keeps the lines at 0 kilos,
    // resetting choices removes them, and resetting the horse alone keeps all 10 kilos but puts
    // the category back to maintenance.
    const Case cases[] = {
        {"amounts", THorseReset::FeedAmounts, tsAllocateFeed, 2, 0, TAnimalCategory::acTraining},
        {"choices", THorseReset::FeedChoices, tsSelectFeeds, 0, 0, TAnimalCategory::acTraining},
        {"horse", THorseReset::HorseToDefault, tsHorseOverview, 2, 10, TAnimalCategory::acMaintenance},
        {"horse and feeds", THorseReset::HorseAndFeedsToDefault, tsHorseOverview, 0, 0, TAnimalCategory::acMaintenance},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        list().Clear();
        feed(Hay, 8);
        feed(Oats, 2);
        // Set to something other than the default, so that a reset of the horse can be told from
        // one that leaves it alone.
        horse->Data.AnimalCategory = TAnimalCategory::acTraining;
        EXPECT_EQ(ApplyHorseReset(c.reset, *horse), c.page);
        EXPECT_EQ(list().Count(), c.lines);
        EXPECT_DOUBLE_EQ(list().TotalKiloFeed(), c.kilos);
        EXPECT_EQ(horse->Data.AnimalCategory, c.category);
    }
}

// Choices can be reset as soon as there is a line, amounts only when there are kilos as well. Hay
// at 0 therefore enables the first alone, and 0.5 kilo enables the second. A null list is allowed
// and counts as empty.
TEST_F(HorseResetRules, TheResetMenuEnablesByKilosAndLines)
{
    EXPECT_FALSE(HorseResetMenuState(nullptr).feedChoices);
    EXPECT_FALSE(HorseResetMenuState(&list()).feedChoices);
    feed(Hay, 0);
    EXPECT_TRUE(HorseResetMenuState(&list()).feedChoices);
    EXPECT_FALSE(HorseResetMenuState(&list()).feedAmounts);
    list().GetInfo(Hay)->SetKilo(0.5);
    EXPECT_TRUE(HorseResetMenuState(&list()).feedAmounts);
}
} // namespace
