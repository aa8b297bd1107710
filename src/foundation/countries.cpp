#include "foundation/countries.h"

#include "foundation/translate_text.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace {

struct CountryFacts
{
    int code;
    const char *name; // UTF-8
    const char *guarantyFeedListName;
    const char *currencySymbol;
    int priceDecimals;
    bool valid;
    const char *languageCode;
    int flagIndex; // -1: no flag
    const char *nameKey;
};

constexpr int NoFlag = -1;

// Every country the program knows, in ascending order of its code.
constexpr std::array<CountryFacts, 16> Countries{{
    {1, "USA, Canada", "USA, Canada Guaranty Feeds", "$", 2, true, "en", 3, "Country1Txt"},
    {31, "Netherlands", "Garantie voeders", "€", 2, true, "nl", 0, "Country31Txt"},
    {32, "Belgium", "Guaranty Feeds", "€", 2, false, "en", NoFlag, "UnknownTxt"},
    {33, "France", "Aliments certifiés", "€", 2, true, "fr", 1, "Country33Txt"},
    {34, "Españia", "Alimentos de garantía", "€", 2, true, "es", 2, "Country34Txt"},
    {36, "Hungary", "Garantált takarmányok", "Ft", 0, true, "en", 10, "UnknownTxt"},
    {39, "Italy", "Guaranty Feeds", "€", 2, false, "en", NoFlag, "UnknownTxt"},
    {44, "United Kingdom", "UK Ireland Guaranty Feeds", "£", 2, true, "en", 3, "Country44Txt"},
    {45, "Danmark", "Danmarkslisten", "kr", 2, true, "da", 4, "Country45Txt"},
    {46, "Sverige", "Sverigelistan", "kr", 2, true, "sv", 5, "Country46Txt"},
    {47, "Norge", "Norgeslisten", "kr", 2, true, "nb", 6, "Country47Txt"},
    {49, "Deutschland", "Deutsche Futtermittel", "€", 2, true, "de", 7, "Country49Txt"},
    {61, "Australia", "Guaranty Feeds", "AU$", 2, false, "en", NoFlag, "UnknownTxt"},
    {99, "Any country", "Guaranty Feeds", "€", 2, false, "en", NoFlag, "UnknownTxt"},
    {353, "Ireland", "UK Ireland Guaranty Feeds", "€", 2, true, "en", 3, "Country353Txt"},
    {358, "Finland", "Rehut", "€", 2, true, "fi", 9, "Country358Txt"},
}};

// What every lookup gives for a code outside the table (its name is built from the code).
constexpr CountryFacts UnknownCountry{0, nullptr, "Guaranty Feeds", "€", 2, false, "en", NoFlag, "UnknownTxt"};

const CountryFacts &FactsOf(int code)
{
    for (const CountryFacts &facts : Countries) {
        if (facts.code == code)
            return facts;
    }
    return UnknownCountry;
}

} // namespace

const TValidVandrelCountries &ValidCountries()
{
    static const TValidVandrelCountries valid = [] {
        TValidVandrelCountries codes;
        for (const CountryFacts &facts : Countries) {
            if (facts.valid)
                codes.push_back(facts.code);
        }
        return codes;
    }();
    return valid;
}

bool IsValidCountry(int code)
{
    return FactsOf(code).valid;
}

QString CountryName(int code)
{
    const CountryFacts &facts = FactsOf(code);
    if (!facts.name)
        return QStringLiteral("Unknown ") + QString::number(code);
    return QString::fromUtf8(facts.name);
}

int CountryCodeOfName(const QString &name)
{
    for (const CountryFacts &facts : Countries) {
        if (facts.code != AnyCountry && name == QString::fromUtf8(facts.name))
            return facts.code;
    }
    return FallbackCountry;
}

QString GuarantyFeedListName(int code)
{
    return QString::fromUtf8(FactsOf(code).guarantyFeedListName);
}

QString DefaultGuarantyFeedListName(int defaultCountry)
{
    static constexpr std::array<int, 9> NationalLists{31, 33, 44, 45, 46, 47, 49, 353, 358};
    if (std::find(NationalLists.begin(), NationalLists.end(), defaultCountry) == NationalLists.end())
        return QString::fromUtf8(UnknownCountry.guarantyFeedListName);
    return GuarantyFeedListName(defaultCountry);
}

QString CurrencySymbol(int languageCountry, int userCountry)
{
    // English is the language of every user whose own language has no texts: such a user prices
    // in the currency of the country they live in.
    if (languageCountry == FallbackCountry)
        return QString::fromUtf8(FactsOf(userCountry).currencySymbol);
    return QString::fromUtf8(FactsOf(languageCountry).currencySymbol);
}

int PriceDecimals(int code)
{
    return FactsOf(code).priceDecimals;
}

QString CountryLanguageCode(int code)
{
    return QString::fromLatin1(FactsOf(code).languageCode);
}

namespace {
struct LocaleCountry
{
    QLocale::Language language;
    QLocale::Territory territory;
    int country;
};
// The locales of the system that tell the country at start.
constexpr std::array<LocaleCountry, 11> LocaleCountries{{
    {QLocale::Danish, QLocale::Denmark, 45},
    {QLocale::German, QLocale::Germany, 49},
    {QLocale::English, QLocale::UnitedStates, 1},
    {QLocale::Spanish, QLocale::Spain, 34},
    {QLocale::Finnish, QLocale::Finland, 358},
    {QLocale::French, QLocale::France, 33},
    {QLocale::Hungarian, QLocale::Hungary, 36},
    {QLocale::Dutch, QLocale::Netherlands, 31},
    {QLocale::NorwegianBokmal, QLocale::Norway, 47},
    {QLocale::NorwegianNynorsk, QLocale::Norway, 47},
    {QLocale::Swedish, QLocale::Sweden, 46},
}};
} // namespace

int CountryOfLocale(const QLocale &locale)
{
    for (const LocaleCountry &entry : LocaleCountries) {
        if (entry.language == locale.language() && entry.territory == locale.territory())
            return entry.country;
    }
    return FallbackCountry;
}

QLocale LanguageLocale(int code)
{
    if (code == 353)
        return QLocale(QLocale::English, QLocale::Ireland);
    for (const LocaleCountry &entry : LocaleCountries) {
        if (entry.country == code)
            return QLocale(entry.language, entry.territory);
    }
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

int CountryOfWindowsLanguage()
{
    return CountryOfLocale(QLocale::system());
}

QString CountryTextKey(int code)
{
    const int keyCountry = IsValidCountry(code) ? code : FallbackCountry;
    return QStringLiteral("Country%1Txt").arg(keyCountry);
}

QString TranslatedCountryName(int code)
{
    return TranslateText(QString::fromLatin1(FactsOf(code).nameKey));
}

QString CountryNameInLanguage(int code)
{
    return IsValidCountry(code) ? TranslateText(CountryTextKey(code)) : CountryName(code);
}

void FillValidCountryList(QStringList &list)
{
    list.clear();
    for (int code : ValidCountries())
        list.append(QStringLiteral("[%1] %2").arg(code).arg(CountryName(code)));
}

int GetCountryFlagID(int code)
{
    return FactsOf(code).flagIndex;
}

int GetCountryEPFlagID(int code)
{
    return FactsOf(code).flagIndex;
}
