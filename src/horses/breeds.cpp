#include "horses/breeds.h"

#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "horses/sorted_text_list.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <algorithm>
#include <bitset>

namespace {
OperationResult damagedAliases(const QString &source, int count)
{
    return OperationResult::failure(
        TranslateKey("BreedsWithUnreadableOrRepeatedAliasCountryTxt").arg(source, QString::number(count)));
}
} // namespace

int TBreeds::freeKey() const
{
    std::bitset<KeyCount> taken;
    for (const auto &entry : BreedDict)
        taken.set(size_t(entry.first));
    const int freeCount = KeyCount - int(taken.count());
    if (freeCount == 0)
        return -1;
    // The n-th free key in key order, drawn evenly; nothing is allocated, as a load adds every breed here.
    int n = QRandomGenerator::global()->bounded(freeCount);
    for (int key = 0; key < KeyCount; ++key)
        if (!taken[size_t(key)] && n-- == 0)
            return key;
    return -1;
}

int TBreeds::AddBreed(std::unique_ptr<TBreed> breed)
{
    if (!breed)
        return -1;
    const int key = freeKey();
    if (key < 0)
        return -1;
    BreedDict.emplace_back(key, std::move(breed));
    return key;
}

std::unique_ptr<TBreed> TBreeds::RemoveBreed(int id)
{
    const auto it = std::find_if(BreedDict.begin(), BreedDict.end(), [id](const auto &e) { return e.first == id; });
    if (it == BreedDict.end())
        return nullptr;
    std::unique_ptr<TBreed> breed = std::move(it->second);
    BreedDict.erase(it);
    return breed;
}

std::unique_ptr<TBreed> TBreeds::RemoveBreed(const QString &globalName)
{
    int id = -1;
    for (const auto &entry : BreedDict)
        if (entry.second->GlobalName == globalName)
            id = entry.first;
    return RemoveBreed(id);
}

std::unique_ptr<TBreed> TBreeds::RemoveBreed(const QString &localName, int country)
{
    const TBreed *breed = GetBreed(localName, country);
    return breed ? RemoveBreed(breed->GlobalName) : nullptr;
}

TBreed *TBreeds::GetBreed(const QString &globalBreedName) const
{
    for (const auto &entry : BreedDict)
        if (entry.second->GlobalName == globalBreedName)
            return entry.second.get();
    return nullptr;
}

TBreed *TBreeds::GetBreed(const QString &countryBreedName, int activeCountry) const
{
    for (const auto &entry : BreedDict)
        if (entry.second->DisplayName(activeCountry) == countryBreedName)
            return entry.second.get();
    return nullptr;
}

TBreed *TBreeds::GetBreedByKey(int id) const
{
    for (const auto &entry : BreedDict)
        if (entry.first == id)
            return entry.second.get();
    return nullptr;
}

std::vector<int> TBreeds::Keys() const
{
    std::vector<int> keys;
    for (const auto &entry : BreedDict)
        keys.push_back(entry.first);
    return keys;
}

bool TBreeds::HasBreed(const QString &globalName) const
{
    return GetBreed(globalName) != nullptr;
}

bool TBreeds::HasBreed(int id) const
{
    return GetBreedByKey(id) != nullptr;
}

bool TBreeds::HasBreed(const QString &localName, int country) const
{
    return std::any_of(BreedDict.begin(), BreedDict.end(), [&](const auto &entry) {
        return entry.second->HasAliasCountry(country) && entry.second->DisplayName(country) == localName;
    });
}

QStringList TBreeds::GetGlobalBreedNames() const
{
    QStringList names;
    for (const auto &entry : BreedDict)
        names << entry.second->GlobalName;
    return SortedTextList(names);
}

QStringList TBreeds::GetBreedNames(int activeCountry) const
{
    QStringList names;
    for (const auto &entry : BreedDict) {
        const QString name = entry.second->DisplayName(activeCountry);
        names << (name.isEmpty() ? TranslateText(QStringLiteral("BreedTxt")) + QString::number(entry.first) : name);
    }
    return SortedTextList(names);
}

QString TBreeds::GetFirstFreeBreedName(const QString &localizedBreedName) const
{
    QString stem = localizedBreedName;
    while (!stem.isEmpty() && stem.back() >= QLatin1Char('0') && stem.back() <= QLatin1Char('9'))
        stem.chop(1);
    const int country = TPreferences::ActiveCountry();
    for (int number = 1;; ++number) {
        const QString name = stem + QString::number(number);
        if (!HasBreed(name, country))
            return name;
    }
}

void TBreeds::GetCountryList(QStringList &list) const
{
    for (const auto &entry : BreedDict)
        for (const QString &country : entry.second->GetAliasCountries())
            if (!list.contains(country))
                list << country;
}

QStringList TBreeds::GetBreedNamesAndWeights(int activeCountry) const
{
    QStringList lines;
    for (const QString &globalName : GetGlobalBreedNames()) {
        const TBreed *breed = GetBreed(globalName);
        lines << QStringLiteral("%1   (%2 kg / %3 kg)")
                     .arg(breed->DisplayName(activeCountry), breed->MaleWeightText(), breed->FemaleWeightText());
    }
    return lines;
}

QStringList TBreeds::GetBreedsNameValuePairs(int country) const
{
    QStringList pairs;
    for (const auto &entry : BreedDict)
        pairs << entry.second->GlobalName + QStringLiteral("=") + entry.second->DisplayName(country);
    return SortedTextList(pairs);
}

QStringList TBreeds::GetBreedNameListForAgentCorrection(int activeCountry) const
{
    QStringList lines{QStringLiteral("Breed names: UK = ") + QString::number(activeCountry), QStringLiteral(" ")};
    for (const auto &entry : BreedDict) {
        const QString english = entry.second->DisplayName(44);
        lines << (english.isEmpty() ? entry.second->GlobalName : english) + QStringLiteral(" = ")
                + entry.second->DisplayName(activeCountry);
    }
    return lines;
}

QStringList TBreeds::ReportBreedCountryStatistics() const
{
    QStringList lines{QStringLiteral("TBreeds report"), QStringLiteral("BreedCount = ") + QString::number(Count()),
                      QStringLiteral("Countries")};
    GetCountryList(lines);
    return lines;
}

QStringList TBreeds::AsXML(int indent) const
{
    std::vector<const TBreed *> ordered;
    for (const auto &entry : BreedDict)
        ordered.push_back(entry.second.get());
    const TextSortOrder order;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [&order](const TBreed *a, const TBreed *b) { return order(a->GlobalName, b->GlobalName); });
    QStringList lines{XMLIndent(indent) + XMLStartTag(QStringLiteral("Breeds"))};
    for (const TBreed *breed : ordered)
        breed->AsXML(lines, indent + 2);
    lines << XMLIndent(indent) + XMLEndTag(QStringLiteral("Breeds"));
    return lines;
}

OperationResult TBreeds::SaveToFile(const QString &fileName) const
{
    return SaveTextLines(fileName, QStringList{XMLDeclaration()} + AsXML(0));
}

bool TBreeds::addUnlessKnown(std::unique_ptr<TBreed> breed)
{
    if (HasBreed(breed->GlobalName))
        return false;
    return AddBreed(std::move(breed)) >= 0;
}

OperationResult TBreeds::LoadFromXMLFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return OperationResult::success();
    XmlDocument document;
    if (!document.loadFile(fileName))
        return OperationResult::failure(fileName + QStringLiteral(": ") + document.errorMessage());
    if (!document.hasDocumentElement("Breeds"))
        return OperationResult::failure(TranslateKey("BreedsFileDocumentElementIsNotBreedsTxt").arg(fileName));
    const OperationResult result = LoadFromXMLNode(document.documentElement());
    return result ? result : OperationResult::failure(fileName + QStringLiteral(": ") + result.message);
}

OperationResult TBreeds::LoadFromXMLNode(const pugi::xml_node &breedInfoNode)
{
    int damaged = 0;
    for (pugi::xml_node node = breedInfoNode.child("Breed"); node; node = node.next_sibling()) {
        auto breed = std::make_unique<TBreed>();
        if (!breed->LoadFromXMLNode(node))
            ++damaged;
        addUnlessKnown(std::move(breed));
    }
    return damaged == 0 ? OperationResult::success() : damagedAliases(QStringLiteral("Breeds"), damaged);
}

QString TBreeds::BreedsAsJson() const
{
    QJsonArray breeds;
    for (const auto &entry : BreedDict)
        breeds.append(entry.second->AsJson());
    return QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("breeds"), breeds}}).toJson());
}

OperationResult TBreeds::LoadFromJson(const QString &jsonS)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(jsonS.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return OperationResult::failure(QStringLiteral("breeds.json: ") + error.errorString());
    int damaged = 0;
    for (const QJsonValue &value : document.object().value(QStringLiteral("breeds")).toArray()) {
        if (!value.isObject())
            continue;
        auto breed = std::make_unique<TBreed>();
        if (!breed->LoadFromJson(value.toObject()))
            ++damaged;
        addUnlessKnown(std::move(breed));
    }
    return damaged == 0 ? OperationResult::success() : damagedAliases(QStringLiteral("breeds.json"), damaged);
}

OperationResult TBreeds::LoadFromJSONFile(const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return OperationResult::success();
    QString error;
    const std::optional<QString> text = LoadUTF8TextFile(fileName, &error);
    if (!text)
        return OperationResult::failure(error);
    return LoadFromJson(*text);
}
