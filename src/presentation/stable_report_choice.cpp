/*
 * Remembers which report was chosen on a page, tells which one the page's output acts on, and
 * words the feed cost caption. The horses and feeding pages each have a stored number that changes
 * only after a range check, while the treatments page has the fixed number 4 and stores nothing.
 */
#include "presentation/stable_report_choice.h"

#include "foundation/number_text.h"
#include "foundation/translate_text.h"

int TStableReportChoice::ReportOf(TStableReportPage page) const
{
    switch (page) {
    case TStableReportPage::Horses:
        return ReportInwbStallensHester;
    case TStableReportPage::Feeding:
        return ReportInwbStableFeedUse;
    case TStableReportPage::Treatments:
        return 4;
    }
    return 0;
}

bool TStableReportChoice::Choose(TStableReportPage page, int report)
{
    switch (page) {
    case TStableReportPage::Horses:
        // The two numbers of this page are not adjacent, so they are tested one by one. A refused
        // number leaves the earlier choice in place.
        if (report != 0 && report != 5)
            return false;
        ReportInwbStallensHester = report;
        return true;
    case TStableReportPage::Feeding:
        if (report < 1 || report > 3)
            return false;
        ReportInwbStableFeedUse = report;
        return true;
    case TStableReportPage::Treatments:
        return report == 4;
    }
    return false;
}

QString StableFeedCostCaption(int activeHorses, double costPerDay, const QString &currency)
{
    // Only a count of exactly 1 takes the singular text; 0 takes the plural.
    const QString horses = TranslateKeyLowerFirst(activeHorses == 1 ? "HorseInStableTxt" : "HorsesInStableTxt");
    return QString::number(activeHorses) + QLatin1Char(' ') + horses + QStringLiteral(". ")
        + TranslateKey("RationCostTxt") + QLatin1Char(' ') + FloatToFixedText(costPerDay, 15, 1).trimmed()
        + QLatin1Char(' ') + currency + QLatin1Char(' ') + TranslateKey("PerDayTxt");
}
