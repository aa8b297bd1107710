/*
 * Plays the user in the small dialogs for a date, a list entry, a line of text and a memo, and in
 * the window that lists strings. Most tests go through DialogPrompter, whose modal calls return
 * only when the dialog closes, so the answer is handed to WidgetDriver first and runs while the
 * dialog is open. The results keep a cancelled dialog apart from an empty answer: no value for
 * dates and texts, -1 for the list. The memo also passes a draft in and out by reference, which
 * carries unfinished text from one call to the next. Dates are checked against a fixed clock.
 */
#include "foundation/clock.h"
#include "platform/dialog_prompter.h"
#include "platform/input_date_dialog.h"
#include "support/scoped_locale.h"
#include "support/widget_driver.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The time is in the afternoon, so a limit that compared times as well as dates would show up when
// today is picked.
const QDateTime FixedNow(QDate(2024, 3, 10), QTime(14, 30));

} // namespace

TEST(InputDateDialog, RefusesAFutureDateAndAcceptsToday)
{
    // The clock and the locale are in place before the dialog is made, because the warning it
    // builds holds today's date in the locale's format: 10 March 2024 becomes 10/03/2024.
    FixedClock clock(FixedNow);
    ScopedLocale locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    TfrmInputDate dialog;
    dialog.show();
    auto *warning = WidgetDriver::Find<QLabel>(dialog, "Panel1");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text(), QStringLiteral("IllegalTxt dateTxt (dateTxt > 10/03/2024)"));
    EXPECT_FALSE(dialog.WarningShown());

    WidgetDriver::Find<QDateEdit>(dialog, "dtpDate")->setDate(QDate(2024, 3, 11));
    EXPECT_TRUE(dialog.WarningShown()) << "changing to tomorrow shows the warning";
    WidgetDriver::Click(dialog, "btnOK");
    EXPECT_TRUE(dialog.isVisible()) << "OK on tomorrow keeps the window open";
    // Zero is the result of a dialog that has not been answered, so the refused OK left no trace.
    EXPECT_EQ(dialog.result(), 0);

    // The limit itself is allowed: 10 March is today and accepted, while 11 March was refused.
    // Going back to it takes the warning away at once, without a click on OK.
    WidgetDriver::Find<QDateEdit>(dialog, "dtpDate")->setDate(QDate(2024, 3, 10));
    EXPECT_FALSE(dialog.WarningShown());
    WidgetDriver::Click(dialog, "btnOK");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), mrOk);
}

TEST(InputDateDialog, PrompterGivesThePickedDateOrNoneWhenCancelled)
{
    FixedClock clock(FixedNow);
    DialogPrompter prompter;
    WidgetDriver::AnswerNextModal([](QDialog &dialog) {
        // The first OK is refused and the dialog stays open, so the same answer can go on to pick
        // a valid date. Only that second date, a leap day, reaches the caller.
        WidgetDriver::Find<QDateEdit>(dialog, "dtpDate")->setDate(QDate(2025, 1, 1));
        WidgetDriver::Click(dialog, "btnOK");
        EXPECT_TRUE(dialog.isVisible());
        WidgetDriver::Find<QDateEdit>(dialog, "dtpDate")->setDate(QDate(2024, 2, 29));
        WidgetDriver::Click(dialog, "btnOK");
    });
    EXPECT_EQ(prompter.inputDate(QStringLiteral("Treatment"), QDate(2024, 3, 1)), QDate(2024, 2, 29));

    // Escape gives no date at all, not the 1 March the dialog was opened with.
    WidgetDriver::AnswerNextModal([](QDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(prompter.inputDate(QStringLiteral("Treatment"), QDate(2024, 3, 1)), std::nullopt);
}

TEST(PickFromStringListDialog, DoubleClickPicksTheEntry)
{
    DialogPrompter prompter;
    WidgetDriver::AnswerNextModal([](QDialog &dialog) {
        auto *list = WidgetDriver::Find<QListWidget>(dialog, "lbSelectionStrings");
        ASSERT_EQ(list->count(), 3);
        EXPECT_TRUE(list->selectedItems().isEmpty()) << "nothing is selected when the list opens";
        EXPECT_EQ(list->toolTip(), QStringLiteral("DblClickToSelectTxt"));
        // An item's rectangle is measured in the list's viewport, so the clicks go to the viewport
        // and not to the list itself.
        const QPoint at = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
    // The answer is the position counted from 0, so the third entry, "Calcium", gives 2.
    EXPECT_EQ(prompter.pickFromList(QStringLiteral("Sort by"),
                                    {QStringLiteral("Energy"), QStringLiteral("Protein"), QStringLiteral("Calcium")}),
              2);
}

TEST(PickFromStringListDialog, CanAlwaysBeClosedWithoutAChoice)
{
    DialogPrompter prompter;
    using Close = std::function<void(QDialog &)>;
    const std::vector<std::pair<const char *, Close>> ways = {
        {"Escape", [](QDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); }},
        {"close box", [](QDialog &dialog) { dialog.close(); }},
    };
    for (const auto &[name, close] : ways) {
        // The empty list is tried too, as there is nothing to pick in it and closing is the only
        // way out. The answer is -1 in both cases, since 0 would mean the first entry.
        for (const QStringList &entries : {QStringList(), QStringList{QStringLiteral("Energy")}}) {
            WidgetDriver::AnswerNextModal(close);
            EXPECT_EQ(prompter.pickFromList(QStringLiteral("Sort by"), entries), -1)
                << name << " with " << entries.size() << " entries";
        }
    }
}

TEST(StringEditDialog, GivesTheTextOnOkAndNoneOnCancel)
{
    DialogPrompter prompter;
    WidgetDriver::AnswerNextModal([](QDialog &dialog) {
        // The caller's CRLF has become a single newline, and the tags stay readable because the
        // label is plain text.
        EXPECT_EQ(WidgetDriver::Find<QLabel>(dialog, "lblExplanation")->text(),
                  QStringLiteral("Name of the <b>list</b>\nplease"));
        EXPECT_EQ(WidgetDriver::Find<QLabel>(dialog, "lblExplanation")->textFormat(), Qt::PlainText);
        auto *edit = WidgetDriver::Find<QLineEdit>(dialog, "edText");
        EXPECT_EQ(edit->text(), QStringLiteral("Hay"));
        EXPECT_EQ(dialog.focusWidget(), edit);
        // Without selecting first, the typed text would be added to "Hay" instead of replacing it.
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Oats"));
        WidgetDriver::Click(dialog, "btnOK");
    });
    EXPECT_EQ(prompter.editString(QStringLiteral("New list"), QStringLiteral("Name of the <b>list</b>\r\nplease"),
                                  QStringLiteral("Hay")),
              QStringLiteral("Oats"));

    WidgetDriver::AnswerNextModal([](QDialog &dialog) { WidgetDriver::Click(dialog, "btnCancel"); });
    // Cancelling gives no value, so the caller can tell it from a user who confirmed the unchanged
    // "Hay".
    EXPECT_EQ(prompter.editString(QStringLiteral("New list"), QString(), QStringLiteral("Hay")), std::nullopt);
}

// What OK handed on is not handed on again: the editor starts empty after it. A cancelled edit
// goes back to its caller as a draft, and the editor starts with the draft it is given, so one
// caller's draft never shows in another's editor. The Reset button empties the editor.
TEST(MemoDialog, HandsItsTextOnOnceAndACancelledDraftBackToItsCaller)
{
    DialogPrompter prompter;
    // Two callers, each with a draft of its own. The editor must show only the draft passed in the
    // call, which is what keeps them apart.
    QString bellaDraft, dollyDraft;
    WidgetDriver::AnswerNextModal([](QDialog &dialog) {
        EXPECT_TRUE(WidgetDriver::Find<QPlainTextEdit>(dialog, "meTekst")->toPlainText().isEmpty());
        EXPECT_EQ(WidgetDriver::Find<QLabel>(dialog, "lblExplanation")->text(), QStringLiteral("EditCommentsTxt"));
        QTest::keyClicks(WidgetDriver::Find<QPlainTextEdit>(dialog, "meTekst"), QStringLiteral("Give hay first"));
        WidgetDriver::Click(dialog, "btnOK");
    });
    EXPECT_EQ(prompter.editMemo(QStringLiteral("FeedingAdviceTxt"), QString(), bellaDraft),
              QStringLiteral("Give hay first"));
    // After OK the text is in the result alone. Had the draft kept it, the next call would show it
    // again and the user could hand it on twice.
    EXPECT_EQ(bellaDraft, QString());

    WidgetDriver::AnswerNextModal([](QDialog &dialog) {
        auto *editor = WidgetDriver::Find<QPlainTextEdit>(dialog, "meTekst");
        EXPECT_TRUE(editor->toPlainText().isEmpty())
            << "the text OK handed on comes back: " << editor->toPlainText().toStdString();
        QTest::keyClicks(editor, QStringLiteral("Oats at noon"));
        WidgetDriver::Click(dialog, "btnCancel");
    });
    EXPECT_EQ(prompter.editMemo(QStringLiteral("FeedingAdviceTxt"), QString(), bellaDraft), std::nullopt);
    EXPECT_EQ(bellaDraft, QStringLiteral("Oats at noon")) << "a cancelled edit is the caller's draft";

    // Bella's draft now holds "Oats at noon", but this call passes Dolly's empty one, so the
    // editor has to open empty.
    WidgetDriver::AnswerNextModal([](QDialog &dialog) {
        auto *editor = WidgetDriver::Find<QPlainTextEdit>(dialog, "meTekst");
        EXPECT_TRUE(editor->toPlainText().isEmpty())
            << "another caller's draft shows: " << editor->toPlainText().toStdString();
        WidgetDriver::Click(dialog, "btnOK");
    });
    // OK on an empty editor gives an empty text, not the missing value that a cancelled edit
    // gives.
    EXPECT_EQ(prompter.editMemo(QStringLiteral("FeedingAdviceTxt"), QString(), dollyDraft), QString());

    WidgetDriver::AnswerNextModal([](QDialog &dialog) {
        auto *editor = WidgetDriver::Find<QPlainTextEdit>(dialog, "meTekst");
        EXPECT_EQ(editor->toPlainText(), QStringLiteral("Oats at noon")) << "the draft comes back to its caller";
        // The new words are expected after the draft, so the editor has to open with the cursor at
        // the end of the text.
        QTest::keyClicks(editor, QStringLiteral(" and hay"));
        QTest::keyClick(editor, Qt::Key_Escape);
    });
    EXPECT_EQ(prompter.editMemo(QStringLiteral("FeedingAdviceTxt"), QString(), bellaDraft), std::nullopt);
    EXPECT_EQ(bellaDraft, QStringLiteral("Oats at noon and hay")) << "Escape keeps the draft too";

    WidgetDriver::AnswerNextModal([](QDialog &dialog) {
        auto *editor = WidgetDriver::Find<QPlainTextEdit>(dialog, "meTekst");
        // Reset empties the editor but leaves the dialog open. The OK after it gives an empty text
        // and empties the caller's draft too, so "Oats at noon and hay" does not come back.
        WidgetDriver::Click(dialog, "btnClear");
        EXPECT_TRUE(editor->toPlainText().isEmpty());
        WidgetDriver::Click(dialog, "btnOK");
    });
    EXPECT_EQ(prompter.editMemo(QStringLiteral("FeedingAdviceTxt"), QString(), bellaDraft), QString());
    EXPECT_EQ(bellaDraft, QString());
}

// The comments so far show above the editor, as the user will read them; the buttons sit in the
// dialog's button row below the editor.
TEST(MemoDialog, ShowsTheCommentsSoFarAboveTheEditorAndItsButtonsBelow)
{
    DialogPrompter prompter;
    WidgetDriver::AnswerNextModal([](QDialog &dialog) {
        auto *shown = WidgetDriver::Find<QTextBrowser>(dialog, "wbShownText");
        auto *editor = WidgetDriver::Find<QPlainTextEdit>(dialog, "meTekst");
        EXPECT_TRUE(shown->isVisible());
        // Line separators and newlines are treated alike here, and trimming removes the blank
        // lines left by the closing <br> tags. The "&amp;" must have been read as HTML and show as
        // "&".
        EXPECT_EQ(shown->toPlainText().replace(QChar::LineSeparator, u'\n').trimmed(),
                  QStringLiteral("Give hay first\nOats & water at noon"));
        EXPECT_LT(shown->geometry().bottom(), editor->geometry().top());
        auto *buttons = WidgetDriver::Find<QDialogButtonBox>(dialog, "bbMemo");
        for (const char *name : {"btnOK", "btnCancel", "btnClear"}) {
            auto *button = WidgetDriver::Find<QPushButton>(dialog, name);
            EXPECT_TRUE(buttons->isAncestorOf(button)) << name;
            // A button's own position is relative to the box that holds it, so it is mapped to the
            // dialog before it is compared with the editor's lower edge.
            EXPECT_GT(button->mapTo(&dialog, QPoint()).y(), editor->geometry().bottom()) << name;
        }
        WidgetDriver::Click(dialog, "btnCancel");
    });
    QString draft;
    EXPECT_EQ(prompter.editMemo(QStringLiteral("FeedingAdviceTxt"),
                                QStringLiteral("Give hay first<br>Oats &amp; water at noon<br><br>"), draft),
              std::nullopt);

    // No comments yet: nothing but the editor.
    WidgetDriver::AnswerNextModal([](QDialog &dialog) {
        // The browser is still found, so it exists in the dialog and is merely hidden when there
        // are no comments.
        EXPECT_FALSE(WidgetDriver::Find<QTextBrowser>(dialog, "wbShownText")->isVisible());
        WidgetDriver::Click(dialog, "btnCancel");
    });
    EXPECT_EQ(prompter.editMemo(QStringLiteral("FeedingAdviceTxt"), QString(), draft), std::nullopt);
}

TEST(StringsListboxWindow, ShowsTheLinesWithoutWaiting)
{
    DialogPrompter prompter;
    // No answer is set up, because this call opens a window that is not modal and returns at once.
    prompter.showStrings(QStringLiteral("Test report"), {QStringLiteral("one"), QStringLiteral("two")});
    QWidget *window = WidgetDriver::FindWindow("frmTestStringsInListbox");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isModal());
    auto *list = WidgetDriver::Find<QListWidget>(*window, "lbShowStr");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("two"));

    // The list pointer from the first call is used again, so the second call must fill the same
    // window rather than build a new one.
    prompter.showStrings(QStringLiteral("Test report"), {QStringLiteral("three")});
    ASSERT_EQ(list->count(), 1) << "a second call replaces the lines";
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("three"));
}
