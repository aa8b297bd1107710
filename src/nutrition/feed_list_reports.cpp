// How a feed list shows itself: its icon, its price pages, the recipe and analysis of a feed mix,
// and the opening of its two windows.
#include "nutrition/feed_list.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/html_fragments.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/shell_services.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list_windows.h"
#include "nutrition/report_cells.h"

using namespace ReportCells;

namespace {
QString TodayText()
{
    return ShortDateText(Today());
}

// Head, title bar and the header row of a price page, as its pieces.
QStringList PricePageHead(const QString &listName)
{
    // The pieces leave the table open: a caller adds its rows and then HTMLFrameTableEnd. The two
    // column widths, 60% and 40%, together claim the whole table.
    return {HTMLHeadText,
            HTMLTitleBarWithRule(listName.toHtmlEscaped(), TodayText()),
            HTMLFrameTableStart() + HTMLHeaderRowStart(),
            QStringLiteral("<th width=\"60%\" align=\"left\">") + TranslateText(QStringLiteral("FeedTxt"))
                + QStringLiteral("</th>"),
            QStringLiteral("<th width=\"40%\" align=\"center\">") + UserCurrencySymbol() + QStringLiteral("/kg")
                + QStringLiteral("</th>"),
            HTMLRowEnd()};
}

// The name is escaped here, so callers pass it as the feed holds it; a name with & or < would
// otherwise break the row.
QString PriceRow(const QString &feedName, double price)
{
    return RowStart + LeftCell + feedName.toHtmlEscaped() + CellEnd + CenterCell + FloatToFixedText(price, 8, 2)
        + CellEnd + QStringLiteral("</tr>");
}
} // namespace

// The first flag that is set decides, so the order of the tests is a ranking: a list that is both
// a mix list and a user list gets 34, not 91. A list with none of the flags gets 30.
int TFeedList::FeedListIcon() const
{
    if (IsStableFeedList)
        return 33;
    if (IsGuarantyFeedList)
        return 32;
    if (IsMixFeedList)
        return 34;
    if (IsQuickFeedList)
        return 85;
    if (IsUserFeedList)
        return 91;
    if (IsOpenSourceFeedList)
        return 48;
    return 30;
}

// The selection serves as the filter here: lines priced above zero are selected, the others
// deselected, and it is left that way afterwards. A caller that still needs the earlier selection
// puts a TFeedListSelectionKeeper around the call.
QString TFeedList::GetAllFeedPricesAsHTML()
{
    for (auto &[ID, line] : FeedListFeedDict)
        line.SetSelected(line.Price() > 0.0);
    QStringList pieces = PricePageHead(FeedListName);
    for (int ID : SelectedFeedIDsBrandSorted())
        pieces << PriceRow(GetFeed(ID)->FeedName, GetPrice(ID));
    pieces << HTMLFrameTableEnd();
    return pieces.join(QString());
}

// Works from the brand's IDs and leaves the selection alone. The IDs arrive as text and are turned
// back into numbers; one without a feed gets no row. No price is tested here, so a zero price is
// shown as a row too.
QString TFeedList::GetSelectedBrandFeedPricesAsHTML(int brandID) const
{
    QStringList lines = PricePageHead(FeedListName);
    QStringList IDs;
    GetBrandFeedIDsAlphabeticallySortedAsStringList(brandID, IDs);
    for (const QString &text : IDs) {
        const int ID = text.toInt();
        if (const TFeed *feed = GetFeed(ID))
            lines << PriceRow(feed->FeedName, GetPrice(ID));
    }
    lines << HTMLFrameTableEnd();
    return lines.join(CRLF);
}

// Gives null when the lines hold no dry matter. CombineFeedListFeedsToOneFeed gives nutrients per
// kg dry matter: 40 units in 10 kg feed with 8 kg dry matter come out as 5, with DryMatter 80.
// ExpressPerKGFeed is therefore applied afterwards.
std::unique_ptr<TFeed> TFeedList::CombinedFeedPerKgFeed()
{
    std::unique_ptr<TFeed> combined;
    {
        // The combining sums selected lines only, so all are selected for its duration. The keeper
        // must be made before SelectAllFeeds, as it notes the selection when constructed, and the
        // block ends its life so that the user's selection is back before the method goes on.
        const TFeedListSelectionKeeper keeper(*this);
        SelectAllFeeds();
        combined = CombineFeedListFeedsToOneFeed();
    }
    if (combined)
        combined->ExpressPerKGFeed();
    return combined;
}

QStringList TFeedList::FeedMixRecipeLines() const
{
    const int country = TPreferences::ActiveCountry();
    const double totalKilos = TotalKiloFeed();
    QStringList lines{HTMLHeadText, HTMLTitleBarWithRule(FeedListName.toHtmlEscaped(), TodayText())};
    const double price = RationPrice();
    // The price line needs both a cost and a weight: a cost of 12 for 8 kg shows 1.5 per kg.
    // Without either it is left out and the table follows the title at once.
    if (price > 0.0 && totalKilos > 0.0)
        lines << HTMLTitleBarSized(TranslateText(QStringLiteral("FeedPriceTxt"))
                                       + FormatFloatPadded(price / totalKilos, 6, PriceDecimals(country))
                                       + QLatin1Char(' ') + UserCurrencySymbol() + QStringLiteral("/kg<br><br>"),
                                   QString(), 2, false);
    lines << HTMLFrameTableStart() << HTMLHeaderRowStart();
    // The three columns fill the table: a text browser leaves unclaimed width black.
    lines << QStringLiteral("<th width=\"70%\" align=\"left\">") + TranslateText(QStringLiteral("FeedMixTxt"))
            + QLatin1Char(' ') + FormatFloatPadded(totalKilos, 7, 0) + QStringLiteral(" kg</th>");
    lines << QStringLiteral("<th width=\"15%\" align=\"center\">%</th>");
    lines << QStringLiteral("<th width=\"15%\" align=\"center\">kg</th>");
    lines << HTMLRowEnd();
    // Guards the division for the percentages; a list without kilos still gets its heading and an
    // empty table. In a mix of 8 kg, a line of 2 kg shows 2 * 100 / 8 = 25 percent.
    if (totalKilos > 0.0) {
        for (int ID : TypeSortedFeedIDs()) {
            const double kilos = GetKilo(ID);
            lines << RowStart;
            lines << LeftCell + GetFeed(ID)->FeedName.toHtmlEscaped() + CellEnd;
            lines << CenterCell + FormatFloatPadded(kilos * 100.0 / totalKilos, 8, 2) + CellEnd;
            lines << CenterCell + FormatFloatPadded(kilos, 8, 2) + QStringLiteral("</td></tr>");
        }
    }
    lines << HTMLFrameTableEnd();
    return lines;
}

// All or nothing: the text is empty for a list that is no mix and for a mix without dry matter, so
// the recipe never appears here without its analysis.
QString TFeedList::FeedMixRecipeAndFeedAnalysisAsHTML(const QString &horseFeedName)
{
    if (!IsMixFeedList)
        return {};
    std::unique_ptr<TFeed> combined = CombinedFeedPerKgFeed();
    if (!combined)
        return {};
    // The name is put on the temporary combined feed, which this method owns, so neither the list
    // nor a feed of the collection is renamed.
    combined->FeedName = TranslateText(QStringLiteral("NutrientsTxt"));
    if (!horseFeedName.isEmpty())
        combined->FeedName += QStringLiteral(" (") + horseFeedName + QLatin1Char(')');
    QStringList lines = FeedMixRecipeLines();
    lines << QStringLiteral("<Br>") << combined->ReportComplete_NutrientValuesAsHTML(true);
    return lines.join(CRLF);
}

// Needs no combined feed, so a mix without dry matter still gets its recipe, and the selection is
// not touched.
QString TFeedList::FeedMixRecipeAsHTML() const
{
    if (!IsMixFeedList)
        return {};
    return FeedMixRecipeLines().join(CRLF);
}

// Does not ask for a mix list: the lines of any list are combined, and the text is empty only when
// there is no combined feed.
QString TFeedList::FeedMixAnalysisAsHTML()
{
    std::unique_ptr<TFeed> combined = CombinedFeedPerKgFeed();
    if (!combined)
        return {};
    combined->FeedName = TranslateText(QStringLiteral("NutrientsTxt"));
    return combined->ReportComplete_NutrientValuesAsHTML(true);
}

void TFeedList::ShowfrmFeedListInfo(FeedListWindows &windows)
{
    // Taken before the window opens, so that it stands for the list as it was before any editing
    // there.
    StartChecksum = CheckSumNow();
    if (!IsGuarantyFeedList)
        (void)SaveMirrorXML();
    windows.ShowFeedListWindow(*this);
}

// The default for windows without a new-feed page: the call goes through the list, which sets its
// checksum and then calls ShowFeedListWindow on this same object. An override that skips the list
// must see to those steps itself.
void FeedListWindows::ShowNewFeedPage(TFeedList &list)
{
    list.ShowfrmFeedListInfo(*this);
}

void TFeedList::ShowfrmFeedCalculator(FeedListWindows &windows)
{
    // Taken before missing feeds are removed, so the checksum describes the list with those lines
    // still in it.
    StartChecksum = CheckSumNow();
    QStringList missing;
    // The missing feeds are collected first because the message names them; they are removed only
    // after it has been shown, and the mix window then opens on the lines that remain.
    ReportFeedsNotInFeedCollection(missing);
    if (!missing.isEmpty()) {
        ShowClassicMessage(FeedListName + CRLF + QString::number(missing.size()) + QLatin1Char(' ')
                           + TranslateText(QStringLiteral("FeedsTxt")) + QLatin1Char(' ')
                           + LowerCaseFirstLetter(TranslateText(QStringLiteral("MissingTxt"))) + CRLF
                           + missing.join(CRLF) + CRLF + CRLF
                           + TranslateKey("FeedIDsRemovedFeedsMayBeMissingTxt"));
        RemoveFeedsNotInFeedCollection();
    }
    windows.ShowFeedMixWindow(*this);
}
