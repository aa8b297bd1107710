// The horse window's output buttons without a window: reports and names by button and page state,
// the described file name, the graphics print layout and the copy sizes.

#include "foundation/preferences.h"
#include "horses/horse_report_files.h"
#include "presentation/horse_output_rules.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
using R = THorseOutputReport;
using S = TRationSheet;

TEST(HorseOutputRules, EachButtonRunsTheCommandOfItsKind)
{
    using K = THorseOutputKind;
    // The kind follows from the button's name alone. Copying splits in two, a picture for
    // "btnClipCopy" and a report for "btnCopyToClipboard", and "btnStore" counts as saving just as
    // "btnSave" does. A name that fits no kind gives an empty optional.
    const struct
    {
        const char *button;
        std::optional<K> kind;
    } cases[] = {
        {"btnPrint_Ration", K::Print},
        {"btnPrintFeedNutrientContribution", K::Print},
        {"btnClipCopyRationgraphics", K::CopyPicture},
        {"btnCopyToClipboard_FeedCompChart", K::CopyReport},
        {"btnCopyToClipboard_Requirement", K::CopyReport},
        {"btnSaveAsAdditionalRation", K::Save},
        {"btnStore_Treatment", K::Save},
        {"miEmailHorse", K::Email},
        {"btnEmailRationGraphics", K::Email},
        {"btnInfoUELN", K::Help},
        {"btnSimpleRationsheet", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HorseOutputKindOf(QString::fromLatin1(c.button)), c.kind) << c.button;
}

TEST(HorseOutputRules, SavedReportByButtonAndPageState)
{
    // Both the extended and the extra nutrients sheet are saved as the extended report.
    // btnSaveAsAdditionalRation gives the extended report even while the simple sheet is shown.
    // For treatments, 0 means that none is open and the list is saved, while 1 saves the single
    // treatment.
    const struct
    {
        const char *button;
        S sheet;
        int treatmentShown;
        std::optional<THorseReportOutput> saved;
    } cases[] = {
        {"btnSave_Requirement", S::Extended, 0, THorseReportOutput{R::Requirements, hrRequirements}},
        {"btnSave_Ration", S::Extended, 0, THorseReportOutput{R::RationExtended, hrRationExtended}},
        {"btnSave_Ration", S::ExtraNutrients, 0, THorseReportOutput{R::RationExtended, hrRationExtended}},
        {"btnSave_Ration", S::Simple, 0, THorseReportOutput{R::RationSimple, hrSimpleRation}},
        {"btnSaveAsAdditionalRation", S::Simple, 0, THorseReportOutput{R::RationExtended, hrRationExtended}},
        {"btnStore_Treatment", S::Extended, 0, THorseReportOutput{R::TreatmentList, hrTreatments}},
        {"btnStore_Treatment", S::Extended, 1, THorseReportOutput{R::Treatment, hrTreatment}},
        {"btnEmail_Ration", S::Extended, 0, std::nullopt},
    };
    // The button alone does not identify a row, as several rows share one, so the message adds the
    // sheet and the treatment.
    for (const auto &c : cases)
        EXPECT_EQ(SavedReportOf(QString::fromLatin1(c.button), c.sheet, c.treatmentShown), c.saved)
            << c.button << " sheet " << int(c.sheet) << " treatment " << c.treatmentShown;
}

TEST(HorseOutputRules, MailedReportByButtonAndPageState)
{
    // Mailing does not mirror saving: the extended sheet goes out as RationSheet with hrRation,
    // and the extra nutrients sheet as the simple ration, although saving that same sheet gives
    // the extended one. A change to one mapping must not be carried over to the other unchecked.
    const struct
    {
        const char *button;
        S sheet;
        int treatmentShown;
        std::optional<THorseReportOutput> mailed;
    } cases[] = {
        {"btnEmail_Requirement", S::Simple, 0, THorseReportOutput{R::Requirements, hrRequirements}},
        {"btnEmail_Ration", S::Extended, 0, THorseReportOutput{R::RationSheet, hrRation}},
        {"btnEmail_Ration", S::Simple, 0, THorseReportOutput{R::RationSimple, hrSimpleRation}},
        {"btnEmail_Ration", S::ExtraNutrients, 0, THorseReportOutput{R::RationSimple, hrSimpleRation}},
        {"btnEmailBodyWeight", S::Extended, 0, THorseReportOutput{R::BodyWeight, hrBodyWeight}},
        {"btnEmail_Treatment", S::Extended, 0, THorseReportOutput{R::TreatmentList, hrTreatments}},
        {"btnEmail_Treatment", S::Extended, 1, THorseReportOutput{R::Treatment, hrTreatment}},
        {"btnSave_Ration", S::Extended, 0, std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MailedReportOf(QString::fromLatin1(c.button), c.sheet, c.treatmentShown), c.mailed)
            << c.button << " sheet " << int(c.sheet) << " treatment " << c.treatmentShown;
    // Copying has a third mapping: the extended sheet gives RationExtended as in saving, but extra
    // nutrients give RationSimple as in mailing.
    EXPECT_EQ(CopiedReportOf(QStringLiteral("btnCopyToClipboard_Ration"), S::Extended), R::RationExtended);
    EXPECT_EQ(CopiedReportOf(QStringLiteral("btnCopyToClipboard_Ration"), S::ExtraNutrients), R::RationSimple);
    EXPECT_EQ(CopiedReportOf(QStringLiteral("btnCopyToClipboard_Requirement"), S::Simple), R::Requirements);
    // This button copies a graph, so there is no report to name.
    EXPECT_EQ(CopiedReportOf(QStringLiteral("btnCopyToClipBoardBWGraph"), S::Simple), std::nullopt);
}

TEST(HorseOutputRules, DescribedFileNameKeepsTheAutomaticNameUpToItsLast00)
{
    // The description takes the place of the last "00", and what follows it, ".htm", is kept.
    // Searching from the front would hit the "00" in "X_001" and cut the horse's name. In "../x"
    // the two dots and the slash each become an underscore, which with the one already there makes
    // four. A blank description counts as empty, but a blank between words stays.
    const struct
    {
        const char *automatic;
        QString description;
        QString name;
    } cases[] = {
        {"03Requirements_Bella_13122026_00.htm", "Winter", "03Requirements_Bella_13122026_Winter.htm"},
        {"03Requirements_Bella_13122026_00.htm", "", "03Requirements_Bella_13122026_.htm"},
        {"03Requirements_Bella_13122026_00.htm", "  ", "03Requirements_Bella_13122026_.htm"},
        // A horse named "X_001" keeps its name.
        {"03Requirements_X_001_13122026_00.htm", "D", "03Requirements_X_001_13122026_D.htm"},
        // A description never leads out of the report folder.
        {"03Requirements_Bella_13122026_00.htm", "../x", "03Requirements_Bella_13122026____x.htm"},
        {"03Requirements_Bella_13122026_00.htm", "a/b\\c", "03Requirements_Bella_13122026_a_b_c.htm"},
        {"03Requirements_Bella_13122026_00.htm", "Åse før", "03Requirements_Bella_13122026_Åse før.htm"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(DescribedReportFileName(QString::fromUtf8(c.automatic), c.description), c.name)
            << c.description.toStdString();
    // Each "ø" takes two bytes in UTF-8, so this description is 800 bytes long. The limit has to
    // be counted in bytes, since 255 characters of this kind would still be too long for common
    // file systems.
    const QString longName = DescribedReportFileName(QStringLiteral("03R_B_1_00.htm"), QString(400, u'ø'));
    EXPECT_LE(longName.toUtf8().size(), 255);
    // Shortening has to take from the description and leave the extension whole.
    EXPECT_TRUE(longName.endsWith(QStringLiteral(".htm")));
}

TEST(HorseOutputRules, GraphicsPrintPageInFractionsOfThePage)
{
    // A page of 1000 x 2000 pixels; a picture twice as wide as high.
    const TGraphicsPrintPage columns = GraphicsPrintPage(1000, 2000, 300, QSize(640, 320), 0.6);
    // Font height is 0.02 of the page height: 0.02 x 2000 = 40.
    EXPECT_EQ(columns.FontHeight, 40);
    // A QRect made from two points includes both corners, so right() is 900 and bottom() is 130,
    // without the usual minus one.
    EXPECT_EQ(columns.Frame, QRect(QPoint(100, 60), QPoint(900, 130)));
    // The heading, 300 wide, is centred in the 800 wide frame: 250 from its left edge, which
    // itself lies at 100.
    EXPECT_EQ(columns.HeadingX, (800 - 300) / 2 + 100);
    EXPECT_EQ(columns.HeadingY, 80);
    // The last argument is the picture's share of the page width: 0.6 x 1000 = 600, centred from
    // 200 to 800. The height keeps the proportions of the picture, 600 x 320 / 640 = 300.
    EXPECT_EQ(columns.Picture, QRect(QPoint(200, 160), QPoint(800, 160 + 300)));
    const TGraphicsPrintPage contributions = GraphicsPrintPage(1000, 2000, 300, QSize(640, 320), 0.65);
    // A share of 0.65 makes the picture 650 wide and so 325 high, from the same top at 160.
    EXPECT_EQ(contributions.Picture.bottom(), 160 + 325);
    // Ties round to even: 0.02 x 1025 = 20.5 gives 20, 0.1 x 1025 = 102.5 gives 102.
    const TGraphicsPrintPage odd = GraphicsPrintPage(1025, 1025, 0, QSize(100, 100), 0.6);
    // Rounding halves away from zero would give 21 here and 103 for the frame.
    EXPECT_EQ(odd.FontHeight, 20);
    EXPECT_EQ(odd.Frame.left(), 102);
}

TEST(HorseOutputRules, CopySizes)
{
    // The height is 10 x 1.2 x 15 = 180 plus 120. That 120 is not the third argument, as the calls
    // below pass 0 and still get it.
    EXPECT_EQ(NutrientColumnsCopySize(10, 15, 120), QSize(550, 300));
    // 5 x 1.2 x 15 = 90; 7 x 1.2 x 15 = 126.
    EXPECT_EQ(NutrientColumnsCopySize(5, 15, 0).height(), 210);
    EXPECT_EQ(NutrientColumnsCopySize(7, 15, 0).height(), 246);
    // Both sides grow by half and fractions are cut off: 151 x 1.5 = 226.5 gives 226, and 1 x 1.5
    // = 1.5 gives 1. Rounding ties to even, as the print page does, would turn the latter into 2.
    EXPECT_EQ(PieChartCopySize(QSize(200, 151)), QSize(300, 226));
    EXPECT_EQ(PieChartCopySize(QSize(0, 1)), QSize(0, 1));
}

TEST(HorseOutputRules, HelpButtonsOpenTheirManualPages)
{
    TestContext test;
    // Expected addresses are put together from the configured manual path, so only the page part
    // is fixed in this test.
    const QString manual = TPreferences::TiskelManualPath();
    const struct
    {
        const char *button;
        QString tail;
    } cases[] = {
        {"btnWeightHelpTiskel", "/3horses/3weight-calculator"},
        {"btnTrainingHelp", "/3horses/3training"},
        {"btnRationHelp", "/3rations/3rationsheet"},
        {"btnWeightGainHelp", "/3horses/3breedingintensity"},
        {"btnHelpGrazing", "/3rations/3grazing"},
        {"btnHelpFeedSelection", "/3rations"},
    };
    for (const auto &c : cases) {
        const std::optional<THorseHelpPage> page = HorseHelpPageOf(QString::fromLatin1(c.button));
        // The next line dereferences the page, which is undefined for an empty optional, so the
        // test has to stop here.
        ASSERT_TRUE(page) << c.button;
        EXPECT_EQ(page->Url, manual + c.tail) << c.button;
    }
    // The UELN button leads to a site of its own and not into the manual.
    EXPECT_EQ(HorseHelpPageOf(QStringLiteral("btnInfoUELN"))->Url, UELNWebSite());
    EXPECT_EQ(HorseHelpPageOf(QStringLiteral("btnHelpFeedSelection"))->Caption, QStringLiteral("FeedTxt selectionTxt"));
    // A button that is not for help gives no page, so callers have to test the result before using
    // it.
    EXPECT_FALSE(HorseHelpPageOf(QStringLiteral("btnSave_Ration")));
}

} // namespace
