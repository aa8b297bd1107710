// A horse moved or copied to a stable through the move dialog: the copy taken in, the reports
// moved along, and a move that fails at any step leaving the horse where it was.
#include "tree_commands_fixture.h"

#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "horses/horse_report_files.h"
#include "shell/move_horse_dialog.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>

namespace {

using Item = TTreePopupItem;

class HorseMoveCommands : public TreeCommandsTest
{
protected:
    // Moves Bess to Hilltop through the move dialog, the user saying Yes, with a
    // file standing where the folder of that path should be.
    TfrmMoveHorse &moveBessToHilltopOverAFileAt(const QString &blocked)
    {
        QDir(blocked).removeRecursively();
        QFile blocker(blocked);
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TfrmMoveHorse &dialog = commands->MoveDialog();
        dialog.Prepare(*bess());
        prompter.expectQuestion(QStringLiteral("Hilltop"), mrYes);
        dialog.lbStableNamesDblClick(QStringLiteral("Hilltop"));
        return dialog;
    }
};

TEST_F(HorseMoveCommands, MoveThroughTheDialogTakesTheCopyInAndTheReportsAlong)
{
    const QString report = writeReport(*bess());
    prompter.expectQuestion(QStringLiteral("Hilltop"), mrYes);
    WidgetDriver::AnswerNextModal([](QDialog &dialog) {
        auto *names = WidgetDriver::Find<QListWidget>(dialog, "lbStableNames");
        EXPECT_TRUE(WidgetDriver::Find<QRadioButton>(dialog, "rbMove")->isChecked());
        const QList<QListWidgetItem *> found = names->findItems(QStringLiteral("Hilltop"), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        Q_EMIT names->itemDoubleClicked(found.first());
    });
    runItem(horseNode(main, QStringLiteral("Bess")), Item::MoveObject);
    EXPECT_FALSE(commands->MoveDialog().isVisible()) << "after a move the dialog closes";
    EXPECT_EQ(commands->MoveDialog().MoveHorse, nullptr);
    EXPECT_EQ(HorseNames(main), QStringList{QStringLiteral("Rosa")});
    // Hilltop has BESS: letter case does not make a free name.
    EXPECT_EQ(HorseNames(hilltop), (QStringList{"BESS", "Bess1"}));
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Bess: New name = Bess1")));
    EXPECT_EQ(horseNode(main, QStringLiteral("Bess")), nullptr);
    EXPECT_NE(horseNode(hilltop, QStringLiteral("Bess1")), nullptr);
    EXPECT_FALSE(Exists(report));
    const QString moved = PathHorseInfoFileName(*hilltop->GetHorse(QStringLiteral("Bess1")), 3);
    EXPECT_TRUE(Exists(moved)) << moved.toStdString();
}

TEST_F(HorseMoveCommands, CopyModeOntoTheOwnStableGivesAFreeNameAndTheDialogStaysOpen)
{
    TfrmMoveHorse &dialog = commands->MoveDialog();
    dialog.Prepare(*bess());
    WidgetDriver::Find<QRadioButton>(dialog, "rbCopy")->setChecked(true);
    prompter.expectQuestion(QStringLiteral("Main"), mrYes);
    dialog.lbStableNamesDblClick(QStringLiteral("Main"));
    EXPECT_EQ(HorseNames(main), (QStringList{"Bess", "Bess1", "Rosa"}));
    EXPECT_EQ(dialog.MoveHorse, bess());
    // In move mode the own stable changes nothing; No leaves the horse where it is too.
    WidgetDriver::Find<QRadioButton>(dialog, "rbMove")->setChecked(true);
    prompter.expectQuestion(QStringLiteral("Main"), mrYes);
    dialog.lbStableNamesDblClick(QStringLiteral("Main"));
    prompter.expectQuestion(QStringLiteral("Hilltop"), mrNo);
    dialog.lbStableNamesDblClick(QStringLiteral("Hilltop"));
    EXPECT_EQ(HorseNames(main), (QStringList{"Bess", "Bess1", "Rosa"}));
    EXPECT_EQ(HorseNames(hilltop), QStringList{QStringLiteral("BESS")});
}

TEST_F(HorseMoveCommands, AMoveThatFailsKeepsTheHorse)
{
    const QString report = writeReport(*bess());
    // The copy cannot be written: a file stands where the temporary folder should be.
    const QString temp = QDir::cleanPath(TPreferences::TempFolder());
    TfrmMoveHorse &dialog = moveBessToHilltopOverAFileAt(temp);
    EXPECT_FALSE(prompter.messages().empty()) << "the failure is told";
    EXPECT_EQ(HorseNames(main), (QStringList{"Bess", "Rosa"}));
    EXPECT_EQ(HorseNames(hilltop), QStringList{QStringLiteral("BESS")});
    EXPECT_TRUE(Exists(report));
    EXPECT_EQ(dialog.MoveHorse, bess()) << "the dialog keeps the horse that is still there";
    QFile::remove(temp);
}

TEST_F(HorseMoveCommands, AMoveWhoseReportsCannotFollowKeepsTheHorseWithItsReports)
{
    const QString report = writeReport(*bess());
    // A file stands where Hilltop's report folder should be.
    const QString hilltopReports = TPreferences::UserReportsFolder() + QStringLiteral("Hilltop");
    TfrmMoveHorse &dialog = moveBessToHilltopOverAFileAt(hilltopReports);
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Could not move the reports")));
    EXPECT_EQ(HorseNames(main), (QStringList{"Bess", "Rosa"}));
    EXPECT_EQ(HorseNames(hilltop), QStringList{QStringLiteral("BESS")}) << "the copy taken in goes again";
    EXPECT_TRUE(Exists(report));
    EXPECT_EQ(dialog.MoveHorse, bess());
    QFile::remove(hilltopReports);
}

// A disk that fails at the move of the horse's second report: the reports moved before it come
// back, the copy taken in goes again, and the horse stays with all its reports.
TEST_F(HorseMoveCommands, AMoveCutAtAReportLeavesNothingHalfMoved)
{
    const QString requirements = writeReport(*bess());
    const QString mealChart = PathHorseInfoFileName(*bess(), 4);
    QFile chart(mealChart);
    ASSERT_TRUE(chart.open(QIODevice::WriteOnly));
    chart.close();
    const QString hilltopReports = TPreferences::UserReportsFolder() + QStringLiteral("Hilltop/");
    prompter.clearMessages();
    TfrmMoveHorse &dialog = commands->MoveDialog();
    dialog.Prepare(*bess());
    prompter.expectQuestion(QStringLiteral("Hilltop"), mrYes);
    // The steps of the copy taken in come first; the report moves are the last two.
    int reportMoves = 0;
    const TFileFaultCheck previous = SetFileFaultCheck([&](TFileStep step, const QString &fileName) {
        if (step == TFileStep::Rename && fileName.startsWith(hilltopReports) && ++reportMoves == 2)
            return OperationResult::failure(QStringLiteral("Input/output error"));
        return OperationResult::success();
    });
    dialog.lbStableNamesDblClick(QStringLiteral("Hilltop"));
    SetFileFaultCheck(previous);

    EXPECT_EQ(reportMoves, 2);
    EXPECT_TRUE(prompter.toldUser(QStringLiteral("Input/output error")));
    EXPECT_EQ(HorseNames(main), (QStringList{"Bess", "Rosa"}));
    EXPECT_EQ(HorseNames(hilltop), QStringList{QStringLiteral("BESS")});
    EXPECT_TRUE(Exists(requirements));
    EXPECT_TRUE(Exists(mealChart));
    EXPECT_TRUE(QDir(hilltopReports).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(dialog.MoveHorse, bess());
}

} // namespace
