/*
 * Checks TLanguageOrganizer in memory, without files: adding and replacing countries, choosing the
 * active one, and looking up texts. Texts belong to a country, and a country has to be added
 * before texts can be set for it. The calls without a country number work on the active country,
 * which SetActiveCountry picks from those loaded; 0 means that there is none.
 */
#include "foundation/language_organizer.h"

#include <gtest/gtest.h>

namespace {
TEST(LanguageOrganizer, StartsEmptyWithoutActiveCountry)
{
    TLanguageOrganizer organizer;
    EXPECT_EQ(organizer.Count(), 0);
    EXPECT_EQ(organizer.ActiveCountry(), 0);
    EXPECT_EQ(organizer.GT("WarningTxt"), "");
    // A country that is not loaded gives a null pointer, so callers have to check before they
    // dereference it.
    EXPECT_EQ(organizer.GetCountryTranslation(44), nullptr);
}

// Adding a country twice is reported through the return value and does not reset it: the count
// stays at 1 and the Swedish text survives.
TEST(LanguageOrganizer, AddCountryFailsForACountryThatIsThere)
{
    TLanguageOrganizer organizer;
    EXPECT_TRUE(organizer.AddCountry(46));
    organizer.SetTranslationForCountry("WarningTxt", "Varning", 46);
    EXPECT_FALSE(organizer.AddCountry(46));
    EXPECT_EQ(organizer.Count(), 1);
    EXPECT_EQ(organizer.GTCountry("WarningTxt", 46), "Varning") << "the failed add keeps the texts";
}

// Unlike AddCountry, this call accepts a country that is there and replaces its whole set of
// texts, so OldTxt disappears instead of being merged. Country 45 is new and is added by the same
// call.
TEST(LanguageOrganizer, AddCountryTranslationReplacesOnlyThatCountry)
{
    TLanguageOrganizer organizer;
    (void)organizer.AddCountry(44);
    organizer.SetTranslationForCountry("WarningTxt", "Warning", 44);
    organizer.SetTranslationForCountry("OldTxt", "old", 44);
    (void)organizer.AddCountry(46);
    organizer.SetTranslationForCountry("WarningTxt", "Varning", 46);

    TLanguageTranslation english;
    english.Add("WarningTxt", "Caution");
    organizer.AddCountryTranslation(44, english);
    TLanguageTranslation danish;
    danish.Add("WarningTxt", "Advarsel");
    organizer.AddCountryTranslation(45, danish);

    EXPECT_EQ(organizer.GTCountry("WarningTxt", 44), "Caution");
    EXPECT_EQ(organizer.GTCountry("OldTxt", 44), "");
    EXPECT_EQ(organizer.GTCountry("WarningTxt", 45), "Advarsel");
    EXPECT_EQ(organizer.GTCountry("WarningTxt", 46), "Varning");
    danish.Add("WarningTxt", "changed later");
    EXPECT_EQ(organizer.GTCountry("WarningTxt", 45), "Advarsel") << "the organizer holds its own copy";
}

// The countries to load, the number asked for, and the active country expected afterwards, with 0
// for none.
struct ActiveCase
{
    const char *name;
    std::vector<int> loaded;
    int requested;
    int active;
};

void PrintTo(const ActiveCase &activeCase, std::ostream *out)
{
    *out << activeCase.name;
}

class SetActiveCountry : public ::testing::TestWithParam<ActiveCase>
{
};

// The requested country wins if it is loaded, then 44 if that is loaded, and otherwise the result
// is 0. With 44 and 46 loaded, asking for 47 gives 44; with 46 alone it gives 0, not the one
// country available.
TEST_P(SetActiveCountry, FallsBackTo44ThenNone)
{
    TLanguageOrganizer organizer;
    for (int country : GetParam().loaded)
        (void)organizer.AddCountry(country);
    organizer.SetActiveCountry(GetParam().requested);
    EXPECT_EQ(organizer.ActiveCountry(), GetParam().active);
}

// ZeroWith44 shows that asking for 0 does not switch the active country off: the fallback applies
// and 44 becomes active.
const ActiveCase activeCases[] = {
    {"Loaded", {44, 46}, 46, 46}, {"MissingWith44", {44, 46}, 47, 44}, {"MissingWithout44", {46}, 47, 0},
    {"NothingLoaded", {}, 44, 0}, {"ZeroWith44", {44}, 0, 44},
};
INSTANTIATE_TEST_SUITE_P(Countries, SetActiveCountry, ::testing::ValuesIn(activeCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(LanguageOrganizer, LookupsUseTheActiveOrTheGivenCountry)
{
    TLanguageOrganizer organizer;
    (void)organizer.AddCountry(44);
    (void)organizer.AddCountry(46);
    // From here on SetTranslation and GT refer to 46, while the calls with a number reach 44
    // without changing the active country.
    organizer.SetActiveCountry(46);
    organizer.SetTranslation("WarningTxt", "Varning");
    organizer.SetTranslationForCountry("WarningTxt", "Warning", 44);
    organizer.SetTranslationForCountry("WarningTxt", "Advarsel", 45); // 45 is not loaded: nothing

    EXPECT_EQ(organizer.GT("warningtxt"), "Varning");
    EXPECT_EQ(organizer.GTCountry("WARNINGTXT", 44), "Warning");
    EXPECT_EQ(organizer.GTCountry("WarningTxt", 45), "");
    EXPECT_FALSE(organizer.HasCountry(45));
    EXPECT_EQ(organizer.GT("UnknownTxt"), "");
}

// With no active country the text is dropped silently, and no country 0 comes into being to hold
// it.
TEST(LanguageOrganizer, SetTranslationWithoutActiveCountryDoesNothing)
{
    TLanguageOrganizer organizer;
    organizer.SetTranslation("WarningTxt", "Warning");
    EXPECT_EQ(organizer.Count(), 0);
}

TEST(LanguageOrganizer, CountryListIsSortedAsTexts)
{
    TLanguageOrganizer organizer;
    for (int country : {44, 1, 358, 33, 353, 31})
        (void)organizer.AddCountry(country);
    // Codes are compared character by character: "353" and "358" stand before "44" because 3 sorts
    // before 4. Sorting by number would put 44 ahead of both.
    EXPECT_EQ(organizer.TranslationCountryList(), (QStringList{"1", "31", "33", "353", "358", "44"}));
    organizer.Clear();
    EXPECT_EQ(organizer.Count(), 0);
    EXPECT_TRUE(organizer.TranslationCountryList().isEmpty());
}

TEST(LanguageOrganizer, ActiveCountryAloneAsXml)
{
    TLanguageOrganizer organizer;
    QStringList lines;
    organizer.GetLangaugeTranslationForActiveCountry(lines);
    EXPECT_TRUE(lines.isEmpty()) << "no active country, nothing to write";

    (void)organizer.AddCountry(44);
    (void)organizer.AddCountry(46);
    organizer.SetActiveCountry(46);
    organizer.SetTranslation("WarningTxt", "Varning");
    organizer.GetLangaugeTranslationForActiveCountry(lines);
    // This form differs from the saved organizer file: the code is an attribute, and Country
    // encloses the texts. Keys come out in upper case and values in Base64, here "Varning". The
    // blanks before the closing brackets are part of the comparison.
    EXPECT_EQ(lines,
              (QStringList{"<Language>", "  <Country CountryCode=\"46\" >", "    <LanguageTranslation>",
                           "    <Name Key=\"WARNINGTXT\" Value=\"VmFybmluZw==\" />", "    </LanguageTranslation>",
                           "  </Country>", "</Language>", ""}));
}
} // namespace
