/*
 * Tests the user's choice of requirement systems, country, and energy and protein outputs,
 * together with the XML file that keeps it. A setup is filled from a country selection or from XML
 * and is saved to a boot file under its data root. A country selection replaces the list of
 * systems, but XML is read on top of what the setup already holds. Several tests therefore apply a
 * country first and then check which values the XML replaced and which survived.
 */
#include "foundation/countries.h"
#include "nutrition/user_requirement_setup.h"
#include "support/file_fault_injection.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"
#include "support/shipped_translation.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

using enum T3RequirementType;

TEST(UserRequirementSetup, StartsWithDeMcalCpAndNoSystems)
{
    // The root is passed without a trailing slash; the boot file name supplies the separator.
    const T3UserRequirementSetup setup(QStringLiteral("/tmp/vandrel"));
    EXPECT_TRUE(setup.AvailableRequirements().empty());
    EXPECT_EQ(setup.EnergyOutput().EBasis, TEnergyBasis::DE);
    EXPECT_EQ(setup.EnergyOutput().EUnit, TEnergyUnit::MCal);
    EXPECT_EQ(setup.ProteinOutput().ProteinBasis(), TProteinCalculationSystem::CP);
    EXPECT_EQ(setup.BootFileName(), "/tmp/vandrel/UserRequirementSetup.xml");
}

TEST(UserRequirementSetup, TakesOverACountrySelection)
{
    const T3CountryEPSelections selections;
    T3UserRequirementSetup setup;
    setup.LoadFromCountryEPSelection(selections.Selection(49));

    // The order of the list matters, and the selected system need not be its first entry: here it
    // is the second of three.
    EXPECT_EQ(setup.AvailableRequirements(), (std::vector{rtnrc2007, rtnordic, rtgfe2014}));
    EXPECT_EQ(setup.RequirementType(), rtnordic);
    EXPECT_EQ(setup.SelectedRequirementsCountry(), 49);
    EXPECT_EQ(setup.EnergyOutput().UnitBasisDescription(), "MJ ME");
    EXPECT_EQ(setup.ProteinOutput().ProteinBasis(), TProteinCalculationSystem::DCP);
    QStringList names;
    setup.GetRequirementNames(names);
    EXPECT_EQ(names, QStringList({"NRC2007", "NORDIC", "GfE2014"}));
}

TEST(UserRequirementSetup, ASecondSelectionReplacesTheFirstInPlace)
{
    const T3CountryEPSelections selections;
    T3UserRequirementSetup setup;
    const T3UserRequirementSetup *held = &setup;
    // Country 99 brings five systems and 31 brings three. Exactly three may remain afterwards, so
    // the second call must drop the first list instead of adding to it. The pointer stands for a
    // holder of the setup, which has to see the new selection without fetching the object again.
    setup.LoadFromCountryEPSelection(selections.Selection(99));
    setup.LoadFromCountryEPSelection(selections.Selection(31));

    EXPECT_EQ(held->AvailableRequirements(), (std::vector{rtnrc2007, rtnordic, rtdutch}));
    EXPECT_EQ(held->ReportUserRequirementSetup(), CountryNameInLanguage(31) + ", FU NE, DCP");
}

TEST(UserRequirementSetup, ACountryWithoutASelectionGetsThatOfAnyCountry)
{
    const T3CountryEPSelections selections;
    T3UserRequirementSetup setup;
    // Country 36 has no selection of its own, so the setup ends up recording 99 as its country and
    // not the 36 that was asked for.
    setup.LoadFromCountryEPSelection(selections.Selection(36));
    EXPECT_EQ(setup.SelectedRequirementsCountry(), 99);
    EXPECT_EQ(setup.AvailableRequirements().size(), 5u);
    EXPECT_EQ(setup.ReportUserRequirementSetup(), CountryName(99) + ", MCal DE, CP");
}

TEST(UserRequirementSetup, OutputsKeepNoValue)
{
    T3UserRequirementSetup setup;
    // The amounts 12 and 40 go in with the outputs but are read back as 0, while the basis, unit
    // and factor describe how results are shown and are what the file stores.
    setup.SetEnergyOutput(T3EnergyObject(TEnergyBasis::NE, TEnergyUnit::fe, 1, 12));
    setup.SetProteinOutput(T3ProteinObject(TProteinCalculationSystem::DCP, 40));
    EXPECT_EQ(setup.EnergyOutput().EValue, 0.0);
    EXPECT_EQ(setup.ProteinOutput().ProteinValue(), 0.0);
    EXPECT_EQ(setup.EnergyOutput().EUnit, TEnergyUnit::fe);
}

TEST(UserRequirementSetup, WritesItsBootFile)
{
    TestContext test;
    TempDataRoot root;
    const T3CountryEPSelections selections;
    T3UserRequirementSetup setup(root.path());
    setup.LoadFromCountryEPSelection(selections.Selection(47));

    ASSERT_TRUE(setup.SaveToFile(setup.BootFileName()).ok);

    // The comparison is byte for byte: a byte order mark, no XML declaration, CRLF line ends, and
    // two spaces between the Energy attributes. Systems are stored by name, and the unit fe is
    // written as FU.
    const QByteArray expected = "\xEF\xBB\xBF"
                                "  <UserRequirementSetup>\r\n"
                                "    <Available Value0=\"NRC2007\" Value1=\"NORDIC\" />\r\n"
                                "    <Selected>NORDIC</Selected>\r\n"
                                "    <Country>47</Country>\r\n"
                                "    <Energy Basis=\"NE\"  Unit=\"FU\"  Factor=\"1\" />\r\n"
                                "    <Protein Basis=\"DCP\" />\r\n"
                                "  </UserRequirementSetup>\r\n";
    EXPECT_EQ(root.read("UserRequirementSetup.xml"), expected);
    EXPECT_TRUE(test.prompter.messages().empty());

    // Each start writes the file: the same setup leaves it alone, another replaces it.
    {
        // An empty list of steps proves that no write took place, which equal contents alone could
        // not show, since rewriting the same bytes would look alike. The inner block ends this
        // recorder before the next one is created.
        FileFaultInjection steps;
        ASSERT_TRUE(setup.SaveToFile(setup.BootFileName()).ok);
        EXPECT_TRUE(steps.steps().empty());
        EXPECT_EQ(root.read("UserRequirementSetup.xml"), expected);
    }
    setup.LoadFromCountryEPSelection(selections.Selection(44));
    FileFaultInjection steps;
    ASSERT_TRUE(setup.SaveToFile(setup.BootFileName()).ok);
    EXPECT_FALSE(steps.steps().empty());
    EXPECT_NE(root.read("UserRequirementSetup.xml"), expected);
}

TEST(UserRequirementSetup, AFailedSaveTellsTheUser)
{
    TestContext test;
    // The translation has to be in place before the save fails, because the message is compared by
    // its wording.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    ASSERT_TRUE(QDir().mkpath(root.filePath("UserRequirementSetup.xml"))); // a folder in the way
    T3UserRequirementSetup setup(root.path());

    EXPECT_FALSE(setup.SaveToFile(setup.BootFileName()).ok);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.toldUser("Error saving\r\n" + setup.BootFileName()));
}

// The setup's fields that its file holds.
void expectSameSetup(const T3UserRequirementSetup &read, const T3UserRequirementSetup &written)
{
    // The energy and protein values are not compared, since the setup does not keep them and the
    // file has no place for them. The boot file name is left out as well: the setup that reads is
    // built without the data root.
    EXPECT_EQ(read.AvailableRequirements(), written.AvailableRequirements());
    EXPECT_EQ(read.RequirementType(), written.RequirementType());
    EXPECT_EQ(read.SelectedRequirementsCountry(), written.SelectedRequirementsCountry());
    EXPECT_EQ(read.EnergyOutput().EBasis, written.EnergyOutput().EBasis);
    EXPECT_EQ(read.EnergyOutput().EUnit, written.EnergyOutput().EUnit);
    EXPECT_EQ(read.EnergyOutput().EFactor, written.EnergyOutput().EFactor);
    EXPECT_EQ(read.ProteinOutput().ProteinBasis(), written.ProteinOutput().ProteinBasis());
}

TEST(UserRequirementSetup, ItsFileLoadsBackIntoAFreshSetup)
{
    TestContext test;
    TempDataRoot root;
    const T3CountryEPSelections selections;
    // Each round saves to the same path, so from the second country on the save replaces the file
    // of the round before.
    for (int country : {49, 31, 99, 1}) {
        T3UserRequirementSetup written(root.path());
        written.LoadFromCountryEPSelection(selections.Selection(country));
        // With MJ and factor 2, a load that skipped the Energy element and kept its defaults would
        // fail the comparison.
        written.SetEnergyOutput(T3EnergyObject(TEnergyBasis::NE, TEnergyUnit::MJ, 2, 0)); // not a country default
        ASSERT_TRUE(written.SaveToFile(written.BootFileName()).ok);

        // The reading setup must be new in each round: loading appends to the available systems,
        // so a reused one would collect the lists of several countries.
        T3UserRequirementSetup read;
        ASSERT_TRUE(read.LoadFromFile(written.BootFileName()).ok) << country;
        expectSameSetup(read, written);
        EXPECT_EQ(read.ReportUserRequirementSetupAsXML(), written.ReportUserRequirementSetupAsXML());
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(UserRequirementSetup, ReportAsXMLIsTheBootFileText)
{
    TempDataRoot root;
    T3UserRequirementSetup setup(root.path());
    // The temporary selections object lives until the end of this statement, so its selection
    // stays valid for the whole call.
    setup.LoadFromCountryEPSelection(T3CountryEPSelections().Selection(47));
    ASSERT_TRUE(setup.SaveToFile(setup.BootFileName()).ok);
    // The byte order mark belongs to the file only; the report string has none, so it is put in
    // front here.
    EXPECT_EQ("\xEF\xBB\xBF" + setup.ReportUserRequirementSetupAsXML().toUtf8(), root.read("UserRequirementSetup.xml"));
}

TEST(UserRequirementSetup, LoadFromNodeFindsTheSetupAsChildAndAppendsTheSystems)
{
    TestContext test;
    pugi::xml_document document;
    // The node passed in is the parent, Settings, so the setup has to be found among its children.
    // The name gfe2014 is in lower case, unlike the GfE2014 that the setup itself gives, and must
    // still be recognised.
    ASSERT_TRUE(document.load_string(R"(<Settings><UserRequirementSetup>
        <Available Value0="NRC2007" Value1="gfe2014" /><Selected>cbv</Selected><Country>x</Country>
        <Protein Basis="DCP" /></UserRequirementSetup></Settings>)"));
    T3UserRequirementSetup setup;
    setup.LoadFromCountryEPSelection(T3CountryEPSelections().Selection(45));
    ASSERT_TRUE(setup.LoadFromNode(document.document_element()).ok);
    using enum T3RequirementType;
    // Country 45 supplied NRC2007 and NORDIC, and the XML adds NRC2007 and GfE2014 behind them.
    // Duplicates are not removed, which gives four entries.
    EXPECT_EQ(setup.AvailableRequirements(),
              std::vector<T3RequirementType>({rtnrc2007, rtnordic, rtnrc2007, rtgfe2014}));
    // The name cbv selects rtdutch although that system is not in the list above: the selection is
    // not checked against the available systems.
    EXPECT_EQ(setup.RequirementType(), rtdutch);
    EXPECT_EQ(setup.SelectedRequirementsCountry(), 45);     // an unreadable country leaves it
    EXPECT_EQ(setup.EnergyOutput().EUnit, TEnergyUnit::fe); // no Energy element: kept
    EXPECT_EQ(setup.ProteinOutput().ProteinBasis(), TProteinCalculationSystem::DCP);
    EXPECT_TRUE(test.prompter.messages().empty());
}

// A country or energy factor out of its range leaves what the setup had and is told with the file;
// the rest of the file is read.
TEST(UserRequirementSetup, ANumberOutOfItsRangeIsToldAndTheRestIsRead)
{
    // Each faulty row spoils one of the two numbers and leaves the other good. 2147483647 fits a
    // 32-bit int and 1e308 a double, so both can be parsed and are refused for their size. A
    // factor of 0 is refused too, and a factor that is no number is told in the same way.
    const struct
    {
        const char *country;
        const char *factor;
        int readCountry;
        double readFactor;
        const char *told; // empty for nothing told
    } cases[] = {
        {"47", "1", 47, 1.0, ""},
        {"2147483647", "1", 45, 1.0, "Country: \"2147483647\""},
        {"-1", "1", 45, 1.0, "Country: \"-1\""},
        {"47", "0", 47, 1.0, "Energy/Factor: \"0\""},
        {"47", "NaN", 47, 1.0, "Energy/Factor: \"NaN\""},
        {"47", "1e308", 47, 1.0, "Energy/Factor: \"1e308\""},
        {"47", "much", 47, 1.0, "Energy/Factor: \"much\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.country) + " " + c.factor);
        TestContext test;
        ASSERT_TRUE(UseShippedTranslation(test.context));
        TempDataRoot root;
        const QString file = root.write(QStringLiteral("UserRequirementSetup.xml"),
                                        QByteArray("<UserRequirementSetup><Selected>cbv</Selected><Country>")
                                            + c.country + "</Country><Energy Basis=\"NE\" Unit=\"FU\" Factor=\""
                                            + c.factor + "\" /></UserRequirementSetup>");
        T3UserRequirementSetup setup;
        // Country 45 with factor 1 is the state to fall back on: a refused country leaves 45,
        // while an accepted one shows 47.
        setup.LoadFromCountryEPSelection(T3CountryEPSelections().Selection(45));
        // A refused number does not make the load fail; the result stays ok and the user learns of
        // it through the message alone.
        ASSERT_TRUE(setup.LoadFromFile(file).ok);
        EXPECT_EQ(setup.SelectedRequirementsCountry(), c.readCountry);
        EXPECT_EQ(setup.EnergyOutput().EFactor, c.readFactor);
        EXPECT_EQ(setup.EnergyOutput().EUnit, TEnergyUnit::fe);
        // The systems of country 45 do not include rtdutch, so this value can only come from the
        // file, which shows that reading went on around the bad number.
        EXPECT_EQ(setup.RequirementType(), T3RequirementType::rtdutch);
        if (*c.told) {
            EXPECT_TRUE(test.prompter.toldUser(QLatin1String(c.told)));
            EXPECT_TRUE(test.prompter.toldUser(file));
        } else {
            EXPECT_TRUE(test.prompter.messages().empty());
        }
    }
}

TEST(UserRequirementSetup, AFileWithoutASetupIsToldAndChangesNothing)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    const QString other = root.filePath("other.xml");
    const QString damaged = root.filePath("damaged.xml");
    // One file is well-formed XML without the setup element, the other breaks off inside it. The
    // third path in the loop below is never created.
    for (const auto &[path, text] : {std::pair{other, QByteArray("<Settings><Other/></Settings>")},
                                     std::pair{damaged, QByteArray("<UserRequirementSetup><Selected>")}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    for (const QString &path : {other, damaged, root.filePath("missing.xml")}) {
        // Messages accumulate in the prompter, so they are cleared to let each path be checked for
        // exactly one. All three causes give the same text, without the file name.
        test.prompter.clearMessages();
        T3UserRequirementSetup setup;
        EXPECT_FALSE(setup.LoadFromFile(path).ok) << path.toStdString();
        EXPECT_EQ(test.prompter.messages(), std::vector<QString>{"Could not load Requirement setup file"});
        EXPECT_TRUE(setup.AvailableRequirements().empty());
    }
}

} // namespace
