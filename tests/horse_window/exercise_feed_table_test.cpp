// The feed table of the exercise page: amounts typed into it or stepped by its spinner are written
// into the horse's feed list at once, Enter walks down the rows, and the energy bar follows.
#include "foundation/vandrel_date.h"
#include "nutrition/feed.h"

#include "horse_window_fixture.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

namespace {
using enum TAnimalCategory;

class ExerciseFeedTable : public HorseWindowTest
{
protected:
    // Opens the exercise page of the horse's properties.
    TfrmHorse &openExercise(THorse &horse)
    {
        horse.Data.UserDefWorkFactor = 0.3;
        TfrmHorse &window = open(horse);
        Click(window, "btnEditHorseProperties");
        EXPECT_TRUE(WaitUntil([&] { return Find<QWidget>(window, "tsExercise")->isVisible(); }));
        return window;
    }

    static int exerciseTableRowOf(const QTableWidget *table, int feedID)
    {
        const QString name = TFeedList::GetFeed(feedID)->FeedName;
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == name)
                return row;
        return -1;
    }

    static QImage energyBar(const TfrmHorse &window) { return Find<QLabel>(window, "imgTraining")->pixmap().toImage(); }
};

TEST_F(ExerciseFeedTable, TypedAndSpunAmountsReachTheHorseAndEnterMovesDown)
{
    THorse &horse = addHorse(QStringLiteral("Runner"), acTraining);
    feed(horse, Hay, 8);
    feed(horse, Oats, 1);
    feed(horse, Mineral, 0.05);
    horse.FeedList()->SetLastUpdated(Today() - 30);
    TfrmHorse &window = openExercise(horse);
    ASSERT_TRUE(Find<QWidget>(window, "paFedTrainedHorse")->isVisible());
    auto *table = Find<QTableWidget>(window, "otAllocations2");
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(exerciseTableRowOf(table, Mineral), 1)->text(), QStringLiteral("50"));
    EXPECT_EQ(table->item(exerciseTableRowOf(table, Mineral), 2)->text(), QStringLiteral("  g"));
    EXPECT_EQ(table->item(exerciseTableRowOf(table, Oats), 2)->text(), QStringLiteral(" kg"));
    const QImage barBefore = energyBar(window);

    // Typed: kilos, or grams for the mix; Enter leaves the cursor one row down, the last row's on the
    // first.
    struct Typed
    {
        int id;
        const char *keys;
        double kilos;
    };
    for (const Typed &typed : {Typed{Hay, "2.5", 2.5}, Typed{Oats, "1.25", 1.25}, Typed{Mineral, "80", 0.08}}) {
        SCOPED_TRACE(typed.keys);
        const int row = exerciseTableRowOf(table, typed.id);
        ASSERT_GE(row, 0);
        table->setCurrentCell(row, 1);
        table->editItem(table->item(row, 1));
        QPointer<QLineEdit> editor = Find<QLineEdit>(*table, "MaskedNumberEditor");
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QLatin1String(typed.keys));
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(WaitUntil([&] { return editor.isNull(); }));
        EXPECT_DOUBLE_EQ(horse.FeedList()->GetKilo(typed.id), typed.kilos);
        EXPECT_EQ(table->currentRow(), (row + 1) % table->rowCount());
        EXPECT_EQ(table->rowCount(), 3);
    }
    EXPECT_EQ(horse.FeedList()->LastUpdated(), Today());
    EXPECT_NE(energyBar(window), barBefore) << "the energy bar follows the amounts";

    // Spun: the active row's feed by its class's step, never below 0, and the line marked selected.
    struct Spun
    {
        int id;
        const char *button;
        int clicks;
        double kilos;
    };
    for (const Spun &spun : {Spun{Oats, "Spinner2Up", 2, 1.45}, Spun{Mineral, "Spinner2Down", 3, 0.065},
                             Spun{Hay, "Spinner2Down", 11, 0.0}, Spun{Hay, "Spinner2Up", 1, 0.25}}) {
        SCOPED_TRACE(spun.button);
        table->setCurrentCell(exerciseTableRowOf(table, spun.id), 1);
        for (int click = 0; click < spun.clicks; ++click)
            Click(window, spun.button);
        EXPECT_NEAR(horse.FeedList()->GetKilo(spun.id), spun.kilos, 1e-9);
        EXPECT_TRUE(horse.FeedList()->GetInfo(spun.id)->Selected());
        EXPECT_EQ(table->currentRow(), exerciseTableRowOf(table, spun.id)) << "the cursor stays on the row";
    }
    test.prompter.expectQuestion(QStringLiteral("SaveChangedDataTxt"), mrNo);
}

// The table is shown only while the horse is fed something.
TEST_F(ExerciseFeedTable, IsHiddenWithoutAnAmount)
{
    struct Case
    {
        const char *name;
        std::vector<std::pair<int, double>> lines;
        bool shown;
    };
    const std::vector<Case> cases = {
        {"no feeds", {}, false}, {"feeds at 0 kg", {{Hay, 0.0}, {Oats, 0.0}}, false}, {"hay", {{Hay, 6.0}}, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        THorse &horse = addHorse(QLatin1String(c.name), acTraining);
        for (const auto &[id, kilos] : c.lines)
            feed(horse, id, kilos);
        TfrmHorse &window = openExercise(horse);
        EXPECT_EQ(Find<QWidget>(window, "paFedTrainedHorse")->isVisible(), c.shown);
        EXPECT_TRUE(closeWindow(horse));
    }
}

} // namespace
