// The overview's information list: the name column takes the list's width in the share of the
// longest name in the longest line, again when the window takes another width, and a note (a
// lactating mare's missing foaling date) lies across both columns without pushing the values out.
#include "horses/horse.h"

#include "horse_window_fixture.h"
#include "information_list_columns.h"

#include <QHeaderView>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTreeWidget>

namespace {
using enum TAnimalCategory;

class OverviewInformationList : public HorseWindowTest
{
};

TEST_F(OverviewInformationList, SharesItsWidthByTheLongestNameAndShowsANoteAcrossBothColumns)
{
    THorse &horse = addHorse(QStringLiteral("Bella"), acLactating);
    horse.Data.PartusDate = NoDate;
    TfrmHorse &window = open(horse);
    auto *list = Find<QTreeWidget>(window, "lvHorseInformation");
    ASSERT_NE(list, nullptr);

    const QString note = horse.ReproductionDateProblem();
    ASSERT_FALSE(note.isEmpty());
    const QList<QTreeWidgetItem *> notes = list->findItems(note, Qt::MatchExactly, 0);
    ASSERT_EQ(notes.size(), 1) << "the missing foaling date is told in the list";
    EXPECT_TRUE(notes.front()->isFirstColumnSpanned());
    EXPECT_TRUE(notes.front()->text(1).isEmpty());
    EXPECT_EQ(notes.front()->toolTip(0), note) << "read whole where the list cuts it short";

    const auto expectColumnsByTheRule = [&](const char *when) {
        SCOPED_TRACE(when);
        const int nameWidth = list->header()->sectionSize(0);
        EXPECT_EQ(nameWidth, InformationNameColumnWidthShown(*list));
        EXPECT_GT(nameWidth, 0);
        EXPECT_EQ(list->header()->sectionSize(1), list->viewport()->width() - nameWidth) << "the values take the rest";
        EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "the values lie inside the list";
    };
    expectColumnsByTheRule("as the window opens");
    const int openedWidth = list->viewport()->width();
    QMdiSubWindow &frame = *registry.HorseSubWindow(horse);
    frame.resize(frame.width() - 150, frame.height());
    ASSERT_TRUE(WaitUntil([&] { return list->viewport()->width() != openedWidth; }));
    expectColumnsByTheRule("after the window is made narrower");
}

} // namespace
