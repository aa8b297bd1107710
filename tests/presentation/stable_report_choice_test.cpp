/*
 * Checks the caption that states a stable's feed cost and the object that remembers which report
 * applies to each page of the stable report window. The caption test compares whole strings built
 * from a horse count, a cost and a currency. The choice test plays a list of steps on one object,
 * so each row starts from the state the rows before it left, and after each step it compares the
 * report of all three pages.
 */
#include "presentation/stable_report_choice.h"

#include "support/scoped_locale.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// One horse is counted in the singular, any other number in the plural.
TEST(StableReportChoice, FeedCostCaptionWritesOneDecimalAlsoForNoCost)
{
    TestContext test;
    // The expected captions have a point as decimal sign and no thousands separator, so the C
    // locale is set before a caption is built.
    const ScopedLocale locale{QLocale::c()};
    struct Case
    {
        int horses;
        double cost;
        const char *currency;
        const char *caption;
    };
    // The costs are picked for their rounding: 12.345 drops to 12.3, 9.96 carries over to 10.0,
    // and 1234.56 becomes 1234.6 without digit grouping.
    const Case cases[] = {
        {0, 0, "kr", "0 horsesInStableTxt. RationCostTxt 0.0 kr PerDayTxt"},
        {3, 12.345, "£", "3 horsesInStableTxt. RationCostTxt 12.3 £ PerDayTxt"},
        {1, 9.96, "€", "1 horseInStableTxt. RationCostTxt 10.0 € PerDayTxt"},
        {12, 1234.56, "Ft", "12 horsesInStableTxt. RationCostTxt 1234.6 Ft PerDayTxt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(StableFeedCostCaption(c.horses, c.cost, QString::fromUtf8(c.currency)), QString::fromUtf8(c.caption));
    }
}

TEST(StableReportChoice, PagesKeepTheReportTheirOutputActsOn)
{
    // Steps on one choice: what the user did, then the report each page's output acts on.
    struct Step
    {
        const char *what;
        TStableReportPage page;
        int report; // -1: the page was opened
        bool accepted;
        int horses;
        int feeding;
    };
    // The order of the rows matters. For example, the feeding page stands at report 3 after the
    // ration summary, and opening it again must bring it back to 1, while the horses page stays at
    // 5.
    const Step steps[] = {
        {"a new window", TStableReportPage::Horses, -2, true, 0, 0},
        {"expected foalings", TStableReportPage::Horses, 5, true, 5, 0},
        {"the horses page opened again", TStableReportPage::Horses, -1, true, 5, 0},
        {"the feeding page opened", TStableReportPage::Feeding, -1, true, 5, 1},
        {"the meal chart", TStableReportPage::Feeding, 2, true, 5, 2},
        {"the ration summary", TStableReportPage::Feeding, 3, true, 5, 3},
        {"the feeding page opened again", TStableReportPage::Feeding, -1, true, 5, 1},
        {"a report the horses page has not", TStableReportPage::Horses, 2, false, 5, 1},
        {"a report the feeding page has not", TStableReportPage::Feeding, 5, false, 5, 1},
        {"the overview", TStableReportPage::Horses, 0, true, 0, 1},
    };
    TStableReportChoice choice;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        // Just the feeding page has a call for being opened. The -2 row and the opened horses page
        // fall through both branches, so they check that the state is still what it was.
        if (step.report == -1 && step.page == TStableReportPage::Feeding) {
            choice.FeedingPageOpened();
        } else if (step.report >= 0) {
            // A refused report must return false and leave the former choice of both pages in
            // place, which the checks below confirm.
            EXPECT_EQ(choice.Choose(step.page, step.report), step.accepted);
        }
        EXPECT_EQ(choice.ReportOf(TStableReportPage::Horses), step.horses);
        EXPECT_EQ(choice.ReportOf(TStableReportPage::Feeding), step.feeding);
        EXPECT_EQ(choice.ReportOf(TStableReportPage::Treatments), 4);
    }
    EXPECT_EQ(TStableReportChoice::HorsesPageShownReport(), 0);
}

} // namespace
