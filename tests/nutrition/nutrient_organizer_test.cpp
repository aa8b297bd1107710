/*
 * Checks how a nutrient organizer turns nutrients into names, units, decimals and value texts, and
 * how it is loaded, started and written. Most display tests run on a fixture that starts the
 * organizer from the fixture folder; they then pick a country, set the user's outputs and ask the
 * organizer, which answers from its own data and from that shared setup. The loading and writing
 * tests make a TestContext and an organizer of their own, with files in a temporary folder. Where
 * a test sets both country and outputs, the country comes first.
 */
#include "support/nutrient_organizer_fixture.h"
#include "support/shipped_translation.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using enum TEnergyUnit;
using enum TProteinCalculationSystem;
using enum T3RequirementType;

const QString FixtureFolder = QStringLiteral(VANDREL_FIXTURES_DIR "/nutrition");

// A nutrition context whose organizer is loaded from the fixture, with the interface country and
// the user's setup taken from a country's selection.
class OrganizerFixture : public ::testing::Test, protected NutrientOrganizerInstallation
{
protected:
    // GoogleTest makes a new fixture object for each test, so the organizer is started again
    // before every one of them.
    OrganizerFixture() { startOrganizer(FixtureFolder); }

    // The interface country (the active country of the translations) and the country's defaults.
    void useCountry(int country)
    {
        // Two settings are kept in step here: the interface country, which names the feed unit,
        // and the organizer's own active country, which SetActiveParameters can change by itself.
        useInterfaceCountry(country);
        organizer().SetActiveCountry(country);
    }
    void useOutputs(TEnergyUnit unit, TProteinCalculationSystem protein, T3RequirementType system)
    {
        // The present energy output is copied and only its unit changed, so its other settings
        // stay. The protein output below is made anew instead.
        T3EnergyObject energy = nutrition.UserRequirementSetup.EnergyOutput();
        energy.EUnit = unit;
        nutrition.UserRequirementSetup.SetEnergyOutput(energy);
        nutrition.UserRequirementSetup.SetProteinOutput(T3ProteinObject(protein, 0));
        nutrition.UserRequirementSetup.SetRequirementType(system);
    }
    void setUserDecimals(const QString &nutrient, int decimals)
    {
        // The entry goes into the user's information, apart from the loaded one: GetUserDecimals
        // sees it, while GetDec keeps the loaded number. The unit is "g" for every nutrient,
        // Energy too, as the callers look only at decimals and value texts.
        organizer().UserNutrientInformation.AddNutrient(nutrient,
                                                        std::make_unique<TNutrientElement>(nutrient, decimals, "g"));
    }
    TNutrientOrganizer &organizer() { return nutrition.NutrientOrganizer; }
};

// One row of the display table: a country and two outputs, then what the organizer must show for
// them. energyDecimals is expected of both GetDec and GetUserDecimals, since no user decimals are
// set in these cases.
struct PresentationCase
{
    int country;
    TProteinCalculationSystem protein;
    TEnergyUnit energy;
    const char *proteinName;
    const char *energyUnit;
    int energyDecimals;
    const char *energyText; // 1.2345 in the energy output
    const char *calciumName;
};

// GoogleTest finds this function by its name and parameter type and uses it to print the case in a
// failure. Whatever is not CP prints as DCP and whatever is not MJ as FU, which is enough for the
// rows below; a row with another unit such as MCal needs a new branch.
void PrintTo(const PresentationCase &c, std::ostream *out)
{
    *out << "country " << c.country << (c.protein == CP ? " CP " : " DCP ") << (c.energy == MJ ? "MJ" : "FU");
}

class CountryPresentation : public OrganizerFixture, public ::testing::WithParamInterface<PresentationCase>
{
};

// Runs once for each row. The Protein and Calcium names follow the country, the protein name also
// follows the protein output, and the energy unit and decimals follow the energy output.
TEST_P(CountryPresentation, NamesUnitsAndDecimalsFollowCountryAndOutputs)
{
    const PresentationCase &c = GetParam();
    useCountry(c.country);
    useOutputs(c.energy, c.protein, rtnordic);

    EXPECT_EQ(organizer().GetName("Protein"), c.proteinName);
    EXPECT_EQ(organizer().GetName("Calcium"), c.calciumName);
    EXPECT_EQ(organizer().GetUnit("Energy"), c.energyUnit);
    EXPECT_EQ(organizer().GetUnit("Protein"), "g");
    EXPECT_EQ(organizer().GetDec("Energy"), c.energyDecimals);
    EXPECT_EQ(organizer().GetUserDecimals("Energy"), c.energyDecimals);
    EXPECT_EQ(organizer().NutrientValueString("Energy", 1.2345), c.energyText);
    // Three significant digits leave no decimal: 456.7 is rounded to 457.
    EXPECT_EQ(organizer().NutrientValueString("Protein", 456.7), "457");
    // The way back: the display name, with its suffix, must lead to the global name again.
    EXPECT_EQ(organizer().GetGlobalNutrientName(c.proteinName), "Protein");
}

// 12.345 has 3 significant digits in every output: 12.3 with 1 decimal, 12.30 with 2.
INSTANTIATE_TEST_SUITE_P(Countries, CountryPresentation,
                         ::testing::Values(PresentationCase{33, CP, MJ, "Proteines (CP)", "MJ", 1, "1.2", "Calcium"},
                                           PresentationCase{33, DCP, MJ, "Proteines (MADC)", "MJ", 1, "1.2", "Calcium"},
                                           PresentationCase{33, CP, fe, "Proteines (CP)", "UFC", 2, "1.23", "Calcium"},
                                           PresentationCase{33, DCP, fe, "Proteines (MADC)", "UFC", 2, "1.23",
                                                            "Calcium"},
                                           PresentationCase{44, CP, MJ, "Protein (CP)", "MJ", 1, "1.2", "Calcium"},
                                           PresentationCase{44, DCP, MJ, "Protein (DCP)", "MJ", 1, "1.2", "Calcium"},
                                           PresentationCase{44, CP, fe, "Protein (CP)", "FU", 2, "1.23", "Calcium"},
                                           PresentationCase{44, DCP, fe, "Protein (DCP)", "FU", 2, "1.23", "Calcium"},
                                           PresentationCase{47, CP, MJ, "Protein (CP)", "MJ", 1, "1.2", "Kalsium"},
                                           PresentationCase{47, DCP, MJ, "Protein (DCP)", "MJ", 1, "1.2", "Kalsium"},
                                           PresentationCase{47, CP, fe, "Protein (CP)", "FEh", 2, "1.23", "Kalsium"},
                                           PresentationCase{47, DCP, fe, "Protein (DCP)", "FEh", 2, "1.23", "Kalsium"}),
                         [](const ::testing::TestParamInfo<PresentationCase> &info) {
                             // Gives names such as Country33CpMj. GoogleTest takes only letters,
                             // digits and underscores here and needs each name once; country,
                             // protein and energy together tell the twelve rows apart.
                             return "Country" + std::to_string(info.param.country)
                                 + (info.param.protein == CP ? "Cp" : "Dcp") + (info.param.energy == MJ ? "Mj" : "Fu");
                         });

// The interface country stays 44 throughout while the requirements country changes. 49 has one
// name for both protein outputs and 358 has two, whereas 99 gives "Protein (DCP)", the same name
// that 44 shows in the table above.
TEST_F(OrganizerFixture, TheProteinNameFollowsTheRequirementsCountry)
{
    useCountry(44);
    const struct
    {
        int requirementsCountry;
        TProteinCalculationSystem protein;
        const char *name;
    } cases[] = {{49, CP, "Protein (RP)"},
                 {49, DCP, "Protein (RP)"},
                 {358, CP, "Valkuainen (RV)"},
                 {358, DCP, "Valkuainen (SRV)"},
                 {99, DCP, "Protein (DCP)"}};
    for (const auto &c : cases) {
        nutrition.UserRequirementSetup.SetSelectedRequirementsCountry(c.requirementsCountry);
        nutrition.UserRequirementSetup.SetProteinOutput(T3ProteinObject(c.protein, 0));
        EXPECT_EQ(organizer().GetName("Protein"), c.name) << c.requirementsCountry;
    }
}

// With the Nordic system the name of fe depends on the interface country: "fe" for 45, "EWpa" for
// 31, "FU" for 36 and none for 46. For 45 the name is empty under the three other systems tried,
// and for 47 the system rtnrc2007 gives "FU" where rtnordic gives "FEh". The last row shows that
// MCal keeps its own name.
TEST_F(OrganizerFixture, TheFeedUnitIsNamedBySystemAndInterfaceCountry)
{
    const struct
    {
        int interfaceCountry;
        T3RequirementType system;
        TEnergyUnit unit;
        const char *name;
    } cases[] = {{45, rtnordic, fe, "fe"}, {31, rtnordic, fe, "EWpa"}, {36, rtnordic, fe, "FU"},
                 {46, rtnordic, fe, ""},   {45, rtinra, fe, ""},       {45, rtdutch, fe, ""},
                 {45, rtgfe2014, fe, ""},  {47, rtnrc2007, fe, "FU"},  {47, rtnordic, MCal, "MCal"}};
    for (const auto &c : cases) {
        // The country brings its defaults with it, so the outputs of the case are set after it.
        useCountry(c.interfaceCountry);
        useOutputs(c.unit, CP, c.system);
        EXPECT_EQ(organizer().GetUnit("Energy"), c.name)
            << c.interfaceCountry << " " << RequirementTypeName(c.system).toStdString();
    }
}

// A nutrient the organizer does not know is no error: it gets 2 decimals and an empty unit, and an
// empty name is treated likewise. For known nutrients the user's decimals are an upper limit on
// the text, not a promise of that many digits.
TEST_F(OrganizerFixture, DecimalsOfUnknownAndUserSetNutrients)
{
    useCountry(44);
    EXPECT_EQ(organizer().GetDec(""), 2);
    EXPECT_EQ(organizer().GetDec("Unobtainium"), 2);
    EXPECT_EQ(organizer().GetUserDecimals("Unobtainium"), 2);
    EXPECT_EQ(organizer().NutrientValueString("Unobtainium", 1.23456), "1.23");
    EXPECT_EQ(organizer().GetUnit("Unobtainium"), "");
    EXPECT_EQ(organizer().GetDec("Calcium"), 1);

    setUserDecimals("Calcium", 3);
    setUserDecimals("Energy", 3);
    EXPECT_EQ(organizer().GetUserDecimals("Calcium"), 3);
    // Two significant digits for minerals: the user's third decimal shows no digit they dropped.
    EXPECT_EQ(organizer().NutrientValueString("Calcium", 1.23456), "1.2");
    EXPECT_EQ(organizer().NutrientValueString("Energy", 12.345), "12.3"); // the MJ output decides
}

// The decimals in feed tables are the larger of the feed default and the user's number. Calcium
// has the default 2, so the user's 3 wins; Lysine has 1, so the user's 0 changes nothing.
TEST_F(OrganizerFixture, FeedTablesShowAtLeastTheFeedDefault)
{
    useCountry(44);
    // One more than the single decimal GetDec gives for Calcium: feed tables have defaults of
    // their own.
    EXPECT_EQ(organizer().GetFeedDisplayDecimals("Calcium"), 2);
    EXPECT_EQ(organizer().GetFeedDisplayDecimals("Selenium"), 3);
    EXPECT_EQ(organizer().GetFeedDisplayDecimals("Lysine"), 1);
    EXPECT_EQ(organizer().GetFeedDisplayDecimals("Zinc"), 0);
    EXPECT_EQ(organizer().GetFeedDisplayDecimals("Unobtainium"), 2);
    setUserDecimals("Calcium", 3);
    setUserDecimals("Lysine", 0);
    EXPECT_EQ(organizer().GetFeedDisplayDecimals("Calcium"), 3);
    EXPECT_EQ(organizer().GetFeedDisplayDecimals("Lysine"), 1);
}

// Precision is the number of significant digits, apart from the number of decimals; a value text
// is held back by both.
TEST_F(OrganizerFixture, PrecisionFollowsTheSignificantDigitsSetting)
{
    EXPECT_EQ(organizer().GetPrecision("Energy"), 3);
    EXPECT_EQ(organizer().GetPrecision("Protein"), 3);
    EXPECT_EQ(organizer().GetPrecision("Calcium"), 2);
    // The setting is read at each call, so the loaded organizer need not be started again.
    test.context.SignificantDigits = sdUserSelectedDigits;
    EXPECT_EQ(organizer().GetPrecision("Calcium"), 3);
    // Three significant digits would allow 1.23, but Calcium's one decimal still cuts the text to
    // 1.2.
    EXPECT_EQ(organizer().NutrientValueString("Calcium", 1.23456), "1.2");
}

// Starts from 47 so that the step to 33 is a real change. A refused call must keep the former
// country and schema, not clear them.
TEST_F(OrganizerFixture, ActiveParametersChangeOnlyToACountryWithNamesAndAnExistingSchema)
{
    useCountry(47);
    useOutputs(MJ, DCP, rtnordic);
    organizer().SetActiveParameters(33, "Requirementlist");
    EXPECT_EQ(organizer().GetActiveCountry(), 33);
    EXPECT_EQ(organizer().NutrientSchemas.ActiveSchema(), "Requirementlist");

    organizer().SetActiveParameters(46, "NoSuchSchema"); // 46 has no names
    EXPECT_EQ(organizer().GetActiveCountry(), 33);
    EXPECT_EQ(organizer().NutrientSchemas.ActiveSchema(), "Requirementlist");
    // The refusal leaves nothing behind: the next valid pair is taken at once.
    organizer().SetActiveParameters(47, "AllNutrients");
    EXPECT_EQ(organizer().GetActiveCountry(), 47);
    EXPECT_EQ(organizer().NutrientSchemas.ActiveSchema(), "AllNutrients");
}

// The names come in the order of the active schema, each as the country and the outputs show it;
// Protein has its suffix from the DCP output set here.
TEST_F(OrganizerFixture, SequenceForTheActiveCountryGivesDisplayNamesInPlaceOfTheList)
{
    useCountry(47);
    useOutputs(MJ, DCP, rtnordic);
    organizer().SetActiveParameters(47, "Requirementlist");
    // Filled beforehand to prove that the call replaces the list and does not append to it.
    QStringList names{"old"};
    organizer().GetNutrientSequenceForActiveCountry(names);
    EXPECT_EQ(names, QStringList({"Energi", "Protein (DCP)", "Kalsium", "Selenium"}));
}

// No country or schema is chosen here, so the result is what the start alone leaves: the active
// sequence equals the sequence of all nutrients.
TEST_F(OrganizerFixture, TheStartUpMakesAllNutrientsActive)
{
    QStringList sequence;
    organizer().GetNutrientSequence(sequence);
    const QStringList all = {"Energy", "Protein", "Lysine", "Calcium", "Sulphur", "Zinc", "Selenium", "Vitamin_A"};
    EXPECT_EQ(sequence, all);
    QStringList allSequence;
    organizer().GetAllNutrientsSequence(allSequence);
    EXPECT_EQ(allSequence, all);
    EXPECT_TRUE(organizer().HasNutrientElement("Zinc"));
    EXPECT_FALSE(organizer().HasNutrientElement("Iron"));
    // The start has to pass without telling the user anything.
    EXPECT_TRUE(test.prompter.messages().empty());
}

// The user's decimals are read from a file of their own in the user's folder. Zinc has 2 there and
// 0 in the loaded organizer, and both numbers must stay available side by side.
TEST(NutrientOrganizerStartUp, ReadsTheUsersDecimals)
{
    TestContext test;
    TempDataRoot root;
    // Has to be in place before the organizer is initialized, as that call reads it.
    root.write("UserNutrientInformation.xml",
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NutrientInfo>\n"
               "  <NutrientElement Name=\"Zinc\" Unit=\"mg\" Decimals=\"2\"/>\n</NutrientInfo>\n");
    NutritionContext &nutrition = Nutrition();
    InitializeNutrientOrganizer(nutrition, FixtureFolder, root.path());
    EXPECT_EQ(nutrition.NutrientOrganizer.GetUserDecimals("Zinc"), 2);
    EXPECT_EQ(nutrition.NutrientOrganizer.GetDec("Zinc"), 0);
}

// Both folders are the same empty one, so no organizer file is found. The user is told once, with
// the full path, and the program goes on with an organizer that still answers.
TEST(NutrientOrganizerStartUp, AMissingFileAsksForInstallationAndLeavesTheOrganizerEmpty)
{
    TestContext test;
    // The message is compared word for word, so the shipped texts must be in use before the start.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    NutritionContext &nutrition = Nutrition();
    InitializeNutrientOrganizer(nutrition, root.path(), root.path());
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages()[0],
              "Please Install file " + root.filePath("NutrientOrganizer.xml")
                  + "\r\nThis is a very unlikely error. Contact Vandrel to get help");
    // Without data Calcium is treated like an unknown nutrient: 2 decimals, and 0.5 is filled up
    // to "0.50".
    EXPECT_EQ(nutrition.NutrientOrganizer.GetDec("Calcium"), 2);
    EXPECT_EQ(nutrition.NutrientOrganizer.NutrientValueString("Calcium", 0.5), "0.50");
}

// The text is well-formed XML, and its element is even a part of a real organizer file, but it is
// not the document element. The load must fail with exactly one message, which begins with the
// path.
TEST(NutrientOrganizerLoading, AnotherDocumentElementLoadsNothing)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    const QString path = root.write("NutrientOrganizer.xml", "<NutrientInfo/>");
    TNutrientOrganizer organizer;
    EXPECT_FALSE(organizer.LoadfromXMLFile(path).ok);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages()[0], path + ": Not valid NutrientOrganizer-file");
}

// The parts load independently of each other. Two of the three are missing here, each is told by
// its name, and the result is still ok because the document element is right.
TEST(NutrientOrganizerLoading, MissingPartsAreToldAndTheOthersLoad)
{
    TestContext test;
    TempDataRoot root;
    const QString path = root.write("NutrientOrganizer.xml",
                                    "<NutrientOrganizer><NutrientInfo>"
                                    "<NutrientElement Name=\"Zinc\" Unit=\"mg\" Decimals=\"1\"/>"
                                    "</NutrientInfo></NutrientOrganizer>");
    TNutrientOrganizer organizer;
    EXPECT_TRUE(organizer.LoadfromXMLFile(path).ok);
    EXPECT_TRUE(test.prompter.toldUser("NutrientNames Missing"));
    EXPECT_TRUE(test.prompter.toldUser("NutrientSchemas Missing"));
    EXPECT_FALSE(test.prompter.toldUser("NutrientInfo Missing"));
    // The part that was there is in use, in spite of the messages about the others.
    EXPECT_EQ(organizer.GetDec("Zinc"), 1);
}

// Checks first the bytes of the written file, then its content, by loading it into a second
// organizer and comparing the answers of both.
TEST(NutrientOrganizerWriting, TheWrittenFileReadsBackAsItWasLoaded)
{
    TestContext test;
    TempDataRoot root;
    TNutrientOrganizer loaded;
    ASSERT_TRUE(loaded.LoadfromXMLFile(VANDREL_FIXTURES_DIR "/nutrients/NutrientOrganizer.xml").ok);
    const QString file = root.filePath("Written.xml");
    ASSERT_TRUE(loaded.SaveToXMLFile(file).ok);

    const QByteArray written = root.read("Written.xml");
    // The file starts with the UTF-8 byte order mark, followed at once by the document element
    // without an XML declaration, and its lines end in CR LF. The "<" also ends the last hex
    // escape, as it is no hex digit.
    EXPECT_TRUE(written.startsWith("\xEF\xBB\xBF<NutrientOrganizer>\r\n  <NutrientInfo>\r\n"))
        << written.left(60).toStdString();
    EXPECT_TRUE(written.contains("  </NutrientNames>\r\n\r\n  <NutrientSchemas>\r\n"));
    EXPECT_TRUE(written.endsWith("  </NutrientSchemas>\r\n</NutrientOrganizer>\r\n"));

    // A new organizer, so that every answer below comes from the written file and not from the
    // first load.
    TNutrientOrganizer read;
    ASSERT_TRUE(read.LoadfromXMLFile(file).ok);
    EXPECT_TRUE(test.prompter.messages().empty());
    EXPECT_EQ(read.NutrientInformation.NutrientElementCount(), loaded.NutrientInformation.NutrientElementCount());
    // Unobtainium is in neither organizer; it checks that the answers for unknown nutrients agree
    // too.
    const QStringList nutrients = {"Energy", "Protein", "Calcium", "Crude_fibre", "Selenium", "Zinc", "Unobtainium"};
    for (int country : {44, 45, 47}) {
        // Names depend on the active country, so both organizers have to be switched before they
        // are compared.
        loaded.SetActiveCountry(country);
        read.SetActiveCountry(country);
        for (const QString &nutrient : nutrients) {
            EXPECT_EQ(read.GetName(nutrient), loaded.GetName(nutrient)) << country << " " << nutrient.toStdString();
            EXPECT_EQ(read.GetUnit(nutrient), loaded.GetUnit(nutrient)) << nutrient.toStdString();
            EXPECT_EQ(read.GetDec(nutrient), loaded.GetDec(nutrient)) << nutrient.toStdString();
        }
    }
    // Relies on the loop above having ended with 47 as the active country.
    EXPECT_EQ(read.GetName("Calcium"), "Calcium"); // 47 has no names: the base name
    read.SetActiveCountry(45);
    EXPECT_EQ(read.GetName("Calcium"), "Kalk & calcium");
    for (const char *schema : {"AllNutrients", "Requirementlist", "GroupedNutrients"}) {
        QStringList before;
        QStringList after;
        loaded.NutrientSchemas.GetNutrientSchema(schema).GetNutrientSequence(before);
        read.NutrientSchemas.GetNutrientSchema(schema).GetNutrientSequence(after);
        // Two empty sequences would also be equal, so the comparison below proves something only
        // if this holds.
        EXPECT_FALSE(after.isEmpty()) << schema;
        EXPECT_EQ(after, before) << schema;
    }
    // The loop looks up three schemas by name; the count also shows one that was lost or added
    // beyond them.
    EXPECT_EQ(read.NutrientSchemas.Count(), loaded.NutrientSchemas.Count());
}

// This organizer stands by itself and has no user setup to ask. Energy therefore shows its loaded
// unit and decimals, MCal with 3, where the fixture tests get MJ with 1 from the output, and the
// protein name has no suffix such as "(CP)".
TEST(NutrientOrganizerWithoutSetup, ShowsEnergyAndProteinLikeOtherNutrients)
{
    TestContext test;
    TNutrientOrganizer organizer;
    ASSERT_TRUE(organizer.LoadfromXMLFile(FixtureFolder + "/NutrientOrganizer.xml").ok);
    organizer.SetActiveCountry(44);
    EXPECT_EQ(organizer.GetUnit("Energy"), "MCal");
    EXPECT_EQ(organizer.GetDec("Energy"), 3);
    EXPECT_EQ(organizer.GetName("Protein"), "Protein");
}

} // namespace
