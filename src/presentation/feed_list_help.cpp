/*
 * Maps the object name of a help button to a manual address and to a caption. The address comes
 * from a table searched from top to bottom, the caption from a separate chain of comparisons, so a
 * new button needs an entry in both. An unknown name gives an empty string from either function.
 */
#include "presentation/feed_list_help.h"

#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"

namespace {
struct HelpPage
{
    const char *button;
    const char *path;
};

// The paths begin with a slash because they are appended directly to the manual's base address.
constexpr HelpPage HelpPages[] = {
    {"btnFeedListHelp", "/3feed-lists"},
    {"btntsFeedHelp", "/3feed-lists/3change-feed"},
    {"btnFeedColorsHelp", "/3feed-lists/3nutritioncolors"},
    {"btnOwnAnalysedFeedHelp", "/3feed-lists/3importfeedanalysis"},
    {"btnFeedlisttsNewFeedhelp", "/3feed-lists/3template-feeds"},
    {"btnFeedAnalysisPDFHelp", "/3feed-lists/3analyze"},
    {"btnFeedMixHelp", "/3feed-lists/3feedmix"},
    {"btn_Forliste_tsFeedPrices_help", "/3feed-lists/3feedprices"},
    {"btnSelectionHelp", "/3feed-lists/3compare-feed"},
};

} // namespace

QString FeedListHelpAddress(const QString &buttonName, bool ownFeed)
{
    // The inner call leaves ownFeed at false and passes another name, so it goes straight to the
    // table and cannot recurse further.
    if (buttonName == QLatin1String("btntsFeedHelp") && ownFeed)
        return FeedListHelpAddress(QStringLiteral("btnFeedColorsHelp"));
    for (const HelpPage &page : HelpPages) {
        if (buttonName == QLatin1String(page.button))
            return TPreferences::TiskelManualPath() + QLatin1String(page.path);
    }
    return QString();
}

QString FeedListHelpCaption(const QString &buttonName)
{
    const QString help = TranslateKey("HelpTxt") + QStringLiteral(": ");
    if (buttonName == QLatin1String("btnFeedListHelp"))
        return help + TranslateKey("FeedListTxt");
    // Both buttons share one caption, so it stays the same when an own feed redirects the address
    // to the colour page.
    if (buttonName == QLatin1String("btntsFeedHelp") || buttonName == QLatin1String("btnFeedColorsHelp"))
        return help + TranslateKey("FeedTxt");
    if (buttonName == QLatin1String("btnOwnAnalysedFeedHelp"))
        return help + TranslateKey("ReadLaboratoryFeedAnalysisFromFileTxt");
    if (buttonName == QLatin1String("btnFeedlisttsNewFeedhelp"))
        return help + TranslateKey("NewFeedTxt");
    if (buttonName == QLatin1String("btnFeedAnalysisPDFHelp"))
        return help + QStringLiteral("PDF-") + LowerCaseFirstLetter(TranslateKey("ReportTxt"));
    if (buttonName == QLatin1String("btnFeedMixHelp"))
        return help + TranslateKey("FeedMixTxt");
    if (buttonName == QLatin1String("btn_Forliste_tsFeedPrices_help"))
        return help + TranslateKey("FeedPricesTxt");
    // This caption goes without the "HelpTxt: " prefix the others have.
    if (buttonName == QLatin1String("btnSelectionHelp"))
        return TranslateKey("CompareTxt") + QLatin1Char(' ') + LowerCaseFirstLetter(TranslateKey("FeedsTxt"));
    return QString();
}
