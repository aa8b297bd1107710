/*
 * Checks how a feed's price travels from one price list to others, with real list and stable files
 * but a fake directory and prompter. A typed price goes through StoreTypedPrice, which changes the
 * ticked lists and writes their files at once; a share goes through ExecuteShare, which asks first
 * and changes lists in memory only. The recipients are passed by name and looked up in the
 * directory, so the list names set by the fixture are what ties the steps together. The remaining
 * tests pin the texts around this: recipient names, shortened name lists and the question itself.
 */
#include "support/fake_feed_list_directory.h"
#include "support/feed_list_world.h"

#include "filled_stable.h"

#include "presentation/feed_price_sharing.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {
// The stable "North & <Sør>" of the stable tests, whose list and horse Ann hold 101 "Oats"; beside
// it the window's list, two global lists and a quick list, each with 101.
class PriceSharing : public StableTestBase
{
protected:
    PriceSharing() : stable(FilledStable())
    {
        // TFeedInfo takes the price first and the kilograms second, so each list starts with 101
        // at 1.0; a price still at 1.0 later shows that nothing reached that list.
        for (TFeedList *list : {&window, &globalOne, &globalTwo, &untouched, &quickList})
            list->Add(101, TFeedInfo(1.0, 2.0));
        window.FeedListName = QStringLiteral("Window list");
        globalOne.FeedListName = QStringLiteral("Global one");
        globalTwo.FeedListName = QStringLiteral("Global & <two>");
        untouched.FeedListName = QStringLiteral("Not ticked");
        quickList.FeedListName = QStringLiteral("Quick");
        quickList.IsQuickFeedList = true;
        // Of these five lists only the window's holds 103, which makes it the feed a recipient
        // lacks when the share is tested.
        window.Add(103, TFeedInfo(6.0, 1.0));
        // The directory holds plain pointers to the fixture's lists and to the list owned by the
        // stable. It is declared after them, so it is destroyed before what it points to.
        lists.tree = {&window, &globalOne, &globalTwo, &untouched, stable->StableFeedList.get()};
        lists.quick = {&quickList};
    }

    double annPrice(int feedID) const { return stable->GetHorse(QStringLiteral("Ann"))->FeedList()->GetPrice(feedID); }
    QString stableListName() const { return stable->StableFeedList->FeedListName; }
    // Reads the file into a fresh list, so the price returned comes from disk and not from the
    // list in memory. A failed load is reported with EXPECT_TRUE, because ASSERT_TRUE cannot be
    // used in a function that returns a value.
    static double priceInFile(const TFeedList &list, int feedID)
    {
        TFeedList read;
        EXPECT_TRUE(read.LoadFromFile(list.FeedListFileName()));
        return read.GetPrice(feedID);
    }

    std::unique_ptr<TStable> stable;
    TFeedList window, globalOne, globalTwo, untouched, quickList;
    FakeFeedListDirectory lists;
};

TEST_F(PriceSharing, ATypedPriceReachesTheTickedListsAndTheirFiles)
{
    // The quick list is ticked on purpose: its price must stay at 1.0 even so, unlike in
    // ExecuteShare, where it takes the price.
    const QStringList ticked{globalOne.FeedListName, globalTwo.FeedListName, stableListName(), quickList.FeedListName};
    ASSERT_TRUE(StoreTypedPrice(window, 101, 7.75, lists, ticked, true));

    for (const TFeedList *list : {&window, &globalOne, &globalTwo, stable->StableFeedList.get()})
        EXPECT_DOUBLE_EQ(list->GetPrice(101), 7.75) << list->FeedListName.toStdString();
    EXPECT_DOUBLE_EQ(priceInFile(globalOne, 101), 7.75);
    // This list's name holds &, < and >, so the check also covers that such a name still leads to
    // a file that can be written and read back.
    EXPECT_DOUBLE_EQ(priceInFile(globalTwo, 101), 7.75);
    EXPECT_TRUE(QFile::exists(stable->StableFileName()));
    EXPECT_DOUBLE_EQ(annPrice(101), 7.75) << "the stable's horses follow";
    EXPECT_DOUBLE_EQ(quickList.GetPrice(101), 1.0) << "a quick list gets prices only by sharing";
    EXPECT_DOUBLE_EQ(untouched.GetPrice(101), 1.0);
    EXPECT_FALSE(QFile::exists(untouched.FeedListFileName()));
    EXPECT_FALSE(QFile::exists(window.FeedListFileName())) << "the window's list is kept by its window";

    // Without the horses box the stable's list changes and is written, its horses keep their price.
    QFile::remove(stable->StableFileName());
    // The stable file was removed just before, so finding it again proves that this call wrote it.
    // Ann stays at 7.75 from the first call while the stable's list moves on to 8.5.
    ASSERT_TRUE(StoreTypedPrice(window, 101, 8.5, lists, {stableListName()}, false));
    EXPECT_DOUBLE_EQ(stable->StableFeedList->GetPrice(101), 8.5);
    EXPECT_TRUE(QFile::exists(stable->StableFileName()));
    EXPECT_DOUBLE_EQ(annPrice(101), 7.75);

    // The stable's own window: its horses take the price, the stable is written.
    ASSERT_TRUE(StoreTypedPrice(*stable->StableFeedList, 101, 3.25, lists, {}, true));
    EXPECT_DOUBLE_EQ(annPrice(101), 3.25);
}

TEST_F(PriceSharing, RecipientsByKind)
{
    TFeedList guaranty(QStringLiteral("Guaranty")), mix(QStringLiteral("Mix"));
    guaranty.IsGuarantyFeedList = true;
    mix.IsMixFeedList = true;
    // Mix stands before Global one here, which shows the order of the result: All follows the tree
    // and puts the quick lists last, whereas Global gives Global one before Mix. The window's list
    // and Guaranty are passed by name below and appear in no row.
    lists.tree = {&guaranty, &window, &mix, &globalOne, stable->StableFeedList.get()};
    struct Row
    {
        TPriceRecipientKind kind;
        QStringList names;
    };
    const Row rows[] = {
        {TPriceRecipientKind::All,
         {QStringLiteral("Mix"), globalOne.FeedListName, stableListName(), QStringLiteral("Quick")}},
        {TPriceRecipientKind::Stable, {stableListName()}},
        {TPriceRecipientKind::Quick, {QStringLiteral("Quick")}},
        {TPriceRecipientKind::Global, {globalOne.FeedListName, QStringLiteral("Mix")}},
    };
    for (const Row &row : rows)
        EXPECT_EQ(PriceRecipientNames(row.kind, lists, window.FeedListName, QStringLiteral("Guaranty")), row.names)
            << int(row.kind);

    // The glyph is found by the list's name. A mix list has a glyph of its own although it counts
    // among the Global recipients, and a name found nowhere gives -1.
    EXPECT_EQ(PriceRecipientGlyph(lists, QStringLiteral("Quick")), 85);
    EXPECT_EQ(PriceRecipientGlyph(lists, QStringLiteral("Mix")), 34);
    EXPECT_EQ(PriceRecipientGlyph(lists, stableListName()), 33);
    EXPECT_EQ(PriceRecipientGlyph(lists, globalOne.FeedListName), 30);
    EXPECT_EQ(PriceRecipientGlyph(lists, QStringLiteral("Gone")), -1);

    // The number passed decides the case of the second word: 49 gives feedListsTxt and 47 gives
    // FeedListsTxt. Global uses another text, feedListTxt, which stays in lower case at 47.
    EXPECT_EQ(PriceRecipientKindText(TPriceRecipientKind::All, 49), QStringLiteral("AllTxt feedListsTxt"));
    EXPECT_EQ(PriceRecipientKindText(TPriceRecipientKind::All, 47), QStringLiteral("AllTxt FeedListsTxt"));
    EXPECT_EQ(PriceRecipientKindText(TPriceRecipientKind::Global, 47), QStringLiteral("GlobalTxt feedListTxt"));
}

TEST_F(PriceSharing, TheShareGoesOnOnlyOnYes)
{
    // Moves the window's price away from the 1.0 in the other lists, so that a shared price can be
    // told from an old one.
    window.SetPrice(101, 5.0);
    // No list is called Gone. The share must pass over it without failing, yet the question still
    // counts it: four names are given and four are announced, though three lists can be reached.
    const QStringList recipients{globalOne.FeedListName, stableListName(), QStringLiteral("Gone"),
                                 quickList.FeedListName};
    const std::vector<int> feeds{101, 103};

    // With neither feeds nor recipients the user is told what is missing, one line for each, and
    // no question is asked.
    EXPECT_FALSE(ExecuteShare(window, {}, lists, {}, false, false, test.prompter));
    EXPECT_TRUE(test.prompter.toldUser(
        QStringLiteral("SelectionNotCompletedTxt:\r\n- SelectFeedTxt\r\n- SelectRecipientFeedListsTxt")));
    EXPECT_EQ(ShareSelectionErrors(1, 0), QStringLiteral("SelectionNotCompletedTxt:\r\n- SelectRecipientFeedListsTxt"));

    // Each refusal needs its own expected question, and its text needs to give only a part of the
    // full one. Both boxes are on here, so even the widest share must leave the prices alone.
    for (int answer : {mrNo, mrNotRun, mrCancel}) {
        test.prompter.expectQuestion(QStringLiteral("exportTxt 2 feedPricesTxt"), answer);
        EXPECT_FALSE(ExecuteShare(window, feeds, lists, recipients, true, true, test.prompter)) << answer;
    }
    EXPECT_DOUBLE_EQ(globalOne.GetPrice(101), 1.0) << "nothing shared without Yes";

    test.prompter.expectQuestion(QStringLiteral("4 numberOfFeedListsReceivingPricesTxt"), mrYes);
    // The first flag is the box for copying feeds a recipient lacks, the second the one for the
    // stable's horses. Global one therefore gets 101 but not 103, and Ann gets both prices.
    EXPECT_TRUE(ExecuteShare(window, feeds, lists, recipients, false, true, test.prompter));
    EXPECT_DOUBLE_EQ(globalOne.GetPrice(101), 5.0);
    EXPECT_FALSE(globalOne.HasFeed(103)) << "not copied without the box";
    EXPECT_DOUBLE_EQ(quickList.GetPrice(101), 5.0) << "quick lists take shared prices";
    EXPECT_DOUBLE_EQ(stable->StableFeedList->GetPrice(101), 5.0);
    EXPECT_DOUBLE_EQ(stable->StableFeedList->GetPrice(103), 6.0);
    EXPECT_DOUBLE_EQ(annPrice(101), 5.0);
    EXPECT_DOUBLE_EQ(annPrice(103), 6.0);
    EXPECT_FALSE(QFile::exists(globalOne.FeedListFileName())) << "a share writes nothing";
    // The question selects the feeds it names, so a finished share has to clear that selection
    // again.
    EXPECT_EQ(window.SelectedCount(), 0);

    test.prompter.expectQuestion(QStringLiteral("exportTxt"), mrYes);
    EXPECT_TRUE(ExecuteShare(window, feeds, lists, {globalOne.FeedListName}, true, false, test.prompter));
    EXPECT_DOUBLE_EQ(globalOne.GetPrice(103), 6.0) << "copied with the box, without amount";
    // The window's line of 103 has 1.0 kg; the copied line takes its price of 6.0 but starts at 0
    // kg.
    EXPECT_DOUBLE_EQ(globalOne.GetKilo(103), 0.0);
}

TEST(PriceSharingTexts, NameListText)
{
    // Builds the names n1 to n<count>, so that the expected texts can be read off the count.
    const auto names = [](int count) {
        QStringList list;
        for (int i = 1; i <= count; ++i)
            list << QStringLiteral("n%1").arg(i);
        return list;
    };
    EXPECT_EQ(NameListText({}, QStringLiteral("W")), QString());
    EXPECT_EQ(NameListText(names(2), QStringLiteral("W")), QStringLiteral("n1\r\nn2\r\n"));
    // The layout changes at 10 and at 40 names. Up to 9 stand one to a line, 10 to 39 run four to
    // a line with a comma after each, and from 40 on only the first ten are written, followed by
    // the number left over: 40 gives 30, 45 gives 35.
    EXPECT_EQ(NameListText(names(9), QStringLiteral("W")).count(QStringLiteral("\r\n")), 9);
    EXPECT_EQ(NameListText(names(10), QStringLiteral("W")),
              QStringLiteral("n1, n2, n3, n4,\r\nn5, n6, n7, n8,\r\nn9, n10, "));
    EXPECT_TRUE(NameListText(names(39), QStringLiteral("W")).endsWith(QStringLiteral("n39, ")));
    EXPECT_EQ(NameListText(names(40), QStringLiteral("W")),
              names(10).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n.... + 30 W"));
    EXPECT_TRUE(NameListText(names(45), QStringLiteral("W")).endsWith(QStringLiteral("n10\r\n.... + 35 W")));

    EXPECT_EQ(PriceTablePriceHeader(QStringLiteral("kr")), QStringLiteral("   kr/kg"));
    EXPECT_EQ(PricesMissingText(QStringLiteral("L")), QStringLiteral("L:\r\nFeedPricesTxt missingTxt"));
    EXPECT_EQ(BrandPricesMissingText(QStringLiteral("L"), QStringLiteral("B")),
              QStringLiteral("L, B:\r\n\r\nFeedPricesTxt missingTxt"));
    EXPECT_EQ(PriceSortCaption(true), QStringLiteral("SortOnPriceTxt"));
    EXPECT_EQ(PriceSortCaption(false), QStringLiteral("SortAlphabeticTxt"));
}

// 45 priced feeds named "Feed 01" to "Feed 45", with one brand each of two.
class PriceShareOf45 : public FeedListWorld
{
protected:
    PriceShareOf45()
    {
        TFeedSystem &system = Nutrition().FeedSystem;
        system.GGlobalFeedCollection = std::make_unique<TFeedCollection>();
        system.GUserFeedCollection = std::make_unique<TFeedCollection>();
        for (int i = 1; i <= 45; ++i) {
            // Pads the number to two digits, so 7 becomes "Feed 07". The bytes are kept in a
            // variable because constData() points into them and must stay valid through the call
            // below.
            const QByteArray name = QStringLiteral("Feed %1").arg(i, 2, 10, QLatin1Char('0')).toUtf8();
            system.GGlobalFeedCollection->AddFeed(300 + i,
                                                  feedOf({300 + i, name.constData(), TFeedType::concentrate,
                                                          i % 2 ? 20 : 44, TFeedSource::guaranty, 88}));
            list.Add(300 + i, TFeedInfo(2.0, 0.0));
            ids.push_back(300 + i);
        }
        // Runs after the loop, when the global collection holds all 45 feeds.
        system.BuildMergedFeedCollection();
        list.FeedListName = QStringLiteral("Prices");
    }

    TFeedList list;
    std::vector<int> ids;
};

TEST_F(PriceShareOf45, TheQuestionNamesTenFeedsAndCountsTheRest)
{
    const PromptQuestion question = ShareQuestion(list, ids, {QStringLiteral("Global one")});
    EXPECT_EQ(question.caption, QStringLiteral("ContinueTxt"));
    EXPECT_EQ(question.title, QString());
    const QStringList lines = question.text.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 13);
    EXPECT_EQ(lines[0], QStringLiteral("FeedListTxt Prices: exportTxt 45 feedPricesTxt"));
    EXPECT_EQ(lines[11], QStringLiteral(".... + 35 FeedTxt"));
    EXPECT_TRUE(question.text.endsWith(
        QStringLiteral(".... + 35 FeedTxt\r\n\r\n1 numberOfFeedListsReceivingPricesTxt:\r\nGlobal one\r\n")));
    // Building the question has already selected the feeds in the list, before any answer is
    // given.
    EXPECT_EQ(list.SelectedCount(), 45);
}
} // namespace
