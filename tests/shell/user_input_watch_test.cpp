#include "tree_commands_fixture.h"

#include "shell/horse_drag_copy.h"
#include "shell/user_input_watch.h"
#include "windows/horse/horse_window.h"
#include "windows/stable_window.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <functional>
#include <memory>

namespace {

// Which stables an input marks.
struct InputWatchMarks
{
    bool main;
    bool hilltop;
};
constexpr InputWatchMarks kInputWatchNone{false, false};
constexpr InputWatchMarks kInputWatchMain{true, false};
constexpr InputWatchMarks kInputWatchHilltop{false, true};
constexpr InputWatchMarks kInputWatchEvery{true, true};

struct InputWatchCase
{
    const char *name;
    // The receiver of the input; it may first set the scene (the tree's current node).
    std::function<QObject *()> receiver;
    std::function<std::unique_ptr<QEvent>()> event;
    InputWatchMarks marks;
};

std::unique_ptr<QEvent> InputWatchKey()
{
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
}

std::unique_ptr<QEvent> InputWatchMouse(QEvent::Type type, QPointF at = QPointF(1, 1),
                                        Qt::MouseButton button = Qt::LeftButton)
{
    return std::make_unique<QMouseEvent>(type, at, at, type == QEvent::MouseMove ? Qt::NoButton : button,
                                         type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
}

// The middle of the node's row in the tree's viewport, the node scrolled into view.
QPointF InputWatchNodeCentre(QTreeWidget &tree, QTreeWidgetItem *node)
{
    EXPECT_NE(node, nullptr);
    tree.scrollToItem(node);
    return QRectF(tree.visualItemRect(node)).center();
}

// The data of a horse dragged in the tree.
QMimeData &InputWatchDragData()
{
    static QMimeData data;
    data.setData(TTreeDragCopy::MimeType(), "Rosa");
    return data;
}

// The user's input in a stable's window or in a window of one of its horses marks that stable for
// the next autosave tick, also where the window leaves the input to the main window; input in the
// tree marks the stables of the nodes it can act on (under the mouse or the drop, current,
// selected); input elsewhere marks every stable. What is no input marks none, nor is input that
// only moves, scrolls or arranges windows, the focus leaving what holds no typed text, or the close
// of a window that holds no object.
TEST_F(TreeCommandsTest, InputMarksTheStablesItCanReach)
{
    work->tvAllDblClick(horseNode(main, QStringLiteral("Bess")));
    work->tvAllDblClick(stableNode(main));
    TfrmHorse *horseWindow = horseWindows->HorseWindow(*main->GetHorse(QStringLiteral("Bess")));
    QWidget *stableWindow = mainform->MdiArea()->findChild<TfrmStableInfo *>();
    ASSERT_TRUE(horseWindow && stableWindow);
    // A field of the horse's properties page, which is made when it is first shown.
    horseWindow->ShowMainPage(THorseTab::tsHorseProperties);
    QLineEdit *horseField = horseWindow->findChild<QLineEdit *>();
    ASSERT_NE(horseField, nullptr);
    auto *horseFrame = qobject_cast<QMdiSubWindow *>(horseWindow->parentWidget());
    ASSERT_NE(horseFrame, nullptr);

    QAction horseCommand(horseWindow);
    QAction mainCommand(mainform.get());
    const auto shortcut = [] { return std::make_unique<QShortcutEvent>(QKeySequence(QStringLiteral("Ctrl+K")), 0); };
    QTreeWidget &treeWidget = tvAll();
    QWidget *viewport = treeWidget.viewport();
    // The tree's current node, set before the input as the user's earlier clicks left it.
    const auto treeWith = [&](QTreeWidgetItem *current) {
        return [&treeWidget, viewport, current]() -> QObject * {
            treeWidget.setCurrentItem(current);
            if (!current)
                treeWidget.clearSelection();
            return viewport;
        };
    };
    QMenu menuOverTheTree(&treeWidget);
    QLineEdit mainField(mainform.get());
    QPushButton mainButton(mainform.get());
    TTreeDragCopy drag(*commands, treeWidget);
    QTreeWidgetItem *bess = horseNode(main, QStringLiteral("Bess"));
    QTreeWidgetItem *rosa = horseNode(main, QStringLiteral("Rosa"));
    QTreeWidgetItem *hilltopNode = stableNode(hilltop);
    QTreeWidgetItem *feedListNode = treeWidget.topLevelItem(0);
    ASSERT_EQ(tree().KindOf(feedListNode), TNavigationTree::Kind::FeedList);

    const InputWatchCase cases[] = {
        {"key in a horse window's field", [&] { return static_cast<QObject *>(horseField); }, InputWatchKey,
         kInputWatchMain},
        {"focus leaving a horse window's field", [&] { return static_cast<QObject *>(horseField); },
         [] { return std::make_unique<QFocusEvent>(QEvent::FocusOut); }, kInputWatchMain},
        {"click on a horse window's frame", [&] { return static_cast<QObject *>(horseFrame); },
         [] { return InputWatchMouse(QEvent::MouseButtonPress); }, kInputWatchNone},
        {"click in the stable window", [&] { return static_cast<QObject *>(stableWindow); },
         [] { return InputWatchMouse(QEvent::MouseButtonRelease); }, kInputWatchMain},
        {"key in the tree on Hilltop's node", treeWith(hilltopNode), InputWatchKey, kInputWatchHilltop},
        {"click on Bess's node, Bess current", treeWith(bess),
         [&] { return InputWatchMouse(QEvent::MouseButtonPress, InputWatchNodeCentre(treeWidget, bess)); },
         kInputWatchMain},
        {"right click on Bess's node, Hilltop current", treeWith(hilltopNode),
         [&] {
             return InputWatchMouse(QEvent::MouseButtonPress, InputWatchNodeCentre(treeWidget, bess), Qt::RightButton);
         },
         kInputWatchEvery},
        {"drop of Rosa on Hilltop's node, Rosa current",
         [&]() -> QObject * {
             treeWith(rosa)();
             // As the press on Rosa's node took her up, and the drag entered the tree.
             commands->DragHorseID = main->GetHorse(QStringLiteral("Rosa"))->Serial.Value();
             QDragEnterEvent enter(InputWatchNodeCentre(treeWidget, hilltopNode).toPoint(), Qt::CopyAction,
                                   &InputWatchDragData(), Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(viewport, &enter);
             return viewport;
         },
         [&] {
             return std::make_unique<QDropEvent>(InputWatchNodeCentre(treeWidget, hilltopNode), Qt::CopyAction,
                                                 &InputWatchDragData(), Qt::LeftButton, Qt::NoModifier);
         },
         kInputWatchEvery},
        {"double click on a feed list's node, none current", treeWith(nullptr),
         [&] { return InputWatchMouse(QEvent::MouseButtonDblClick, InputWatchNodeCentre(treeWidget, feedListNode)); },
         kInputWatchNone},
        {"click on the main window", [&] { return static_cast<QObject *>(mainform.get()); },
         [] { return InputWatchMouse(QEvent::MouseButtonPress); }, kInputWatchNone},
        {"click in the main window's menu bar", [&] { return static_cast<QObject *>(mainform->menuBar()); },
         [] { return InputWatchMouse(QEvent::MouseButtonRelease); }, kInputWatchEvery},
        {"click on the child windows' area", [&] { return static_cast<QObject *>(mainform->MdiArea()->viewport()); },
         [] { return InputWatchMouse(QEvent::MouseButtonDblClick); }, kInputWatchNone},
        {"wheel on a scroll bar of the child windows' area",
         [&] { return static_cast<QObject *>(mainform->MdiArea()->verticalScrollBar()); },
         [] {
             return std::make_unique<QWheelEvent>(QPointF(1, 1), QPointF(1, 1), QPoint(), QPoint(0, -120), Qt::NoButton,
                                                  Qt::NoModifier, Qt::NoScrollPhase, false);
         },
         kInputWatchNone},
        {"focus leaving a field of the main window", [&] { return static_cast<QObject *>(&mainField); },
         [] { return std::make_unique<QFocusEvent>(QEvent::FocusOut); }, kInputWatchEvery},
        {"focus leaving a button of the main window", [&] { return static_cast<QObject *>(&mainButton); },
         [] { return std::make_unique<QFocusEvent>(QEvent::FocusOut); }, kInputWatchNone},
        {"click on a button of the main window", [&] { return static_cast<QObject *>(&mainButton); },
         [] { return InputWatchMouse(QEvent::MouseButtonRelease); }, kInputWatchEvery},
        {"close of a menu", [&] { return static_cast<QObject *>(&menuOverTheTree); },
         [] { return std::make_unique<QCloseEvent>(); }, kInputWatchNone},
        {"click in a menu opened over the tree",
         [&] {
             treeWidget.setCurrentItem(bess);
             return static_cast<QObject *>(&menuOverTheTree);
         },
         [] { return InputWatchMouse(QEvent::MouseButtonRelease); }, kInputWatchEvery},
        {"shortcut of a horse window's command", [&] { return static_cast<QObject *>(&horseCommand); }, shortcut,
         kInputWatchMain},
        {"shortcut of the main window's command", [&] { return static_cast<QObject *>(&mainCommand); }, shortcut,
         kInputWatchEvery},
        {"mouse moved over the tree", [&] { return static_cast<QObject *>(viewport); },
         [] { return InputWatchMouse(QEvent::MouseMove); }, kInputWatchNone},
    };
    TUserDataStore &store = work->Store();
    for (const InputWatchCase &c : cases) {
        SCOPED_TRACE(c.name);
        QObject *receiver = c.receiver();
        // The tick made whole: on a busy machine its steps would still be under way.
        store.tiAutosaveTimer();
        store.WaitForTickWrite();
        ASSERT_FALSE(store.StableMarkedChanged(*main) || store.StableMarkedChanged(*hilltop));
        const std::unique_ptr<QEvent> event = c.event();
        QCoreApplication::sendEvent(receiver, event.get());
        EXPECT_EQ(store.StableMarkedChanged(*main), c.marks.main);
        EXPECT_EQ(store.StableMarkedChanged(*hilltop), c.marks.hilltop);
    }
    EXPECT_EQ(TUserInputWatch::StableOfWindowAt(horseField), main);
    EXPECT_EQ(TUserInputWatch::StableOfWindowAt(&tvAll()), nullptr);
}

} // namespace
