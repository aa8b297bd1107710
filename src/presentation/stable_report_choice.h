#pragma once

#include <QString>

// Which stable report each report page of the stable window holds, so that its print, copy and
// save act on the report the user last asked for. The stable's report numbers: 0 the horse
// overview, 1 the feed use, 2 the meal chart, 3 the daily rations summary, 4 the treatments of all
// horses, 5 the expected foalings.
enum class TStableReportPage { Horses, Feeding, Treatments };

class TStableReportChoice
{
public:
    // The report the horses page's output acts on (0 or 5).
    int ReportInwbStallensHester = 0;
    // The report the feeding page shows (1, 2 or 3).
    int ReportInwbStableFeedUse = 0;

    // The report the page's print, copy and save act on.
    int ReportOf(TStableReportPage page) const;
    // The horses page was opened: the browser shows the overview, the output stays on the report
    // last chosen with the page's buttons.
    static int HorsesPageShownReport() { return 0; }
    // The feeding page was opened: it always starts on the feed use.
    void FeedingPageOpened() { ReportInwbStableFeedUse = 1; }
    // One of the report buttons of a page was pressed; false for a number the page does not hold.
    bool Choose(TStableReportPage page, int report);
};

// The feeding page's caption: "<active horses> Horses in stable. Ration cost <cost> <currency> /day",
// the cost to one decimal.
QString StableFeedCostCaption(int activeHorses, double costPerDay, const QString &currency);
