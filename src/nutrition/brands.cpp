/*
 * Keeps the brands by ID, answers lookups, and translates between the stored brand names and the
 * texts the user sees. A lookup of an unknown ID does not fail but gives a fallback, and the
 * fallback name "MYFEED" is what makes such a brand appear as the user's own feed.
 * TranslateToNationalBrandName and TranslateToGlobalBrandName work in opposite directions and
 * compare with the texts of the current language, so a text has to be translated back in the
 * language it was shown in.
 */
#include "nutrition/brands.h"

#include "foundation/convert_error.h"
#include "foundation/countries.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"

#include <algorithm>

namespace {
const QString MyFeedName = QStringLiteral("MYFEED");
// A brand name whose special letter the server once sent undecodable.
const QString BrokenHoevelerName = QStringLiteral("H\uFFFDVELER");
constexpr int HoevelerBrandID = 64;

QString myFeedText()
{
    return TranslateText(QStringLiteral("MyFeedTxt"));
}

QString genericFeedText()
{
    return TranslateText(QStringLiteral("GenericFeedTxt"));
}

// The code of a country name as GetNationalGenericName writes it (translated), or as the country
// table writes it; 44 for a name neither knows.
int countryCodeOfDisplayedName(const QString &name)
{
    // The translated names are tried first, as the text normally comes from
    // GetNationalGenericName; the first matching country wins.
    for (int code : ValidCountries()) {
        if (TranslateText(CountryTextKey(code)) == name)
            return code;
    }
    return CountryCodeOfName(name);
}
} // namespace

TBrands::TBrands() : BrandsCollectionFilename(QStringLiteral("BrandsCollection.xml")) {}

QString TBrands::URLsFileName()
{
    return TPreferences::TempFolder() + QStringLiteral("brandurls.csv");
}

bool TBrands::AddBrand(int brandID, std::unique_ptr<TBrand> brand)
{
    // The key is the argument, which is not compared with the brand's own BrandID. The two must
    // agree, because AsXML writes the brand's own ID. A refused brand is destroyed on return.
    return BrandDict.emplace(brandID, std::move(brand)).second;
}

void TBrands::PutBrand(std::unique_ptr<TBrand> brand)
{
    // Read before the pointer is moved away. A brand replaced here is destroyed, so earlier
    // GetBrand pointers to it become invalid.
    const int id = brand->BrandID;
    BrandDict.insert_or_assign(id, std::move(brand));
}

void TBrands::Clear()
{
    BrandDict.clear();
}

QList<int> TBrands::BrandIDs() const
{
    QList<int> ids;
    ids.reserve(qsizetype(BrandDict.size()));
    for (const auto &[id, brand] : BrandDict)
        ids << id;
    return ids;
}

bool TBrands::HasBrand(int brandID) const
{
    return BrandDict.count(brandID) != 0;
}

const TBrand *TBrands::GetBrand(int brandID) const
{
    const auto found = BrandDict.find(brandID);
    return found == BrandDict.end() ? nullptr : found->second.get();
}

TBrand *TBrands::GetBrand(int brandID)
{
    const auto found = BrandDict.find(brandID);
    return found == BrandDict.end() ? nullptr : found->second.get();
}

QString TBrands::GetBrandName(int brandID) const
{
    const TBrand *brand = GetBrand(brandID);
    return brand ? brand->Name : MyFeedName;
}

int TBrands::GetBrandID(const QString &brandName) const
{
    // Answered before the search, so the ID is returned whether or not the catalogue holds that
    // brand.
    if (brandName == BrokenHoevelerName)
        return HoevelerBrandID;
    int result = UnknownBrandID;
    for (const auto &[id, brand] : BrandDict) {
        if (brand->Name == brandName)
            result = id;
    }
    return result;
}

QString TBrands::GetBrandURL(int brandID) const
{
    const TBrand *brand = GetBrand(brandID);
    return brand ? brand->BrandURL : QString();
}

QString TBrands::GetBrandLogoName(int brandID) const
{
    // An ID the catalogue lacks gives "myfeed", through the fallback of GetBrandName.
    return GetBrandName(brandID).toLower();
}

bool TBrands::IsGenericBrand(int brandID) const
{
    const TBrand *brand = GetBrand(brandID);
    return brand && brand->IsGenericBrand();
}

void TBrands::GetBrandNameList(QStringList &texts) const
{
    texts.clear();
    for (const auto &[id, brand] : BrandDict)
        texts << brand->Name;
    texts.sort();
    texts.removeDuplicates();
}

void TBrands::GetBrandIDNameList(QStringList &texts) const
{
    texts.clear();
    // The padding makes the text sort follow the numbers up to 999: 9 and 10 become "009" and
    // "010", while "10" would sort before "9".
    for (const auto &[id, brand] : BrandDict)
        texts << QString::number(id).rightJustified(3, QLatin1Char('0')) + QStringLiteral(": ") + brand->Name;
    texts.sort();
}

QString TBrands::ReportInfo() const
{
    return QStringLiteral("Brand Count = %1").arg(Count());
}

QString TBrands::GetNationalGenericName(int brandID) const
{
    const QString name = GetBrandName(brandID);
    if (!TBrand::IsGenericBrandName(name))
        return QString();
    QString result = genericFeedText();
    // What follows the mark: "GENERIC47" leaves "47", and plain "GENERIC" leaves nothing and so
    // gets no country.
    const QString countryPart = name.mid(TBrand::GenericMark.size());
    if (!countryPart.isEmpty() && IsNumericText(countryPart)) {
        const TBrand *brand = GetBrand(brandID);
        try {
            // The code is read before anything is appended, so when it throws, the result is still
            // the bare generic text.
            const int country = brand ? brand->GenericBrandCountryID() : 0;
            result += QStringLiteral("-") + TranslateText(CountryTextKey(country));
        } catch (const EConvertError &) {
            // "GENERIC4.7" and the like name no country: the generic text alone.
        }
    }
    return result;
}

QString TBrands::TranslateToNationalBrandName(int brandID) const
{
    const QString name = GetBrandName(brandID);
    // Also catches unknown IDs, for which GetBrandName gives the same name.
    if (name == MyFeedName || name == TranslateText(QStringLiteral("MyFeedsTxt")))
        return myFeedText();
    if (TBrand::IsGenericBrandName(name))
        return GetNationalGenericName(brandID);
    return name;
}

QString TBrands::TranslateToGlobalBrandName(const QString &text) const
{
    if (text == myFeedText() || text == TranslateText(QStringLiteral("MyFeedsTxt")))
        return MyFeedName;
    const QString generic = genericFeedText();
    if (!text.contains(generic))
        return text;
    // The generic text alone names no country, so the active one is taken.
    if (text.compare(generic, Qt::CaseInsensitive) == 0)
        return TBrand::GenericBrandName(TPreferences::ActiveCountry());
    // The country name follows the generic text after "-" (as GetNationalGenericName joins them)
    // or after " - ".
    QString country = text.mid(text.indexOf(generic) + generic.size()).trimmed();
    // With the generic text cut off, " - X" is trimmed to "- X" and then to "X". Only one leading
    // dash is removed, so a hyphen inside a country name survives.
    if (country.startsWith(QLatin1Char('-')))
        country = country.mid(1).trimmed();
    return TBrand::GenericBrandName(countryCodeOfDisplayedName(country));
}
