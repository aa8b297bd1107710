// The brand catalogue's files and downloads: the server's brand list, the local copy
// "BrandsCollection.xml" and the company addresses of "brandurls.csv".
#include "nutrition/brands.h"

#include "foundation/convert_error.h"
#include "foundation/http_client.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/shared_data_seed.h"
#include "foundation/text_encoding.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/web_downloads.h"
#include "foundation/web_service_urls.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "nutrition/shipped_collections.h"

#include <QDebug>
#include <QFile>
#include <QUrl>
#include <cstring>

// A bad element costs only itself: it is counted in FSkippedBrands and logged, and the reading
// goes on with its next sibling. A null first node, as from a company without brands, reads
// nothing.
void TBrands::readBrandElements(const pugi::xml_node &first, BrandMap &brands)
{
    for (pugi::xml_node node = first; node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        // A new brand for each element, because a read that throws leaves its brand half filled.
        auto brand = std::make_unique<TBrand>();
        try {
            brand->ReadFromXMLNode(node);
        } catch (const EConvertError &error) {
            ++FSkippedBrands;
            qWarning().noquote() << "Brand skipped:" << error.message();
            continue;
        }
        // The ID is copied first because emplace may have emptied the pointer even when it refuses
        // the brand, and the warning still needs the number.
        const int id = brand->BrandID;
        // The first brand of an ID wins; later ones are dropped.
        if (!brands.emplace(id, std::move(brand)).second) {
            ++FSkippedBrands;
            qWarning().noquote() << "Brand skipped: the ID" << id << "occurs twice";
        }
    }
}

bool TBrands::takeOver(BrandMap &brands)
{
    if (brands.empty())
        return false;
    // The old brands pass to the caller's map and are destroyed with it, so pointers obtained from
    // GetBrand before a load must not be used after it.
    BrandDict.swap(brands);
    return true;
}

bool TBrands::HasSavedCollectionFile() const
{
    return QFile::exists(CollFilePath());
}

bool TBrands::GetBrandListFromVarnok(HttpClient &client)
{
    const HttpResponse response = client.get(QUrl(BrandListURL()));
    if (!response.complete()) {
        ShowClassicMessage(TranslateKey("BrandListHttpErrorTxt"));
        return false;
    }
    if (response.status != 200) {
        ShowClassicMessage(
            TranslateKey("BrandListNotDeliveredCodeTxt").arg(QString::number(response.status)));
        return false;
    }
    const OperationResult saved =
        SaveUTF8TextFile(VarnokBrandsXMLFileName(), QString::fromUtf8(response.body) + QStringLiteral("\r\n"));
    if (!saved) {
        ShowClassicMessage(saved.message);
        return false;
    }
    return true;
}

OperationResult TBrands::loadBrandFile(const QString &path, const BrandFileForm &form)
{
    if (!QFile::exists(path))
        return OperationResult::failure(TranslateKey(form.missingKey).arg(path));
    // The count starts afresh for each file that exists; a missing file leaves the count of the
    // load before.
    FSkippedBrands = 0;
    XmlDocument document;
    if (!document.loadFile(path) || !document.hasDocumentElement(form.rootName)) {
        const QString message = TranslateKey("BrandFileErrorInFileTxt").arg(path, document.errorMessage());
        ShowClassicMessage(message);
        return OperationResult::failure(message);
    }
    BrandMap brands;
    const pugi::xml_node first = document.documentElement().first_child();
    // Only the first child's name decides. An empty document element gives a null node with an
    // empty name, so such a file ends in the failure for a file without brands.
    if (std::strcmp(first.name(), form.firstChildName) == 0) {
        if (form.brandsInCompanies) {
            // Finds the first brand of each company; readBrandElements then walks on through the
            // siblings after it. One map collects all companies, so an ID repeated in another
            // company also counts as a duplicate.
            for (pugi::xml_node company = first; company; company = company.next_sibling())
                readBrandElements(company.child("brand"), brands);
        } else {
            readBrandElements(first, brands);
        }
    }
    // This failure is only returned, while an unreadable file is also shown to the user above.
    if (!takeOver(brands))
        return OperationResult::failure(TranslateKey(form.emptyKey).arg(path));
    return OperationResult::success();
}

OperationResult TBrands::LoadFromVarnokXMLFile()
{
    static const BrandFileForm serverList{"companylist", "company", true, "NoBrandListTxt", "BrandListHoldsNoBrandsTxt"};
    const OperationResult loaded = loadBrandFile(VarnokBrandsXMLFileName(), serverList);
    // Set for the server's list alone; reading the local copy leaves the time as it was.
    if (loaded)
        FLastUpdated = Now();
    return loaded;
}

OperationResult TBrands::SaveToXMLFile() const
{
    QStringList lines{XMLDeclaration(), XMLStartTag(QStringLiteral("brandcollection"))};
    for (const auto &[id, brand] : BrandDict) {
        lines << brand->AsXML(2);
        lines << QString();
    }
    lines << XMLEndTag(QStringLiteral("brandcollection"));
    return SaveTextLines(CollFilePath(), lines);
}

OperationResult TBrands::LoadFromXMLFile()
{
    static const BrandFileForm localCopy{"brandcollection", "brand", false, "NoLocalBrandFileTxt",
                                         "BrandFileHoldsNoBrandsTxt"};
    return loadBrandFile(CollFilePath(), localCopy);
}

void TBrands::LoadBrandURLsFromResFile()
{
    const QString fileName = URLsFileName();
    if (!QFile::exists(fileName)) {
        // Only a missing file is fetched; one that is already there is used as it is. When the
        // address does not answer 200 nothing is downloaded.
        const QString url = TPreferences::VarnokBrandURLs(QStringLiteral("brandurls.csv"));
        if (URLAnswers200(url))
            DownloadURLToFile(url, fileName);
    }
    const std::optional<QString> text = LoadUTF8TextFile(fileName);
    if (!text)
        return;
    std::map<int, QString> addresses;
    for (const QString &line : SplitTextLines(*text)) {
        // A line without "=" names no brand.
        const qsizetype separator = line.indexOf(QLatin1Char('='));
        // Covers both a line without "=" (-1) and one that starts with it (0), which has no ID.
        if (separator <= 0)
            continue;
        try {
            // The line is cut at its first "=" only, so "64=a?b=c" gives ID 64 and the address
            // "a?b=c". emplace keeps the first line of an ID.
            addresses.emplace(StrictIntegerOf(line.left(separator)), line.mid(separator + 1));
        } catch (const EConvertError &error) {
            qWarning().noquote() << "brandurls.csv: line skipped:" << error.message();
        }
    }
    // Applied after all lines are read, so an empty first line for an ID still shuts out later
    // ones: "5=" followed by "5=x" leaves brand 5 with the address it had.
    for (const auto &[id, address] : addresses) {
        TBrand *brand = GetBrand(id);
        if (brand && !address.isEmpty())
            brand->BrandURL = address;
    }
}

void TBrands::LoadBrandCatalogue(bool online, HttpClient *client)
{
    // Has to come first: the paths of the downloaded list and of the local copy are built on this
    // folder.
    SetTempDirectory(TPreferences::TempFolder());
    // Each step runs only when the one before it succeeded; the first failure falls through to the
    // local copy.
    if (online && client && GetBrandListFromVarnok(*client) && LoadFromVarnokXMLFile()) {
        // A failed save is told but does not stop the start, since the server's brands are already
        // in the catalogue.
        if (const OperationResult saved = SaveToXMLFile(); !saved)
            ShowClassicMessage(saved.message);
        LoadBrandURLsFromResFile();
        return;
    }
    (void)SeedFileFromResources(BrandsCollectionFilename, CollFilePath());
    // A brand skipped while reading is not in the catalogue, so writing the catalogue back would
    // drop it from the user's file. The shipped brands are therefore merged only after a read
    // without skips.
    if (HasSavedCollectionFile() && LoadFromXMLFile() && SkippedBrands() == 0)
        refreshShippedBrands();
}

void TBrands::refreshShippedBrands()
{
    TellShippedRefresh(RefreshShippedBrands(*this, SharedDataFile(BrandsCollectionFilename)),
                       {"ShippedBrandsNotBroughtUpToDateTxt", "ShippedBrandsBroughtUpToDateTxt"});
}
