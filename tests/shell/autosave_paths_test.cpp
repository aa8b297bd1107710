#include "tree_commands_fixture.h"

#include "nutrition/feed_list.h"
#include "shell/horse_drag_copy.h"
#include "shell/main_menu_commands.h"
#include "windows/horse/horse_window.h"
#include "windows/stable_window.h"

#include <QComboBox>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <memory>
#include <string>

namespace {

// The main window with the tree's drag and drop and the main menu's commands wired as the program
// wires them.
class AutosavePathsTest : public TreeCommandsTest
{
protected:
    void SetUp() override
    {
        TreeCommandsTest::SetUp();
        drag = std::make_unique<TTreeDragCopy>(*commands, tvAll());
        menu = std::make_unique<TMainMenuCommands>(shell, *mainform, tree(), changes);
    }

    void TearDown() override
    {
        menu.reset();
        drag.reset();
        TreeCommandsTest::TearDown();
    }

    TUserDataStore &store() { return work->Store(); }

    // The history file once the last tick's write has ended.
    QByteArray historyFile()
    {
        store().WaitForTickWrite();
        QFile file(store().HistoryFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QByteArray wholeDocument()
    {
        std::string bytes;
        EXPECT_TRUE(store().MakeStablesDocument(bytes));
        return QByteArray::fromStdString(bytes);
    }

    // A press and a release of the button in the middle of the node, as the user gives them.
    void clickNode(QTreeWidgetItem *node, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_NE(node, nullptr);
        tvAll().scrollToItem(node);
        const QPointF at = QRectF(tvAll().visualItemRect(node)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, at, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(tvAll().viewport(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, at, button, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tvAll().viewport(), &release);
    }

    // A click in a menu: the user's input that chooses one of its commands.
    static void clickInMenu(QWidget &menuWidget)
    {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(&menuWidget, &release);
    }

    // The popup's command on the node, chosen as the user chooses it: a right click on the node, a
    // click in the popup menu.
    void popupCommand(QTreeWidgetItem *node, TTreePopupItem item)
    {
        clickNode(node, Qt::RightButton);
        clickInMenu(popup->Menu());
        runItem(node, item);
    }

    // The main menu's command, chosen with a click in the menu bar.
    void menuCommand(const char *name)
    {
        clickInMenu(*mainform->menuBar());
        mainform->Command(QString::fromLatin1(name))->trigger();
    }

    // The horse dragged from its node and dropped on the stable's node.
    void dragHorse(const QString &horseName, const TStable *from, const TStable *to)
    {
        QTreeWidgetItem *source = horseNode(from, horseName);
        clickNode(source);
        ASSERT_EQ(commands->DraggedHorse(), from->GetHorse(horseName)) << "the press takes the horse up";
        tvAll().scrollToItem(stableNode(to));
        QMimeData data;
        data.setData(TTreeDragCopy::MimeType(), horseName.toUtf8());
        const QPointF target = QRectF(tvAll().visualItemRect(stableNode(to))).center();
        QDragEnterEvent enter(target.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tvAll().viewport(), &enter);
        QDropEvent drop(target, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tvAll().viewport(), &drop);
        EXPECT_NE(to->GetHorse(horseName), nullptr) << "the drop copies the horse";
    }

    std::unique_ptr<TTreeDragCopy> drag;
    std::unique_ptr<TMainMenuCommands> menu;
};

// A way the main window changes a stable without the stable's own window.
struct AutosavePath
{
    const char *name;
    // Run before the tick that writes the file as it was.
    std::function<void()> before;
    // The user's input and the change it brings.
    std::function<void()> change;
};

// Every way the main window changes a stable reaches the history file at the next tick, which
// then holds byte for byte what a write of the whole document holds. Each change starts from the
// user's input as the user gives it: the tree's clicks, drops and popup menu, the main menu.
TEST_F(AutosavePathsTest, ChangesMadeOutsideTheStablesWindowsReachTheNextTick)
{
    const AutosavePath paths[] = {
        {"a horse dragged onto another stable", {}, [this] { dragHorse(QStringLiteral("Rosa"), main, hilltop); }},
        {"a horse dragged from its open window, whose owner was typed before the last tick",
         [this] {
             work->tvAllDblClick(horseNode(main, QStringLiteral("Rosa")));
             TfrmHorse *window = horseWindows->HorseWindow(*main->GetHorse(QStringLiteral("Rosa")));
             ASSERT_NE(window, nullptr);
             window->btnEditHorsePropertiesClick();
             WidgetDriver::Find<QComboBox>(*window, "cbHorseOwner")->setEditText(QStringLiteral("Eik & <Sønner>"));
         },
         [this] {
             dragHorse(QStringLiteral("Rosa"), main, hilltop);
             EXPECT_EQ(main->GetHorse(QStringLiteral("Rosa"))->HorseOwner, QStringLiteral("Eik & <Sønner>"));
         }},
        {"the popup's reset of a model stable", [this] { main->SetModelHorseStable(true); },
         [this] {
             popupCommand(stableNode(main), TTreePopupItem::ResetObjectProperties);
             EXPECT_FALSE(main->IsModelHorseStable());
         }},
        {"the popup's rename of a horse",
         {},
         [this] {
             prompter.expectStringEdit(QStringLiteral("Rename Rosa"), QStringLiteral("Rosa the Second"));
             popupCommand(horseNode(main, QStringLiteral("Rosa")), TTreePopupItem::Rename);
             EXPECT_NE(main->GetHorse(QStringLiteral("Rosa the Second")), nullptr);
         }},
        {"the popup's delete of a horse",
         {},
         [this] {
             prompter.expectQuestion(QStringLiteral("Confirm deletion"), mrYes);
             popupCommand(horseNode(main, QStringLiteral("Rosa")), TTreePopupItem::Delete);
             EXPECT_EQ(main->GetHorse(QStringLiteral("Rosa")), nullptr);
         }},
        {"the main menu's guaranty feeds for every stable, a node of one stable current",
         [this] { menuCommand("miDeleteAllStableFeeds"); },
         [this] {
             clickNode(stableNode(main));
             menuCommand("miAddGuarantyFeedsToStable");
             EXPECT_GT(hilltop->StableFeedList->Count(), 0);
         }},
        {"the main menu's emptying of every stable feed list, a node of one stable current",
         {},
         [this] {
             clickNode(horseNode(main, QStringLiteral("Bess")));
             menuCommand("miDeleteAllStableFeeds");
             EXPECT_EQ(hilltop->StableFeedList->Count(), 0);
         }},
    };
    for (const AutosavePath &path : paths) {
        SCOPED_TRACE(path.name);
        // Each path on the two stables as the fixture made them, no window open.
        commands->miSaveOpenWindowsDataClick();
        ASSERT_TRUE(childWindowsGone());
        tree().DeleteStableNode(stableNode(main));
        tree().DeleteStableNode(stableNode(hilltop));
        main = addStable(QStringLiteral("Main"), {QStringLiteral("Bess"), QStringLiteral("Rosa")});
        hilltop = addStable(QStringLiteral("Hilltop"), {QStringLiteral("BESS")});
        if (path.before)
            path.before();
        store().tiAutosaveTimer();
        const QByteArray before = historyFile();
        ASSERT_EQ(before, wholeDocument());

        path.change();
        store().tiAutosaveTimer();
        const QByteArray after = historyFile();
        EXPECT_NE(after, before) << "the change reaches the file";
        EXPECT_EQ(after, wholeDocument());
        prompter.clearMessages();
    }
}

// Text typed in an open stable window and an open horse window, not yet in the objects since the
// fields were not left, reaches the next tick's file; the windows stay open, with the focus, the
// cursor and the selection where they were, and still ask to save when they close.
TEST_F(AutosavePathsTest, TextTypedInOpenWindowsReachesTheNextTick)
{
    work->tvAllDblClick(stableNode(main));
    auto *stableWindow = mainform->MdiArea()->findChild<TfrmStableInfo *>();
    ASSERT_NE(stableWindow, nullptr);
    work->tvAllDblClick(horseNode(main, QStringLiteral("Bess")));
    TfrmHorse *horseWindow = horseWindows->HorseWindow(*main->GetHorse(QStringLiteral("Bess")));
    ASSERT_NE(horseWindow, nullptr);
    store().tiAutosaveTimer();
    const QByteArray before = historyFile();
    ASSERT_EQ(before, wholeDocument());

    // The owner typed in the stable window's owner field, the stable's diary, a horse's diary and
    // memo on their page, another horse's father on its properties page.
    QLineEdit *owner = WidgetDriver::Find<QComboBox>(*stableWindow, "cbStableOwner")->lineEdit();
    ASSERT_NE(owner, nullptr);
    QTest::keyClicks(owner, QStringLiteral("Aas & <Sons>"));
    auto *pages = WidgetDriver::Find<QTabWidget>(*stableWindow, "pcForm");
    pages->setCurrentWidget(WidgetDriver::Find<QWidget>(*stableWindow, "tsStableDiary"));
    auto *stableDiary = WidgetDriver::Find<QTextEdit>(*stableWindow, "reDivOpplysninger");
    QTest::keyClicks(stableDiary, QStringLiteral("Farrier on Monday"));
    work->tvAllDblClick(horseNode(main, QStringLiteral("Rosa")));
    TfrmHorse *propertiesWindow = horseWindows->HorseWindow(*main->GetHorse(QStringLiteral("Rosa")));
    ASSERT_NE(propertiesWindow, nullptr);
    propertiesWindow->btnEditHorsePropertiesClick();
    QTest::keyClicks(WidgetDriver::Find<QLineEdit>(*propertiesWindow, "edFathersName"), QStringLiteral("Odin"));
    horseWindow->ShowMainPage(THorseTab::tsDiary);
    auto *horseDiary = WidgetDriver::Find<QTextEdit>(*horseWindow, "reDiary");
    auto *memo = WidgetDriver::Find<QPlainTextEdit>(*horseWindow, "meAvtegn");
    QTest::keyClicks(memo, QStringLiteral("Star and snip"));
    horseDiary->setFocus();
    QTest::keyClicks(horseDiary, QStringLiteral("Wormed today"));
    QTextCursor selection = horseDiary->textCursor();
    selection.setPosition(2);
    selection.setPosition(6, QTextCursor::KeepAnchor);
    horseDiary->setTextCursor(selection);
    owner->setSelection(1, 3);
    const QWidget *focus = QApplication::focusWidget();

    store().tiAutosaveTimer();
    EXPECT_EQ(main->FStableOwner, QStringLiteral("Aas & <Sons>"));
    EXPECT_TRUE(main->StableDiary.contains(QStringLiteral("Farrier on Monday")));
    const THorse &bess = *main->GetHorse(QStringLiteral("Bess"));
    EXPECT_TRUE(bess.FDiaryStream.contains("Wormed today"));
    EXPECT_TRUE(bess.FHorseDescriptionStream.contains("Star and snip"));
    EXPECT_TRUE(main->GetHorse(QStringLiteral("Rosa"))->Data.FathersName.endsWith(QStringLiteral("Odin")));
    const QByteArray after = historyFile();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, wholeDocument());

    // The windows as they were.
    EXPECT_EQ(mainform->MdiArea()->subWindowList().size(), 3);
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(owner->text(), QStringLiteral("Aas & <Sons>"));
    EXPECT_EQ(owner->selectionStart(), 1);
    EXPECT_EQ(owner->selectedText(), QStringLiteral("as "));
    EXPECT_EQ(horseDiary->textCursor().selectionStart(), 2);
    EXPECT_EQ(horseDiary->textCursor().selectionEnd(), 6);
    EXPECT_TRUE(horseDiary->toPlainText().startsWith(QStringLiteral("Wormed today")));
    EXPECT_TRUE(horseDiary->document()->isModified());
    EXPECT_TRUE(stableDiary->document()->isModified());
    EXPECT_NE(main->StartChecksum, main->CheckSumNow()) << "the stable window still asks to save";
    EXPECT_NE(bess.ChecksumStart, bess.CheckSumNow()) << "the horse window still asks to save";

    // A tick with nothing typed since writes nothing new.
    store().tiAutosaveTimer();
    EXPECT_EQ(historyFile(), after);
    commands->miSaveOpenWindowsDataClick();
}

} // namespace
