#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QLocale;

// Countries are identified by their international telephone code. 44 is the fallback country of
// every lookup; 99 stands for "Any country".
constexpr int FallbackCountry = 44;
constexpr int AnyCountry = 99;

using TValidVandrelCountries = std::vector<int>;

// The twelve countries the program supports, in ascending order of their codes.
const TValidVandrelCountries &ValidCountries();
bool IsValidCountry(int code);

// The native name shown in lists; "Unknown <code>" for a code the program does not know.
QString CountryName(int code);
// The code whose CountryName is exactly name (case-sensitive); 44 for any other text,
// "Any country" included.
int CountryCodeOfName(const QString &name);
// The name of the country's national list of guaranty feeds.
QString GuarantyFeedListName(int code);
// The name the shell gives the guaranty feed list of the default country: the national list of
// the countries that have a web-service list of their own (31, 33, 44, 45, 46, 47, 49, 353, 358),
// "Guaranty Feeds" for every other country.
QString DefaultGuarantyFeedListName(int defaultCountry);
// The currency of the language country; for 44 (English, the language of every user whose own
// language has no texts) the currency of the country the user lives in: pound sterling in the
// United Kingdom, euro in Ireland or Germany, kroner in Denmark.
QString CurrencySymbol(int languageCountry, int userCountry);
int PriceDecimals(int code);
// The two-letter language code that the web-site addresses insert for the country.
QString CountryLanguageCode(int code);

// The country of a locale's language and territory; 44 for any locale not listed.
int CountryOfLocale(const QLocale &locale);
// The locale of the country's language, whose words (month and day names) stand beside the texts
// of that language: British English for 44 and for every country the program has no locale of.
QLocale LanguageLocale(int code);
// The country of the user's system locale: the default country at start.
int CountryOfWindowsLanguage();

// "Country<code>Txt" for a valid country, "Country44Txt" otherwise; the caller translates it.
QString CountryTextKey(int code);
// The translated name of the country, from the keys of the country table ("UnknownTxt" for
// countries without a key of their own).
QString TranslatedCountryName(int code);
// The name of the country in the active language for a valid country (its "Country<code>Txt"),
// the native name for any other.
QString CountryNameInLanguage(int code);
// Replaces the list's lines with one "[<code>] <name>" line per valid country.
void FillValidCountryList(QStringList &list);

// The index of the country's flag in the flag pictures and in the requirement-system flag
// pictures; -1 for a country without a flag.
int GetCountryFlagID(int code);
int GetCountryEPFlagID(int code);
