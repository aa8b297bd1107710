/*
 * Checks the ration rules on plain values, without a horse or a feed list: pasture and roughage
 * amounts, feed units and steps, the dry matter verdict with its picture, and the texts of the
 * ration sheets. Many tests are tables whose rows sit on or next to a limit, so a changed
 * comparison or rounding shows up as a failing row. Where a function takes the result of an
 * earlier call, as the spinner and the ration sheet do, the test feeds it back and the order of
 * the steps matters.
 */
#include "presentation/dry_matter_control.h"
#include "presentation/feed_amount_rules.h"
#include "presentation/feed_selection_rules.h"
#include "presentation/pasture_adjustment.h"
#include "presentation/ration_profile_texts.h"
#include "presentation/ration_sheet_state.h"

#include <QImage>
#include <gtest/gtest.h>

// Without a loaded language every translation key stands for itself, so the
// texts below show the keys and the literal parts around them.

namespace {

// The amount follows from three dry matter figures. If the room is below the request, the pasture
// is cut to the room; if the intake lies between request and room, it is raised to the intake;
// otherwise it stays. The rooms noted in the rows count concentrate at 70 %: 12.5 - 8.0 - 0.7 *
// 2.0 = 3.1 kg.
TEST(PastureAdjustment, RoomAndIntakeDecideThePastureAmount)
{
    // Room: pasture kilos, its dry matter %, maximum dry matter, other roughage DM,
    // concentrate DM, grazing intake. Most rows: pasture of 20 % dry matter, 10 kg
    // (2.0 kg requested), maximum 12.5 kg, concentrate 2.0 kg.
    struct Case
    {
        TPastureRoom room;
        double kilos;
        TPastureCase expectedCase;
    } cases[] = {
        {{10.0, 20.0, 12.5, 8.0, 2.0, 2.5}, 12.5, TPastureCase::RaisedToIntake},   // room 3.1, request < intake < room
        {{10.0, 20.0, 12.5, 8.0, 2.0, 4.0}, 10.0, TPastureCase::Unchanged},        // intake not below the room
        {{10.0, 20.0, 12.5, 8.0, 2.0, 1.5}, 10.0, TPastureCase::Unchanged},        // intake below the request
        {{10.0, 20.0, 12.5, 8.0, 2.0, 2.476}, 12.3, TPastureCase::RaisedToIntake}, // 12.38 is cut, not rounded
        {{10.0, 20.0, 12.5, 11.5, 2.0, 2.5}, 0.0, TPastureCase::LimitedByRoom},    // room -0.4: -2 kg becomes 0
        {{10.0, 20.0, 12.5, 10.0, 2.0, 2.5}, 5.5, TPastureCase::LimitedByRoom},    // room 1.1 < 2.0: 5.5 kg
        // Whole tenths that the arithmetic misses by a hair are whole tenths: a 500 kg
        // horse (12.5 kg) with 3.75 kg of hay at 88 % leaves 9.2 kg, 45.99999999999999
        // kg of pasture at 20 %; an intake of 2.3 kg is 11.499999999999998 kg.
        {{50.0, 20.0, 12.5, 3.75 * 88 / 100, 0.0, 2.5}, 46.0, TPastureCase::LimitedByRoom},
        {{10.0, 20.0, 12.5, 8.0, 2.0, 2.3}, 11.5, TPastureCase::RaisedToIntake},
        // A true shortfall is still cut: 45.99 kg gives 45.9.
        {{50.0, 20.0, 12.5, 3.302, 0.0, 2.5}, 45.9, TPastureCase::LimitedByRoom},
    };
    for (const Case &c : cases) {
        const TPastureAdjustment result = AdjustPasture(c.room);
        // The tolerance absorbs floating-point noise but is far smaller than the tenth of a kilo
        // that a wrong cut would cost.
        EXPECT_NEAR(result.Kilos, c.kilos, 1e-9) << c.room.OtherRoughageDM << " " << c.room.PastureDMIntake;
        EXPECT_EQ(result.Case, c.expectedCase) << c.room.OtherRoughageDM << " " << c.room.PastureDMIntake;
    }
}

TEST(PastureAdjustment, PastureWithoutDryMatterKeepsItsKilos)
{
    // The same room as the first row above, which raises the pasture to 12.5 kg, except for the
    // dry matter. At 0 % no amount of pasture could supply the intake, so there is nothing to
    // convert and the kilos stay.
    const TPastureAdjustment result = AdjustPasture({10.0, 0.0, 12.5, 8.0, 2.0, 2.5});
    EXPECT_EQ(result.Kilos, 10.0);
    EXPECT_EQ(result.Case, TPastureCase::Unchanged);
}

// The amounts in the rows correspond to 1.5 kg of dry matter per 100 kg of body weight: 500 kg
// needs 7.5 kg, which at 87 % is 8.62 kg of feed. An amount that is already a whole quarter still
// moves up one, so 9.0 becomes 9.25.
TEST(FeedSelectionRules, FirstRoughageIsRoundedUpToTheNextQuarterKilo)
{
    struct Case
    {
        double weight;
        double dryMatter;
        double kilos;
    } cases[] = {
        {500, 87, 8.75},  // 8.62 kg
        {540, 90, 9.25},  // exactly 9.0 kg
        {500, 100, 7.75}, // exactly 7.5 kg
        {200, 88, 3.5},   // 3.41 kg
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(FirstRoughageKilos(c.weight, c.dryMatter).value(), c.kilos) << c.weight << " " << c.dryMatter;
    // Without a body weight or a dry matter percentage there is no sensible amount, and the result
    // is empty rather than zero.
    EXPECT_FALSE(FirstRoughageKilos(0, 87).has_value());
    EXPECT_FALSE(FirstRoughageKilos(500, 0).has_value());
}

// The arguments are whether the horse grazes, the number of roughages and the dry matter already
// given. The first row meets all the conditions and each later row breaks just one of them.
TEST(FeedSelectionRules, FirstRoughageOnlyForOneUnfedRoughageOfAHorseNotGrazing)
{
    EXPECT_TRUE(NeedsFirstRoughageAmount(false, 1, 0.0));
    EXPECT_FALSE(NeedsFirstRoughageAmount(true, 1, 0.0));
    EXPECT_FALSE(NeedsFirstRoughageAmount(false, 2, 0.0));
    EXPECT_FALSE(NeedsFirstRoughageAmount(false, 0, 0.0));
    EXPECT_FALSE(NeedsFirstRoughageAmount(false, 1, 3.0));
}

TEST(FeedSelectionRules, PastureIntakeInFreshWeightAndItsLabel)
{
    // 2.5 kg of dry matter at 20 % is 2.5 / 0.20 = 12.5 kg of fresh grass. At 0 % the division has
    // no answer, so the result is empty.
    EXPECT_DOUBLE_EQ(FreshKilosOfDryMatter(2.5, 20).value(), 12.5);
    EXPECT_FALSE(FreshKilosOfDryMatter(2.5, 0).has_value());
    // Fresh weight is shown with one decimal, dry matter with two.
    EXPECT_EQ(PastureIntakeText("Spring pasture", 12.5, 2.5), "Spring pasture:  12.5 kg (DryMatterTxt: 2.50 kg)");
}

TEST(FeedSelectionRules, GrazingChoices)
{
    // The item at index i stands for i + 1 hours, padded to two characters so that the numbers
    // line up.
    const QStringList hours = PastureHourItems();
    ASSERT_EQ(hours.size(), 24);
    EXPECT_EQ(hours.first(), " 1");
    EXPECT_EQ(hours[5], " 6");
    EXPECT_EQ(hours.last(), "24");
    // A factor need not match one of the three choices: 0.8 falls between 1.0 and 0.7 and is shown
    // as the middle one.
    struct Case
    {
        double factor;
        int index;
    } cases[] = {{1.0, 0}, {0.7, 1}, {0.5, 2}, {0.8, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(PastureQualityIndex(c.factor), c.index) << c.factor;
    EXPECT_EQ(PastureQualityOfIndex(0), TPastureQuality::pqPlenty);
    EXPECT_EQ(PastureQualityOfIndex(1), TPastureQuality::pqAverage);
    EXPECT_EQ(PastureQualityOfIndex(2), TPastureQuality::pqLittle);
    // An index of -1, which Qt uses for no selection, gives the lowest quality instead of failing.
    EXPECT_EQ(PastureQualityOfIndex(-1), TPastureQuality::pqLittle);
}

// A caption can be passed in again with its old count, which is replaced and not appended to. A
// count of zero removes the brackets and the space before them.
TEST(FeedSelectionRules, GroupCaptionsCarryTheSelectedCount)
{
    EXPECT_EQ(GroupCaptionWithCount("Hay", 3), "Hay (3)");
    EXPECT_EQ(GroupCaptionWithCount("Hay (3)", 0), "Hay");
    EXPECT_EQ(GroupCaptionWithCount("Hay (3)", 2), "Hay (2)");
    // The caption is cut at its first opening bracket, so a bracketed part of the name itself goes
    // too. Group names must do without brackets to survive this.
    EXPECT_EQ(GroupCaptionWithCount("Grain(old) (1)", 1), "Grain (1)");
}

// The last argument is the list in use now. It is the fallback when the requested name is not
// among the known ones.
TEST(FeedSelectionRules, UnknownListNameKeepsTheCurrentList)
{
    const QStringList known = {"Stable list", "Quick list"};
    EXPECT_EQ(ChosenFeedListName("Quick list", known, "Stable list"), "Quick list");
    EXPECT_EQ(ChosenFeedListName("Gone list", known, "Stable list"), "Stable list");
}

TEST(FeedSelectionRules, Messages)
{
    EXPECT_EQ(FeedsRemovedMessage(2, "Bella"),
              "2 horseFeedTxt removedFromFeedListTxt\r\nInformationTxt "
              "missingTxt\r\nBella: UpdateTxt "
              "feedSelectionTxt");
    EXPECT_EQ(RoughageMissingQuestion(5.0),
              "RoughageMissingTxt\r\nRequirementsTxt atLeastTxt 5.00 kg dryMatterTxt "
              "PerDayTxt\r\n\r\nSelectTxt roughageTxt ?");
    EXPECT_EQ(PastureMissingMessage("Stable"), "FeedListTxt Stable: PastureTxt missingTxt\r\nChangeTxt feedListTxt");
}

// The vitamin and mineral mix is entered in grams but stored in kilos, so the two conversions must
// stay inverse: 0.05 kg shows as 50 and an entered 75 is stored as 0.075. The other types tested
// here pass through unchanged.
TEST(FeedAmountRules, GramsForTheMixKilosForTheRest)
{
    EXPECT_DOUBLE_EQ(AmountCellValue(TFeedType::vitminmix, 0.05), 50.0);
    EXPECT_DOUBLE_EQ(KilosOfAmountCell(TFeedType::vitminmix, 75), 0.075);
    EXPECT_DOUBLE_EQ(AmountCellValue(TFeedType::hay, 8.75), 8.75);
    EXPECT_DOUBLE_EQ(KilosOfAmountCell(TFeedType::grain, 1.5), 1.5);
    // The extra space makes the gram unit as wide as the kilo unit, which keeps the amounts
    // aligned.
    EXPECT_EQ(AmountUnitText(TFeedType::vitminmix), "  g");
    EXPECT_EQ(AmountUnitText(TFeedType::hay), " kg");
    // Grams are typed as whole numbers, kilos with two decimals.
    EXPECT_EQ(AmountInputMask(TFeedType::vitminmix), "####");
    EXPECT_EQ(AmountInputMask(TFeedType::concentrate), "####.##");
}

TEST(FeedAmountRules, SpinnerStepsByClassAndNeverBelowZero)
{
    struct Case
    {
        TFeedType type;
        double step;
    } steps[] = {
        {TFeedType::pasture, 0.25}, {TFeedType::haylage, 0.25},     {TFeedType::hay, 0.25},
        {TFeedType::roots, 0.25},   {TFeedType::feedmix_tmr, 0.25}, {TFeedType::concentrate, 0.1},
        {TFeedType::grain, 0.1},    {TFeedType::vitminmix, 0.005},  {TFeedType::digestive, 0.25},
        {TFeedType::medical, 0.25},
    };
    for (const Case &c : steps)
        EXPECT_DOUBLE_EQ(SpinnerStep(c.type), c.step) << int(c.type);
    // 0.2 - 0.25 would be -0.05. The result is held at exactly zero.
    EXPECT_EQ(SpunKilos(0.2, 0.25, false), 0.0);
    EXPECT_DOUBLE_EQ(SpunKilos(1.0, 0.1, true), 1.1);
    // Rounding of the sum must keep thousandths, or the mix with its step of 0.005 kg could not be
    // adjusted.
    EXPECT_DOUBLE_EQ(SpunKilos(0.05, 0.005, true), 0.055);
    // Plain addition of 0.1 ten times gives 0.9999999999999999. The exact comparison after the
    // loop therefore holds only if a step also rounds its result.
    double kilos = 0.0;
    for (int i = 0; i < 10; ++i)
        kilos = SpunKilos(kilos, 0.1, true);
    EXPECT_EQ(kilos, 1.0);
}

TEST(RationProfileTexts, CostLineAndProfile)
{
    EXPECT_EQ(RationCostLine(0.0, "EUR"), "");
    EXPECT_EQ(RationCostLine(4.5, "EUR"), "RationCostTxt  4.50 EURPerDayTxt\r");
    // The arguments after the cost line are the total dry matter, the maximum and the roughage, so
    // the share is 8.0 / 10.0 = 80 %.
    EXPECT_EQ(RationProfileText("", 10.0, 12.5, 8.0).value(),
              "10.00 kg DryMatterTxt RationContainsTxt (maximumTxt 12.50 KgPerDayTxt)\r"
              "PercentageOnDryMatterBasisTxt: RoughageTxt 80%");
    // With no dry matter there is no share to work out, and the whole text is left out even though
    // a cost line was given.
    EXPECT_FALSE(RationProfileText("cost\r", 0.0, 12.5, 0.0).has_value());
}

TEST(RationProfileTexts, DietSlicesByShare)
{
    // Total, roughage, concentrate and supplement in kilos of dry matter give shares of 80, 19 and
    // 1 %. The last argument affects the concentrate label: 44 gives the translation key, while 33
    // further down gives a French text.
    const std::vector<TDietSlice> all = DietSlices(10.0, 8.0, 1.9, 0.1, 44);
    // Stops the test here if a slice is missing, because the lines below index into the vector.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].Label, "RoughageTxt");
    EXPECT_DOUBLE_EQ(all[0].Share, 80.0);
    EXPECT_EQ(all[0].Colour, QColor("#008000"));
    EXPECT_EQ(all[1].Label, "ConcentrateTxt,\rGrainTxt");
    EXPECT_DOUBLE_EQ(all[1].Share, 19.0);
    EXPECT_EQ(all[1].Colour, QColor("#FFFF00"));
    EXPECT_EQ(all[2].Label, "FeedSupplementTxt");
    EXPECT_EQ(all[2].Colour, QColor("#0000FF"));

    const std::vector<TDietSlice> small = DietSlices(1000.0, 999.0, 0.9, 0.4, 33);
    ASSERT_EQ(small.size(), 1u); // 0.09 % and 0.04 % get no slice
    EXPECT_EQ(DietSlices(100.0, 90.0, 10.0, 0.0, 33)[1].Label, "A. concentré composé,\rGrainTxt");
    // An empty ration has no total to divide by and gives no slices.
    EXPECT_TRUE(DietSlices(0.0, 0.0, 0.0, 0.0, 44).empty());
}

// The rows follow the intake per 100 kg of body weight: 4 kg for 500 kg is 0.8, 6 kg is 1.2 and 10
// kg is 2.0. Both limits include their own value, so 5.0 kg of roughage is enough and a total of
// 12.5 kg is already too much. Once the roughage alone exceeds the maximum, the advice turns from
// less concentrate to less feed.
TEST(DryMatterControl, StatusAndAdviceByIntakeAndRoughage)
{
    // 500 kg, maximum 12.5 kg (2.5 per 100 kg), roughage minimum 5 kg.
    struct Case
    {
        double total;
        double roughage;
        TDryMatterStatus status;
        QString advice;
    } cases[] = {
        {4.0, 4.0, TDryMatterStatus::TooSmallRation, "DMControl_GiveMoreFeedTxt!"},
        {6.0, 4.0, TDryMatterStatus::LowWithTooLittleRoughage, "DMControl_GiveMoreRoughageTxt!"},
        {6.0, 5.0, TDryMatterStatus::LowRoughageOK, "DMControl_AdjustNutrientsTxt."},
        {10.0, 2.0, TDryMatterStatus::TooLittleRoughage,
         "DMControl_GiveMoreRoughageTxt. DMControl_ReduceConcentrateTxt."},
        {10.0, 8.0, TDryMatterStatus::Optimal, "DMControl_AdjustNutrientsTxt."},
        {12.5, 8.0, TDryMatterStatus::TooMuchDryMatter,
         "DMControl_ReduceConcentrateTxt! DMControl_AdjustNutrientsTxt."},
        {14.0, 13.0, TDryMatterStatus::TooMuchRoughage, "DMControl_GiveLessFeedTxt. DMControl_AdjustNutrientsTxt."},
    };
    for (const Case &c : cases) {
        // In order: total and roughage dry matter, body weight, maximum dry matter and minimum
        // roughage.
        const TDryMatterReading reading{c.total, c.roughage, 500.0, 12.5, 5.0};
        EXPECT_EQ(DryMatterStatusOf(reading), c.status) << c.total << " " << c.roughage;
        EXPECT_EQ(DryMatterAdviceText(c.status), c.advice) << c.total;
    }
    // Concentrate alone no longer passes the roughage test.
    EXPECT_EQ(DryMatterStatusOf({10.0, 0.0, 500.0, 12.5, 5.0}), TDryMatterStatus::TooLittleRoughage);
    // A missing body weight takes precedence over the other findings, since the intake per 100 kg
    // cannot be worked out without it.
    EXPECT_EQ(DryMatterStatusOf({10.0, 10.0, 0.0, 12.5, 5.0}), TDryMatterStatus::NoBodyWeight);
}

TEST(DryMatterControl, LabelText)
{
    // 4 kg for a 500 kg horse is 4.0 / 500 * 100 = 0.80 kg per 100 kg.
    EXPECT_EQ(DryMatterLabelText({4.0, 4.0, 500.0, 12.5, 5.0}),
              "IntakeTxt: 0.80 kg/100 kg BodyWeightTxt (4.00 kg "
              "totalTxt)\rStatusTxt: DMControl_TooSmallRationTxt."
              "\rAdviceTxt: DMControl_GiveMoreFeedTxt!");
    // Without a body weight the intake reads 0.00 and the advice stays empty, but the total is
    // still shown.
    EXPECT_EQ(DryMatterLabelText({10.0, 8.0, 0.0, 12.5, 5.0}),
              "IntakeTxt: 0.00 kg/100 kg BodyWeightTxt (10.00 kg "
              "totalTxt)\rStatusTxt: BWNotRegisteredTxt\rAdviceTxt: ");
}

TEST(DryMatterControl, BarsAndScale)
{
    // The width of the picture stands for 4 kg per 100 kg, so 1.5 lies at 400 * 1.5 / 4 = 150.
    // Fractions of a pixel are dropped.
    EXPECT_EQ(DryMatterScaleX(400, 1.5), 150);
    EXPECT_EQ(DryMatterScaleX(333, 2.5), 208); // 208.125
    // Up to and including the maximum there is one bar, and the colour of the whole bar depends on
    // where it ends: an intake of 1.2 is yellow throughout, and 1.5 is already green.
    struct Case
    {
        double intake;
        QColor colour;
    } single[] = {{0.8, Qt::red}, {1.2, Qt::yellow}, {1.5, Qt::green}, {2.5, Qt::green}};
    for (const Case &c : single) {
        const auto bars = DryMatterBars(c.intake, 2.5);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0].Colour, c.colour) << c.intake;
        EXPECT_EQ(bars[0].To, c.intake);
    }
    // Above the maximum the bar splits: green up to 2.5 and red for the excess. The second part
    // must begin where the first one ends, or the picture would show a gap.
    const auto over = DryMatterBars(3.0, 2.5);
    ASSERT_EQ(over.size(), 2u);
    EXPECT_EQ(over[0].Colour, QColor(Qt::green));
    EXPECT_EQ(over[0].To, 2.5);
    EXPECT_EQ(over[1].Colour, QColor(Qt::red));
    EXPECT_EQ(over[1].From, 2.5);
    EXPECT_EQ(over[1].To, 3.0);
}

TEST(DryMatterControl, PictureShowsTheBarInItsColour)
{
    // A new QImage has undefined contents, so the white pixel checked below must come from the
    // drawing itself. With a width of 400, 100 pixels stand for 1 kg per 100 kg.
    QImage image(400, 60, QImage::Format_RGB32);
    DrawDryMatterControl(image, 0.8, 2.5);
    const int barY = image.height() - 30;
    // The bar for 0.8 ends at x = 80, so 40 lies inside it and 90 just beyond.
    EXPECT_EQ(QColor(image.pixel(40, barY)), QColor(Qt::red));
    EXPECT_EQ(QColor(image.pixel(90, barY)), QColor(Qt::white)); // beyond 0.8
    // Draws over the same image. Green now reaches x = 250 and red x = 300, which puts 180 and 280
    // well inside their parts.
    DrawDryMatterControl(image, 3.0, 2.5);
    EXPECT_EQ(QColor(image.pixel(180, barY)), QColor(Qt::green));
    EXPECT_EQ(QColor(image.pixel(280, barY)), QColor(Qt::red));
}

// Walks through the states in order, passing each result to the next call. A click switches
// between the extended and the simple sheet, and the button names the sheet that a click leads to,
// not the one shown.
TEST(RationSheetState, ButtonFollowsTheSheetShown)
{
    TRationSheet sheet = TRationSheet::Extended;
    EXPECT_EQ(RationSheetButtonKey(sheet), "SimpleRationTxt");
    sheet = RationSheetAfterClick(sheet);
    EXPECT_EQ(sheet, TRationSheet::Simple);
    EXPECT_EQ(RationSheetFileNumber(sheet), 8);
    EXPECT_EQ(RationSheetButtonKey(sheet), "CompleteRationTxt");
    sheet = RationSheetAfterClick(sheet);
    EXPECT_EQ(sheet, TRationSheet::Extended);
    EXPECT_EQ(RationSheetFileNumber(sheet), 9);
    // The page of extra nutrients is reached by a link and not by the button, so the state has to
    // follow the address. It is recognised despite the folder before it and the anchor after it.
    sheet = RationSheetAfterNavigation(sheet, "file:///tmp/reports/extranutrients.html#Ca");
    EXPECT_EQ(sheet, TRationSheet::ExtraNutrients);
    EXPECT_EQ(RationSheetButtonKey(sheet), "BackTxt");
    // Back leads to the extended sheet. The function receives only the current state, so it cannot
    // know which sheet was shown before.
    EXPECT_EQ(RationSheetAfterClick(sheet), TRationSheet::Extended);
    // Loading some other page must leave the sheet as it is.
    EXPECT_EQ(RationSheetAfterNavigation(TRationSheet::Simple, "file:///tmp/r8.htm"), TRationSheet::Simple);
}

TEST(RationSheetState, AdviceLinesAreEscaped)
{
    // The lines are joined by a break, and two more breaks close the block.
    EXPECT_EQ(AdviceWithLines("", {"a", "b"}), "a<br>b<br><br>");
    // The first argument is already markup and is kept as it is, while the added lines are plain
    // text and get escaped.
    EXPECT_EQ(AdviceWithLines("x<br>", {"<b>hay</b> & oats"}), "x<br>&lt;b&gt;hay&lt;/b&gt; &amp; oats<br><br>");
    // An empty line between written ones is kept; lines with nothing written add nothing.
    EXPECT_EQ(AdviceWithLines("", {"a", "", "b"}), "a<br><br>b<br><br>");
    EXPECT_EQ(AdviceWithLines("x<br>", {""}), "x<br>");
    // Blanks and tabs count as nothing written, so not even the closing breaks are added.
    EXPECT_EQ(AdviceWithLines("x<br>", {" ", "\t", ""}), "x<br>");
}

// The cost is padded to six characters so that the column lines up. A line without a price shows a
// bare 0, while zero kilos at a known price shows 0.00.
TEST(RationSheetState, PriceGridTexts)
{
    struct Case
    {
        double kilos;
        double price;
        const char *cost;
        const char *priceText;
    };
    const Case cases[] = {
        {2.0, 3.5, "  7.00", "3.50"},  {2.0, 0.0, "     0", "0.00"}, // a line without a price
        {0.0, 3.35, "  0.00", "3.35"}, {16.1, 12.346, "198.77", "12.35"}, {0.05, 20.0, "  1.00", "20.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.kilos << " kg at " << c.price);
        // The cost uses the unrounded price: 16.1 * 12.346 gives 198.77, whereas the displayed
        // 12.35 would give 198.84.
        EXPECT_EQ(PriceGridCostText(c.kilos, c.price), c.cost);
        EXPECT_EQ(PriceGridPriceText(c.price), c.priceText);
    }
    // Amounts have one decimal and are padded to five characters, in grams for the mix (0.06 kg is
    // 60.0 g) and in kilos for hay, where 8.75 is shown as 8.8.
    EXPECT_EQ(PriceGridFeedText(TFeedType::vitminmix, 0.06, "Mineral mix"), " 60.0  g  Mineral mix");
    EXPECT_EQ(PriceGridFeedText(TFeedType::hay, 8.75, "Meadow hay"), "  8.8 kg  Meadow hay");
    EXPECT_EQ(PriceGridCostHeading("EUR"), "EUR/dayTxt");
    EXPECT_EQ(PriceGridPriceHeading("EUR"), "EUR/kg");
}

TEST(RationSheetState, HorseInformationLines)
{
    EXPECT_EQ(BodyWeightInfoLine(500), "BodyWeightTxt   500 kg");
    EXPECT_EQ(BodyWeightInfoLine(0), "BodyWeightTxt bWNotRegisteredTxt");
    // A cost of zero means that nothing was calculated, and the text passed in is then ignored.
    EXPECT_EQ(RationCostInfoLine(0.0, "info", "EUR"), "RationCostTxt notCalculatedTxt");
    // A month counts as 30 days: 4.50 * 30 = 135.00.
    EXPECT_EQ(RationCostInfoLine(4.5, "Cost 4.50", "EUR"), "Cost 4.50, 135.00 EUR/monthTxt");
    EXPECT_EQ(PriceChangedMessage("Bella"), "PriceChangedLocallyAtTxt \"Bella\".\rUseStableFeedPricesGloballyTxt!");
}

} // namespace
