// The rules of the preferences window's nutrients, quick feed lists, treatments, requirements and
// energy/protein pages, without a widget.
#include "nutrition/nutrition_context.h"
#include "presentation/energy_protein_setup.h"
#include "presentation/nutrient_preferences.h"
#include "presentation/quick_feed_list_rules.h"
#include "presentation/requirement_factor_rows.h"
#include "presentation/treatment_name_rules.h"
#include "support/feed_list_world.h"
#include "support/golden_file.h"
#include "support/nutrient_organizer_fixture.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {
// Calcium shown in reports and graphs, phosphorus hidden in reports and never in graphs, sodium
// never in reports and shown in graphs.
class NutrientChoiceTest : public ::testing::Test
{
protected:
    // The order of the set calls fixes the indexes used with info(): 0 is calcium, 1 phosphorus
    // and 2 sodium. The load is checked with EXPECT because gtest's fatal assertions cannot be
    // used in a constructor.
    NutrientChoiceTest()
    {
        EXPECT_TRUE(LoadAllNutrientsOrganizer(QStringLiteral(VANDREL_RESOURCES_DIR "/NutrientOrganizer.xml")));
        set("Calcium", TNutrientVisibility::nvVisible, TNutrientVisibility::nvVisible);
        set("Phosphorus", TNutrientVisibility::nvNonVisible, TNutrientVisibility::nvUnavailable);
        set("Sodium", TNutrientVisibility::nvUnavailable, TNutrientVisibility::nvVisible);
    }

    // Appends a nutrient with its two visibilities. The states for reports and for graphs are
    // independent, which the tests rely on when they store one usage and check the other.
    void set(const char *name, TNutrientVisibility reports, TNutrientVisibility graphs)
    {
        TUserNutrientInfo *info = nutrients.UserNutrientInfos().Add(QString::fromLatin1(name));
        info->SetShowInRationReports(reports);
        info->SetShowInRationGraphs(graphs);
    }

    const TUserNutrientInfo &info(int index) const { return *nutrients.UserNutrientInfos().Items(index); }

    // Declared first because members are built in order of declaration: the context has to exist
    // before the initializer of organizer calls Nutrition().
    TestContext test;
    TUserNutrients nutrients;
    // A reference and not a copy, so what a test stores lands in the organizer of the current
    // context.
    TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
};

// Unavailable and non-visible are different things here: an unavailable nutrient is left out of
// the list, while a non-visible one is offered without its tick. Reports therefore list calcium
// and phosphorus but not sodium.
TEST_F(NutrientChoiceTest, OffersTheAvailableNutrientsTickedWhenShown)
{
    const auto reports = NutrientChoiceEntries(nutrients, organizer, TOutputUsageType::ouReporting);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].GlobalName, QStringLiteral("Calcium"));
    EXPECT_EQ(reports[0].DisplayName, organizer.GetName(QStringLiteral("Calcium")));
    EXPECT_TRUE(reports[0].Ticked);
    EXPECT_EQ(reports[1].GlobalName, QStringLiteral("Phosphorus"));
    EXPECT_FALSE(reports[1].Ticked);

    // For graphs phosphorus is the unavailable one, so sodium moves up to position 1 of the
    // entries although it is nutrient 2 of the user's list.
    const auto graphs = NutrientChoiceEntries(nutrients, organizer, TOutputUsageType::ouGraphing);
    ASSERT_EQ(graphs.size(), 2u);
    EXPECT_EQ(graphs[0].GlobalName, QStringLiteral("Calcium"));
    EXPECT_EQ(graphs[1].GlobalName, QStringLiteral("Sodium"));
}

TEST_F(NutrientChoiceTest, StoringTheTicksOfOneUsageLeavesTheOtherAndTheUnavailableAlone)
{
    auto reports = NutrientChoiceEntries(nutrients, organizer, TOutputUsageType::ouReporting);
    for (NutrientChoiceEntry &entry : reports)
        entry.Ticked = false;
    // An entry for a nutrient that is unavailable for reports changes nothing.
    reports.push_back({QStringLiteral("Sodium"), QStringLiteral("Sodium"), true});
    // Calcium goes from visible to non-visible and phosphorus stays non-visible. Sodium stays
    // unavailable despite its tick, since a tick can switch between visible and non-visible but
    // cannot make a nutrient available.
    StoreNutrientChoice(nutrients, TOutputUsageType::ouReporting, reports);

    EXPECT_EQ(info(0).ShowInRationReports(), TNutrientVisibility::nvNonVisible);
    EXPECT_EQ(info(1).ShowInRationReports(), TNutrientVisibility::nvNonVisible);
    EXPECT_EQ(info(2).ShowInRationReports(), TNutrientVisibility::nvUnavailable);
    EXPECT_EQ(info(0).ShowInRationGraphs(), TNutrientVisibility::nvVisible);
    EXPECT_EQ(info(1).ShowInRationGraphs(), TNutrientVisibility::nvUnavailable);

    // The entries are read again for the other usage, and only calcium loses its tick. Sodium is
    // entry 1 here but nutrient 2 in the list, so an entry's position does not tell which nutrient
    // it belongs to.
    auto graphs = NutrientChoiceEntries(nutrients, organizer, TOutputUsageType::ouGraphing);
    graphs[0].Ticked = false;
    StoreNutrientChoice(nutrients, TOutputUsageType::ouGraphing, graphs);
    EXPECT_EQ(info(0).ShowInRationGraphs(), TNutrientVisibility::nvNonVisible);
    EXPECT_EQ(info(2).ShowInRationGraphs(), TNutrientVisibility::nvVisible);
}

TEST_F(NutrientChoiceTest, DecimalRowsListTheMineralsAndVitaminsWithTheirDefaultAndUsedDecimals)
{
    // Calcium has to come first because the calcium lambda below takes the front row. Energy and
    // starch show that other nutrients known to the organizer are not offered a choice of
    // decimals.
    const QStringList selectable = DecimalSelectableNutrientList(organizer);
    ASSERT_FALSE(selectable.isEmpty());
    EXPECT_EQ(selectable.first(), QStringLiteral("Calcium"));
    EXPECT_TRUE(selectable.contains(QStringLiteral("Selenium")));
    EXPECT_TRUE(selectable.contains(QStringLiteral("Vitamin_E")));
    EXPECT_FALSE(selectable.contains(QStringLiteral("Energy")));
    EXPECT_FALSE(selectable.contains(QStringLiteral("Starch")));

    // Builds the rows anew at each call, so every check sees what is stored at that moment. The
    // lambda returns the row by value, which matters because the vector it comes from is a
    // temporary.
    auto calcium = [this] { return NutrientDecimalRows(organizer).front(); };
    EXPECT_EQ(calcium().DefaultDecimals, 1);
    EXPECT_EQ(calcium().UsedDecimals, 1);

    // The user's choice is kept beside the default: after storing 3 the used decimals are 3 while
    // the default remains 1.
    ASSERT_TRUE(StoreUserNutrientDecimals(organizer, QStringLiteral("Calcium"), 3));
    EXPECT_EQ(calcium().DefaultDecimals, 1);
    EXPECT_EQ(calcium().UsedDecimals, 3);
    EXPECT_EQ(organizer.GetUserDecimals(QStringLiteral("Calcium")), 3);
    // A second choice replaces the first.
    ASSERT_TRUE(StoreUserNutrientDecimals(organizer, QStringLiteral("Calcium"), 0));
    EXPECT_EQ(calcium().UsedDecimals, 0);
    // The count shows that the second choice overwrote the element of the first. Had it been
    // appended, there would be 2 elements for calcium.
    EXPECT_EQ(organizer.UserNutrientInformation.NutrientElementCount(), 1);

    // Nothing is stored for a nutrient without a reference element, nor outside 0 to 3.
    EXPECT_FALSE(StoreUserNutrientDecimals(organizer, QStringLiteral("NoSuchNutrient"), 2));
    EXPECT_FALSE(StoreUserNutrientDecimals(organizer, QStringLiteral("Calcium"), 4));
    // A refused call must leave no trace: no new element for the unknown name, and calcium still
    // at the 0 stored before.
    EXPECT_EQ(organizer.UserNutrientInformation.NutrientElementCount(), 1);
    EXPECT_EQ(calcium().UsedDecimals, 0);

    // The question sets the default, 1, against the proposed value, 2. The stored 0 does not
    // appear in it. No translation is loaded in this test, so the text keys themselves stand in
    // the expected strings.
    const NutrientDecimalsQuestion question = DecimalsChangedQuestion(calcium(), 2);
    EXPECT_EQ(question.Caption, QStringLiteral("NutrientTxt: ") + calcium().DisplayName);
    EXPECT_EQ(question.Title, QStringLiteral("DecimalsChangedByuserTxt - SaveChangesTxt?"));
    EXPECT_EQ(question.Text, QStringLiteral("DefaultTxt decimalsTxt: 1\r\nMyDecimalsTxt: 2"));
}

// Blanks around the number are accepted, so " 2 " gives 2. A sign, a fraction, a letter or a
// number above 3 makes the whole text invalid; it is not cut down to the nearest allowed value.
TEST(NutrientDecimalsText, TakesOnlyWholeNumbersFromZeroToThree)
{
    const struct
    {
        const char *text;
        // An optional, because 0 is a valid choice and could not also stand for a refused text.
        std::optional<int> decimals;
    } cases[] = {{"0", 0},
                 {"3", 3},
                 {" 2 ", 2},
                 {"4", std::nullopt},
                 {"-1", std::nullopt},
                 {"1.5", std::nullopt},
                 {"", std::nullopt},
                 {"x", std::nullopt}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseNutrientDecimals(QString::fromLatin1(c.text)), c.decimals);
    }
}

// The proposal is the lowest number from 1 whose name is not taken. With 1 and 3 taken it is 2;
// counting the names and adding one would give 3, which already exists. Names without the standard
// beginning, such as "Hay and oats", do not use up a number.
TEST(QuickFeedListNames, ProposesTheFirstFreeNumberAndRefusesEmptyOrTakenNames)
{
    TestContext test;
    const struct
    {
        QStringList names;
        const char *proposed;
    } cases[] = {
        {{}, "MyQuickFeedListTxt1"},
        {{"MyQuickFeedListTxt1", "MyQuickFeedListTxt2"}, "MyQuickFeedListTxt3"},
        {{"MyQuickFeedListTxt1", "MyQuickFeedListTxt3"}, "MyQuickFeedListTxt2"},
        {{"MyQuickFeedListTxt2", "Hay and oats"}, "MyQuickFeedListTxt1"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.proposed);
        EXPECT_EQ(ProposedQuickFeedListName(c.names), QString::fromLatin1(c.proposed));
    }
    const QStringList names{QStringLiteral("Hay and oats")};
    // Characters that have a meaning in XML are allowed in a name, so whatever writes the names to
    // such a file has to escape them.
    EXPECT_TRUE(QuickFeedListNameAcceptable(QStringLiteral("Summer & <grass>"), names));
    EXPECT_FALSE(QuickFeedListNameAcceptable(QStringLiteral("Hay and oats"), names));
    EXPECT_FALSE(QuickFeedListNameAcceptable(QString(), names));
}

class QuickFeedListRoughageTest : public FeedListWorld
{
};

TEST_F(QuickFeedListRoughageTest, CountsTheRoughageFeedsOrSaysTheyAreMissing)
{
    // Two hays, a grain and a mineral mixture. The types decide what counts as roughage: the hays
    // do, the other two do not.
    installFeeds({{201, "Hay one", TFeedType::hay, 44, TFeedSource::guaranty, 85},
                  {202, "Hay two", TFeedType::hay, 44, TFeedSource::guaranty, 86},
                  {203, "Oats", TFeedType::grain, 44, TFeedSource::guaranty, 87},
                  {204, "Mineral", TFeedType::vitminmix, 44, TFeedSource::guaranty, 95}});
    EXPECT_EQ(QuickFeedListRoughageLine(*listOf(QStringLiteral("Stable"), {201, 202, 203})),
              QStringLiteral("Stable\r\n2 RoughageTxt"));
    // With no roughage in the list the line names the lack and does not show a count of 0.
    EXPECT_EQ(QuickFeedListRoughageLine(*listOf(QStringLiteral("Hard feed"), {203, 204})),
              QStringLiteral("Hard feed\r\nRoughageMissingTxt"));
}

// Names are compared without regard to case, so "DENTIST" collides with the listed "Dentist". The
// default name is refused in the same way, as are blank names.
TEST(TreatmentNames, RefuseTheDefaultAndListedNamesAndLetARenameKeepItsOwn)
{
    TestContext test;
    const QStringList listed{QStringLiteral("Dentist"), QStringLiteral("Farrier visit")};
    const struct
    {
        const char *typed;
        // The name the treatment has before the change. It is left out of the comparison with the
        // listed names, so "Dentist" may become "dentist", while "Farrier visit" may not become
        // "Dentist" because another entry holds that name.
        const char *edited;
        TreatmentNameVerdict verdict;
    } cases[] = {
        {"MyTreatmentTxt", "", TreatmentNameVerdict::Illegal},
        {"mytreatmenttxt", "", TreatmentNameVerdict::Illegal},
        {"", "", TreatmentNameVerdict::Illegal},
        {"   ", "", TreatmentNameVerdict::Illegal},
        {"Dentist", "", TreatmentNameVerdict::Illegal},
        {"DENTIST", "", TreatmentNameVerdict::Illegal},
        {"Chiropractor", "", TreatmentNameVerdict::Accepted},
        {"Dentist", "Farrier visit", TreatmentNameVerdict::Illegal},
        {"Dentist (yearly)", "Dentist", TreatmentNameVerdict::Accepted},
        {"dentist", "Dentist", TreatmentNameVerdict::Accepted},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " / " + c.edited);
        EXPECT_EQ(CheckTreatmentName(QString::fromLatin1(c.typed), QString::fromLatin1(c.edited), listed), c.verdict);
    }
    // The message quotes the default name, and not the name that was typed.
    EXPECT_EQ(IllegalTreatmentNameMessage(), QStringLiteral("IllegalNameTxt \"MyTreatmentTxt\""));
}

TEST(TreatmentNames, ForwardReportingDaysRunFromOneToFourHundred)
{
    // Both ends belong to the range: 1 and 400 pass, while their neighbours 0 and 401 fail. Only
    // the first element spells out std::pair; the type of the list is deduced from it and the
    // remaining braces follow.
    for (const auto &[days, acceptable] :
         {std::pair{0, false}, {1, true}, {14, true}, {400, true}, {401, false}, {-3, false}}) {
        SCOPED_TRACE(days);
        EXPECT_EQ(ForwardReportingDaysAcceptable(days), acceptable);
    }
}

TEST(RequirementFactors, ShowTheSetsFactorsZeroForAMissingNutrientAndEmptyRowsBeyondTheSequence)
{
    THorseRequirement set(QStringLiteral("NRC-Safety"));
    // Add returns a pointer to the entry inside the set, so the factors given through it are the
    // ones the rows read later.
    TNutrientRequirement *calcium = set.NutrientRequirements().Add(QStringLiteral("Calcium"));
    calcium->SetNutrientOptFactor(1.1);
    calcium->SetNutrientMaxFactor(3.25);

    // The rows follow the order of the given names, and each name is then looked up in the set.
    // Phosphorus is not in the set, yet it keeps its row with both factors at 0.
    const auto rows = RequirementFactorRows({QStringLiteral("Calcium"), QStringLiteral("Phosphorus")}, &set);
    // The table has a fixed number of rows however many names there are. The check is fatal
    // because the lines below index into the rows.
    ASSERT_EQ(rows.size(), std::size_t(RequirementFactorRowCount));
    EXPECT_EQ(rows[0].Nutrient, QStringLiteral("Calcium"));
    EXPECT_DOUBLE_EQ(rows[0].SafetyFactor, 1.1);
    EXPECT_DOUBLE_EQ(rows[0].MaxFactor, 3.25);
    EXPECT_EQ(rows[1].Nutrient, QStringLiteral("Phosphorus"));
    EXPECT_DOUBLE_EQ(rows[1].SafetyFactor, 0.0);
    EXPECT_DOUBLE_EQ(rows[1].MaxFactor, 0.0);
    // Two names fill rows 0 and 1; from row 2 to the end the rows are there but blank.
    EXPECT_TRUE(rows[2].Nutrient.isEmpty());
    EXPECT_TRUE(rows.back().Nutrient.isEmpty());
    EXPECT_EQ(RequirementFactorText(1.1), QStringLiteral("1.10"));
    {
        // The inner block limits the lifetime of the locale object to this check. The text keeps
        // two decimals and takes its decimal sign from the locale: 1.1 becomes "1.10" before and
        // "1,10" here.
        const ScopedLocale norwegian{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
        EXPECT_EQ(RequirementFactorText(1.1), QStringLiteral("1,10"));
    }

    // No set: the nutrients are listed with no factors.
    EXPECT_DOUBLE_EQ(RequirementFactorRows({QStringLiteral("Calcium")}, nullptr)[0].SafetyFactor, 0.0);
    // More names than rows: the table keeps its rows.
    QStringList many;
    for (int index = 0; index < 40; ++index)
        many << QStringLiteral("N%1").arg(index);
    // The names that do not fit are dropped; the table does not grow.
    EXPECT_EQ(RequirementFactorRows(many, &set).size(), std::size_t(RequirementFactorRowCount));
}

TEST(RequirementFactors, OnlyTheExactNameOfAnotherSetChangesTheSetInUse)
{
    THorseRequirements sets;
    // The collection owns the sets. safety and plain are plain pointers into it, kept so that the
    // set in use can be compared by identity.
    THorseRequirement *safety = sets.Add(std::make_unique<THorseRequirement>(QStringLiteral("NRC-Safety")));
    THorseRequirement *plain = sets.Add(std::make_unique<THorseRequirement>(QStringLiteral("NRC2007")));
    TRequirementSetInUse inUse;
    // The starting point for the table below: its first rows expect plain to stay in use.
    ASSERT_TRUE(inUse.Choose(sets, QStringLiteral("NRC2007")));

    // The rows share inUse and depend on their order. "NRC-Safety" changes the set the first time
    // and reports no change the second time, because it is then already in use; the last row
    // switches back. A wrong case or a partial name leaves the set as it was.
    const struct
    {
        const char *typed;
        bool changed;
        const THorseRequirement *after;
    } cases[] = {
        {"nrc-safety", false, plain}, {"NRC-Saf", false, plain},     {"", false, plain},
        {"NRC-Safety", true, safety}, {"NRC-Safety", false, safety}, {"NRC2007", true, plain},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ChooseRequirementSetByName(inUse, sets, QString::fromLatin1(c.typed)), c.changed);
        EXPECT_EQ(inUse.HorseRequirement(), c.after);
    }
}

class EnergyProteinSetupTest : public ::testing::Test
{
protected:
    // The requirements are loaded first because the tests look up systems and make them active.
    // The boot file's folder lies under the installation's own root, so that saving writes there,
    // and it is passed with its closing slash.
    EnergyProteinSetupTest()
    {
        installation.useInterfaceCountry(44);
        EXPECT_TRUE(nutrition.RequirementSystem.LoadFromXMLFile(
            QStringLiteral(VANDREL_RESOURCES_DIR "/VandrelT3Requirements.xml")));
        setup.SetBootFileFolder(installation.root.path() + QLatin1Char('/'));
    }

    // Has to stay the first member: nutrition and setup are references into it and are bound in
    // order of declaration.
    NutrientOrganizerInstallation installation;
    NutritionContext &nutrition = installation.nutrition;
    T3UserRequirementSetup &setup = nutrition.UserRequirementSetup;
};

TEST_F(EnergyProteinSetupTest, NorwaysDefaultsAreNordicNetEnergyInFeedUnitsAndDigestibleProtein)
{
    const T3UserRequirementSetup *before = &setup;
    // The reset takes an index into the country list and not the country code, hence the
    // conversion of 47. The setup keeps the code, while the choice read from it below reports the
    // index, 7.
    ASSERT_TRUE(ResetSetupToCountry(setup, nutrition.RequirementSystem, nutrition.CountryEPSelections,
                                    EnergyProteinCountryIndex(47)));
    EXPECT_EQ(&nutrition.UserRequirementSetup, before);
    EXPECT_EQ(setup.RequirementType(), T3RequirementType::rtnordic);
    EXPECT_EQ(setup.EnergyOutput().EBasis, TEnergyBasis::NE);
    EXPECT_EQ(setup.EnergyOutput().EUnit, TEnergyUnit::fe);
    EXPECT_EQ(setup.ProteinOutput().ProteinBasis(), TProteinCalculationSystem::DCP);
    EXPECT_EQ(setup.SelectedRequirementsCountry(), 47);
    ASSERT_NE(nutrition.RequirementSystem.ActiveRequirement(), nullptr);
    // Compares the pointers: the active requirement must be the very system that is found by its
    // type, since changing the setup's type alone would leave calculations on the earlier system.
    EXPECT_EQ(nutrition.RequirementSystem.ActiveRequirement(),
              nutrition.RequirementSystem.FindRequirement(T3RequirementType::rtnordic));

    // The choice holds what the page shows, as indexes. Requirement points into the list of names
    // in Requirements, and the other numbers stand for the same basis, unit and protein system
    // that were checked on the setup above.
    const EnergyProteinChoice choice = EnergyProteinChoiceOf(setup, nutrition.RequirementSystem);
    EXPECT_EQ(choice.Requirements[choice.Requirement], QStringLiteral("NORDIC"));
    EXPECT_EQ(choice.EnergyBasis, 2);
    EXPECT_EQ(choice.EnergyUnit, 2);
    EXPECT_EQ(choice.ProteinBasis, 1);
    EXPECT_EQ(choice.CountryIndex, 7);

    // An index below or beyond the list is refused and the country chosen before stays in force.
    EXPECT_FALSE(ResetSetupToCountry(setup, nutrition.RequirementSystem, nutrition.CountryEPSelections, -1));
    EXPECT_FALSE(ResetSetupToCountry(setup, nutrition.RequirementSystem, nutrition.CountryEPSelections, 12));
    EXPECT_EQ(setup.SelectedRequirementsCountry(), 47);
}

TEST_F(EnergyProteinSetupTest, ARadioChoiceChangesOnlyWhatItShowsAndTheActiveSystemFollows)
{
    ASSERT_TRUE(ResetSetupToCountry(setup, nutrition.RequirementSystem, nutrition.CountryEPSelections,
                                    EnergyProteinCountryIndex(47)));
    EnergyProteinChoice choice = EnergyProteinChoiceOf(setup, nutrition.RequirementSystem);
    // The index of the energy unit is the value of the enum, so the enum can be cast directly.
    // Reordering TEnergyUnit would change which button means which unit.
    choice.EnergyUnit = int(TEnergyUnit::MJ);
    // The whole choice is applied and not just the changed field. The basis, protein system and
    // requirement read from the setup a moment ago are written back, and so they stay as they
    // were.
    ApplyEnergyProteinOutputs(setup, nutrition.RequirementSystem, choice);
    EXPECT_EQ(setup.EnergyOutput().EUnit, TEnergyUnit::MJ);
    EXPECT_EQ(setup.EnergyOutput().EBasis, TEnergyBasis::NE);
    EXPECT_EQ(setup.ProteinOutput().ProteinBasis(), TProteinCalculationSystem::DCP);
    EXPECT_EQ(setup.RequirementType(), T3RequirementType::rtnordic);

    // The position is looked up by name, so the test does not depend on the order of the systems.
    // indexOf gives -1 for a name that is not listed.
    choice.Requirement = int(choice.Requirements.indexOf(QStringLiteral("NRC2007")));
    ApplyEnergyProteinOutputs(setup, nutrition.RequirementSystem, choice);
    // Changing the system has to reach two places: the type stored in the setup and the active
    // requirement of the requirement system. Each is checked on its own.
    EXPECT_EQ(setup.RequirementType(), T3RequirementType::rtnrc2007);
    EXPECT_EQ(nutrition.RequirementSystem.ActiveRequirement(),
              nutrition.RequirementSystem.FindRequirement(T3RequirementType::rtnrc2007));
}

TEST_F(EnergyProteinSetupTest, ReportAndSaveWritesTheSetupAsItsBootFile)
{
    // Loaded before anything is reported, because the expected message is in real words; without a
    // translation the text keys would appear in its place.
    ASSERT_TRUE(UseShippedTranslation(installation.test.context));
    ASSERT_TRUE(ResetSetupToCountry(setup, nutrition.RequirementSystem, nutrition.CountryEPSelections,
                                    EnergyProteinCountryIndex(47)));
    const EnergyProteinChoice choice = EnergyProteinChoiceOf(setup, nutrition.RequirementSystem);
    ASSERT_TRUE(ReportAndSaveSetup(setup, nutrition.RequirementSystem, choice));
    // Read back from the name the setup itself reports, which shows that the file was written
    // where the setup will look for it.
    QFile written(setup.BootFileName());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    ExpectMatchesGoldenFile(written.readAll(), QStringLiteral("nutrition/UserRequirementSetup.xml"));
    // The message is the confirmation, the file's name and the full report, parted by CR LF line
    // breaks.
    EXPECT_EQ(SavedSetupMessage(setup),
              QStringLiteral("Configured User-Requirement setup saved to\r\n") + setup.BootFileName()
                  + QStringLiteral("\r\n\r\n") + setup.ReportUserRequirementSetup());
}
} // namespace
