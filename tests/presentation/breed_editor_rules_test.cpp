/*
 * Checks the round trip between a breed and the text rows of its editor. BreedEditorRowsOf turns a
 * breed into rows for one country, and ApplyBreedEditorRows validates edited rows and writes them
 * back, reporting through its outcome whether they were saved or why not. The fixture gives each
 * test its own breed, so a save in one case cannot reach the next. The save test runs once per
 * table entry and checks that the rows are taken as a whole or not at all.
 */
#include "presentation/breed_editor_rules.h"

#include "foundation/number_text.h"
#include "horses/breed.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

constexpr int BreedEditorCountry = 47; // TBreed::CreateTest has an alias "Norsk Rasenavn" here

struct BreedRowsCase
{
    const char *label;
    TBreedEditorRows rows;
    bool saved;
};

// GoogleTest finds this operator by argument type and names a failing case by its label instead of
// dumping its bytes.
std::ostream &operator<<(std::ostream &out, const BreedRowsCase &c)
{
    return out << c.label;
}

} // namespace

class BreedEditorRules : public ::testing::Test
{
protected:
    // Declared before the breed because members are built in this order, so the context exists
    // when CreateTest runs.
    TestContext test;
    TBreed breed = TBreed::CreateTest(); // "TestBreed", 567 kg males, 456 kg mares, cold blood
};

TEST_F(BreedEditorRules, TheRowsShowTheCountrysNameThePaddedWeightsAndTheBloodType)
{
    // The test breed is cold blood, so a warm-blood row can only come from this field.
    breed.BloodType = TBloodType::btWarmBlood;
    const TBreedEditorRows rows = BreedEditorRowsOf(breed, BreedEditorCountry);
    EXPECT_EQ(rows.Name, QStringLiteral("Norsk Rasenavn"));
    // Weights are padded on the left to five characters, so the three digits get two spaces.
    EXPECT_EQ(rows.MaleWeight, QStringLiteral("  567"));
    EXPECT_EQ(rows.FemaleWeight, QStringLiteral("  456"));
    EXPECT_EQ(rows.BloodType, BreedEditorBloodTypeChoices().at(1));
    // The suffix is 16 characters long and states the same limits that the save applies.
    EXPECT_EQ(BreedEditorRowKeys().at(1).right(16), QStringLiteral(" (100 - 1200 kg)"));
}

TEST_F(BreedEditorRules, TheBloodTypeRowNamesItsTypeOrColdBlood)
{
    const QStringList choices = BreedEditorBloodTypeChoices();
    ASSERT_EQ(choices.size(), 3);
    EXPECT_EQ(BreedEditorBloodTypeOf(choices[2]), TBloodType::btFullBlood);
    // Case and surrounding spaces do not matter, and a text that matches no choice counts as cold
    // blood instead of failing.
    EXPECT_EQ(BreedEditorBloodTypeOf(QStringLiteral(" warmblood ")), TBloodType::btWarmBlood);
    EXPECT_EQ(BreedEditorBloodTypeOf(QStringLiteral("Ponyblood")), TBloodType::btColdBlood);
}

class BreedEditorSave : public BreedEditorRules, public ::testing::WithParamInterface<BreedRowsCase>
{
};

// A refused save changes nothing of the breed; a taken one takes every row.
TEST_P(BreedEditorSave, TakesValidRowsAndLeavesTheBreedAsItWasOtherwise)
{
    const BreedRowsCase &c = GetParam();
    // Copied before the call, since ApplyBreedEditorRows writes straight into the breed passed to
    // it.
    const TBreed before = breed;
    const TBreedEditorOutcome outcome = ApplyBreedEditorRows(c.rows, BreedEditorCountry, breed);
    EXPECT_EQ(outcome.Saved, c.saved);
    if (!c.saved) {
        EXPECT_FALSE(outcome.Message.isEmpty());
        EXPECT_EQ(breed.GlobalName, before.GlobalName);
        EXPECT_EQ(breed.MaleWeight, before.MaleWeight);
        EXPECT_EQ(breed.FemaleWeight, before.FemaleWeight);
        EXPECT_EQ(breed.BloodType, before.BloodType);
        EXPECT_EQ(breed.Alias, before.Alias);
        return;
    }
    EXPECT_TRUE(outcome.Message.isEmpty());
    // Rebuilds the expected name: trimmed, then freed of all leading underscores. "__Lipizzan"
    // becomes "Lipizzan", which is stored globally as "_Lipizzan" with exactly one underscore and
    // shown without it.
    QString name = c.rows.Name.trimmed();
    while (name.startsWith(QLatin1Char('_')))
        name.remove(0, 1);
    EXPECT_EQ(breed.GlobalName, QLatin1Char('_') + name);
    EXPECT_EQ(breed.DisplayName(BreedEditorCountry), name);
    EXPECT_EQ(breed.MaleWeight, TextToFloat(c.rows.MaleWeight.trimmed()));
    EXPECT_EQ(breed.FemaleWeight, TextToFloat(c.rows.FemaleWeight.trimmed()));
    EXPECT_EQ(breed.BloodType, BreedEditorBloodTypeOf(c.rows.BloodType));
    EXPECT_EQ(breed.DisplayName(44), QStringLiteral("UK Breed")); // other countries keep their alias
}

// The limits 100 and 1200 are themselves valid, while 99.9 and 1200.1 are not. A name must have
// something left after trimming and removing underscores, so both blanks and a lone underscore are
// refused.
INSTANTIATE_TEST_SUITE_P(
    WeightRangeAndName, BreedEditorSave,
    ::testing::Values(BreedRowsCase{"typical", {"Fjord", "480", "440", "Coldblood"}, true},
                      BreedRowsCase{"bounds", {"Tiny", "  100", " 1200", "Fullblood"}, true},
                      BreedRowsCase{"leading underscore", {"__Lipizzan", "500", "450", "Warmblood"}, true},
                      BreedRowsCase{"unknown blood type", {"Fell", "450", "400", "Ponyblood"}, true},
                      BreedRowsCase{"decimal comma", {"Fell", "450,5", "400", "Coldblood"}, true},
                      BreedRowsCase{"male below", {"Fell", "99.9", "400", "Coldblood"}, false},
                      BreedRowsCase{"female above", {"Fell", "450", "1200.1", "Coldblood"}, false},
                      BreedRowsCase{"not a number", {"Fell", "heavy", "400", "Coldblood"}, false},
                      BreedRowsCase{"empty weight", {"Fell", "", "400", "Coldblood"}, false},
                      BreedRowsCase{"empty name", {"  ", "450", "400", "Coldblood"}, false},
                      BreedRowsCase{"underscore alone", {"_", "450", "400", "Coldblood"}, false}));
