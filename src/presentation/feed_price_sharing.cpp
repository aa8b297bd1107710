/*
 * Turns the choices of the prices page into texts, name lists and price changes. Prices spread
 * along two paths: StoreTypedPrice puts one typed price into the list and the ticked recipients
 * and has the recipients written, while ExecuteShare checks the selection, asks, and lets
 * ShareFeedPrices copy many prices in memory. The selection marks of a TFeedList serve as working
 * state here: BrandPriceRows, ClearBrandPrices, ShareQuestionText and ExecuteShare clear them, so
 * a caller loses marks it had set before. Recipients travel as names and are looked up when used;
 * a name without a list is skipped.
 */
#include "presentation/feed_price_sharing.h"

#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "horses/stable.h"
#include "nutrition/feed_info.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_directory.h"

#include <QSet>
#include <memory>

namespace {
// Global is defined by exclusion: none of these five flags is set. A mix list therefore fails the
// test, and PriceRecipientNames adds the mix lists in a second pass.
bool PriceSharingIsGlobalList(const TFeedList &list)
{
    return !list.IsStableFeedList && !list.IsGuarantyFeedList && !list.IsMixFeedList && !list.IsQuickFeedList
        && !list.IsOpenSourceFeedList;
}

// The names of the tree's lists that pass the test, in tree order.
template <typename Test>
QStringList PriceSharingTreeNames(const FeedListDirectory &lists, Test test)
{
    QStringList names;
    for (const QString &name : lists.GetAllFeedListNames()) {
        const TFeedList *list = lists.FindFeedList(name);
        if (list && test(*list))
            names << name;
    }
    return names;
}

// Keeps the message of a failed result and ignores a success, so that StoreTypedPrice can carry on
// after a failed write and report all failures together.
void AddFailure(QStringList &failures, const OperationResult &result)
{
    if (!result)
        failures << result.message;
}
} // namespace

QString PriceRecipientKindText(TPriceRecipientKind kind, int countryCode)
{
    switch (kind) {
    case TPriceRecipientKind::All: {
        const QString lists = TranslateKey("FeedListsTxt");
        return TranslateKey("AllTxt") + QLatin1Char(' ')
            + (countryCode == 49 ? LowerCaseFirstLetter(lists) : UpperCaseFirstLetter(lists));
    }
    case TPriceRecipientKind::Stable:
        return TranslateKey("StableFeedListTxt");
    case TPriceRecipientKind::Quick:
        return TranslateKey("QuickFeedListTxt");
    case TPriceRecipientKind::Global:
        return TranslateKey("GlobalTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("FeedListTxt");
    }
    // Reached only with a value outside the enumeration.
    return QString();
}

QStringList PriceRecipientNames(TPriceRecipientKind kind, const FeedListDirectory &lists, const QString &ownListName,
                                const QString &guarantyListName)
{
    QStringList names;
    switch (kind) {
    case TPriceRecipientKind::All:
        names = lists.GetAllFeedListNames() + lists.QuickFeedListNames();
        break;
    case TPriceRecipientKind::Stable:
        names = PriceSharingTreeNames(lists, [](const TFeedList &list) { return list.IsStableFeedList; });
        break;
    case TPriceRecipientKind::Quick:
        names = lists.QuickFeedListNames();
        break;
    case TPriceRecipientKind::Global:
        // Two passes put the mix lists after the other global lists, each group in tree order.
        names = PriceSharingTreeNames(lists, PriceSharingIsGlobalList)
            + PriceSharingTreeNames(lists, [](const TFeedList &list) { return list.IsMixFeedList; });
        break;
    }
    QStringList offered;
    for (const QString &name : names) {
        // A guaranty list is kept out by name or by its flag. A name that finds no list is still
        // offered unless it equals one of the two given names, because the flag can't be tested.
        const TFeedList *list = lists.FindFeedListOrQuickList(name);
        if (name == ownListName || name == guarantyListName || (list && list->IsGuarantyFeedList))
            continue;
        offered << name;
    }
    return offered;
}

int PriceRecipientGlyph(const FeedListDirectory &lists, const QString &name)
{
    const TFeedList *list = lists.FindFeedListOrQuickList(name);
    if (!list)
        return -1;
    // The second test catches a quick list whose flag is not set: the name is found among the
    // quick lists but not in the tree. The tests run in order, so a list flagged both mix and
    // stable gets 34.
    if (list->IsQuickFeedList || (!lists.FindFeedList(name) && lists.FindQuickFeedList(name)))
        return 85;
    if (list->IsMixFeedList)
        return 34;
    if (list->IsStableFeedList)
        return 33;
    return 30;
}

QString PriceTableFeedHeader()
{
    return TranslateKey("FeedTxt");
}

QString PriceTablePriceHeader(const QString &currencySymbol)
{
    return Blanks(3) + currencySymbol + QStringLiteral("/kg");
}

std::vector<int> BrandPriceRows(TFeedList &list, int brandID, bool alphabetic)
{
    // Old marks must go first: the price order is read from the selected feeds, and leftovers of
    // another brand would become rows. Both orders leave the brand's feeds selected.
    list.ClearFeedSelections();
    list.SelectBrandedFeeds(brandID);
    std::vector<int> rows;
    if (alphabetic) {
        QStringList ids;
        list.GetBrandFeedIDsAlphabeticallySortedAsStringList(brandID, ids);
        for (const QString &id : ids) {
            // The IDs arrive as text, and toInt() gives 0 for text that is no number; only an ID
            // the list holds becomes a row.
            if (list.HasFeed(id.toInt()))
                rows.push_back(id.toInt());
        }
    } else {
        rows = list.SelectedFeedIDsSortedOnPrice();
    }
    return rows;
}

QString BrandPricesHeader(const QString &brandName)
{
    return TranslateKey("FeedPricesTxt") + QStringLiteral(": ") + brandName;
}

QString PriceSortCaption(bool alphabetic)
{
    // The key names the order that is not in use: rows sorted by name give "SortOnPriceTxt", rows
    // sorted by price "SortAlphabeticTxt".
    return TranslateKey(alphabetic ? "SortOnPriceTxt" : "SortAlphabeticTxt");
}

QString PricesMissingText(const QString &listName)
{
    return listName + QStringLiteral(":\r\n") + TranslateKey("FeedPricesTxt") + QLatin1Char(' ')
        + TranslateKeyLowerFirst("MissingTxt");
}

QString BrandPricesMissingText(const QString &listName, const QString &brandName)
{
    return listName + QStringLiteral(", ") + brandName + QStringLiteral(":\r\n\r\n") + TranslateKey("FeedPricesTxt")
        + QLatin1Char(' ') + TranslateKeyLowerFirst("MissingTxt");
}

void ClearBrandPrices(TFeedList &list, int brandID)
{
    // The marks choose the lines to clear, so a feed still selected from earlier work would lose
    // its price too.
    list.ClearFeedSelections();
    list.SelectBrandedFeeds(brandID);
    for (const auto &[feedID, line] : list.Lines()) {
        if (line.Selected())
            list.SetPrice(feedID, 0.0);
    }
}

std::unique_ptr<TFeedList> PricedFeedList(const TFeedList &list)
{
    auto priced =
        std::make_unique<TFeedList>(list.FeedListName + QStringLiteral(" - ") + TranslateKey("PricedFeedsTxt"));
    for (const auto &[feedID, line] : list.Lines()) {
        // A price of 0, which is what ClearBrandPrices sets, counts as no price. The new line
        // takes the price with 0.0 as its amount, and the source list stays unchanged.
        if (line.Price() > 0.0)
            priced->Add(feedID, TFeedInfo(line.Price(), 0.0));
    }
    return priced;
}

OperationResult StoreTypedPrice(TFeedList &list, int feedID, double price, const FeedListDirectory &lists,
                                const QStringList &tickedRecipients, bool changeHorses)
{
    // A feed the list lacks ends the call as a success before any recipient is looked at.
    if (!list.HasFeed(feedID))
        return OperationResult::success();
    list.SetPrice(feedID, price);
    QStringList failures;
    // This is the only step that writes for the source list; without changeHorses, or for a list
    // without a stable, its new price stays in memory.
    if (list.IsStableFeedList && list.OwnerStable && changeHorses)
        AddFailure(failures, list.OwnerStable->BroadcastFeedprice(feedID, price));
    for (const QString &name : tickedRecipients) {
        TFeedList *recipient = lists.FindFeedList(name);
        // Comparing the pointers keeps the source list from being handled a second time when its
        // own name is among the ticked ones.
        if (!recipient || recipient == &list || !recipient->HasFeed(feedID))
            continue;
        recipient->SetPrice(feedID, price);
        if (recipient->IsStableFeedList && recipient->OwnerStable) {
            // The stable's file holds its list; broadcasting to the horses writes it too.
            AddFailure(failures,
                       changeHorses ? recipient->OwnerStable->BroadcastFeedprice(feedID, price)
                                    : recipient->OwnerStable->SaveAsLocalFile());
        } else {
            AddFailure(failures, recipient->SaveToFile(recipient->FeedListFileName()));
        }
    }
    // Failures are judged only after the last recipient. Two failed writes give two messages on
    // separate lines, and the prices set in memory are not rolled back.
    if (failures.isEmpty())
        return OperationResult::success();
    return OperationResult::failure(failures.join(QStringLiteral("\r\n")));
}

QString ShareSelectionErrors(int selectedFeeds, int tickedRecipients)
{
    const QString head = TranslateKey("SelectionNotCompletedTxt") + QStringLiteral(":\r\n");
    QString errors;
    if (selectedFeeds == 0)
        errors = head + QStringLiteral("- ") + TranslateKey("SelectFeedTxt") + QStringLiteral("\r\n");
    // Both complaints share one heading. With 0 feeds and 0 recipients the heading is already
    // there and only a line is added; with 0 recipients alone the heading is put in here.
    if (tickedRecipients == 0) {
        if (errors.isEmpty())
            errors = head;
        errors += QStringLiteral("- ") + TranslateKey("SelectRecipientFeedListsTxt");
    }
    return errors;
}

QString NameListText(const QStringList &names, const QString &word)
{
    QString text;
    const qsizetype count = names.size();
    if (count < 10) {
        for (const QString &name : names)
            text += name + QStringLiteral("\r\n");
    } else if (count < 40) {
        // i + 1 is the position of the name, so with 10 names the rows end after the 4th and 8th,
        // and the last row holds two. The last name gets its comma as well.
        for (qsizetype i = 0; i < count; ++i)
            text += names[i] + QLatin1Char(',') + ((i + 1) % 4 == 0 ? QStringLiteral("\r\n") : QStringLiteral(" "));
    } else {
        // With 40 names this gives ten lines, then ".... + 30" and the word.
        for (qsizetype i = 0; i < 10; ++i)
            text += names[i] + QStringLiteral("\r\n");
        text += QStringLiteral(".... + ") + QString::number(count - 10) + QLatin1Char(' ') + word;
    }
    return text;
}

QString ShareQuestionText(TFeedList &list, const std::vector<int> &feedIDs, const QStringList &recipients)
{
    // Both the names and the count below are read from the selection, so it is rebuilt from
    // feedIDs first. The marks remain set on return; ExecuteShare clears them.
    list.ClearFeedSelections();
    for (int feedID : feedIDs)
        list.SelectFeed(feedID);
    QStringList feedNames;
    list.GetNamesOfSelectedFeedsBrandSortedAsStringList(feedNames);
    return TranslateKey("FeedListTxt") + QLatin1Char(' ') + list.FeedListName + QStringLiteral(": ")
        + TranslateKeyLowerFirst("ExportTxt") + QLatin1Char(' ') + QString::number(list.SelectedCount())
        + QLatin1Char(' ') + TranslateKeyLowerFirst("FeedPricesTxt") + QStringLiteral("\r\n")
        + NameListText(feedNames, TranslateKey("FeedTxt")) + QStringLiteral("\r\n\r\n")
        + QString::number(recipients.size()) + QLatin1Char(' ')
        + LowerCaseFirstLetter(TranslateKey("NumberOfFeedListsReceivingPricesTxt") + QStringLiteral(":\r\n")
                               + NameListText(recipients, TranslateKey("FeedListsTxt")));
}

PromptQuestion ShareQuestion(TFeedList &list, const std::vector<int> &feedIDs, const QStringList &recipients)
{
    return {TranslateKey("ContinueTxt"),
            QString(),
            ShareQuestionText(list, feedIDs, recipients),
            {{TranslateKey("YesTxt"), mrYes}, {TranslateKey("NoTxt"), mrNo}},
            mrNo};
}

void ShareFeedPrices(const TFeedList &list, const std::vector<int> &feedIDs, const FeedListDirectory &lists,
                     const QStringList &recipients, bool copyMissing, bool changeHorses)
{
    for (const QString &name : recipients) {
        TFeedList *recipient = lists.FindFeedListOrQuickList(name);
        // The source list is skipped, as its prices would only be copied onto themselves.
        if (!recipient || recipient == &list)
            continue;
        for (int feedID : feedIDs) {
            // ExecuteShare has already dropped such IDs; the test here keeps the function usable
            // with an unfiltered selection.
            if (!list.HasFeed(feedID))
                continue;
            const double price = list.GetPrice(feedID);
            if (recipient->HasFeed(feedID))
                recipient->SetPrice(feedID, price);
            else if (copyMissing)
                recipient->Add(feedID, TFeedInfo(price, 0.0));
            // This does not depend on the branches above: the stable's horses are offered the
            // price even when the recipient lacks the feed and copyMissing is off.
            if (changeHorses && recipient->IsStableFeedList && recipient->OwnerStable)
                recipient->OwnerStable->ShareFeedPriceWithActiveHorses(feedID, price);
        }
    }
}

bool ExecuteShare(TFeedList &list, const std::vector<int> &feedIDs, const FeedListDirectory &lists,
                  const QStringList &recipients, bool copyMissing, bool changeHorses, Prompter &prompter)
{
    // IDs the list no longer holds are dropped before anything else, so that the check, the
    // question and the copy work on the same feeds. Two IDs of which one is unknown count as 1
    // selected feed.
    std::vector<int> present;
    for (int feedID : feedIDs) {
        if (list.HasFeed(feedID))
            present.push_back(feedID);
    }
    const QString errors = ShareSelectionErrors(int(present.size()), int(recipients.size()));
    if (!errors.isEmpty()) {
        prompter.showMessage(errors);
        return false;
    }
    const bool yes = prompter.ask(ShareQuestion(list, present, recipients)) == mrYes;
    // Building the question selected the feeds in the list. Clearing before the answer is judged
    // removes those marks after Yes and No alike.
    list.ClearFeedSelections();
    if (!yes)
        return false;
    ShareFeedPrices(list, present, lists, recipients, copyMissing, changeHorses);
    return true;
}
