// The operations of TBrands are spread over these files in src/nutrition/:
//   brands.cpp       the catalogue: add, remove, look up, names, generic brands and addresses
//   brand_files.cpp  the files and downloads: the server's brand list, the local copy, brandurls.csv

#pragma once

#include "foundation/operation_result.h"
#include "foundation/vandrel_date.h"
#include "nutrition/brand.h"

#include <QStringList>
#include <map>
#include <memory>

class HttpClient;

// The brand catalogue: brand IDs to brands, filled at start from the web service's brand list
// (on line) or from its local copy "BrandsCollection.xml" (off line), and the translation of
// brand IDs into the names the user sees and back.
//
// Every load parses into a new catalogue and takes it over only when it succeeded and holds at
// least one brand, so a bad or empty file or reply never wipes the brands already known.
class TBrands
{
public:
    static constexpr int UnknownBrandID = -1;

    TBrands();

    // The folder of the brand files ("BrandsCollection.xml", "VarnokFeedBrands.xml"), ending in "/".
    void SetTempDirectory(const QString &folder) { TempDirectory = folder; }
    QString CollFilePath() const { return TempDirectory + BrandsCollectionFilename; }
    QString VarnokBrandsXMLFileName() const { return TempDirectory + QStringLiteral("VarnokFeedBrands.xml"); }
    // TPreferences::TempFolder + "brandurls.csv".
    static QString URLsFileName();

    // False, and the catalogue unchanged, when the ID is already present.
    bool AddBrand(int brandID, std::unique_ptr<TBrand> brand);
    // Puts the brand in place of the brand of its ID, or adds it.
    void PutBrand(std::unique_ptr<TBrand> brand);
    void Clear();
    int Count() const { return int(BrandDict.size()); }
    bool HasBrand(int brandID) const;
    // The brands' IDs in ascending order.
    QList<int> BrandIDs() const;
    // The brand, or none.
    const TBrand *GetBrand(int brandID) const;
    TBrand *GetBrand(int brandID);
    // The brand's name; "MYFEED" for an ID the catalogue lacks.
    QString GetBrandName(int brandID) const;
    // The ID of the brand with exactly that name (the last in ID order when several have it);
    // -1 when none. The name "H\uFFFDVELER" gives 64.
    int GetBrandID(const QString &brandName) const;
    // The company's web address; empty for an ID the catalogue lacks.
    QString GetBrandURL(int brandID) const;
    // The brand's name in lower case.
    QString GetBrandLogoName(int brandID) const;
    // False for an ID the catalogue lacks.
    bool IsGenericBrand(int brandID) const;

    // All brand names, sorted, without repeats (the list is emptied first).
    void GetBrandNameList(QStringList &texts) const;
    // "<ID padded to 3 digits with 0>: <name>" per brand, sorted (the list is emptied first).
    void GetBrandIDNameList(QStringList &texts) const;
    // "Brand Count = <n>".
    QString ReportInfo() const;

    bool HasSavedCollectionFile() const;
    TDateTime LastUpdated() const { return FLastUpdated; }
    // The number of brand elements the last load skipped because their IDs were unreadable or
    // repeated.
    int SkippedBrands() const { return FSkippedBrands; }

    // GETs the brand list of the web service into VarnokBrandsXMLFileName. A failed request or a
    // status other than 200 is told to the user and gives false; the file is then not touched.
    bool GetBrandListFromVarnok(HttpClient &client);
    // Reads the downloaded server list (root companylist, company elements holding brand
    // elements). A missing file changes nothing; a file that does not parse or has another root
    // is told to the user. LastUpdated becomes now when the list was taken over.
    OperationResult LoadFromVarnokXMLFile();
    // Writes "BrandsCollection.xml". A failed write keeps the old file and is returned.
    OperationResult SaveToXMLFile() const;
    // Reads "BrandsCollection.xml" when it exists (root brandcollection, brand elements).
    OperationResult LoadFromXMLFile();
    // Reads the company addresses of "brandurls.csv" (one "<brand ID>=<address>" per line; the
    // first line of a brand counts), downloading the file from the resource host when it is
    // missing. Lines whose ID is not a whole number are skipped.
    void LoadBrandURLsFromResFile();

    // The whole start: on line, the server list is downloaded, read, saved as the local copy and
    // completed with the company addresses; when any step fails (and off line) the local copy is
    // read instead, without the addresses. Without a local copy (a first start off line) the copy
    // starts as the brand list shipped with the program, which names the generic brand of the
    // shipped feeds; an existing copy is never replaced, but takes the newer shipped brands that
    // nobody changed (see RefreshShippedBrands).
    void LoadBrandCatalogue(bool online, HttpClient *client);

    // The text the user sees for a brand: the translated my-feed text for "MYFEED" (an unknown
    // ID) and the user's own brand, the national generic name for a generic brand, the name
    // itself otherwise.
    QString TranslateToNationalBrandName(int brandID) const;
    // For a generic brand: the translated generic text, and "-" with the translated country name
    // when a country code follows "GENERIC"; empty for other brands.
    QString GetNationalGenericName(int brandID) const;
    // The stored brand name of a text the user picked; the inverse of TranslateToNationalBrandName.
    QString TranslateToGlobalBrandName(const QString &text) const;

private:
    using BrandMap = std::map<int, std::unique_ptr<TBrand>>;
    // Reads every brand element from first on (first and its following siblings) into brands.
    void readBrandElements(const pugi::xml_node &first, BrandMap &brands);
    // Takes over the brands when there is at least one; false otherwise.
    bool takeOver(BrandMap &brands);
    // How a brand file is laid out and what its failures say.
    struct BrandFileForm
    {
        const char *rootName;
        // The document element's first child must have this name, or the file holds no brands.
        const char *firstChildName;
        // The brand elements lie inside the document element's children (the companies), not
        // directly under the document element.
        bool brandsInCompanies;
        // The keys of the failures of a missing file and of one without brands (%1 the file).
        const char *missingKey;
        const char *emptyKey;
    };
    // Brings the brands this program ships up to date in the local copy read in full, and tells how
    // many it took, or why they could not be written.
    void refreshShippedBrands();
    // Reads a brand file into a new catalogue and takes it over (see the loaders above); a file
    // that does not parse or has another document element is told to the user.
    OperationResult loadBrandFile(const QString &path, const BrandFileForm &form);

    BrandMap BrandDict;
    QString BrandsCollectionFilename;
    QString TempDirectory;
    TDateTime FLastUpdated = NoDate;
    int FSkippedBrands = 0;
};
