/*
 * Copies lines from a donor feed list into another list and deletes lines in bulk. The selection
 * marks on a list's lines carry the work between steps: SelectDonorLines sets them on the donor
 * and CopySelectedDonorLines then reads them, so the two are called in that order. The brand and
 * ticked-feed deletions likewise mark lines from the tree's ticks and remove the marked lines
 * together, and both overwrite whatever selection the list had.
 */
#include "presentation/feed_list_copy.h"

#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "nutrition/feed_info.h"
#include "nutrition/feed_list.h"

#include <QSet>

namespace {
struct DonorClassEntry
{
    const char *textKey;
    int picture;
};
constexpr DonorClassEntry DonorClassEntries[DonorFeedClassCount] = {
    {"RoughageTxt", 71}, {"ConcentrateTxt", 72}, {"FeedSupplementTxt", 73}};

// Keeps the index inside DonorClassEntries: -1 and 3 both become 0, the roughage entry, while 0 to
// 2 pass unchanged.
int ClampedDonorClass(int classIndex)
{
    return classIndex < 0 || classIndex >= DonorFeedClassCount ? 0 : classIndex;
}

std::vector<PromptButton> CopyPageYesNo()
{
    return {{TranslateKey("YesTxt"), mrYes}, {TranslateKey("NoTxt"), mrNo}};
}

// The number of lines and the word for them, lower-case: "3 feeds".
QString CopyPageFeedCount(int count, bool singular)
{
    // The singular word needs both the flag and a count of one: (1, true) takes FeedTxt, while (1,
    // false) and (3, true) take FeedsTxt.
    return QString::number(count) + QLatin1Char(' ')
        + TranslateKeyLowerFirst(singular && count == 1 ? "FeedTxt" : "FeedsTxt");
}
} // namespace

TFeedClass DonorFeedClass(int classIndex)
{
    switch (ClampedDonorClass(classIndex)) {
    case 1:
        return ConcentrateFeeds;
    case 2:
        return SupplementFeeds;
    default:
        return RoughageFeeds;
    }
}

QString DonorFeedClassText(int classIndex)
{
    return TranslateKey(DonorClassEntries[ClampedDonorClass(classIndex)].textKey);
}

int DonorFeedClassPicture(int classIndex)
{
    return DonorClassEntries[ClampedDonorClass(classIndex)].picture;
}

void SelectDonorLines(TFeedList &donor, const TCopyChoice &choice)
{
    // Marks left from an earlier choice would otherwise be copied along with this one.
    donor.ClearFeedSelections();
    switch (choice.Mode) {
    case TCopyMode::FullList:
        donor.SelectAllFeeds();
        break;
    case TCopyMode::FeedClass:
        donor.SelectAllFeedClassIdenticalFeeds(ClampedDonorClass(choice.ClassIndex));
        break;
    case TCopyMode::FullBrands:
        for (int brandID : choice.BrandIDs)
            donor.SelectBrandedFeeds(brandID);
        break;
    case TCopyMode::TickedFeeds:
        for (int feedID : choice.TickedFeeds) {
            // A ticked ID that the donor has no line for is skipped.
            if (donor.HasFeed(feedID))
                donor.SelectFeed(feedID);
        }
        break;
    }
}

int CopySelectedDonorLines(const TFeedList &donor, TFeedList &list, bool withPrices)
{
    // Counts new lines, not copied ones: with three selected lines of which one is already in the
    // list, the result is 2, even when all three take the donor's price.
    int added = 0;
    for (const auto &[feedID, line] : donor.Lines()) {
        if (!line.Selected())
            continue;
        if (!list.HasFeed(feedID)) {
            // Zero price and zero kilos. A feed already in the list skips this, so its kilos stay
            // as they are.
            list.Add(feedID, TFeedInfo(0.0, 0.0));
            ++added;
        }
        if (withPrices)
            list.SetPrice(feedID, line.Price());
    }
    return added;
}

std::vector<TCopySummaryRow> CopySummaryRows(const TSelectionTree &donorTree)
{
    std::vector<TCopySummaryRow> rows;
    for (const TSelectionBrand &brand : donorTree.Brands) {
        const int ticked = brand.TickedCount();
        if (ticked == 0)
            continue;
        rows.push_back({brand.AllTicked() ? TTreeTick::All : TTreeTick::Some,
                        brand.Text + QStringLiteral(" (") + CopyPageFeedCount(ticked, true) + QLatin1Char(')')});
    }
    return rows;
}

TCopyButtonStates CopyButtonStates(const TSelectionCounts &donor, const TSelectionCounts &list)
{
    // The values fill TCopyButtonStates by position, the two delete states from the list's counts
    // first, then the two copy states from the donor's, the reverse of the parameter order. Two
    // fully ticked brands in the list leave DeleteBrand false.
    return {list.FullBrands == 1, list.TickedFeeds > 0, donor.TickedFeeds > 0, donor.FullBrands > 0};
}

bool DeleteAllLines(TFeedList &list, Prompter &prompter)
{
    if (list.Count() == 0)
        return false;
    const QString text =
        list.FeedListName + QStringLiteral(": ") + CopyPageFeedCount(list.Count(), false) + QLatin1Char('?');
    // Any answer other than mrYes counts as No.
    if (prompter.ask({TranslateKey("DeleteAllTxt"), TranslateKey("ConfirmDeletionTxt"), text, CopyPageYesNo(), mrNo})
        != mrYes)
        return false;
    list.Clear();
    return true;
}

int DeleteBrandLines(TFeedList &list, const TSelectionTree &listTree, Prompter &prompter)
{
    const TSelectionBrand *brand = nullptr;
    for (const TSelectionBrand &candidate : listTree.Brands) {
        if (candidate.Tick == TTreeTick::All)
            brand = &candidate; // the last one in tree order
    }
    if (!brand) {
        prompter.showMessage(TranslateKey("BrandNotSelectedTxt"));
        return 0;
    }
    // The brand is selected before the question because the question shows how many lines would
    // go.
    list.ClearFeedSelections();
    list.SelectBrandedFeeds(brand->BrandID);
    // Taken before the removal, as it is both the number in the question and the result after Yes.
    const int count = list.SelectedCount();
    const QString text = TranslateKey("DeleteAllFeedsInBrandTxt") + QLatin1Char(' ') + brand->Text
        + QStringLiteral(" (") + QString::number(count) + QLatin1Char(' ') + TranslateKey("FeedsTxt")
        + QStringLiteral(")?");
    int removed = 0;
    if (prompter.ask({TranslateKey("DeleteAllTxt"), list.FeedListName, text, CopyPageYesNo(), mrNo}) == mrYes) {
        list.RemoveSelectedFeeds();
        removed = count;
    }
    // Reached after either answer, so a No does not leave the brand's lines marked.
    list.ClearFeedSelections();
    return removed;
}

int DeleteTickedLines(TFeedList &list, const TSelectionTree &listTree, Prompter &prompter)
{
    const int ticked = CountSelectionTicks(listTree).TickedFeeds;
    if (ticked == 0) {
        prompter.showMessage(TranslateKey("FeedNotSelectedTxt"));
        return 0;
    }
    // Comes before the question, so the list's former selection is gone even when the answer is
    // No.
    list.ClearFeedSelections();
    const QString text = list.FeedListName + QStringLiteral(", ") + QString::number(ticked) + QLatin1Char(' ')
        + TranslateKey("FeedsSelectedTxt") + QLatin1Char('\r') + TranslateKey("ConfirmDeletionTxt");
    if (prompter.ask({TranslateKey("ConfirmTxt"), TranslateKey("DeleteTxt"), text, CopyPageYesNo(), mrNo}) != mrYes)
        return -1;
    for (const TSelectionBrand &brand : listTree.Brands) {
        for (const TSelectionFeed &feed : brand.Feeds) {
            // A brand whose Tick is All takes its feeds whatever their own Ticked flags say. Feeds
            // no longer in the list are passed over.
            if ((brand.Tick == TTreeTick::All || feed.Ticked) && list.HasFeed(feed.FeedID))
                list.SelectFeed(feed.FeedID);
        }
    }
    // Counts the lines really marked, which can be fewer than the question named: with 5 ticked
    // feeds of which one has left the list, 4 is returned.
    const int removed = list.SelectedCount();
    list.RemoveSelectedFeeds();
    return removed;
}
