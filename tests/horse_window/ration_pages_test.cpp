// A ration composed from nothing in the horse window: the feeds chosen from the
// stable's list, grazing turned on, the selection checked, the amounts set by
// spinner and by typing, and the ration sheet read.
#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "nutrition/brand.h"
#include "nutrition/brands.h"
#include "nutrition/feed.h"
#include "presentation/feed_amount_rules.h"
#include "presentation/feed_selection_rules.h"
#include "presentation/pasture_adjustment.h"
#include "widgets/feed_tree_widget.h"

#include "horse_window_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include "support/shipped_translation.h"

namespace {

class RationPages : public HorseWindowTest
{
protected:
    void SetUp() override
    {
        HorseWindowTest::SetUp();
        stable.stableList.Add(Pasture, TFeedInfo(0.0, 0.0));
        stable.stableList.Add(Hay, TFeedInfo(2.0, 0.0));
        stable.stableList.Add(Oats, TFeedInfo(4.0, 0.0));
        stable.stableList.Add(Mineral, TFeedInfo(20.0, 0.0));
        // The trees show a feed under its brand.
        for (int id : {Pasture, Hay, Oats, Mineral}) {
            const int brandID = TFeedList::GetFeed(id)->BrandID;
            if (!Nutrition().GBrands.HasBrand(brandID))
                Nutrition().GBrands.AddBrand(brandID, std::make_unique<TBrand>(brandID, QStringLiteral("Generic")));
        }
    }

    // Double-clicks the feed's item in the tree, as the user does.
    static void doubleClickFeed(QTreeWidget *tree, int feedID)
    {
        QTreeWidgetItem *item = FindFeedNodeByID(*tree, feedID);
        ASSERT_NE(item, nullptr) << feedID;
        tree->scrollToItem(item);
        ASSERT_TRUE(WaitUntil([&] { return tree->visualItemRect(item).isValid(); })) << feedID;
        const QRect rect = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    }

    static int rowOf(const QTableWidget *grid, const QString &start)
    {
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, 0)->text().contains(start))
                return row;
        return -1;
    }

    static double dryMatter(int id) { return TFeedList::GetFeed(id)->DryMatter; }
};

TEST_F(RationPages, ARationComposedFromNothing)
{
    THorse &bella = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = open(bella);
    window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
    ASSERT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == THorseTab::tsSelectFeeds; }));

    // The stable list is the list of the trees.
    EXPECT_EQ(Find<QComboBox>(window, "cbSelectFeedList")->currentText(), QStringLiteral("Stable list"));
    auto *roughages = Find<QTreeWidget>(window, "tvRoughages");
    auto *concentrates = Find<QTreeWidget>(window, "tvConcentrates");
    auto *vitMin = Find<QTreeWidget>(window, "tvVitMin");
    doubleClickFeed(roughages, Hay);
    doubleClickFeed(concentrates, Oats);
    doubleClickFeed(vitMin, Mineral);
    EXPECT_EQ(bella.FeedList()->Count(), 3);
    EXPECT_EQ(Find<QListWidget>(window, "lbSelectedFeeds")->count(), 3);
    EXPECT_EQ(StateIndex(*FindFeedNodeByID(*roughages, Hay)), CheckedStateIndex);
    EXPECT_TRUE(FindFeedNodeByID(*roughages, Hay)->parent()->text(0).endsWith(QStringLiteral(" (1)")));

    // Grazing: the roughage tree offers pasture only until one is chosen, then 6
    // hours.
    test.prompter.expectQuestion(TranslateKey("PastureGrasMissingTxt"), mrYes);
    Click(window, "rbGrazing");
    EXPECT_EQ(FindFeedNodeByID(*roughages, Hay), nullptr);
    doubleClickFeed(roughages, Pasture);
    EXPECT_TRUE(Find<QGroupBox>(window, "gbAdjustGrazing")->isVisible());
    EXPECT_EQ(bella.Data.HoursOnPasture, 6);
    EXPECT_EQ(Find<QComboBox>(window, "cbHoursGrazing")->currentText(), QStringLiteral(" 6"));
    EXPECT_TRUE(Find<QLabel>(window, "lblHoursGrazing")->isVisible());
    EXPECT_EQ(Find<QLabel>(window, "lblHoursGrazing")->text(), TranslateKey("HoursTxt"));
    const double sixHours = bella.PastureDMIntake() * 100.0 / dryMatter(Pasture);
    EXPECT_NEAR(bella.FeedList()->GetKilo(Pasture), sixHours, 1e-9);
    EXPECT_TRUE(Find<QLabel>(window, "lblIntakeFreshweigt")->text().startsWith(QStringLiteral("Pasture, spring:")));
    EXPECT_NE(FindFeedNodeByID(*roughages, Hay),
              nullptr); // every roughage is back

    // The selection check leads to the amounts; a grazing horse gets no first hay
    // amount.
    Click(window, "imgFeedSelectionReady");
    ASSERT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == THorseTab::tsAllocateFeed; }));
    EXPECT_EQ(bella.FeedList()->GetKilo(Hay), 0.0);

    auto *grid = Find<QTableWidget>(window, "otAllocations");
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->item(0, 0)->text(),
              QStringLiteral("Pasture, spring")); // pasture sorts first
    const int hayRow = rowOf(grid, QStringLiteral("Grass hay"));
    const int oatsRow = rowOf(grid, QStringLiteral("Oats"));
    const int mineralRow = rowOf(grid, QStringLiteral("Horse mineral"));
    ASSERT_GE(hayRow, 0);
    ASSERT_GE(oatsRow, 0);
    ASSERT_GE(mineralRow, 0);
    EXPECT_EQ(grid->item(mineralRow, 2)->text(), QStringLiteral("  g"));
    EXPECT_EQ(grid->item(hayRow, 2)->text(), QStringLiteral(" kg"));

    // Hay by the spinner: 24 clicks of 0.25 kg.
    grid->setCurrentCell(hayRow, 1);
    for (int click = 0; click < 24; ++click)
        Click(window, "SpinnerUp");
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Hay), 6.0);
    EXPECT_EQ(grid->item(hayRow, 1)->text(), QStringLiteral("6.00"));
    // Oats and the mix typed; the mix in grams.
    grid->item(oatsRow, 1)->setText(QStringLiteral("1.5"));
    grid->item(mineralRow, 1)->setText(QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Oats), 1.5);
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Mineral), 0.05);
    EXPECT_EQ(grid->item(mineralRow, 1)->text(), QStringLiteral("50"));

    // The pasture fills the room the other feeds leave, at most what the horse
    // grazes: with room to spare, what she grazes in whole tenths of a kilo,
    // the amount the pasture rule gives for the ration as it now stands.
    const double pasture = bella.FeedList()->GetKilo(Pasture);
    EXPECT_LE(pasture * dryMatter(Pasture) / 100, bella.PastureDMIntake());
    EXPECT_GT((pasture + 0.1) * dryMatter(Pasture) / 100, bella.PastureDMIntake());
    TPastureRoom room;
    ASSERT_TRUE(PastureRoomOfHorse(bella, room));
    EXPECT_EQ(AdjustPasture(room).Kilos, pasture);

    // The profile shows the cost (6 kg hay at 2, 1.5 kg oats at 4, 50 g mix at
    // 20: 19.00 a day); the dry-matter control its status.
    EXPECT_TRUE(Find<QLabel>(window, "lblRationProfile")->text().contains(QStringLiteral(" 19.00")));
    EXPECT_TRUE(Find<QLabel>(window, "lblDMinRation")->text().contains(QStringLiteral("StatusTxt: DMControl_")));
    EXPECT_FALSE(Find<QLabel>(window, "imgTotalDMAllocation")->pixmap().isNull());
    EXPECT_GT(Find<QListWidget>(window, "lbNutrientRatios")->count(), 0);

    // On to the ration sheet.
    Click(window, "imgAllocateFeedsReady");
    ASSERT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == THorseTab::tsRation; }));
    auto *prices = Find<QTableWidget>(window, "otRation");
    ASSERT_EQ(prices->rowCount(), 4);
    const int mineralPriceRow = rowOf(prices, QStringLiteral("Horse mineral"));
    ASSERT_GE(mineralPriceRow, 0);
    EXPECT_EQ(prices->item(mineralPriceRow, 0)->text(), QStringLiteral(" 50.0  g  Horse mineral and vitamin mix"));
    EXPECT_EQ(prices->item(mineralPriceRow, 1)->text(), QStringLiteral("  1.00"));
    EXPECT_EQ(prices->item(rowOf(prices, QStringLiteral("Pasture")), 1)->text(), QStringLiteral("     0"));
    EXPECT_EQ(prices->item(rowOf(prices, QStringLiteral("Grass hay")), 0)->text(),
              QStringLiteral("  6.0 kg  Grass hay, mid maturity"));
    const QStringList information = [&] {
        QStringList lines;
        auto *list = Find<QListWidget>(window, "lbRationHorseInformation");
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }();
    EXPECT_TRUE(information.contains(QStringLiteral("BodyWeightTxt   500 kg")));
    EXPECT_TRUE(information.join('\n').contains(QStringLiteral("570.00"))); // 19.00 x 30 a month

    auto *sheet = Find<QTextBrowser>(window, "wbForplan");
    auto *sheetButton = Find<QPushButton>(window, "btnSimpleRationsheet");
    EXPECT_EQ(sheetButton->text(), TranslateKey("SimpleRationTxt"));
    const QString extended = sheet->toHtml();
    EXPECT_TRUE(extended.contains(QStringLiteral("Grass hay, mid maturity")));
    EXPECT_TRUE(extended.contains(QStringLiteral("Oats")));
    WidgetDriver::Click(sheetButton);
    EXPECT_EQ(sheetButton->text(), TranslateKey("CompleteRationTxt"));
    EXPECT_NE(sheet->toHtml(), extended);
    WidgetDriver::Click(sheetButton);
    EXPECT_EQ(sheetButton->text(), TranslateKey("SimpleRationTxt"));

    // A price edited in the grid changes the cost at once.
    prices->item(rowOf(prices, QStringLiteral("Oats")), 2)->setText(QStringLiteral("5"));
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetPrice(Oats), 5.0);
    EXPECT_EQ(prices->item(rowOf(prices, QStringLiteral("Oats")), 1)->text(), QStringLiteral("  7.50"));
    test.prompter.expectQuestion(TranslateKey("SaveChangedDataTxt"), mrNo);
}

TEST_F(RationPages, TheCheckSetsTheFirstHayAmountAndAsksForMissingRoughage)
{
    THorse &bella = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = open(bella);
    window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
    ASSERT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == THorseTab::tsSelectFeeds; }));
    doubleClickFeed(Find<QTreeWidget>(window, "tvConcentrates"), Oats);
    test.prompter.expectQuestion(TranslateKey("RoughageMissingTxt"), mrYes);
    Click(window, "imgFeedSelectionReady");
    EXPECT_EQ(window.ActiveFeedingPage(), THorseTab::tsSelectFeeds);

    doubleClickFeed(Find<QTreeWidget>(window, "tvRoughages"), Hay);
    Click(window, "imgFeedSelectionReady");
    EXPECT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == THorseTab::tsAllocateFeed; }));
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Hay), 8.75); // 8.52 kg for 500 kg, up to the next quarter
    test.prompter.expectQuestion(TranslateKey("SaveChangedDataTxt"), mrNo);
}

TEST_F(RationPages, ATypingSlipInAnAmountOrAPriceIsRefusedAndTheOldValueKept)
{
    THorse &bella = addHorse(QStringLiteral("Bella"));
    bella.FeedList()->Add(Hay, TFeedInfo(2.0, 8.0));
    bella.FeedList()->Add(Mineral, TFeedInfo(20.0, 0.05));
    TfrmHorse &window = open(bella);
    window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
    window.ShowFeedingPage(THorseTab::tsAllocateFeed);
    ASSERT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == THorseTab::tsAllocateFeed; }));
    auto *amounts = Find<QTableWidget>(window, "otAllocations");
    const int hayRow = rowOf(amounts, QStringLiteral("Grass hay"));
    const int mineralRow = rowOf(amounts, QStringLiteral("Horse mineral"));
    ASSERT_GE(hayRow, 0);
    ASSERT_GE(mineralRow, 0);

    // A text that reaches the cell without its editor (pasted, set by a script) is refused.
    for (const char *slip : {"8 kg", "8..5", "abc", "-2", "8.555"}) {
        amounts->item(hayRow, 1)->setText(QLatin1String(slip));
        EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Hay), 8.0) << slip;
        EXPECT_EQ(amounts->item(hayRow, 1)->text(), QStringLiteral("8.00")) << slip;
    }
    amounts->item(mineralRow, 1)->setText(QStringLiteral("50.5")); // grams are whole
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Mineral), 0.05);

    // Typed into the cell's editor, the slip's wrong keys are not taken.
    const auto typeInto = [&](QTableWidget *grid, int row, int column, const char *keys) {
        grid->setCurrentCell(row, column);
        grid->editItem(grid->item(row, column));
        QPointer<QLineEdit> editor = Find<QLineEdit>(*grid, "MaskedNumberEditor");
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QLatin1String(keys));
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(WaitUntil([&] { return editor.isNull(); })) << "Enter closes the editor";
    };
    typeInto(amounts, hayRow, 1, "8..5 kg");
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Hay), 8.5);
    typeInto(amounts, hayRow, 1, "abc");
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Hay), 8.5) << "no letter is taken: the amount stays";
    EXPECT_EQ(amounts->item(hayRow, 1)->text(), QStringLiteral("8.50"));
    typeInto(amounts, hayRow, 1, "7.25");
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Hay), 7.25);

    // The price cells likewise.
    window.ShowFeedingPage(THorseTab::tsRation);
    ASSERT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == THorseTab::tsRation; }));
    auto *prices = Find<QTableWidget>(window, "otRation");
    const int hayPriceRow = rowOf(prices, QStringLiteral("Grass hay"));
    ASSERT_GE(hayPriceRow, 0);
    for (const char *slip : {"3 kr", "3..5", "abc"}) {
        prices->item(hayPriceRow, 2)->setText(QLatin1String(slip));
        EXPECT_DOUBLE_EQ(bella.FeedList()->GetPrice(Hay), 2.0) << slip;
    }
    typeInto(prices, hayPriceRow, 2, "3..5 kr");
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetPrice(Hay), 3.5);
    // The changed amounts and price are changes the closing question sees.
    test.prompter.expectQuestion(TranslateKey("SaveChangedDataTxt"), mrNo);
}

// A horse that grazes (hours and a pasture quality of her own) with only hay and
// oats in her ration: opening the amounts page and each changed amount tell her
// owner that no pasture is selected, and her amounts stay as typed.
TEST_F(RationPages, AGrazingHorseWithoutAPastureLineIsToldToSelectOne)
{
    THorse &bella = addHorse(QStringLiteral("Bella"));
    bella.Data.HoursOnPasture = 6;
    bella.Data.UserDefPastureQualityFactor = 0.7;
    feed(bella, Hay, 8);
    feed(bella, Oats, 1);
    stable.stableList.Add(Hay, TFeedInfo());
    ASSERT_TRUE(bella.IsOnPasture());
    TfrmHorse &window = open(bella);
    const QString told = TranslateKey("NoPastureSelectedSelectPastureAndContinueTxt");

    Click(window, "btnFormulateRation");
    ASSERT_TRUE(window.IsActivePage(THorseTab::tsAllocateFeed));
    EXPECT_EQ(test.prompter.messages(), std::vector<QString>{told});

    test.prompter.clearMessages();
    auto *grid = Find<QTableWidget>(window, "otAllocations");
    grid->item(rowOf(grid, QStringLiteral("Oats")), 1)->setText(QStringLiteral("1.5"));
    EXPECT_EQ(test.prompter.messages(), std::vector<QString>{told});
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Oats), 1.5);
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Hay), 8.0);
    test.prompter.expectQuestion(TranslateKey("SaveChangedDataTxt"), mrNo);
}

TEST_F(RationPages, AnEmptySelectionIsRefused)
{
    THorse &bella = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = open(bella);
    window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
    ASSERT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == THorseTab::tsSelectFeeds; }));
    Click(window, "imgFeedSelectionReady");
    EXPECT_TRUE(test.prompter.toldUser(TranslateKey("NoFeedsSelectedTxt")));
    EXPECT_EQ(window.ActiveFeedingPage(), THorseTab::tsSelectFeeds);
}

// Grazing asked for and then given up leaves nothing behind: a pasture chosen later is a feed like
// any other, and the horse does not start grazing.
TEST_F(RationPages, GrazingGivenUpDoesNotStartWhenAPastureIsChosenLater)
{
    THorse &bella = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = open(bella);
    window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
    ASSERT_TRUE(WaitUntil([&] { return Find<QRadioButton>(window, "rbGrazing")->isVisible(); }));
    test.prompter.expectQuestion(TranslateKey("PastureGrasMissingTxt"), mrYes);
    Click(window, "rbGrazing");
    Click(window, "rbNotGrazing");
    auto *roughages = Find<QTreeWidget>(window, "tvRoughages");
    EXPECT_NE(FindFeedNodeByID(*roughages, Hay), nullptr) << "every roughage is offered again";
    doubleClickFeed(roughages, Pasture);
    EXPECT_TRUE(bella.FeedList()->HasFeed(Pasture));
    EXPECT_EQ(bella.Data.HoursOnPasture, 0);
    EXPECT_FALSE(Find<QGroupBox>(window, "gbAdjustGrazing")->isVisible());
    EXPECT_TRUE(Find<QRadioButton>(window, "rbNotGrazing")->isChecked());
    test.prompter.expectQuestion(TranslateKey("SaveChangedDataTxt"), mrNo);
}

// Opening the selection page shows a grazing horse's intake and leaves her pasture amount, as the
// amounts page left it, alone.
TEST_F(RationPages, OpeningTheSelectionPageLeavesTheGrazingHorsesAmountsAlone)
{
    THorse &bella = addHorse(QStringLiteral("Bella"));
    bella.Data.HoursOnPasture = 6;
    feed(bella, Pasture, 3.5);
    feed(bella, Hay, 8);
    TfrmHorse &window = open(bella);
    window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
    ASSERT_TRUE(WaitUntil([&] { return Find<QRadioButton>(window, "rbGrazing")->isVisible(); }));
    ASSERT_EQ(window.ActiveFeedingPage(), THorseTab::tsSelectFeeds);
    EXPECT_TRUE(Find<QGroupBox>(window, "gbAdjustGrazing")->isVisible());
    EXPECT_TRUE(Find<QLabel>(window, "lblIntakeFreshweigt")->text().startsWith(QStringLiteral("Pasture, spring:")));
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Pasture), 3.5);
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Hay), 8.0);
    EXPECT_TRUE(closeWindow(bella)) << "nothing changed: no question";
}

// A grazing horse whose pasture line is below her grazing intake: opening the amounts page raises it
// and says so, with the amounts before and after; opened again, with nothing to change, it says
// nothing.
TEST_F(RationPages, TheAmountsPageSaysWhenItRaisedThePasture)
{
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    THorse &bella = addHorse(QStringLiteral("Bella"));
    bella.Data.HoursOnPasture = 12;
    feed(bella, Pasture, 1.14);
    feed(bella, Hay, 2);
    TfrmHorse &window = open(bella);
    window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
    window.ShowFeedingPage(THorseTab::tsAllocateFeed);
    auto *notice = Find<QLabel>(window, "lblPastureChanged");
    const double raised = bella.FeedList()->GetKilo(Pasture);
    ASSERT_GT(raised, 1.14);
    ASSERT_TRUE(WaitUntil([&] { return notice->isVisible(); }));
    EXPECT_TRUE(notice->text().startsWith(QStringLiteral("Pasture, spring: 1.14 kg changed to ")
                                          + FloatToFixedText(raised, 15, 2) + QStringLiteral(" kg")))
        << notice->text().toStdString();

    window.ShowFeedingPage(THorseTab::tsSelectFeeds);
    window.ShowFeedingPage(THorseTab::tsAllocateFeed);
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Pasture), raised);
    EXPECT_FALSE(notice->isVisible()) << "nothing changed this time";
    test.prompter.expectQuestion(TranslateKey("SaveChangedDataTxt"), mrNo);
}

// In a window too narrow for the feed names the trees keep each name whole and scroll sideways.
TEST_F(RationPages, TheFeedTreesScrollSidewaysRatherThanCutANameShort)
{
    THorse &bella = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = open(bella);
    window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
    auto *roughages = Find<QTreeWidget>(window, "tvRoughages");
    ASSERT_TRUE(WaitUntil([&] { return roughages->isVisible(); }));
    roughages->expandAll();
    QTreeWidgetItem *hay = FindFeedNodeByID(*roughages, Hay);
    ASSERT_NE(hay, nullptr);
    const int nameWidth = roughages->fontMetrics().horizontalAdvance(hay->text(0));
    ASSERT_GT(nameWidth, 0);
    // A tree as narrow as a small window leaves it.
    roughages->setFixedWidth(nameWidth / 2 + 40);
    QApplication::processEvents();
    ASSERT_LT(roughages->viewport()->width(), nameWidth + 40) << "the window is narrow enough to need it";
    EXPECT_GE(roughages->visualItemRect(hay).right() - roughages->visualItemRect(hay).left(), nameWidth)
        << "the whole name fits its column";
    EXPECT_GT(roughages->horizontalScrollBar()->maximum(), 0) << "the tree scrolls sideways";
    EXPECT_TRUE(closeWindow(bella));
}

// Qt's warnings while it lives, for a test to read.
class RationPagesWarnings
{
public:
    RationPagesWarnings() { s_previous = qInstallMessageHandler(&RationPagesWarnings::record); }
    ~RationPagesWarnings() { qInstallMessageHandler(s_previous); }
    static QStringList &recorded()
    {
        static QStringList messages;
        return messages;
    }

private:
    static void record(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        if (type == QtWarningMsg)
            recorded() << message;
        if (s_previous)
            s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
};

// Amounts typed into their cells and ended with Enter take effect, and the view is left with no
// editor it does not hold.
TEST_F(RationPages, TypingAmountsLeavesNoStrayEditor)
{
    THorse &bella = addHorse(QStringLiteral("Bella"));
    feed(bella, Hay, 8);
    feed(bella, Oats, 1);
    TfrmHorse &window = open(bella);
    window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
    window.ShowFeedingPage(THorseTab::tsAllocateFeed);
    auto *amounts = Find<QTableWidget>(window, "otAllocations");
    ASSERT_TRUE(WaitUntil([&] { return amounts->isVisible(); }));
    RationPagesWarnings::recorded().clear();
    const RationPagesWarnings warnings;
    struct Typed
    {
        const char *feed;
        int id;
        const char *keys;
        double kilos;
    };
    for (const Typed &typed : {Typed{"Grass hay", Hay, "7.5", 7.5}, Typed{"Oats", Oats, "1.25", 1.25}}) {
        const int row = rowOf(amounts, QLatin1String(typed.feed));
        ASSERT_GE(row, 0) << typed.feed;
        amounts->setCurrentCell(row, 1);
        amounts->editItem(amounts->item(row, 1));
        QPointer<QLineEdit> editor = Find<QLineEdit>(*amounts, "MaskedNumberEditor");
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, QLatin1String(typed.keys));
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(WaitUntil([&] { return editor.isNull(); }));
        EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(typed.id), typed.kilos) << typed.feed;
    }
    EXPECT_TRUE(RationPagesWarnings::recorded().filter(QStringLiteral("closeEditor")).isEmpty())
        << RationPagesWarnings::recorded().join(u'\n').toStdString();
    test.prompter.expectQuestion(TranslateKey("SaveChangedDataTxt"), mrNo);
}

// However the selection page is reached, its trees show the list they choose from.
TEST_F(RationPages, TheSelectionPageReachedFromTheRequirementsFillsItsTrees)
{
    THorse &bella = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = open(bella);
    Click(window, "btnShowRequirements");
    ASSERT_TRUE(window.IsActivePage(THorseTab::tsRequirements));
    // The user goes on to the selection page's tab.
    window.ShowFeedingPage(THorseTab::tsSelectFeeds);
    ASSERT_EQ(window.ActiveFeedingPage(), THorseTab::tsSelectFeeds);
    EXPECT_EQ(Find<QComboBox>(window, "cbSelectFeedList")->currentText(), QStringLiteral("Stable list"));
    EXPECT_NE(FindFeedNodeByID(*Find<QTreeWidget>(window, "tvRoughages"), Hay), nullptr);
    EXPECT_NE(FindFeedNodeByID(*Find<QTreeWidget>(window, "tvConcentrates"), Oats), nullptr);
    doubleClickFeed(Find<QTreeWidget>(window, "tvConcentrates"), Oats);
    EXPECT_TRUE(bella.FeedList()->HasFeed(Oats));
    test.prompter.expectQuestion(TranslateKey("SaveChangedDataTxt"), mrNo);
}

// The tree's feed lists, as the main window's tree gives them.
class FakeTreeFeedLists : public FeedListLookups
{
public:
    std::vector<TFeedList *> lists;
    QStringList GetAllFeedListNames() const override
    {
        QStringList names;
        for (const TFeedList *list : lists)
            names << list->FeedListName;
        return names;
    }
    TFeedList *FindFeedList(const QString &name) const override
    {
        for (TFeedList *list : lists)
            if (list->FeedListName == name)
                return list;
        return nullptr;
    }
};

// The list choice offers the quick lists, the stable's list and the tree's own lists; a quick list
// replaces the horse's feeds or adds to them.
TEST_F(RationPages, TheListChoiceOffersEveryListAndAQuickListGivesItsFeeds)
{
    TFeedListCollection quickLists;
    auto summer = std::make_shared<TFeedList>(QStringLiteral("Summer"));
    summer->IsQuickFeedList = true;
    summer->Add(Hay, TFeedInfo(3.0, 7.0));
    summer->Add(Mineral, TFeedInfo(20.0, 0.05));
    quickLists.AddFeedList(summer);
    TFeedList ownList(QStringLiteral("My feeds"));
    ownList.Add(Oats, TFeedInfo(4.0, 0.0));
    TFeedList mixList(QStringLiteral("My mix"));
    mixList.IsMixFeedList = true;
    stable.stableList.IsStableFeedList = true;
    FakeTreeFeedLists tree;
    tree.lists = {&stable.stableList, &ownList, &mixList};
    stable.quickLists = &quickLists;
    stable.treeLists = &tree;

    THorse &bella = addHorse(QStringLiteral("Bella"));
    feed(bella, Hay, 5.0, 2.0);
    feed(bella, Oats, 1.5, 4.0);
    TfrmHorse &window = open(bella);
    window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
    ASSERT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == THorseTab::tsSelectFeeds; }));
    auto *choice = Find<QComboBox>(window, "cbSelectFeedList");
    QStringList offered;
    for (int i = 0; i < choice->count(); ++i)
        offered << choice->itemText(i);
    EXPECT_EQ(offered, (QStringList{"Summer", "Stable list", "My feeds"}));
    EXPECT_EQ(choice->currentText(), QStringLiteral("Stable list"));
    auto *exchange = Find<QPushButton>(window, "btnQuickFeedsExchange");
    EXPECT_FALSE(exchange->isVisible()) << "the stable's list is no quick list";

    const auto choose = [&](const QString &name) {
        const int index = choice->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        choice->setCurrentIndex(index);
        Q_EMIT choice->activated(index);
    };
    auto *concentrates = Find<QTreeWidget>(window, "tvConcentrates");
    choose(QStringLiteral("My feeds"));
    EXPECT_NE(FindFeedNodeByID(*concentrates, Oats), nullptr);
    EXPECT_EQ(FindFeedNodeByID(*Find<QTreeWidget>(window, "tvRoughages"), Hay), nullptr);
    EXPECT_FALSE(exchange->isVisible());
    auto *replace = Find<QAction>(window, "popReplaceCurrentFeeds");
    auto *add = Find<QAction>(window, "popAddToCurrentFeeds");
    Q_EMIT choice->customContextMenuRequested(QPoint(2, 2));
    EXPECT_FALSE(replace->isVisible());
    EXPECT_FALSE(add->isVisible());

    choose(QStringLiteral("Summer"));
    EXPECT_TRUE(exchange->isVisible());
    Q_EMIT choice->customContextMenuRequested(QPoint(2, 2));
    EXPECT_TRUE(replace->isVisible());
    EXPECT_TRUE(add->isVisible());
    if (auto *menu = Find<QMenu>(window, "pop_SelectFeedList"))
        menu->close();
    add->trigger();
    EXPECT_EQ(bella.FeedList()->Count(), 3);
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Hay), 5.0) << "the horse's hay keeps its amount";
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetPrice(Hay), 3.0);
    EXPECT_TRUE(bella.FeedList()->HasFeed(Oats));
    EXPECT_EQ(Find<QListWidget>(window, "lbSelectedFeeds")->count(), 3);

    Click(exchange);
    EXPECT_EQ(bella.FeedList()->Count(), 2);
    EXPECT_FALSE(bella.FeedList()->HasFeed(Oats));
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Hay), 7.0);
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetKilo(Mineral), 0.05);
    EXPECT_EQ(StateIndex(*FindFeedNodeByID(*Find<QTreeWidget>(window, "tvVitMin"), Mineral)), CheckedStateIndex);

    // The choice is kept when the page opens again.
    window.ShowFeedingPage(THorseTab::tsRequirements);
    window.ShowFeedingPage(THorseTab::tsSelectFeeds);
    EXPECT_EQ(choice->currentText(), QStringLiteral("Summer"));
    test.prompter.expectQuestion(TranslateKey("SaveChangedDataTxt"), mrNo);
}

// The list chosen on the selection page may go while the window stays open: a list deleted in the
// tree, a quick list deleted in the preferences. The page's next act finds it gone, says so, takes
// nothing from it and offers the lists there are; the horse's feeds stay as they were.
TEST_F(RationPages, AChosenListThatWentElsewhereIsToldAndNotUsed)
{
    TFeedListCollection quickLists;
    FakeTreeFeedLists tree;
    stable.quickLists = &quickLists;
    stable.treeLists = &tree;
    THorse &bella = addHorse(QStringLiteral("Bella"));
    TfrmHorse &window = open(bella);

    const struct
    {
        const char *name;
        bool quick;
        // What the user does on the page after the list went.
        std::function<void()> act;
    } cases[] = {
        {"Winter", false, [&] { doubleClickFeed(Find<QTreeWidget>(window, "tvRoughages"), Hay); }},
        {"Summer", true, [&] { Click(window, "btnQuickFeedsExchange"); }},
        {"Autumn", true, [&] { Find<QAction>(window, "popAddToCurrentFeeds")->trigger(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        auto list = std::make_unique<TFeedList>(name);
        list->IsQuickFeedList = c.quick;
        list->Add(Hay, TFeedInfo(3.0, 7.0));
        std::unique_ptr<TFeedList> treeList;
        if (c.quick) {
            quickLists.AddFeedList(std::move(list));
        } else {
            treeList = std::move(list);
            tree.lists = {treeList.get()};
        }
        // The page offers the lists anew each time it opens.
        window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
        window.ShowFeedingPage(THorseTab::tsRequirements);
        window.ShowFeedingPage(THorseTab::tsSelectFeeds);
        ASSERT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == THorseTab::tsSelectFeeds; }));
        auto *choice = Find<QComboBox>(window, "cbSelectFeedList");
        ASSERT_NE(choice, nullptr);
        const int index = choice->findText(name);
        ASSERT_GE(index, 0);
        choice->setCurrentIndex(index);
        Q_EMIT choice->activated(index);
        ASSERT_NE(FindFeedNodeByID(*Find<QTreeWidget>(window, "tvRoughages"), Hay), nullptr);
        test.prompter.clearMessages();

        if (c.quick)
            quickLists.RemoveFeedList(name);
        tree.lists.clear();
        treeList.reset();
        c.act();

        EXPECT_EQ(bella.FeedList()->Count(), 0) << "nothing was taken from the list that went";
        EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("FeedListTxt ") + name + QStringLiteral(": NotFoundTxt")));
        EXPECT_EQ(choice->findText(name), -1) << "the list is offered no more";
        EXPECT_EQ(choice->currentText(), QStringLiteral("Stable list"));
    }
}

TEST_F(RationPages, TheLastSelectedDietReplacesTheFeeds)
{
    THorse &bella = addHorse(QStringLiteral("Bella"));
    feed(bella, Oats, 1.5, 4.0);
    TfrmHorse &window = open(bella);
    window.ShowMainPage(THorseTab::tsFeedsAndfeeding);
    ASSERT_TRUE(WaitUntil([&] { return window.ActiveFeedingPage() == THorseTab::tsSelectFeeds; }));
    auto *useDiet = Find<QPushButton>(window, "btnUseLastSelectedDiet");
    EXPECT_FALSE(useDiet->isEnabled()) << "the stable keeps no diet yet";

    constexpr int Vanished = 987654;
    stable.lastDiet = std::make_unique<TFeedList>(QStringLiteral("Last diet"));
    stable.lastDiet->Add(Hay, TFeedInfo(2.5, 0.0));
    stable.lastDiet->Add(Vanished, TFeedInfo(1.0, 1.0));
    window.ShowFeedingPage(THorseTab::tsRequirements);
    window.ShowFeedingPage(THorseTab::tsSelectFeeds);
    ASSERT_TRUE(useDiet->isEnabled());
    Click(useDiet);
    EXPECT_EQ(bella.FeedList()->Count(), 1);
    EXPECT_TRUE(bella.FeedList()->HasFeed(Hay));
    EXPECT_DOUBLE_EQ(bella.FeedList()->GetPrice(Hay), 2.5);
    EXPECT_EQ(StateIndex(*FindFeedNodeByID(*Find<QTreeWidget>(window, "tvRoughages"), Hay)), CheckedStateIndex);
    test.prompter.expectQuestion(TranslateKey("SaveChangedDataTxt"), mrNo);
}

} // namespace
