#include "foundation/clock.h"
#include "platform/dialog_prompter.h"
#include "platform/input_date_dialog.h"
#include "support/modal_dialog_driver.h"
#include "support/scoped_locale.h"

#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QDateTime FixedNow(QDate(2024, 3, 10), QTime(14, 30));

} // namespace

TEST(InputDateDialog, RefusesAFutureDateAndAcceptsToday)
{
    FixedClock clock(FixedNow);
    ScopedLocale locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    TfrmInputDate dialog;
    dialog.show();
    auto *warning = DialogChild<QLabel>(dialog, "Panel1");
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text(), QStringLiteral("IllegalTxt dateTxt (dateTxt > 10/03/2024)"));
    EXPECT_FALSE(dialog.WarningShown());

    DialogChild<QDateEdit>(dialog, "dtpDate")->setDate(QDate(2024, 3, 11));
    EXPECT_TRUE(dialog.WarningShown()) << "changing to tomorrow shows the warning";
    ClickButton(dialog, "btnOK");
    EXPECT_TRUE(dialog.isVisible()) << "OK on tomorrow keeps the window open";
    EXPECT_EQ(dialog.result(), 0);

    DialogChild<QDateEdit>(dialog, "dtpDate")->setDate(QDate(2024, 3, 10));
    EXPECT_FALSE(dialog.WarningShown());
    ClickButton(dialog, "btnOK");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), mrOk);
}

TEST(InputDateDialog, PrompterGivesThePickedDateOrNoneWhenCancelled)
{
    FixedClock clock(FixedNow);
    DialogPrompter prompter;
    WhenModalShown([](QDialog &dialog) {
        DialogChild<QDateEdit>(dialog, "dtpDate")->setDate(QDate(2025, 1, 1));
        ClickButton(dialog, "btnOK");
        EXPECT_TRUE(dialog.isVisible());
        DialogChild<QDateEdit>(dialog, "dtpDate")->setDate(QDate(2024, 2, 29));
        ClickButton(dialog, "btnOK");
    });
    EXPECT_EQ(prompter.inputDate(QStringLiteral("Treatment"), QDate(2024, 3, 1)), QDate(2024, 2, 29));

    WhenModalShown([](QDialog &dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(prompter.inputDate(QStringLiteral("Treatment"), QDate(2024, 3, 1)), std::nullopt);
}

TEST(PickFromStringListDialog, DoubleClickPicksTheEntry)
{
    DialogPrompter prompter;
    WhenModalShown([](QDialog &dialog) {
        auto *list = DialogChild<QListWidget>(dialog, "lbSelectionStrings");
        ASSERT_EQ(list->count(), 3);
        EXPECT_TRUE(list->selectedItems().isEmpty()) << "nothing is selected when the list opens";
        EXPECT_EQ(list->toolTip(), QStringLiteral("DblClickToSelectTxt"));
        const QPoint at = list->visualItemRect(list->item(2)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    });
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
        for (const QStringList &entries : {QStringList(), QStringList{QStringLiteral("Energy")}}) {
            WhenModalShown(close);
            EXPECT_EQ(prompter.pickFromList(QStringLiteral("Sort by"), entries), -1)
                << name << " with " << entries.size() << " entries";
        }
    }
}

TEST(StringEditDialog, GivesTheTextOnOkAndNoneOnCancel)
{
    DialogPrompter prompter;
    WhenModalShown([](QDialog &dialog) {
        EXPECT_EQ(DialogChild<QLabel>(dialog, "lblExplanation")->text(),
                  QStringLiteral("Name of the <b>list</b>\nplease"));
        EXPECT_EQ(DialogChild<QLabel>(dialog, "lblExplanation")->textFormat(), Qt::PlainText);
        auto *edit = DialogChild<QLineEdit>(dialog, "edText");
        EXPECT_EQ(edit->text(), QStringLiteral("Hay"));
        EXPECT_EQ(dialog.focusWidget(), edit);
        edit->selectAll();
        QTest::keyClicks(edit, QStringLiteral("Oats"));
        ClickButton(dialog, "btnOK");
    });
    EXPECT_EQ(prompter.editString(QStringLiteral("New list"), QStringLiteral("Name of the <b>list</b>\r\nplease"),
                                  QStringLiteral("Hay")),
              QStringLiteral("Oats"));

    WhenModalShown([](QDialog &dialog) { ClickButton(dialog, "btnCancel"); });
    EXPECT_EQ(prompter.editString(QStringLiteral("New list"), QString(), QStringLiteral("Hay")), std::nullopt);
}

TEST(MemoDialog, KeepsItsTextAfterOkAndLosesItOnCancel)
{
    DialogPrompter prompter;
    WhenModalShown([](QDialog &dialog) {
        EXPECT_TRUE(DialogChild<QPlainTextEdit>(dialog, "meTekst")->toPlainText().isEmpty());
        EXPECT_EQ(DialogChild<QLabel>(dialog, "lblExplanation")->text(), QStringLiteral("EditCommentsTxt"));
        QTest::keyClicks(DialogChild<QPlainTextEdit>(dialog, "meTekst"), QStringLiteral("Give hay first"));
        ClickButton(dialog, "btnOK");
    });
    EXPECT_EQ(prompter.editMemo(QStringLiteral("FeedingAdviceTxt")), QStringLiteral("Give hay first"));

    WhenModalShown([](QDialog &dialog) {
        EXPECT_EQ(DialogChild<QPlainTextEdit>(dialog, "meTekst")->toPlainText(), QStringLiteral("Give hay first"));
        ClickButton(dialog, "btnCancel");
    });
    EXPECT_EQ(prompter.editMemo(QStringLiteral("FeedingAdviceTxt")), std::nullopt);

    WhenModalShown([](QDialog &dialog) {
        EXPECT_TRUE(DialogChild<QPlainTextEdit>(dialog, "meTekst")->toPlainText().isEmpty())
            << "a cancelled edit is lost";
        QTest::keyClicks(DialogChild<QPlainTextEdit>(dialog, "meTekst"), QStringLiteral("x"));
        ClickButton(dialog, "btnClear");
        EXPECT_TRUE(DialogChild<QPlainTextEdit>(dialog, "meTekst")->toPlainText().isEmpty());
        ClickButton(dialog, "btnOK");
    });
    EXPECT_EQ(prompter.editMemo(QStringLiteral("FeedingAdviceTxt")), QString());
}

TEST(StringsListboxWindow, ShowsTheLinesWithoutWaiting)
{
    DialogPrompter prompter;
    prompter.showStrings(QStringLiteral("Test report"), {QStringLiteral("one"), QStringLiteral("two")});
    QWidget *window = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QStringLiteral("frmTestStringsInListbox"))
            window = widget;
    }
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->isModal());
    auto *list = window->findChild<QListWidget *>(QStringLiteral("lbShowStr"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(1)->text(), QStringLiteral("two"));

    prompter.showStrings(QStringLiteral("Test report"), {QStringLiteral("three")});
    ASSERT_EQ(list->count(), 1) << "a second call replaces the lines";
    EXPECT_EQ(list->item(0)->text(), QStringLiteral("three"));
}
