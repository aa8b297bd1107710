// The nutrient-graphics page in the horse window: the nutrient list with its first red nutrient,
// the guide opened in the browser or said to be missing, and the two pictures.
#include "foundation/preferences.h"
#include "presentation/horse_picture_files.h"
#include "presentation/nutrient_guides.h"
#include "support/url_recorder.h"
#include "windows/horse/nutrient_graphics_page.h"

#include "horse_window_fixture.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace {
using enum THorseTab;

// Checks the nutrient-graphics page by feeding a horse known amounts, opening her window and
// comparing what is shown with values the tests work out through GraphNutrientsOf,
// NutrientColumnsLayout and FeedLegendRects. Each test adds the feeds first, then calls open and
// btnShowGraphicsClick, and ends with closeWindow. Pictures are judged by sampling single pixels,
// or by saving them through SavePictureAs and looking at the disk. The fixture adds nothing to
// HorseWindowTest but a name for the group.
class NutrientGraphicsPage : public HorseWindowTest
{
};

TEST_F(NutrientGraphicsPage, ListsTheNutrientsSelectsTheFirstRedAndOpensItsGuide)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    feed(horse, Hay, 4);
    TfrmHorse &window = open(horse);
    window.btnShowGraphicsClick(true);
    EXPECT_TRUE(window.IsTabVisible(tsNutrientGraphics));

    // The list shows the horse's nutrients by name; the first one shown in red
    // (4 kg hay leaves a deficit) is the selected one.
    const QList<TGraphNutrient> nutrients = GraphNutrientsOf(horse);
    auto *list = Find<QListWidget>(window, "vlbNutrients");
    // List rows and nutrients are paired by index from here on, so unequal counts end the test
    // before nutrients[row] can run past the end.
    ASSERT_EQ(list->count(), nutrients.size());
    for (int row = 0; row < list->count(); ++row)
        EXPECT_TRUE(list->item(row)->text().contains(nutrients[row].DisplayName)) << row;
    const QColor red(0xFF0000);
    const int selected = list->currentRow();
    // currentRow is -1 when nothing is selected; stopping here keeps selected usable as an index
    // below.
    ASSERT_GE(selected, 0);
    EXPECT_EQ(list->item(selected)->foreground().color(), red);
    EXPECT_EQ(nutrients[selected].Flag, fcRed);
    // With selected = 3, rows 0, 1 and 2 must have another colour; with selected = 0 there is
    // nothing above to check.
    for (int row = 0; row < selected; ++row)
        EXPECT_NE(list->item(row)->foreground().color(), red) << "row " << row << " is red and comes first";

    // A local guide for that nutrient (the program is off line in tests) is
    // offered once it is there, and opens in the browser.
    const QString guide = TPreferences::GuidesFolder(nutrients[selected].Nutrient)
        + NutrientGuideFileName(TPreferences::ActiveCountry(), nutrients[selected].Nutrient, "-");
    QFile file(guide);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html>guide</html>");
    file.close();
    // The guide was written after the page had already shown this nutrient. Setting the current
    // row to itself emits no change signal, so the selection moves to another row (1 if selected
    // is 0, otherwise 0) and back, which makes the page look for the file again.
    list->setCurrentRow(selected == 0 ? 1 : 0);
    list->setCurrentRow(selected);
    // From here this pointer hides the fixture's open(horse) for the rest of the test.
    auto *open = Find<QPushButton>(window, "btnOpenGuide");
    EXPECT_TRUE(open->isVisibleTo(&window));
    // Must exist before the click, so that the URL is caught in opened.
    UrlRecorder browser({QStringLiteral("file")});
    WidgetDriver::Click(open);
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl::fromLocalFile(guide)});

    // A nutrient with a status but no guide says so.
    bool toldMissing = false;
    for (int row = 0; row < list->count() && !toldMissing; ++row) {
        // The selected row now has a guide, and a green nutrient or one without a requirement has
        // no status to explain. The first row left over is enough, as toldMissing ends the loop.
        if (row == selected || nutrients[row].Flag == fcGreen || !nutrients[row].HasRequirement)
            continue;
        list->setCurrentRow(row);
        EXPECT_FALSE(open->isVisibleTo(&window));
        EXPECT_TRUE(Find<QLabel>(window, "lblGuideMissing")->isVisibleTo(&window));
        toldMissing = true;
    }
    // Without this check the test would pass unnoticed if the loop had skipped every row.
    EXPECT_TRUE(toldMissing) << "no second nutrient with a status to try";
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(NutrientGraphicsPage, ThePicturesShowTheBarsAndTheFeedShares)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    feed(horse, Hay, 9);
    feed(horse, Oats, 2);
    feed(horse, Mineral, 0.1);
    TfrmHorse &window = open(horse);
    window.btnShowGraphicsClick(false);
    auto *control = Find<QTabWidget>(window, "pcNutrientGraph");
    // Called with false, the page hides its first inner tab and offers the other two.
    EXPECT_FALSE(control->isTabVisible(0));
    EXPECT_TRUE(control->isTabVisible(1));
    EXPECT_TRUE(control->isTabVisible(2));
    auto *page = Find<TNutrientGraphicsPage>(window, "tsNutrientGraphics");
    const QImage columns = page->ColumnsPicture();
    ASSERT_FALSE(columns.isNull());
    const QList<TGraphNutrient> nutrients = GraphNutrientsOf(horse);
    QStringList names;
    for (const TGraphNutrient &nutrient : nutrients)
        names << nutrient.DisplayName;
    const TNutrientColumnsLayout layout = NutrientColumnsLayout(names);
    for (int row = 0; row < nutrients.size(); ++row) {
        // A bar with so little coverage may not reach the column sampled below, three pixels right
        // of X0.
        if (nutrients[row].Coverage < 5)
            continue;
        // The sample lies half a text height below the top of the row: for row 2 that is FirstRowY
        // plus two row steps plus TextHeight / 2.
        const int y = layout.FirstRowY + row * layout.RowStep + layout.TextHeight / 2;
        EXPECT_EQ(columns.pixelColor(layout.X0 + 3, y), NutrientPictures::FlagColour(nutrients[row].Flag)) << row;
    }
    const QImage contribution = page->ContributionPicture();
    const QStringList legend = FeedLegendTextsOf(horse);
    // One legend text for each of the three feeds given above; the loop below relies on that
    // number.
    ASSERT_EQ(legend.size(), 3);
    const QList<QRect> boxes = FeedLegendRects(legend, contribution.width(), NutrientPictures::Font());
    // Samples a point three pixels inside the top left corner of each box. Colours go by position
    // in the legend, so box i must have FeedColour(i).
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(contribution.pixelColor(boxes[i].left() + 3, boxes[i].top() + 3), NutrientPictures::FeedColour(i));
    EXPECT_TRUE(closeWindow(horse));
}

// Saves the picture of the button under the file the user chooses; an empty choice is a cancel.
void SavePictureAs(ScriptedPrompter &prompter, TfrmHorse &window, const char *button, const QString &file)
{
    // The answer has to be queued before the click, because the click itself asks for the file.
    prompter.expectFileToSave(QStringLiteral("SaveTxt"), file);
    Click(window, button);
    // Callers look at the disk and the messages right after this returns, so wait until no modal
    // window is left.
    EXPECT_TRUE(WaitUntil([] { return QApplication::activeModalWidget() == nullptr; }));
}

TEST_F(NutrientGraphicsPage, SavesThePicturesAsJPEGAndTellsWhenTheFileCannotBeWritten)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    feed(horse, Hay, 9);
    TfrmHorse &window = open(horse);
    window.btnShowGraphicsClick(false);
    auto *page = Find<TNutrientGraphicsPage>(window, "tsNutrientGraphics");

    const QString saved = root.filePath(QStringLiteral("columns.jpg"));
    SavePictureAs(test.prompter, window, "btnSaveRationgraphics", saved);
    ASSERT_EQ(test.prompter.fileChoices().size(), 1u);
    EXPECT_EQ(test.prompter.fileChoices()[0].start,
              TPreferences::UserReportsFolder()
                  + NutrientPictureFileName(QStringLiteral("NutrientSupply_"), horse.HorseName, Today()));
    const QImage read(saved, "JPEG");
    ASSERT_FALSE(read.isNull());
    // JPEG is lossy, so only the size is compared and not the pixels.
    EXPECT_EQ(read.size(), page->ColumnsPicture().size());
    EXPECT_TRUE(test.prompter.messages().empty());

    // A folder that is not there: nothing is written and the user is told.
    const QString unwritable = root.filePath(QStringLiteral("missing/contribution.jpg"));
    // No messages had been given up to here, so the one found below comes from this failed save.
    SavePictureAs(test.prompter, window, "btnSaveFeedNutrientContribution", unwritable);
    EXPECT_FALSE(exists(unwritable));
    EXPECT_TRUE(test.prompter.toldUser(unwritable));
    EXPECT_TRUE(closeWindow(horse));
}

TEST_F(NutrientGraphicsPage, ACancelledSaveWritesNothing)
{
    THorse &horse = addHorse(QStringLiteral("Bella"));
    feed(horse, Hay, 9);
    TfrmHorse &window = open(horse);
    window.btnShowGraphicsClick(false);
    const QDir reports(TPreferences::UserReportsFolder());
    // Comparing with the names listed beforehand allows for files that are already in the folder.
    const QStringList before = reports.entryList(QDir::Files);

    for (const char *button : {"btnSaveRationgraphics", "btnSaveFeedNutrientContribution"}) {
        SavePictureAs(test.prompter, window, button, QString());
        EXPECT_EQ(reports.entryList(QDir::Files), before) << button;
    }
    // Both buttons did ask for a file, so nothing was written because of the cancel and not
    // because a click went astray.
    EXPECT_EQ(test.prompter.fileChoices().size(), 2u);
    EXPECT_TRUE(test.prompter.messages().empty());
    EXPECT_TRUE(closeWindow(horse));
}
} // namespace
