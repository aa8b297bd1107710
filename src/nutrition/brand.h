#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <pugixml.hpp>

// One feed brand: the feed company that sells a feed, the generic brand of a country (GENERIC47
// for country 47) or the user's own brand (ID 6), with the company's web address and its web
// address per country.
class TBrand
{
public:
    static constexpr int MyFeedsBrandID = 6;
    // The mark of a generic brand's name.
    static constexpr QLatin1String GenericMark{"GENERIC"};
    // The name of a country's generic brand: GenericMark and the country code ("GENERIC47").
    static QString GenericBrandName(int countryCode);
    // True when the name contains GenericMark (with case) anywhere.
    static bool IsGenericBrandName(const QString &name) { return name.contains(GenericMark); }

    TBrand() = default;
    TBrand(int brandID, const QString &name);

    int BrandID = 0;
    QString Name;
    // The company's web address (from "brandurls.csv").
    QString BrandURL;
    // A member brand (attribute member_brand).
    bool GuarantyBrand = false;

    // The brand element at indent, its country list at indent + 2 and the countries at indent + 4.
    QStringList AsXML(int indent) const;
    // Reads a brand element: id (a whole number), name, member_brand when present, and the
    // addresses of its country_list. Throws EConvertError for an id that is not a whole number.
    void ReadFromXMLNode(const pugi::xml_node &node);

    // True when the name contains "GENERIC" (with case) anywhere.
    bool IsGenericBrand() const;
    bool IsMyFeedsBrand() const { return BrandID == MyFeedsBrandID; }
    // For a generic brand the country code after "GENERIC" (GENERIC47 gives 47); 0 for a brand
    // that is not generic. Throws EConvertError when that part is not a whole number.
    int GenericBrandCountryID() const;

    // The brand's web address for the country, empty when it has none.
    QString GetCountryURL(int countryCode) const;
    // Replaces any address of that country.
    void SetCountryURL(int countryCode, const QString &url);

private:
    std::map<int, QString> FBrandCountryURLs;
};
