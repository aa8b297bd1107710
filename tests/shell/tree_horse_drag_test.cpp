// A horse dragged from its node onto another stable's node in the tree: copied under a free name,
// and taken only on a stable node.
#include "tree_commands_fixture.h"

#include "shell/horse_drag_copy.h"

#include <QMimeData>
#include <QPoint>
#include <QTest>

#include <memory>

namespace {

class TreeHorseDrag : public TreeCommandsTest
{
protected:
    // The tree takes drags of horses, every node in sight; what is dragged is Rosa.
    void takeDrags()
    {
        drag = std::make_unique<TTreeDragCopy>(*commands, tvAll());
        tvAll().expandAll();
        rosa.setData(TTreeDragCopy::MimeType(), "Rosa");
    }

    QWidget *viewport() { return tvAll().viewport(); }
    QPoint centre(QTreeWidgetItem *node) { return tvAll().visualItemRect(node).center(); }
    void pressOn(QTreeWidgetItem *node) { QTest::mousePress(viewport(), Qt::LeftButton, {}, centre(node)); }
    void releaseOn(QTreeWidgetItem *node) { QTest::mouseRelease(viewport(), Qt::LeftButton, {}, centre(node)); }

    std::unique_ptr<TTreeDragCopy> drag;
    QMimeData rosa;
};

TEST_F(TreeHorseDrag, DraggingAHorseCopiesItOntoAnotherStableOnly)
{
    // Onto its own stable nothing happens.
    commands->DropHorse(*bess(), stableNode(main));
    EXPECT_EQ(HorseNames(main), (QStringList{"Bess", "Rosa"}));
    // Hilltop holds BESS: the question repeats until a new, free, legal name comes.
    prompter.expectStringEdit(QStringLiteral("Bess: A horse of this name exists"), QString());
    prompter.expectStringEdit(QStringLiteral("Bess: A horse of this name exists"), QStringLiteral("Bess"));
    prompter.expectStringEdit(QStringLiteral("Bess: A horse of this name exists"), QStringLiteral("bess"));
    prompter.expectStringEdit(QStringLiteral("Bess: A horse of this name exists"), QStringLiteral("No.1"));
    prompter.expectStringEdit(QStringLiteral("Bess: A horse of this name exists"), QStringLiteral("Nora"));
    commands->DropHorse(*bess(), stableNode(hilltop));
    EXPECT_EQ(HorseNames(main), (QStringList{"Bess", "Rosa"}));
    EXPECT_EQ(HorseNames(hilltop), (QStringList{"BESS", "Nora"}));
    EXPECT_NE(horseNode(hilltop, QStringLiteral("Nora")), nullptr);
    EXPECT_NE(horseNode(main, QStringLiteral("Bess")), nullptr);
    // Cancel ends the copy.
    prompter.expectStringEdit(QStringLiteral("Bess: A horse of this name exists"), std::nullopt);
    commands->DropHorse(*bess(), stableNode(hilltop));
    EXPECT_EQ(HorseNames(hilltop), (QStringList{"BESS", "Nora"}));
    EXPECT_FALSE(commands->AcceptsDrop(horseNode(main, QStringLiteral("Rosa"))));
    EXPECT_TRUE(commands->AcceptsDrop(stableNode(hilltop)));
}

TEST_F(TreeHorseDrag, TheTreeTakesADraggedHorseOnlyOnAStableNode)
{
    takeDrags();
    pressOn(horseNode(main, QStringLiteral("Rosa")));
    EXPECT_EQ(commands->DraggedHorse(), main->GetHorse(QStringLiteral("Rosa")));
    releaseOn(horseNode(main, QStringLiteral("Rosa")));
    const auto dragOver = [&](QTreeWidgetItem *node) {
        QDragMoveEvent move(centre(node), Qt::CopyAction, &rosa, Qt::LeftButton, {});
        QApplication::sendEvent(viewport(), &move);
        return move.isAccepted();
    };
    // The drag enters the tree over a horse: the tree takes it, so that the moves follow.
    QDragEnterEvent enter(centre(horseNode(main, QStringLiteral("Bess"))), Qt::CopyAction, &rosa, Qt::LeftButton, {});
    QApplication::sendEvent(viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(dragOver(stableNode(hilltop)));
    EXPECT_FALSE(dragOver(horseNode(main, QStringLiteral("Bess"))));
    EXPECT_FALSE(dragOver(stableNode(main)->child(0)));
    QDropEvent drop(centre(stableNode(hilltop)), Qt::CopyAction, &rosa, Qt::LeftButton, {});
    QApplication::sendEvent(viewport(), &drop);
    EXPECT_EQ(HorseNames(hilltop), (QStringList{"BESS", "Rosa"}));
    EXPECT_EQ(HorseNames(main), (QStringList{"Bess", "Rosa"}));
    EXPECT_EQ(commands->DraggedHorse(), nullptr) << "the drop ends the drag";
    // A press elsewhere than on a horse clears the dragged horse.
    pressOn(stableNode(main));
    EXPECT_EQ(commands->DraggedHorse(), nullptr);
}

// The horse pressed on is deleted elsewhere (its stable's window) before a drag of the program's
// kind reaches the tree: the tree takes no drop and copies nothing.
TEST_F(TreeHorseDrag, AHorseDeletedAfterThePressIsNotDropped)
{
    takeDrags();
    pressOn(horseNode(main, QStringLiteral("Rosa")));
    releaseOn(horseNode(main, QStringLiteral("Rosa")));
    ASSERT_TRUE(main->DeleteHorse(QStringLiteral("Rosa")));

    QDragEnterEvent enter(centre(stableNode(hilltop)), Qt::CopyAction, &rosa, Qt::LeftButton, {});
    QApplication::sendEvent(viewport(), &enter);
    EXPECT_FALSE(enter.isAccepted());
    QDropEvent drop(centre(stableNode(hilltop)), Qt::CopyAction, &rosa, Qt::LeftButton, {});
    QApplication::sendEvent(viewport(), &drop);
    EXPECT_EQ(HorseNames(hilltop), (QStringList{"BESS"}));
    EXPECT_EQ(HorseNames(main), (QStringList{"Bess"}));
}

} // namespace
