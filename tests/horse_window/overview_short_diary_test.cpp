// The overview's short diary: a read-only copy of the diary as the diary page holds it, renewed
// each time the overview is shown.
#include "horses/rich_text.h"

#include "horse_window_fixture.h"

#include <QLocale>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

namespace {
using enum THorseTab;

class OverviewShortDiary : public HorseWindowTest
{
protected:
    static QTextEdit *shortDiary(const TfrmHorse &window) { return Find<QTextEdit>(window, "reShortDiary"); }

    static void showDiary(TfrmHorse &window)
    {
        Click(*Find<QWidget>(window, "tsHorseOverview"), "btnDiary");
        EXPECT_TRUE(window.IsActivePage(tsDiary));
    }
};

TEST_F(OverviewShortDiary, CopiesTheStoredDiaryWithItsFormatAndCannotBeEdited)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    horse.FDiaryStream = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n"
                         "\\pard\\f0\\fs20 Shod on {\\b Monday}\\par\r\n"
                         "\\pard Wormed\\par\r\n}\r\n";
    TfrmHorse &window = open(horse);
    ASSERT_TRUE(window.IsActivePage(tsHorseOverview));
    QTextEdit *copy = shortDiary(window);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isVisible());
    EXPECT_TRUE(copy->isReadOnly());
    EXPECT_EQ(copy->toPlainText(), QStringLiteral("Shod on Monday\nWormed"));
    const QTextBlock first = copy->document()->begin();
    bool boldMonday = false;
    for (auto fragment = first.begin(); !fragment.atEnd(); ++fragment)
        if (fragment.fragment().text() == QStringLiteral("Monday"))
            boldMonday = fragment.fragment().charFormat().fontWeight() >= QFont::Bold;
    EXPECT_TRUE(boldMonday) << "the copy keeps the diary's formatting";

    // Typing into the copy changes neither the copy nor the horse's diary.
    copy->setFocus();
    QTest::keyClicks(copy, QStringLiteral("xyz"));
    EXPECT_EQ(copy->toPlainText(), QStringLiteral("Shod on Monday\nWormed"));
    window.ControlsToHorse();
    EXPECT_EQ(ReadRichText(horse.FDiaryStream).PlainText(), QStringLiteral("Shod on Monday\nWormed"));
    EXPECT_TRUE(closeWindow(horse)) << "showing the diary on the overview is no change";
}

TEST_F(OverviewShortDiary, FollowsTheDiaryPageEachTimeTheOverviewIsShown)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    horse.FDiaryStream = QByteArrayLiteral("Older entry");
    TfrmHorse &window = open(horse);
    EXPECT_EQ(shortDiary(window)->toPlainText(), QStringLiteral("Older entry"));

    // A date inserted on the diary page shows on the overview before the diary is stored.
    showDiary(window);
    Click(window, "btnAddDate");
    window.ShowMainPage(tsHorseOverview);
    const QString dated = QStringLiteral("NotesTxt ") + QLocale().toString(FixedToday.date(), QLocale::LongFormat);
    EXPECT_EQ(shortDiary(window)->toPlainText(), dated + QStringLiteral("\n\nOlder entry"));
    EXPECT_EQ(horse.FDiaryStream, QByteArrayLiteral("Older entry")) << "the overview stores nothing";

    // A diary cleared and stored leaves the copy empty at the next refresh.
    showDiary(window);
    test.prompter.expectQuestion(QStringLiteral("ContinueTxt?"), mrYes);
    Click(window, "btnClearDiary");
    window.KeepEdits();
    window.ShowMainPage(tsHorseOverview);
    EXPECT_TRUE(shortDiary(window)->toPlainText().isEmpty());
    EXPECT_TRUE(ReadRichText(horse.FDiaryStream).PlainText().isEmpty());
    EXPECT_TRUE(closeWindow(horse));
}

} // namespace
