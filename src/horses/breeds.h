#pragma once

#include "foundation/operation_result.h"
#include "horses/breed.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <utility>
#include <vector>

// A catalogue of breeds: those delivered with the program, or those the user defined. Each breed
// is held under a key from 0 to 999, drawn at random among the free keys when it is added (keys
// are not stored in files), so a catalogue holds at most 1000 breeds. Lookups go through the
// breeds in the order they were added.
class TBreeds
{
public:
    static constexpr int KeyCount = 1000;

    int Count() const { return static_cast<int>(BreedDict.size()); }

    // Adds the breed under a free key and returns the key; -1 (the breed is dropped) when every
    // key is taken.
    int AddBreed(std::unique_ptr<TBreed> breed);
    // Takes the breed out of the catalogue and hands it to the caller; none when there is no such
    // breed. By name: the last breed with exactly that global name. By local name: the breed
    // GetBreed(localName, country) finds, removed by its global name.
    std::unique_ptr<TBreed> RemoveBreed(int id);
    std::unique_ptr<TBreed> RemoveBreed(const QString &globalName);
    std::unique_ptr<TBreed> RemoveBreed(const QString &localName, int country);

    // The first breed with exactly that global name, or none.
    TBreed *GetBreed(const QString &globalBreedName) const;
    // The first breed whose display name for the country is exactly that name, or none.
    TBreed *GetBreed(const QString &countryBreedName, int activeCountry) const;
    TBreed *GetBreedByKey(int id) const;
    // The keys in the order the breeds were added.
    std::vector<int> Keys() const;

    bool HasBreed(const QString &globalName) const;
    bool HasBreed(int id) const;
    // True when a breed with an alias for exactly that country shows that name there.
    bool HasBreed(const QString &localName, int country) const;

    // Every global name, sorted.
    QStringList GetGlobalBreedNames() const;
    // Every breed's display name for the country, sorted; an empty one as the text of "BreedTxt"
    // followed by the breed's key.
    QStringList GetBreedNames(int activeCountry) const;
    // The name without its trailing digits, followed by the first of 1, 2, 3, ... that no breed of
    // the active country is called.
    QString GetFirstFreeBreedName(const QString &localizedBreedName) const;
    // Adds to the list every alias country (three-digit code) it does not hold yet.
    void GetCountryList(QStringList &list) const;
    // Per global name in order: "<display name>   (<male> kg / <female> kg)".
    QStringList GetBreedNamesAndWeights(int activeCountry) const;
    // "<global name>=<display name>" per breed, sorted.
    QStringList GetBreedsNameValuePairs(int country) const;
    // For a translator's check: "Breed names: UK = <country>", " ", then per breed
    // "<name for country 44, else the global name> = <name for the country>".
    QStringList GetBreedNameListForAgentCorrection(int activeCountry) const;
    // "TBreeds report", "BreedCount = <count>", "Countries", then every alias country.
    QStringList ReportBreedCountryStatistics() const;

    // The Breeds element at indent, one Breed element per breed at indent + 2, ordered by global
    // name (without regard to letter case, in the locale's order).
    QStringList AsXML(int indent) const;
    // The declaration and AsXML(0), UTF-8 with byte-order mark.
    OperationResult SaveToFile(const QString &fileName) const;

    // Reads a breed file into the catalogue. Each Breed element becomes a new breed unless one
    // with its global name is there already (the first is kept). A missing file loads nothing and
    // succeeds. A file that does not parse, or whose document element is not Breeds, loads nothing
    // and fails (the caller falls back, and must not write over the file). Breeds with a damaged
    // alias are still added; the result then says so.
    OperationResult LoadFromXMLFile(const QString &fileName);
    OperationResult LoadFromXMLNode(const pugi::xml_node &breedInfoNode);

    // The JSON form: an object whose "breeds" array holds one breed object per breed.
    QString BreedsAsJson() const;
    // Reads the JSON form: each object of the "breeds" array becomes a new breed unless one with
    // its global name is there already (the first is kept); no "breeds" array reads nothing. A
    // text that does not parse adds nothing and fails.
    OperationResult LoadFromJson(const QString &jsonS);
    // LoadFromJson of the file's UTF-8 text; a missing file loads nothing and succeeds.
    OperationResult LoadFromJSONFile(const QString &fileName);

private:
    // Adds the breed unless one with its name is there; false when it was left out.
    bool addUnlessKnown(std::unique_ptr<TBreed> breed);
    int freeKey() const;

    std::vector<std::pair<int, std::unique_ptr<TBreed>>> BreedDict;
};
