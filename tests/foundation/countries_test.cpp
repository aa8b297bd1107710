/*
 * Checks what the program knows about each country code: name, feed list, currency, price
 * decimals, flag, language and text keys. One table holds the expected facts and a loop asks every
 * function about every row, so a changed fact shows up with its country code. The other tests take
 * the rules the table can't show: how a name or a locale leads back to a code, how the user's own
 * country decides the pound, and which codes count as valid. Code 44 is the answer when a name or
 * locale can't be matched.
 */
#include "foundation/countries.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

struct CountryRow
{
    int code;
    const char *name;
    const char *guarantyList;
    const char *currency; // for a user living in the same country
    int decimals;
    bool valid;
    const char *language;
    // Expected from both flag functions. It is -1 in exactly the rows whose valid is false, and
    // codes may share a flag: 1, 44 and 353 all expect 3.
    int flag;
    const char *nameKey;
};

// Row 36 is the odd one: a valid country with its own flag, yet with language "en", no decimals
// and the name key "UnknownTxt". Code 7 stands for a number without a country, whose name carries
// the number itself.
const CountryRow countryRows[] = {
    {1, "USA, Canada", "USA, Canada Guaranty Feeds", "$", 2, true, "en", 3, "Country1Txt"},
    {31, "Netherlands", "Garantie voeders", "€", 2, true, "nl", 0, "Country31Txt"},
    {32, "Belgium", "Guaranty Feeds", "€", 2, false, "en", -1, "UnknownTxt"},
    {33, "France", "Aliments certifiés", "€", 2, true, "fr", 1, "Country33Txt"},
    {34, "Españia", "Alimentos de garantía", "€", 2, true, "es", 2, "Country34Txt"},
    {36, "Hungary", "Garantált takarmányok", "Ft", 0, true, "en", 10, "UnknownTxt"},
    {39, "Italy", "Guaranty Feeds", "€", 2, false, "en", -1, "UnknownTxt"},
    {44, "United Kingdom", "UK Ireland Guaranty Feeds", "£", 2, true, "en", 3, "Country44Txt"},
    {45, "Danmark", "Danmarkslisten", "kr", 2, true, "da", 4, "Country45Txt"},
    {46, "Sverige", "Sverigelistan", "kr", 2, true, "sv", 5, "Country46Txt"},
    {47, "Norge", "Norgeslisten", "kr", 2, true, "nb", 6, "Country47Txt"},
    {49, "Deutschland", "Deutsche Futtermittel", "€", 2, true, "de", 7, "Country49Txt"},
    {61, "Australia", "Guaranty Feeds", "AU$", 2, false, "en", -1, "UnknownTxt"},
    {99, "Any country", "Guaranty Feeds", "€", 2, false, "en", -1, "UnknownTxt"},
    {353, "Ireland", "UK Ireland Guaranty Feeds", "€", 2, true, "en", 3, "Country353Txt"},
    {358, "Finland", "Rehut", "€", 2, true, "fi", 9, "Country358Txt"},
    {7, "Unknown 7", "Guaranty Feeds", "€", 2, false, "en", -1, "UnknownTxt"},
};

} // namespace

TEST(Countries, FactsOfEveryCodeAndOfAnUnknownOne)
{
    for (const CountryRow &row : countryRows) {
        // Adds the country code to each failure below, which would otherwise not tell which row it
        // came from.
        SCOPED_TRACE(row.code);
        EXPECT_EQ(CountryName(row.code), QString::fromUtf8(row.name));
        EXPECT_EQ(GuarantyFeedListName(row.code), QString::fromUtf8(row.guarantyList));
        // Passing the same code twice covers only users at home; pairs that differ are in the
        // pound test below.
        EXPECT_EQ(CurrencySymbol(row.code, row.code), QString::fromUtf8(row.currency));
        EXPECT_EQ(PriceDecimals(row.code), row.decimals);
        EXPECT_EQ(IsValidCountry(row.code), row.valid);
        EXPECT_EQ(CountryLanguageCode(row.code), QString::fromLatin1(row.language));
        EXPECT_EQ(GetCountryFlagID(row.code), row.flag);
        EXPECT_EQ(GetCountryEPFlagID(row.code), row.flag);
        // The translation is provisional, so the key is what comes back for now.
        EXPECT_EQ(TranslatedCountryName(row.code), QString::fromLatin1(row.nameKey));
    }
}

TEST(Countries, CodeOfNameIsExactAndFallsBackTo44)
{
    // A match needs the same case and no extra space, so "danmark" and "Danmark " both end at 44.
    // "Any country" gives 44 and not 99, although 99 has that name, while Belgium and Australia
    // are found despite not being valid countries.
    const std::pair<const char *, int> cases[] = {
        {"Danmark", 45},   {"danmark", 44}, {"Any country", 44}, {"Españia", 34}, {"Ireland", 353},
        {"Unknown 7", 44}, {"", 44},        {"Danmark ", 44},    {"Belgium", 32}, {"Australia", 61},
    };
    for (const auto &[name, code] : cases)
        EXPECT_EQ(CountryCodeOfName(QString::fromUtf8(name)), code) << name;
}

TEST(Countries, PoundOnlyForAUserLivingInTheUnitedKingdom)
{
    // The first argument is the country, the second the one the user lives in. Country 44 takes
    // the second one's currency, so 44 seen from 353 gives "€".
    EXPECT_EQ(CurrencySymbol(44, 44), QStringLiteral("£"));
    EXPECT_EQ(CurrencySymbol(44, 353), QStringLiteral("€"));
    EXPECT_EQ(CurrencySymbol(44, 49), QStringLiteral("€"));
    // The English texts serve users everywhere: each prices in the currency of home.
    EXPECT_EQ(CurrencySymbol(44, 45), QStringLiteral("kr"));
    EXPECT_EQ(CurrencySymbol(44, 1), QStringLiteral("$"));
    EXPECT_EQ(CurrencySymbol(44, 7), QStringLiteral("€"));
    // Other countries keep their own currency for a user from 44.
    EXPECT_EQ(CurrencySymbol(47, 44), QStringLiteral("kr"));
    EXPECT_EQ(CurrencySymbol(353, 44), QStringLiteral("€"));
}

TEST(Countries, TextKeyCoversEveryValidCountryUnlikeTheNameKey)
{
    EXPECT_EQ(CountryTextKey(36), QStringLiteral("Country36Txt"));
    EXPECT_EQ(TranslatedCountryName(36), QStringLiteral("UnknownTxt"));
    // Codes that aren't valid countries, such as 32 and 99, get the key of 44.
    EXPECT_EQ(CountryTextKey(32), QStringLiteral("Country44Txt"));
    EXPECT_EQ(CountryTextKey(99), QStringLiteral("Country44Txt"));
    EXPECT_EQ(CountryTextKey(358), QStringLiteral("Country358Txt"));
}

TEST(Countries, ValidCountryListInOrder)
{
    const TValidVandrelCountries expected{1, 31, 33, 34, 36, 44, 45, 46, 47, 49, 353, 358};
    EXPECT_EQ(ValidCountries(), expected);

    // The line put in beforehand must be gone: 12 lines with "[1]" first show that the list is
    // replaced, not added to.
    QStringList lines{QStringLiteral("left over")};
    FillValidCountryList(lines);
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.first(), QStringLiteral("[1] USA, Canada"));
    EXPECT_EQ(lines.at(6), QStringLiteral("[45] Danmark"));
    EXPECT_EQ(lines.last(), QStringLiteral("[358] Finland"));
}

TEST(Countries, CountryOfLocale)
{
    // Neither language nor territory is enough alone: sv_FI and en_IE give 44 although 358 and 353
    // are valid. Both Norwegian languages, nb and nn, lead to 47.
    const std::pair<const char *, int> cases[] = {
        {"da_DK", 45}, {"de_DE", 49}, {"en_US", 1},  {"es_ES", 34}, {"fi_FI", 358}, {"fr_FR", 33},
        {"hu_HU", 36}, {"nl_NL", 31}, {"nb_NO", 47}, {"nn_NO", 47}, {"sv_SE", 46},  {"en_GB", 44},
        {"en_IE", 44}, {"de_AT", 44}, {"fr_BE", 44}, {"sv_FI", 44}, {"it_IT", 44},  {"C", 44},
    };
    for (const auto &[name, code] : cases)
        EXPECT_EQ(CountryOfLocale(QLocale(QString::fromLatin1(name))), code) << name;
}

TEST(Countries, DefaultGuarantyFeedListName)
{
    // This name can differ from GuarantyFeedListName: code 34 gives "Guaranty Feeds" here but
    // "Alimentos de garantía" there.
    const std::pair<int, const char *> cases[] = {
        {31, "Garantie voeders"},
        {33, "Aliments certifiés"},
        {44, "UK Ireland Guaranty Feeds"},
        {353, "UK Ireland Guaranty Feeds"},
        {45, "Danmarkslisten"},
        {46, "Sverigelistan"},
        {47, "Norgeslisten"},
        {49, "Deutsche Futtermittel"},
        {358, "Rehut"},
        // Countries without a national list of the web service share the general one.
        {1, "Guaranty Feeds"},
        {34, "Guaranty Feeds"},
        {36, "Guaranty Feeds"},
        {99, "Guaranty Feeds"},
        {7, "Guaranty Feeds"},
    };
    for (const auto &[code, name] : cases)
        EXPECT_EQ(DefaultGuarantyFeedListName(code), QString::fromUtf8(name)) << code;
}
