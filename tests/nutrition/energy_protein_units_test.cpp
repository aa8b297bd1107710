/*
 * Pins how energy and protein systems are read and written: from the short texts such as "NE FU 1
 * DCP", from single names, from XML attributes, and back into descriptions. The readers differ in
 * strictness, and the tests keep those differences apart: the constructors compare letters with
 * case, while the name lookups and LoadFromEPString ignore it. The system and the value are
 * separate, so loading a system leaves the value alone. The last test fixes the units each
 * requirement system works in.
 */
#include "foundation/convert_error.h"
#include "foundation/language_organizer.h"
#include "foundation/xml_reader.h"
#include "nutrition/energy_protein_units.h"
#include "nutrition/requirement_native_units.h"
#include "support/scoped_locale.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

struct EPTextCase
{
    const char *name;
    const char *text;
    TEnergyBasis basis;
    TEnergyUnit unit;
    double factor;
    TProteinCalculationSystem protein;
};

void PrintTo(const EPTextCase &c, std::ostream *out)
{
    *out << c.name;
}

class EPTextReading : public ::testing::TestWithParam<EPTextCase>
{
};

// Both constructors get the whole text and each picks out its own part. A text carries no amount,
// so both values start at 0.
TEST_P(EPTextReading, GivesBasisUnitFactorAndProtein)
{
    const EPTextCase &c = GetParam();
    const T3EnergyObject energy(QString::fromLatin1(c.text));
    const T3ProteinObject protein(QString::fromLatin1(c.text));
    EXPECT_EQ(energy.EBasis, c.basis);
    EXPECT_EQ(energy.EUnit, c.unit);
    EXPECT_EQ(energy.EFactor, c.factor);
    EXPECT_EQ(energy.EValue, 0.0);
    EXPECT_EQ(protein.ProteinBasis(), c.protein);
    EXPECT_EQ(protein.ProteinValue(), 0.0);
}

using enum TEnergyBasis;
using enum TEnergyUnit;
using enum TProteinCalculationSystem;

// "Last" does not mean the position in the text: "NE DE FU MJ 1 CP" gives NE and fe although DE
// and MJ stand behind them. The digits of "ME1 MJ2 5 DCP" run together to 125. Lower case names
// match nothing, so that row falls back to DE, MCal and CP, while its factor is still read.
INSTANTIATE_TEST_SUITE_P(
    Texts, EPTextReading,
    ::testing::Values(
        // The four texts the countries use.
        EPTextCase{"DeMcalCp", "DE MCAL 1 CP", DE, MCal, 1, CP}, EPTextCase{"NeFuDcp", "NE FU 1 DCP", NE, fe, 1, DCP},
        EPTextCase{"DeMjCp", "DE MJ 1 CP", DE, MJ, 1, CP}, EPTextCase{"MeMjDcp", "ME MJ 1 DCP", ME, MJ, 1, DCP},
        // The last basis and unit found win; the factor is every digit in order; letters compare with case.
        EPTextCase{"LastBasisWins", "NE DE FU MJ 1 CP", NE, fe, 1, CP},
        EPTextCase{"DigitsAnywhere", "ME1 MJ2 5 DCP", ME, MJ, 125, DCP},
        EPTextCase{"LowerCaseIsNotFound", "ne fu 1 dcp", DE, MCal, 1, CP}),
    [](const ::testing::TestParamInfo<EPTextCase> &info) { return info.param.name; });

TEST(EPText, WithoutADigitIsAConversionError)
{
    EXPECT_THROW(T3EnergyObject(QStringLiteral("NE FU DCP")), EConvertError);
    // The braces matter: with round ones the statement would declare a function called QString,
    // build no object and throw nothing.
    EXPECT_THROW(T3EnergyObject{QString()}, EConvertError);
}

// An unknown or empty name raises no error: "XE" becomes DE, "kcal" becomes MCal and "" becomes
// CP. The enumerator fe is written as FU.
TEST(EnergyProteinNames, LookupsIgnoreCaseAndFallBackToTheFirstValue)
{
    EXPECT_EQ(EnergyBasisFromName("ne"), NE);
    EXPECT_EQ(EnergyBasisFromName("XE"), DE);
    EXPECT_EQ(EnergyUnitFromName("fu"), fe);
    EXPECT_EQ(EnergyUnitFromName("MCAL"), MCal);
    EXPECT_EQ(EnergyUnitFromName("kcal"), MCal);
    EXPECT_EQ(EnergyUnitFromName("mj"), MJ);
    EXPECT_EQ(ProteinSystemFromName("dcp"), DCP);
    EXPECT_EQ(ProteinSystemFromName(""), CP);
    EXPECT_EQ(EnergyUnitName(fe), "FU");
}

// A description shows value times factor with two decimals, so 1.5 at factor 2 reads 3.00. The
// barley value depends on the basis: 12.5, 11.7 and 9.414 MJ for DE, ME and NE. The C locale fixes
// the decimal point.
TEST(EnergyObject, DescriptionsAndBarleyScaling)
{
    ScopedLocale locale(QLocale::c());
    const T3EnergyObject energy(NE, fe, 1.0, 2.345);
    EXPECT_EQ(energy.UnitBasisDescription(), "FU NE");
    EXPECT_EQ(energy.Description(), "2.35 FU NE");
    EXPECT_EQ(T3EnergyObject(DE, MJ, 2.0, 1.5).Description(), "3.00 MJ DE");
    EXPECT_EQ(T3EnergyObject(DE, MJ, 1, 0).BarleyScalingValue(), 12.5);
    EXPECT_EQ(T3EnergyObject(ME, MJ, 1, 0).BarleyScalingValue(), 11.7);
    EXPECT_EQ(T3EnergyObject(NE, MJ, 1, 0).BarleyScalingValue(), 9.414);
    EXPECT_EQ(T3ProteinObject(DCP, 12.5).Description(), "12.50 DCP");
}

// Both descriptions lead with the word the shipped translations hold. A language without its own
// texts shows the English one marked with a star; a key the translations lack would show bare.
TEST(EnergyObject, FullDescriptionsLeadWithTheShippedTranslatedWord)
{
    ScopedLocale locale(QLocale::c());
    TestContext test;
    // FullDescription takes no organizer, so the word comes from the one set in the test context.
    // The texts are loaded first, then country 45 is added and made active.
    test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
    ASSERT_TRUE(test.context.LanguageOrganizer->LoadfromXMLFile(
        QStringLiteral(VANDREL_RESOURCES_DIR "/TranslationOrganizer.xml")));
    ASSERT_TRUE(test.context.LanguageOrganizer->AddCountry(45));
    test.context.LanguageOrganizer->SetActiveCountry(45);
    EXPECT_EQ(T3EnergyObject(NE, fe, 1.0, 2.345).FullDescription(), "Value* 2.35 FU NE");
    EXPECT_EQ(T3ProteinObject(DCP, 12.5).FullDescription(), "Value* 12.50 DCP");
}

TEST(ProteinObject, LoadFromEPStringTakesTheLastWord)
{
    T3ProteinObject protein(CP, 7.0);
    protein.LoadFromEPString("NE FU 1 dcp");
    EXPECT_EQ(protein.ProteinBasis(), DCP);
    EXPECT_EQ(protein.ProteinValue(), 7.0);
    protein.LoadFromEPString("ME MJ 1 DCP CP"); // the last word counts, not any "DCP" in the text
    EXPECT_EQ(protein.ProteinBasis(), CP);
    // Set to DCP again, so that the CP expected next can only come from the call and not from the
    // step before.
    protein.SetProteinBasis(DCP);
    protein.LoadFromEPString("DE MCAL 1 ");
    EXPECT_EQ(protein.ProteinBasis(), CP); // an empty last word names no system
    protein.SetProteinBasis(DCP);
    // A text of a single word is refused even if that word names a system. The basis checked below
    // shows that a failed call changes nothing.
    EXPECT_THROW(protein.LoadFromEPString("DCP"), EConvertError);
    EXPECT_THROW(protein.LoadFromEPString(""), EConvertError);
    EXPECT_EQ(protein.ProteinBasis(), DCP);
}

TEST(EnergyObject, DefaultsAreDeMcalFactorOne)
{
    const T3EnergyObject energy;
    EXPECT_EQ(energy.EBasis, DE);
    EXPECT_EQ(energy.EUnit, MCal);
    EXPECT_EQ(energy.EFactor, 1.0);
    EXPECT_EQ(T3ProteinObject().ProteinBasis(), CP);
}

// The value is left out of the attributes, and a blank follows the last one as well.
TEST(EnergyObject, AttributesHaveTwoBlanksBetweenThem)
{
    EXPECT_EQ(T3EnergyObject(ME, MJ, 1, 7).Attributes(), R"(Basis="ME"  Unit="MJ"  Factor="1" )");
    EXPECT_EQ(T3ProteinObject(DCP, 3).Attributes(), R"(Basis="DCP" )");
}

TEST(EnergyObject, LoadsItsSystemFromAttributesAndKeepsItsValue)
{
    XmlDocument document;
    // Covers a basis in lower case and a factor with a decimal comma: "2,5" is read as 2.5.
    ASSERT_TRUE(document.loadText(R"(<Energy Basis="ne" Unit="FU" Factor="2,5" />)"));
    T3EnergyObject energy(DE, MCal, 1, 4.0);
    energy.LoadFromNode(document.documentElement());
    EXPECT_EQ(energy.EBasis, NE);
    EXPECT_EQ(energy.EUnit, fe);
    EXPECT_EQ(energy.EFactor, 2.5);
    EXPECT_EQ(energy.EValue, 4.0);

    // An attribute that is absent keeps what the object had: only the unit changes here, while ME
    // and factor 3 stay.
    XmlDocument partial;
    ASSERT_TRUE(partial.loadText(R"(<Energy Unit="MJ" />)"));
    T3EnergyObject kept(ME, fe, 3, 0);
    kept.LoadFromNode(partial.documentElement());
    EXPECT_EQ(kept.EBasis, ME);
    EXPECT_EQ(kept.EUnit, MJ);
    EXPECT_EQ(kept.EFactor, 3.0);

    XmlDocument protein;
    ASSERT_TRUE(protein.loadText(R"(<Protein Basis="DCP" />)"));
    T3ProteinObject proteinObject;
    proteinObject.LoadFromNode(protein.documentElement());
    EXPECT_EQ(proteinObject.ProteinBasis(), DCP);
}

struct NativeCase
{
    T3RequirementType type;
    TEnergyBasis basis;
    TEnergyUnit unit;
    TProteinCalculationSystem protein;
};

// The native unit need not be the one a country shows: rtnordic works in NE and MCal, while the
// default texts of the countries that prefer it use FU or MJ. The table is written by hand, so a
// new requirement system is covered only once it has a row.
TEST(RequirementNativeUnits, EverySystemHasItsOwn)
{
    const NativeCase cases[] = {
        {T3RequirementType::rtnrc2007, DE, MCal, CP}, {T3RequirementType::rtnordic, NE, MCal, DCP},
        {T3RequirementType::rtinra, NE, fe, DCP},     {T3RequirementType::rtdutch, NE, fe, DCP},
        {T3RequirementType::rtgfe2014, ME, MJ, DCP},
    };
    for (const NativeCase &c : cases) {
        const T3EnergyObject energy = RequirementEnergyObject(c.type);
        EXPECT_EQ(energy.EBasis, c.basis) << RequirementTypeName(c.type).toStdString();
        EXPECT_EQ(energy.EUnit, c.unit) << RequirementTypeName(c.type).toStdString();
        EXPECT_EQ(energy.EFactor, 1.0);
        EXPECT_EQ(RequirementProteinObject(c.type).ProteinBasis(), c.protein)
            << RequirementTypeName(c.type).toStdString();
    }
}

} // namespace
