#include "tree_commands_fixture.h"

#include "shell/user_input_watch.h"
#include "windows/horse/horse_window.h"
#include "windows/stable_window.h"

#include <QAction>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <functional>
#include <memory>

namespace {

enum class InputWatchMarks { None, MainOnly, Every };

struct InputWatchCase
{
    const char *name;
    std::function<QObject *()> receiver;
    std::function<std::unique_ptr<QEvent>()> event;
    InputWatchMarks marks;
};

std::unique_ptr<QEvent> InputWatchKey()
{
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
}

std::unique_ptr<QEvent> InputWatchMouse(QEvent::Type type)
{
    return std::make_unique<QMouseEvent>(type, QPointF(1, 1), QPointF(1, 1),
                                         type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoButton,
                                         Qt::NoModifier);
}

// The user's input in a stable's window or in a window of one of its horses marks that stable for
// the next autosave tick, also where the window leaves the input to the main window; input
// elsewhere marks every stable, and what is no input marks none.
TEST_F(TreeCommandsTest, InputInAStablesWindowsMarksThatStableAndElsewhereEveryStable)
{
    work->tvAllDblClick(horseNode(main, QStringLiteral("Bess")));
    work->tvAllDblClick(stableNode(main));
    TfrmHorse *horseWindow = horseWindows->HorseWindow(*main->GetHorse(QStringLiteral("Bess")));
    QWidget *stableWindow = mainform->MdiArea()->findChild<TfrmStableInfo *>();
    ASSERT_TRUE(horseWindow && stableWindow);
    QLineEdit *horseField = horseWindow->findChild<QLineEdit *>();
    ASSERT_NE(horseField, nullptr);
    auto *horseFrame = qobject_cast<QMdiSubWindow *>(horseWindow->parentWidget());
    ASSERT_NE(horseFrame, nullptr);

    QAction horseCommand(horseWindow);
    QAction mainCommand(mainform.get());
    const auto shortcut = [] { return std::make_unique<QShortcutEvent>(QKeySequence(QStringLiteral("Ctrl+K")), 0); };

    const InputWatchCase cases[] = {
        {"key in a horse window's field", [&] { return static_cast<QObject *>(horseField); }, InputWatchKey,
         InputWatchMarks::MainOnly},
        {"focus leaving a horse window's field", [&] { return static_cast<QObject *>(horseField); },
         [] { return std::make_unique<QFocusEvent>(QEvent::FocusOut); }, InputWatchMarks::MainOnly},
        {"click on a horse window's frame", [&] { return static_cast<QObject *>(horseFrame); },
         [] { return InputWatchMouse(QEvent::MouseButtonPress); }, InputWatchMarks::MainOnly},
        {"click in the stable window", [&] { return static_cast<QObject *>(stableWindow); },
         [] { return InputWatchMouse(QEvent::MouseButtonRelease); }, InputWatchMarks::MainOnly},
        {"key in the tree", [&] { return static_cast<QObject *>(tvAll().viewport()); }, InputWatchKey,
         InputWatchMarks::Every},
        {"click on the main window", [&] { return static_cast<QObject *>(mainform.get()); },
         [] { return InputWatchMouse(QEvent::MouseButtonPress); }, InputWatchMarks::Every},
        {"shortcut of a horse window's command", [&] { return static_cast<QObject *>(&horseCommand); }, shortcut,
         InputWatchMarks::MainOnly},
        {"shortcut of the main window's command", [&] { return static_cast<QObject *>(&mainCommand); }, shortcut,
         InputWatchMarks::Every},
        {"mouse moved over the tree", [&] { return static_cast<QObject *>(tvAll().viewport()); },
         [] { return InputWatchMouse(QEvent::MouseMove); }, InputWatchMarks::None},
    };
    TUserDataStore &store = work->Store();
    for (const InputWatchCase &c : cases) {
        SCOPED_TRACE(c.name);
        store.tiAutosaveTimer();
        ASSERT_FALSE(store.StableMarkedChanged(*main) || store.StableMarkedChanged(*hilltop));
        const std::unique_ptr<QEvent> event = c.event();
        QCoreApplication::sendEvent(c.receiver(), event.get());
        EXPECT_EQ(store.StableMarkedChanged(*main), c.marks != InputWatchMarks::None);
        EXPECT_EQ(store.StableMarkedChanged(*hilltop), c.marks == InputWatchMarks::Every);
    }
    EXPECT_EQ(TUserInputWatch::StableOfWindowAt(horseField), main);
    EXPECT_EQ(TUserInputWatch::StableOfWindowAt(&tvAll()), nullptr);
}

} // namespace
