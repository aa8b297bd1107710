/*
 * Tests the rules behind mixing feeds: the type suggested for a mix, scaling and stepping of its
 * kilos, cost and share texts, which pages are open, names for copies and what closing does.
 * Scaling and stepping change the mix in place, so their results are read back from it. The table
 * test works on a model over such a mix, whose accepted edits land in the list and are announced
 * by a signal. The snapshot test depends on its order: record, change, restore, compare.
 */
#include "support/mix_feed_world.h"

#include "presentation/mix_composer.h"
#include "presentation/mix_table_model.h"
#include "presentation/mix_window_rules.h"
#include "support/scoped_locale.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace {

class MixComposerTest : public MixFeedWorld
{
};

TEST_F(MixComposerTest, SuggestedTypeFollowsDryMatterPerClassThenLineCounts)
{
    struct Case
    {
        const char *what;
        // Feed ID, kilos and price. TFeedInfo takes the kilos as its second number, so the two
        // orders must not be mixed up.
        std::initializer_list<std::tuple<int, double, double>> lines;
        TFeedType expected;
    } cases[] = {
        // 2.55 + 0.88 kg dry matter of 4 kg: r = 0.86.
        {"3 kg hay and 1 kg pellets", {{Hay, 3, 0}, {Pellets, 1, 0}}, TFeedType::hay},
        {"roughage at r = 0.35", {{Haylage, 2, 0}}, TFeedType::haylage},
        {"roughage at r = 0.25", {{Grass, 2, 0}}, TFeedType::pasture},
        {"more concentrate dry matter", {{Hay, 1, 0}, {Oats, 3, 0}}, TFeedType::concentrate},
        // 74.8 kg dry matter each.
        {"equal dry matter goes to concentrate", {{Oats, 85, 0}, {Hay, 88, 0}}, TFeedType::concentrate},
        {"mineral dry matter above the rest", {{Mineral, 2, 0}, {Hay, 1, 0}}, TFeedType::vitminmix},
        {"no amounts, equal counts", {{Hay, 0, 0}, {Pellets, 0, 0}}, TFeedType::concentrate},
        {"no amounts, more roughage lines", {{Hay, 0, 0}, {Haylage, 0, 0}, {Pellets, 0, 0}}, TFeedType::hay},
        {"no amounts, minerals outnumber the rest", {{Mineral, 0, 0}}, TFeedType::vitminmix},
    };
    for (const Case &c : cases) {
        // The class with the most dry matter wins, and a tie between roughage and concentrate goes
        // to concentrate. For roughage, the dry share r then picks hay, haylage or pasture.
        // Without kilos there is no dry matter to weigh, so the number of lines per class decides,
        // with the same rule for a tie.
        const auto mix = mixOf(QStringLiteral("Mix"), c.lines);
        EXPECT_EQ(MixComposer::SuggestMixFeedType(*mix), c.expected) << c.what;
    }
}

TEST_F(MixComposerTest, ScalingToATotalKeepsTheShares)
{
    auto mix = mixOf(QStringLiteral("Mix"), {{Hay, 3, 0}, {Pellets, 1, 0}});
    // The factor is 200 / 4 = 50, so 3 kg become 150 and 1 kg becomes 50.
    ASSERT_TRUE(MixComposer::ScaleToTotal(*mix, 200));
    EXPECT_DOUBLE_EQ(mix->GetKilo(Hay), 150);
    EXPECT_DOUBLE_EQ(mix->GetKilo(Pellets), 50);

    // Neither a total of 0 nor a mix without kilograms can be scaled.
    EXPECT_FALSE(MixComposer::ScaleToTotal(*mix, 0));
    // A refusal leaves the mix as it was, still at 200. For the empty mix below there is no factor
    // at all, since it would be 200 / 0.
    EXPECT_DOUBLE_EQ(mix->TotalKiloFeed(), 200);
    auto empty = mixOf(QStringLiteral("Empty"), {{Hay, 0, 0}, {Pellets, 0, 0}});
    EXPECT_FALSE(MixComposer::ScaleToTotal(*empty, 200));
    EXPECT_DOUBLE_EQ(empty->TotalKiloFeed(), 0);
}

TEST_F(MixComposerTest, SpinnerStepsByTheChosenItemAndStopsAtZero)
{
    EXPECT_DOUBLE_EQ(MixComposer::StepOfItem(0), 1.0);
    EXPECT_DOUBLE_EQ(MixComposer::StepOfItem(1), 0.1);
    EXPECT_DOUBLE_EQ(MixComposer::StepOfItem(2), 0.01);
    // An index that matches no item falls back to the step of a whole kilo.
    EXPECT_DOUBLE_EQ(MixComposer::StepOfItem(-1), 1.0);

    auto mix = mixOf(QStringLiteral("Mix"), {{Mineral, 0.05, 0}});
    // 0.05 - 0.1 would be negative, so the line stops at 0, and the call still counts as done. The
    // next step up starts from that 0 and gives 0.1, not 0.05.
    ASSERT_TRUE(MixComposer::StepKilo(*mix, Mineral, 0.1, false));
    EXPECT_DOUBLE_EQ(mix->GetKilo(Mineral), 0.0);
    ASSERT_TRUE(MixComposer::StepKilo(*mix, Mineral, 0.1, true));
    EXPECT_DOUBLE_EQ(mix->GetKilo(Mineral), 0.1);
    // A feed that is not in the mix cannot be stepped, and the attempt adds no line for it.
    EXPECT_FALSE(MixComposer::StepKilo(*mix, Hay, 0.1, true));
    EXPECT_FALSE(mix->HasFeed(Hay));
}

TEST_F(MixComposerTest, CostTextUsesTheCountrysPriceDecimals)
{
    // 500 kg at 2.00 per kg.
    auto mix = mixOf(QStringLiteral("Mix"), {{Hay, 300, 2}, {Pellets, 200, 2}});
    EXPECT_DOUBLE_EQ(MixComposer::MixPricePerKg(*mix), 2.0);
    // The cost is 300 x 2 + 200 x 2 = 1000, and 1000 / 500 = 2 per kg. Country 44 writes prices
    // with two decimals and 36 with none, while the kilos keep one decimal in both.
    EXPECT_EQ(MixComposer::MixCostText(*mix, 44, QStringLiteral("£")),
              QStringLiteral("FeedMixCostTxt 2.00 £/kg.   500.0 kg = 1000.00 £"));
    EXPECT_EQ(MixComposer::MixCostText(*mix, 36, QStringLiteral("Ft")),
              QStringLiteral("FeedMixCostTxt 2 Ft/kg.   500.0 kg = 1000 Ft"));

    auto unpriced = mixOf(QStringLiteral("Mix"), {{Hay, 3, 0}, {Pellets, 1, 0}});
    auto noKilos = mixOf(QStringLiteral("Mix"), {{Hay, 0, 2}, {Pellets, 0, 3}});
    // One list has kilos but no prices, the other prices but no kilos to spread the cost over.
    // Both give a price of 0.0, which here means that there is none, and the text says so in place
    // of a figure.
    for (const TFeedList *list : {unpriced.get(), noKilos.get()}) {
        EXPECT_EQ(MixComposer::MixCostText(*list, 44, QStringLiteral("£")),
                  QStringLiteral("FeedMixCostTxt notAvailableTxt"));
        EXPECT_DOUBLE_EQ(MixComposer::MixPricePerKg(*list), 0.0);
    }
}

TEST_F(MixComposerTest, ShareTextOfALine)
{
    EXPECT_EQ(MixComposer::ShareText(3, 4), QStringLiteral("  75.00%"));
    EXPECT_EQ(MixComposer::ShareText(1, 3), QStringLiteral("  33.33%"));
    // A total of 0 is not divided by; the text is then a plain 0% without decimals.
    EXPECT_EQ(MixComposer::ShareText(0, 0), QStringLiteral("    0%"));
}

TEST_F(MixComposerTest, MixPagesFollowLinesAndKilos)
{
    // Mixing and ok need at least two lines, and save needs some kilos on top of that. Printing
    // needs only kilos, even with a single line. The way back to the selection is open only while
    // the mix has no lines.
    struct Case
    {
        int lines;
        double kilos;
        TMixPages expected; // mixing, save, ok, print and save list, back to selection
    } cases[] = {
        {0, 0, {false, false, false, false, true}}, {1, 0, {false, false, false, false, false}},
        {1, 5, {false, false, false, true, false}}, {2, 0, {true, false, true, false, false}},
        {2, 4, {true, true, true, true, false}},    {5, 0.01, {true, true, true, true, false}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(UpdateMixPages(c.lines, c.kilos), c.expected) << c.lines << " lines, " << c.kilos << " kg";
}

TEST_F(MixComposerTest, CopyNameTakesTheFirstFreeNumber)
{
    struct Case
    {
        QStringList names;
        const char *expected;
    } cases[] = {
        {{QStringLiteral("Winter mix")}, "Winter mix_copy1"},
        {{QStringLiteral("Winter mix"), QStringLiteral("Winter mix_copy1")}, "Winter mix_copy2"},
        // Names are compared as the files they become: case does not tell two lists apart.
        {{QStringLiteral("WINTER MIX_COPY1"), QStringLiteral("winter mix_copy2")}, "Winter mix_copy3"},
    };
    // The name being copied need not be in the list itself. In the third case only two copies are
    // there, and since both count as taken despite their case, the next number is 3.
    for (const Case &c : cases)
        EXPECT_EQ(MixCopyName(QStringLiteral("Winter mix"), c.names), QString::fromUtf8(c.expected));
}

TEST_F(MixComposerTest, ClosingDecision)
{
    struct Case
    {
        bool changed;
        // No value means that the question got no answer. A changed mix then stays open, so its
        // edits are not lost; of the answers tried here only 6 and 7 close it.
        std::optional<int> answer;
        TMixClosing expected;
    } cases[] = {
        {false, std::nullopt, TMixClosing::Close},
        {true, 6, TMixClosing::SaveAndClose},
        {true, 7, TMixClosing::RestoreAndClose},
        {true, 2, TMixClosing::Stay},
        {true, 8, TMixClosing::Stay},
        {true, std::nullopt, TMixClosing::Stay},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MixClosingStep(c.changed, c.answer), c.expected) << c.changed << " " << c.answer.value_or(-1);
}

TEST_F(MixComposerTest, SnapshotBringsBackLinesTypeAndDate)
{
    auto mix = mixOf(QStringLiteral("Mix"), {{Hay, 3, 1.5}, {Pellets, 1, 4}});
    // Three kilos of hay and one of pellets would suggest hay. Getting haylage back therefore
    // shows that the type was restored and not worked out again.
    mix->FeedMixFeedType = TFeedType::haylage;
    mix->GetInfo(Hay)->ResetMeals(2);
    const int before = mix->CheckSumNow();
    const TDateTime updated = mix->LastUpdated();
    const TFeedListSnapshot snapshot(*mix);

    // Each change from here on touches something the snapshot has to undo: a line removed, a line
    // added, an amount, the type and the date.
    mix->RemoveInfo(Pellets);
    mix->Add(Oats, TFeedInfo(2, 7));
    mix->GetInfo(Hay)->SetKilo(9);
    mix->FeedMixFeedType = TFeedType::concentrate;
    mix->SetLastUpdated(updated + 3);
    snapshot.RestoreTo(*mix);

    EXPECT_EQ(mix->CheckSumNow(), before);
    // Restoring replaces the lines and does not merge them, or the oats added after the snapshot
    // would still be there.
    EXPECT_FALSE(mix->HasFeed(Oats));
    EXPECT_DOUBLE_EQ(mix->GetKilo(Pellets), 1);
    EXPECT_EQ(mix->FeedMixFeedType, TFeedType::haylage);
    EXPECT_EQ(mix->LastUpdated(), updated);
}

TEST_F(MixComposerTest, TableRowsAreKeyedByFeedAndTakeEditsIntoTheList)
{
    auto mix = mixOf(QStringLiteral("Mix"), {{Pellets, 1, 4}, {Hay, 3, 1.5}});
    TMixTableModel model(*mix, QStringLiteral("€"));
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The spy counts only signals sent after it was made, so it has to come before the first edit.
    QSignalSpy edited(&model, &TMixTableModel::LineEdited);

    // Hay before concentrate: the order of the feed types.
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.FeedIDOfRow(0), Hay);
    EXPECT_EQ(model.RowOfFeed(Pellets), 1);
    EXPECT_EQ(model.data(model.index(0, TMixTableModel::NameColumn)).toString(), QStringLiteral("Meadow hay"));
    EXPECT_EQ(model.data(model.index(0, TMixTableModel::ShareColumn)).toString(), QStringLiteral("  75.00%"));
    EXPECT_EQ(model.headerData(TMixTableModel::PriceColumn, Qt::Horizontal).toString(), QStringLiteral("  €/kg"));
    EXPECT_FALSE(model.flags(model.index(0, TMixTableModel::ShareColumn)) & Qt::ItemIsEditable);
    EXPECT_TRUE(model.flags(model.index(0, TMixTableModel::KiloColumn)) & Qt::ItemIsEditable);

    {
        // The figures carry the user's decimal separator.
        const ScopedLocale norwegian{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
        EXPECT_EQ(model.data(model.index(1, TMixTableModel::PriceColumn)).toString(), QStringLiteral("4,000"));
        EXPECT_EQ(model.data(model.index(0, TMixTableModel::KiloColumn)).toString(), QStringLiteral("3,000"));
    }
    // A cell's text with a decimal comma; negative and non-numbers are refused.
    EXPECT_TRUE(model.setData(model.index(1, TMixTableModel::KiloColumn), QStringLiteral("2,5")));
    // The Norwegian locale ended with the block above, so the comma was read under the locale that
    // was in force before it.
    EXPECT_DOUBLE_EQ(mix->GetKilo(Pellets), 2.5);
    EXPECT_TRUE(model.setData(model.index(0, TMixTableModel::PriceColumn), 0.75));
    EXPECT_DOUBLE_EQ(mix->GetPrice(Hay), 0.75);
    EXPECT_FALSE(model.setData(model.index(0, TMixTableModel::KiloColumn), -1.0));
    EXPECT_FALSE(model.setData(model.index(0, TMixTableModel::KiloColumn), QStringLiteral("lots")));
    // The share is worked out from the kilos, so it cannot be set. Like the two refusals above,
    // this leaves the hay at 3 kg and sends no signal.
    EXPECT_FALSE(model.setData(model.index(0, TMixTableModel::ShareColumn), 50.0));
    EXPECT_DOUBLE_EQ(mix->GetKilo(Hay), 3);
    ASSERT_EQ(edited.count(), 2);
    // The signal carries the feed ID and not the row, so it stays valid when rows move.
    EXPECT_EQ(edited.at(0).at(0).toInt(), Pellets);

    // A line added to the list shows after a refresh, in its place.
    mix->Add(Grass, TFeedInfo(0, 0));
    model.Refresh();
    ASSERT_EQ(model.rowCount(), 3);
    // Grass sorts before hay, so hay moves from row 0 to row 1. A row number holds only until the
    // next refresh; the feed ID is the lasting key.
    EXPECT_EQ(model.FeedIDOfRow(0), Grass);
    EXPECT_EQ(model.RowOfFeed(Hay), 1);
}

} // namespace
