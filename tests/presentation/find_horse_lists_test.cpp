#include "presentation/find_horse_lists.h"

#include <gtest/gtest.h>

namespace {

// Two stables in tree order: North (Dolly of Ann, A[1] of Bo) and Hilltop (Bess of Ann, Nora
// without owner); North belongs to "ann", Hilltop to Carl.
TFindHorseLists FindListsFixture()
{
    return TFindHorseLists({
        {10,
         QStringLiteral("North"),
         QStringLiteral("ann"),
         {{11, QStringLiteral("Dolly"), QStringLiteral("Ann")}, {12, QStringLiteral("A[1]"), QStringLiteral("Bo")}}},
        {20,
         QStringLiteral("Hilltop"),
         QStringLiteral("Carl"),
         {{21, QStringLiteral("Bess"), QStringLiteral("Ann")}, {22, QStringLiteral("Nora"), QString()}}},
    });
}

QStringList FindEntryTexts(const std::vector<TFindEntry> &entries)
{
    QStringList texts;
    for (const TFindEntry &entry : entries)
        texts << entry.Text;
    return texts;
}

const QStringList AllHorseLines{QStringLiteral("Dolly  [North]"), QStringLiteral("A[1]  [North]"),
                                QStringLiteral("Bess  [Hilltop]"), QStringLiteral("Nora  [Hilltop]")};

struct FindFilterCase
{
    const char *typed;
    bool horses;       // the horse search box, else the stable search box
    QStringList shown; // empty: nothing matches, the list keeps what it shows
};

class FindFilterTest : public ::testing::TestWithParam<FindFilterCase>
{
};

TEST_P(FindFilterTest, ShowsTheMatchingLinesOnceEnoughIsTyped)
{
    const FindFilterCase &c = GetParam();
    const TFindHorseLists lists = FindListsFixture();
    const QString typed = QString::fromUtf8(c.typed);
    const auto shown = c.horses ? lists.FilterHorses(typed) : lists.FilterStables(typed);
    if (c.shown.isEmpty()) {
        EXPECT_FALSE(shown.has_value()) << c.typed;
        return;
    }
    ASSERT_TRUE(shown.has_value()) << c.typed;
    EXPECT_EQ(FindEntryTexts(*shown), c.shown) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Typed, FindFilterTest,
                         ::testing::Values(
                             // Horses filter from the third character on; the stable part of a line counts.
                             FindFilterCase{"", true, AllHorseLines}, FindFilterCase{"zz", true, AllHorseLines},
                             FindFilterCase{"do", true, AllHorseLines},
                             FindFilterCase{"dol", true, {QStringLiteral("Dolly  [North]")}},
                             FindFilterCase{"nor",
                                            true,
                                            {QStringLiteral("Dolly  [North]"), QStringLiteral("A[1]  [North]"),
                                             QStringLiteral("Nora  [Hilltop]")}},
                             FindFilterCase{"[1]", true, {QStringLiteral("A[1]  [North]")}},
                             FindFilterCase{"zzz", true, {}},
                             // Stables filter from the second character on, and are listed in name order.
                             FindFilterCase{"", false, {QStringLiteral("Hilltop"), QStringLiteral("North")}},
                             FindFilterCase{"x", false, {QStringLiteral("Hilltop"), QStringLiteral("North")}},
                             FindFilterCase{"NO", false, {QStringLiteral("North")}}, FindFilterCase{"xy", false, {}}));

TEST(FindHorseListsTest, LinesCarryTheHandlesOfWhatTheyOpen)
{
    const TFindHorseLists lists = FindListsFixture();
    ASSERT_EQ(lists.HorseEntries().size(), 4u);
    EXPECT_EQ(lists.HorseEntries()[1], (TFindEntry{QStringLiteral("A[1]  [North]"), 10, 12}));
    EXPECT_EQ(lists.StableEntries().front(), (TFindEntry{QStringLiteral("Hilltop"), 20, 0}));
}

TEST(FindHorseListsTest, OwnersAndWhatTheyOwn)
{
    const TFindHorseLists lists = FindListsFixture();
    EXPECT_EQ(lists.HorseOwners(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bo")}));
    EXPECT_EQ(lists.StableOwners(), (QStringList{QStringLiteral("Carl"), QStringLiteral("ann")}));
    // A horse owner is matched exactly; a stable owner letter case aside.
    EXPECT_EQ(FindEntryTexts(lists.HorsesOfOwner(QStringLiteral("Ann"))),
              (QStringList{QStringLiteral("Bess  [Hilltop]"), QStringLiteral("Dolly  [North]")}));
    EXPECT_TRUE(lists.HorsesOfOwner(QStringLiteral("ann")).empty());
    EXPECT_EQ(FindEntryTexts(lists.StablesOfOwner(QStringLiteral("ANN"))), QStringList{QStringLiteral("North")});
}

TEST(FindHorseListsTest, EqualLinesOfAnOwnerAreListedOnce)
{
    const TFindHorseLists lists(
        {{1,
          QStringLiteral("S"),
          QString(),
          {{2, QStringLiteral("Twin"), QStringLiteral("O")}, {3, QStringLiteral("Twin"), QStringLiteral("O")}}}});
    EXPECT_EQ(lists.HorsesOfOwner(QStringLiteral("O")).size(), 1u);
    EXPECT_EQ(lists.HorseEntries().size(), 2u);
}

} // namespace
