#include "foundation/language_organizer.h"
#include "foundation/translate_text.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
// Countries 44 and 46 loaded, 46 active.
struct TranslationContext
{
    TranslationContext()
    {
        test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
        (void)organizer().AddCountry(44);
        (void)organizer().AddCountry(46);
        organizer().SetActiveCountry(46);
        organizer().SetTranslationForCountry("BothTxt", "Warning", 44);
        organizer().SetTranslationForCountry("BothTxt", "Varning", 46);
        organizer().SetTranslationForCountry("EnglishOnlyTxt", "Feed list", 44);
        organizer().SetTranslationForCountry("EmptyInSwedishTxt", "Horse", 44);
        organizer().SetTranslationForCountry("EmptyInSwedishTxt", "", 46);
        organizer().SetTranslationForCountry("EmptyEverywhereTxt", "", 44);
        organizer().SetTranslationForCountry("AccentTxt", "\u00e9t\u00e9", 46);
        organizer().SetTranslationForCountry("LowerTxt", "feed list", 46);
    }
    TLanguageOrganizer &organizer() { return *test.context.LanguageOrganizer; }
    TestContext test;
};

struct LookupCase
{
    const char *key;
    const char *expected;
};

void PrintTo(const LookupCase &lookup, std::ostream *out)
{
    *out << '"' << lookup.key << '"';
}

class TranslateTextFallback : public ::testing::TestWithParam<LookupCase>
{
};

TEST_P(TranslateTextFallback, ActiveCountryThen44ThenKey)
{
    TranslationContext context;
    EXPECT_EQ(TranslateText(GetParam().key).toStdString(), std::string(GetParam().expected));
}

const LookupCase fallbackCases[] = {
    {"BothTxt", "Varning"},
    {"bothtxt", "Varning"},
    {"EnglishOnlyTxt", "Feed list*"},
    {"EmptyInSwedishTxt", "Horse*"},
    {"EmptyEverywhereTxt", "EmptyEverywhereTxt"},
    {"UnknownTxt", "UnknownTxt"},
    {"", ""},
};
INSTANTIATE_TEST_SUITE_P(Keys, TranslateTextFallback, ::testing::ValuesIn(fallbackCases));

TEST(TranslateText, WithoutContextOrOrganizerTheKeyStands)
{
    EXPECT_EQ(TranslateText("WarningTxt"), "WarningTxt");
    TestContext test;
    EXPECT_EQ(TranslateText("WarningTxt"), "WarningTxt");
    EXPECT_EQ(TranslateTextCountryCase("WarningTxt"), "WarningTxt");
}

TEST(TranslateText, ActiveCountryWithoutTextsGivesTheKey)
{
    TranslationContext context;
    context.organizer().Clear();
    context.organizer().SetActiveCountry(47);
    EXPECT_EQ(context.organizer().ActiveCountry(), 0);
    EXPECT_EQ(TranslateText("BothTxt"), "BothTxt");
}

TEST(TranslateText, LetterCaseVariants)
{
    TranslationContext context;
    EXPECT_EQ(TranslateTextUpperFirst("LowerTxt"), "Feed list");
    EXPECT_EQ(TranslateTextUpperFirst("AccentTxt"), "\u00e9t\u00e9") << "only a to z change";
    EXPECT_EQ(TranslateTextLowerFirst("BothTxt"), "varning");
    EXPECT_EQ(TranslateTextLowerFirst("EnglishOnlyTxt"), "feed list*");
    EXPECT_EQ(TranslateTextUpperFirst(""), "");
    EXPECT_EQ(TranslateTextLowerFirst(""), "");
}

TEST(TranslateText, CountryCaseLowersFor49AndRaisesOtherwise)
{
    TranslationContext context;
    EXPECT_EQ(TranslateTextCountryCase("LowerTxt"), "Feed list");

    (void)context.organizer().AddCountry(49);
    context.organizer().SetActiveCountry(49);
    context.organizer().SetTranslation("FeedListTxt", "Feed list");
    EXPECT_EQ(TranslateTextCountryCase("FeedListTxt"), "feed list");
    EXPECT_EQ(TranslateTextCountryCase("EnglishOnlyTxt"), "feed list*");
}
} // namespace
