#pragma once

#include "foundation/operation_result.h"
#include "foundation/prompter.h"

#include <QString>
#include <QStringList>
#include <vector>

class FeedListDirectory;
class TFeedList;
class TStable;

// The prices page of the feed-list window without its widgets: the price table's texts, the
// recipient lists by kind, a typed price reaching the list, the stable's horses and the ticked
// recipients, and the share of ticked feeds' prices. Feeds are named by ID throughout.

// The kinds of recipient lists, in the order of the kind choice.
enum class TPriceRecipientKind { All = 0, Stable = 1, Quick = 2, Global = 3 };
inline constexpr int PriceRecipientKindCount = 4;
// The kind choice's item text; countryCode decides the case of the first item's second word.
QString PriceRecipientKindText(TPriceRecipientKind kind, int countryCode);

// The recipient names of the kind, without guaranty lists and without the window's own list.
QStringList PriceRecipientNames(TPriceRecipientKind kind, const FeedListDirectory &lists, const QString &ownListName,
                                const QString &guarantyListName);
// The glyph of a recipient: quick list 85, mix list 34, stable list 33, any other list 30, -1 when
// no list has the name.
int PriceRecipientGlyph(const FeedListDirectory &lists, const QString &name);

// The price table: the header's two texts and the feeds of one brand as rows, by name or by price
// (highest first).
QString PriceTableFeedHeader();
QString PriceTablePriceHeader(const QString &currencySymbol);
std::vector<int> BrandPriceRows(TFeedList &list, int brandID, bool alphabetic);
// "FeedPricesTxt: <brand>", the price panel's header.
QString BrandPricesHeader(const QString &brandName);
// The sort button's caption: "SortOnPriceTxt" while alphabetic.
QString PriceSortCaption(bool alphabetic);
// "<list>:\r\nFeedPricesTxt missing" and with a brand "<list>, <brand>:\r\n\r\nFeedPricesTxt missing".
QString PricesMissingText(const QString &listName);
QString BrandPricesMissingText(const QString &listName, const QString &brandName);
// Every line of the brand priced 0.
void ClearBrandPrices(TFeedList &list, int brandID);
// A list of the priced lines (price above 0, no amount), named "<list> - PricedFeedsTxt".
std::unique_ptr<TFeedList> PricedFeedList(const TFeedList &list);

// A price typed into the table:
// - the list's line of the feed takes it;
// - a stable list with its stable and changeHorses: the stable's active horses with the feed take
//   it, and the stable's file is written;
// - every ticked recipient of the tree (quick lists are not reached this way) that has the feed
//   takes it and is written: a stable list through its stable's file (its horses too with
//   changeHorses), any other list to its own file.
// Every file that could not be written is named in the failure; the rest are written.
OperationResult StoreTypedPrice(TFeedList &list, int feedID, double price, const FeedListDirectory &lists,
                                const QStringList &tickedRecipients, bool changeHorses);

// The share command's checks: the collected message, empty when the share may go on.
QString ShareSelectionErrors(int selectedFeeds, int tickedRecipients);
// The names block of a question: up to 9 names each on a line; 10 to 39 in rows of four, each
// followed by ","; 40 and more the first ten on lines, then ".... + " the rest and the word.
QString NameListText(const QStringList &names, const QString &word);
// The share question's text for the feeds (in the list's brand order) and the recipients.
QString ShareQuestionText(TFeedList &list, const std::vector<int> &feedIDs, const QStringList &recipients);
// The share question: Yes goes on, anything else (No, closed, not run) stops.
PromptQuestion ShareQuestion(TFeedList &list, const std::vector<int> &feedIDs, const QStringList &recipients);
// Copies the prices of the feeds from the list into every recipient found by name (quick lists
// included; a name without a list is skipped): a recipient with the feed takes the price, one
// without it gets a line with the price when copyMissing; for a stable list with changeHorses the
// stable's active horses with the feed take it too. Nothing is written to a file.
void ShareFeedPrices(const TFeedList &list, const std::vector<int> &feedIDs, const FeedListDirectory &lists,
                     const QStringList &recipients, bool copyMissing, bool changeHorses);
// The whole share: the checks (told through the prompter), the question, and on Yes the share.
// True when prices were shared.
bool ExecuteShare(TFeedList &list, const std::vector<int> &feedIDs, const FeedListDirectory &lists,
                  const QStringList &recipients, bool copyMissing, bool changeHorses, Prompter &prompter);
