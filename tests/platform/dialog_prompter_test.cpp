/*
 * Shows the prompter's real message boxes and file dialogs and checks their answers, texts, modes,
 * width and window flags. Asking, showing a message and choosing a file all block until their
 * dialog closes, so a test first leaves a handler with WidgetDriver and only then makes the call.
 * The handler runs inside that call, inspects the dialog and closes it, and the test then checks
 * the returned result or what the handler recorded. Each call that shows a dialog needs a handler
 * of its own.
 */
#include "platform/dialog_prompter.h"
#include "support/widget_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// Copies of a label's text and format, since the box and its labels may be gone when the test
// compares them.
struct ShownLabel
{
    QString text;
    Qt::TextFormat format;
};

// Records the labels of the message box that opens next, then closes it.
void recordLabelsWhenShown(std::vector<ShownLabel> &labels)
{
    // The handler keeps a reference to labels and runs after this function has returned, so the
    // caller's vector must live until the box has closed.
    WidgetDriver::AnswerNextModal<QMessageBox>([&labels](QMessageBox &box) {
        for (QLabel *label : box.findChildren<QLabel *>()) {
            // Labels without text, such as the one that holds a box's icon, would upset the counts
            // the tests expect.
            if (!label->text().isEmpty())
                labels.push_back({label->text(), label->textFormat()});
        }
        box.buttons().front()->click();
    });
}

// Clicks the button of that caption on the message box that opens next.
void clickWhenShown(const QString &caption)
{
    // The caption is captured by value because the handler runs after this function has returned.
    WidgetDriver::AnswerNextModal([caption](QDialog &box) { WidgetDriver::ClickButtonWithText(box, caption); });
}
} // namespace

TEST(DialogPrompter, ReturnsTheResultOfTheClickedButton)
{
    DialogPrompter prompter;
    PromptQuestion question{
        QStringLiteral("Vandrel"),
        QStringLiteral("Delete?"),
        QStringLiteral("The horse"),
        {{QStringLiteral("Yes"), mrYes}, {QStringLiteral("No"), mrNo}, {QStringLiteral("Cancel"), mrCancel}},
        mrCancel};
    clickWhenShown(QStringLiteral("No"));
    EXPECT_EQ(prompter.ask(question), mrNo);
    clickWhenShown(QStringLiteral("Yes"));
    EXPECT_EQ(prompter.ask(question), mrYes);
}

TEST(DialogPrompter, ClosingWithoutChoiceGivesTheClosedResult)
{
    DialogPrompter prompter;
    PromptQuestion question{QStringLiteral("Vandrel"),
                            QStringLiteral("Save?"),
                            QString(),
                            {{QStringLiteral("Yes"), mrYes}, {QStringLiteral("Cancel"), mrCancel}},
                            mrCancel};
    // Rejecting the box ends it without a click on any button, so the answer has to come from the
    // question's last field.
    WidgetDriver::AnswerNextModal([](QDialog &box) { box.reject(); });
    EXPECT_EQ(prompter.ask(question), mrCancel);
}

// Escape answers as the question's closing answer where a button gives it, else as its Cancel
// button, else as its No button; the window's close button answers the same.
TEST(DialogPrompter, EscapeAnswersAsCancelOrElseNo)
{
    const PromptButton yes{QStringLiteral("Yes"), mrYes};
    const PromptButton no{QStringLiteral("No"), mrNo};
    const PromptButton cancel{QStringLiteral("Cancel"), mrCancel};
    const PromptButton stay{QStringLiteral("Stay"), 21};
    // In the first three cases mrNotRun belongs to no button, so Cancel is taken if present, else
    // No. In the last case the closing answer 21 is the result of Stay, which therefore wins over
    // No.
    struct Case
    {
        const char *what;
        std::vector<PromptButton> buttons;
        int closedResult;
        int expected;
    } cases[] = {
        {"yes / no", {yes, no}, mrNotRun, mrNo},
        {"yes / cancel", {yes, cancel}, mrNotRun, mrCancel},
        {"yes / no / cancel", {yes, no, cancel}, mrNotRun, mrCancel},
        {"a button of the closing answer", {yes, no, stay}, 21, 21},
    };
    DialogPrompter prompter;
    for (const Case &c : cases) {
        for (const bool escape : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (escape ? ", escape" : ", close button"));
            const PromptQuestion question{QStringLiteral("Vandrel"), QStringLiteral("Go on?"), QString(), c.buttons,
                                          c.closedResult};
            bool answered = false;
            WidgetDriver::AnswerNextModal<QMessageBox>([escape, &answered](QMessageBox &box) {
                if (escape)
                    QTest::keyClick(&box, Qt::Key_Escape);
                else
                    box.close();
                // A box that ignored the key or the close request is still visible here. Clicking
                // its first button then answers mrYes, which no case expects, so the result check
                // fails as well.
                answered = !box.isVisible();
                if (!answered)
                    box.buttons().front()->click(); // the test goes on rather than hang
            });
            const int result = prompter.ask(question);
            EXPECT_TRUE(answered) << "the question stayed open";
            EXPECT_EQ(result, c.expected);
        }
    }
}

TEST(DialogPrompter, ShowsTextsAsPlainTextWithLineBreaks)
{
    DialogPrompter prompter;
    std::vector<ShownLabel> labels;
    recordLabelsWhenShown(labels);
    prompter.showMessage(QStringLiteral("IllegalNameTxt: <b>Bella</b>\r\n/ "));
    ASSERT_EQ(labels.size(), 1u);
    // The tags stay in the text as typed characters, and the \r\n has become a single \n; the
    // space at the end is kept.
    EXPECT_EQ(labels[0].text, QStringLiteral("IllegalNameTxt: <b>Bella</b>\n/ "));
    EXPECT_EQ(labels[0].format, Qt::PlainText);

    // The recording appends, so labels of the first box would otherwise be counted with those of
    // the second.
    labels.clear();
    recordLabelsWhenShown(labels);
    PromptQuestion question{QStringLiteral("Vandrel"),
                            QStringLiteral("Delete <i>Bella</i>?"),
                            QStringLiteral("line 1\r\nline 2"),
                            {{QStringLiteral("Yes"), mrYes}},
                            mrNotRun};
    EXPECT_EQ(prompter.ask(question), mrYes);
    // The question and its further text each have a label, found in that order; both must be plain
    // text, or a name with tags in it would be shown as markup.
    ASSERT_EQ(labels.size(), 2u);
    for (const ShownLabel &label : labels)
        EXPECT_EQ(label.format, Qt::PlainText) << label.text.toStdString();
    EXPECT_EQ(labels[0].text, QStringLiteral("Delete <i>Bella</i>?"));
    EXPECT_EQ(labels[1].text, QStringLiteral("line 1\nline 2"));
}

TEST(DialogPrompter, FileChoicesOpenTheFileDialogInTheirModeWhereAskedAndACancelChoosesNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The two cases that open files need one that exists, while the path to save to is only named
    // and never created.
    const QString existing = folder.filePath(QStringLiteral("Bess.xml"));
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString fresh = folder.filePath(QStringLiteral("columns.jpg"));
    DialogPrompter prompter;
    const QString filter = QStringLiteral("Files (*.xml *.jpg)");
    struct Case
    {
        const char *what;
        QFileDialog::AcceptMode acceptMode;
        QFileDialog::FileMode fileMode;
        // Brings the three kinds of choice to one type: a single file name is wrapped in a list,
        // so a cancelled single choice may come back as a list holding one empty string.
        std::function<QStringList()> choose;
        QString picked; // empty: the user cancels
    } cases[] = {
        {"several to open", QFileDialog::AcceptOpen, QFileDialog::ExistingFiles,
         [&] { return prompter.chooseFilesToOpen(QStringLiteral("Import"), folder.path(), filter); }, existing},
        {"one to open", QFileDialog::AcceptOpen, QFileDialog::ExistingFile,
         [&] { return QStringList{prompter.chooseFileToOpen(QStringLiteral("Import"), folder.path(), filter)}; },
         existing},
        {"one to save", QFileDialog::AcceptSave, QFileDialog::AnyFile,
         [&] { return QStringList{prompter.chooseFileToSave(QStringLiteral("Save"), fresh, filter)}; }, fresh},
    };
    for (const Case &c : cases) {
        for (const bool cancel : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (cancel ? ", cancelled" : ", chosen"));
            WidgetDriver::AnswerNextModal([&c, &folder, cancel](QWidget &shown) {
                auto *dialog = qobject_cast<QFileDialog *>(&shown);
                ASSERT_NE(dialog, nullptr);
                EXPECT_EQ(dialog->acceptMode(), c.acceptMode);
                EXPECT_EQ(dialog->fileMode(), c.fileMode);
                // Canonical paths are compared because the temporary folder may be reached through
                // a symbolic link. The save case passes a whole file path, and its dialog must
                // still open in that file's folder.
                EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
                if (cancel) {
                    dialog->reject();
                    return;
                }
                dialog->selectFile(c.picked);
                // QFileDialog declares accept() protected, but it is public in QDialog; the call
                // through the base class still runs the file dialog's own version.
                static_cast<QDialog *>(dialog)->accept();
            });
            QStringList chosen = c.choose();
            // Drops the empty name of a cancelled single choice, so that all three kinds give an
            // empty list on cancel.
            chosen.removeAll(QString());
            EXPECT_EQ(chosen, cancel ? QStringList() : QStringList{c.picked});
        }
    }
}

// A window manager's title bar puts the window's icon and its buttons beside the caption: a box
// with a short text is still wide enough for its caption in bold and about four such buttons.
TEST(DialogPrompter, ABoxWithAShortTextHasRoomForItsCaption)
{
    // Room in pixels: four buttons of 24 make 96, so a caption 120 wide in bold needs a box at
    // least 216 wide.
    constexpr int TitleBarButtonsWidth = 4 * 24;
    DialogPrompter prompter;
    const auto expectRoomForCaption = [](const char *what) {
        WidgetDriver::AnswerNextModal<QMessageBox>([what](QMessageBox &box) {
            QFont bold = box.font();
            bold.setBold(true);
            const int caption = QFontMetrics(bold).horizontalAdvance(box.windowTitle());
            // An empty caption would have no width and make the next check nearly meaningless.
            // showMessage is given no caption, so the prompter must supply one itself.
            EXPECT_FALSE(box.windowTitle().isEmpty()) << what;
            EXPECT_GE(box.width(), caption + TitleBarButtonsWidth) << what << ": " << box.width() << " px";
            box.buttons().front()->click();
        });
    };
    expectRoomForCaption("message");
    prompter.showMessage(QStringLiteral("Saved"));
    expectRoomForCaption("question");
    PromptQuestion question{QStringLiteral("Confirm deletion"),
                            QStringLiteral("Delete?"),
                            QString(),
                            {{QStringLiteral("Yes"), mrYes}},
                            mrNotRun};
    EXPECT_EQ(prompter.ask(question), mrYes);
}

// A message with no window of the program to belong to (the refusal of a second start, before the
// program shows anything) keeps above the other programs' windows; one that belongs to a shown
// window stays with it and keeps above nothing else.
TEST(DialogPrompter, AMessageWithoutAWindowToBelongToKeepsAboveEveryOtherWindow)
{
    DialogPrompter prompter;
    for (const bool windowShown : {false, true}) {
        SCOPED_TRACE(windowShown ? "a window shown" : "nothing shown");
        // Made in both rounds but shown only in the second; a hidden window must not become the
        // box's parent.
        QWidget window;
        if (windowShown)
            window.show();
        bool answered = false;
        for (const bool asked : {false, true}) {
            if (windowShown) {
                // Repeated before each box, since the box before it took the focus. The prompter
                // is called only once the window is active again, so that the box can belong to
                // it.
                window.activateWindow();
                ASSERT_TRUE(WidgetDriver::WaitUntil([&window] { return QApplication::activeWindow() == &window; }));
            }
            WidgetDriver::AnswerNextModal<QMessageBox>([&](QMessageBox &box) {
                answered = true;
                EXPECT_EQ(box.parentWidget(), windowShown ? &window : nullptr);
                // The flag must be set exactly when there is no parent window: expected in the
                // first round, forbidden in the second.
                EXPECT_EQ(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint), !windowShown);
                box.buttons().front()->click();
            });
            if (asked)
                prompter.ask({QStringLiteral("Vandrel"),
                              QStringLiteral("Go on?"),
                              QString(),
                              {{QStringLiteral("Yes"), mrYes}},
                              mrYes});
            else
                prompter.showMessage(QStringLiteral("Vandrel is already running."));
            // The checks on the box stand inside the handler, so without this one they could be
            // skipped unnoticed if no box appeared. The flag is reset for the next call.
            EXPECT_TRUE(answered);
            answered = false;
        }
    }
}
