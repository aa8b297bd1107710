/*
 * Drives the diary page of a horse's window through its real widgets and compares what the editor
 * shows with the bytes held in the horse's FDiaryStream. The two are separate: an edit lives in
 * the editor until ControlsToHorse, KeepEdits or an attempt to close the window carries it to the
 * stream. The tests therefore check the editor first, trigger one of these steps, and then read
 * the stream, parsed by ReadRichText or byte for byte. They also pin when closing asks about
 * changes: after an edit, but not after saving, after KeepEdits or when the diary was only looked
 * at.
 */
#include "horse_window_fixture.h"

#include "horses/rich_text.h"
#include "support/scoped_locale.h"

#include <QComboBox>
#include <QLocale>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>

namespace {

class DiaryPageTest : public HorseWindowTest
{
protected:
    // Goes in by the overview's shortcut, as a user would, looking the button up below the
    // overview page instead of in the whole window. The page check is an EXPECT because a gtest
    // ASSERT cannot be used in a function that returns a value.
    TfrmHorse &openDiary(THorse &horse)
    {
        TfrmHorse &window = open(horse);
        Click(*Find<QWidget>(window, "tsHorseOverview"), "btnDiary");
        EXPECT_TRUE(window.IsActivePage(THorseTab::tsDiary));
        return window;
    }

    // Empty lines are kept as empty strings, so a text of "a", a blank line and "b" gives three
    // entries; the spacing after a date can be checked this way.
    static QStringList lines(const QTextEdit &editor) { return editor.toPlainText().split(u'\n'); }
};

TEST_F(DiaryPageTest, DateInsertedTwiceStandsNewestFirstEachFollowedByAnEmptyLine)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    horse.FDiaryStream = QByteArrayLiteral("Older entry");
    TfrmHorse &window = openDiary(horse);
    auto *diary = Find<QTextEdit>(window, "reDiary");
    {
        // The day and month are named in the language of the texts, whatever the system's locale.
        ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
        Click(window, "btnAddDate");
        Click(window, "btnAddDate");
    }
    // Built after the German locale has gone out of scope and from an explicit English locale, so
    // the expected text depends on neither the scoped nor the system's locale.
    const QString dated = QStringLiteral("NotesTxt ")
        + QLocale(QLocale::English, QLocale::UnitedKingdom).toString(FixedToday.date(), QLocale::LongFormat);
    EXPECT_EQ(lines(*diary), (QStringList{dated, QString(), dated, QString(), QStringLiteral("Older entry")}));
    EXPECT_TRUE(diary->document()->isModified());
    test.prompter.expectQuestion(QString(), mrCancel); // the diary changed: the closing question comes
    // Cancel keeps the window open, yet the edit is already in the horse's stream, as the next
    // check shows.
    EXPECT_FALSE(closeWindow(horse));
    EXPECT_TRUE(ReadRichText(horse.FDiaryStream).PlainText().startsWith(dated)) << "the edit reached the horse";
    window.KeepEdits();
    EXPECT_TRUE(closeWindow(horse));
}

// Opened from the overview's shortcut, the diary takes what the user types at once, and a font is
// chosen from the list only, never typed into the diary's text.
TEST_F(DiaryPageTest, OpensWithItsTextTakingTheKeysAndTakesFontsFromItsListOnly)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = openDiary(horse);
    auto *diary = Find<QTextEdit>(window, "reDiary");
    EXPECT_EQ(window.focusWidget(), diary);
    EXPECT_FALSE(Find<QComboBox>(window, "FontName")->isEditable());
}

TEST_F(DiaryPageTest, BoldWithoutSelectionAppliesToTheTextTypedNext)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = openDiary(horse);
    auto *diary = Find<QTextEdit>(window, "reDiary");
    diary->setFocus();
    // The trailing blank belongs to the first run: the format changes between the blank and the
    // "s", which gives exactly two runs in one paragraph.
    QTest::keyClicks(diary, QStringLiteral("plain "));
    Click(window, "BoldButton");
    QTest::keyClicks(diary, QStringLiteral("strong"));
    // The text is checked as read back from the stored stream, so the formats must survive the
    // writing too, not just show in the editor.
    const TRichText text = [&] {
        window.ControlsToHorse();
        return ReadRichText(horse.FDiaryStream);
    }();
    ASSERT_EQ(text.Paragraphs.size(), 1u);
    ASSERT_EQ(text.Paragraphs[0].Runs.size(), 2u) << horse.FDiaryStream.toStdString();
    EXPECT_EQ(text.Paragraphs[0].Runs[0].Text, QStringLiteral("plain "));
    EXPECT_FALSE(text.Paragraphs[0].Runs[0].Format.Bold);
    EXPECT_EQ(text.Paragraphs[0].Runs[1].Text, QStringLiteral("strong"));
    EXPECT_TRUE(text.Paragraphs[0].Runs[1].Format.Bold);
    EXPECT_EQ(text.Paragraphs[0].Runs[0].Format.FontName, QStringLiteral("Segoe UI"));
    EXPECT_EQ(text.Paragraphs[0].Runs[0].Format.Color, std::optional<quint32>(0x0000FF)) << "typed text is blue";
    window.KeepEdits();
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(DiaryPageTest, DiarySurvivesSaveCloseAndReopen)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    {
        TfrmHorse &window = openDiary(horse);
        auto *diary = Find<QTextEdit>(window, "reDiary");
        diary->setFocus();
        Click(window, "ItalicButton");
        diary->insertPlainText(QStringLiteral("Sår på venstre fot €")); // as typed: in the current format
        Find<QPlainTextEdit>(window, "meKondisjon")->insertPlainText(QStringLiteral("Fit\nand well"));
        TriggerMenuItem(window, "miSaveHorse");
        EXPECT_TRUE(closeWindow(horse)) << "saved: no closing question";
    }
    // Taken after the first window has closed, as the reference for the byte comparison at the
    // end: reopening and closing must not rewrite the stream, even with equivalent text.
    const QByteArray stored = horse.FDiaryStream;
    TfrmHorse &window = openDiary(horse);
    auto *diary = Find<QTextEdit>(window, "reDiary");
    EXPECT_EQ(diary->toPlainText(), QStringLiteral("Sår på venstre fot €"));
    // The first fragment of the first text block, which holds the inserted line.
    EXPECT_TRUE(diary->document()->begin().begin().fragment().charFormat().fontItalic());
    EXPECT_EQ(Find<QPlainTextEdit>(window, "meKondisjon")->toPlainText(), QStringLiteral("Fit\nand well"));
    EXPECT_TRUE(closeWindow(horse)) << "opening the diary is no change";
    EXPECT_EQ(horse.FDiaryStream, stored);
}

TEST_F(DiaryPageTest, UntouchedDiaryIsNotWrittenBack)
{
    // A stream as another installation wrote it, with a picture this editor does not keep.
    const QByteArray foreign = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n"
                               "\\pard\\f0\\fs20 Before {\\pict\\pngblip 89504e47}after\\par\r\n}\r\n";
    THorse &horse = addHorse(QStringLiteral("Bella"));
    horse.FDiaryStream = foreign;
    horse.FHorseDescriptionStream = QByteArrayLiteral("Star\r\n");
    TfrmHorse &window = openDiary(horse);
    EXPECT_EQ(Find<QTextEdit>(window, "reDiary")->toPlainText(), QStringLiteral("Before after"));
    // Asks for the write-back explicitly. Writing the editor's content here would lose the
    // picture, so the stream must stay identical to the last byte, and so must the description
    // with its closing line break.
    window.ControlsToHorse();
    EXPECT_EQ(horse.FDiaryStream, foreign);
    EXPECT_EQ(horse.FHorseDescriptionStream, QByteArrayLiteral("Star\r\n"));
    EXPECT_TRUE(closeWindow(horse)) << "no closing question for a diary only looked at";
}

TEST_F(DiaryPageTest, ClearAsksFirst)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    horse.FDiaryStream = QByteArrayLiteral("Keep me");
    TfrmHorse &window = openDiary(horse);
    // Answers are queued before the click that raises the question. No must leave the text alone;
    // Yes empties the editor only.
    test.prompter.expectQuestion(QStringLiteral("ContinueTxt?"), mrNo);
    Click(window, "btnClearDiary");
    EXPECT_EQ(Find<QTextEdit>(window, "reDiary")->toPlainText(), QStringLiteral("Keep me"));
    test.prompter.expectQuestion(QStringLiteral("ContinueTxt?"), mrYes);
    Click(window, "btnClearDiary");
    EXPECT_TRUE(Find<QTextEdit>(window, "reDiary")->toPlainText().isEmpty());
    EXPECT_EQ(horse.FDiaryStream, QByteArrayLiteral("Keep me")) << "the stream keeps it until the diary is stored";
    // Carries the emptied text to the horse, which also lets the window close without a question.
    window.KeepEdits();
    EXPECT_TRUE(ReadRichText(horse.FDiaryStream).PlainText().isEmpty());
    EXPECT_TRUE(closeWindow(horse));
}

} // namespace
