#pragma once

#include "foundation/operation_result.h"
#include "horses/treatment_type.h"

#include <QStringList>
#include <array>
#include <map>
#include <pugixml.hpp>

class TTreatmentList;

// The treatment names of one country: one list per treatment type, in type order.
using TTreatmentDescriptor = std::array<QStringList, AllTreatmentTypes.size()>;

// The treatment names the horse window offers per type, held per country. The program ships a
// default catalogue ("DefaultTreatments.xml"); the user's additions are saved as
// "UserTreatments.xml". Names keep the order they were added in; duplicate checks ignore letter
// case. The name operations work on the active country and do nothing when it is absent.
class TTreatmentDescriptorsOrganizer
{
public:
    int Count() const { return static_cast<int>(FTreatmentNamesDict.size()); }
    int ActiveCountry() const { return FActiveCountry; }
    void SetActiveCountry(int country) { FActiveCountry = country; }

    // Adds the country with six empty lists (a country that is there keeps its names).
    void AddCountry(int country);
    bool HasCountry(int country) const;
    // The country codes as texts, sorted as texts ("1", "31", "353", "358", "44", ...).
    QStringList GetCountryList() const;

    // The active country's names of the type (empty when the country is absent).
    QStringList GetTreatmentNames(TTreatmentType type) const;
    // The position of the name (ignoring letter case), -1 when absent.
    int GetIndex(TTreatmentType key, const QString &currentTreatmentName) const;
    // The name at the position, empty outside the list.
    QString GetName(TTreatmentType key, int index) const;
    // Appends the name (callers pass the next free position).
    void SetName(TTreatmentType key, int index, const QString &treatmentName);
    // Replaces the name at a position within the list.
    void ChangeExistingName(TTreatmentType key, int index, const QString &treatmentName);
    // Deletes the name (ignoring letter case), or the entry at a position within the list.
    void DeleteNameAndURL(TTreatmentType key, const QString &treatmentName);
    void DeleteNameAndURL(TTreatmentType key, int index);
    // Appends the name unless the list holds it already (ignoring letter case).
    void AddUserTreatment(TTreatmentType treatmentType, const QString &treatmentName);
    // Adds the name of every named treatment of a horse to its type's list of the country of the
    // user's language, unless the list holds it already.
    void AddUserTreatmentNames(const TTreatmentList &treatmentList);
    // Merges another catalogue into this one by name: a country this one lacks is added with all
    // its names; for a country it has, every name of the supplement that is not in its list yet
    // is appended, in the supplement's order. No name of either catalogue is lost.
    void SupplementWithUserTreatmentNames(const TTreatmentDescriptorsOrganizer &supplement);
    // Empties the six lists of the active country.
    void Clear();

    // The catalogue file: the declaration, Treatments, one Country element per country in
    // GetCountryList order (id, then per type its group element holding one Treatment element with
    // one Item per name).
    QStringList AsXML(int indent) const;
    // AsXML as UTF-8 with byte-order mark. A file this catalogue could not read in full is not
    // written over while it still lies under its name: the save then fails and says so.
    OperationResult SaveToXMLFile(const QString &fileName) const;
    // Reads a catalogue file; the active country is kept. A file that does not parse is moved
    // aside ("_Error") and the user is told; another document element loads nothing. Both fail, so
    // the caller can keep the file from being overwritten. A missing file fails without a message.
    OperationResult LoadfromXMLFile(const QString &fileName);
    // Reads a catalogue file as LoadfromXMLFile does, but tells no one and leaves a file that does
    // not parse where it is, for a caller that keeps its damaged files itself. Fails, saying why,
    // for a missing file and for every file not read in full: one that does not parse (parsed,
    // when given, is then false), one with another document element, one with a country without
    // a readable id (the other countries are read).
    OperationResult ReadXMLFile(const QString &fileName, bool *parsed = nullptr);
    // Reads one Country element and makes its country active. A country that is there already
    // gets the names it lacks; an element without a numeric id is skipped (false).
    bool LoadfromXMLNode(const pugi::xml_node &countryNode);

    // "Countries", the country list, the active country, and its vet and own names.
    QString Report() const;

private:
    QStringList *activeList(TTreatmentType type);
    const QStringList *activeList(TTreatmentType type) const;

    std::map<int, TTreatmentDescriptor> FTreatmentNamesDict;
    int FActiveCountry = 0;
    // The files that could not be read in full, kept from being written over.
    QStringList FFailedFileNames;
};

// Fills the catalogue of the run: empties the active country's names, makes the country of the
// user's language active, loads "DefaultTreatments.xml" (SharedDataFile), then the user's saved
// names: "UserTreatments.xml" of the user-data folder, or else of the resources folder. A saved
// file that cannot be read in full gives what could be read of it and is moved aside to a dated
// free name, and the user is told where; when it cannot be moved, the catalogue never writes over
// it. A "UserTreatments.xml" left in the temporary folder adds its names only when it was read
// whole, holds a country and is newer than the user-data folder's file; its names are then saved
// with the others into the user-data folder, and it is removed once they are. Any other file left
// there is moved aside to a dated free name: a damaged one as above, a whole one that is older or
// holds no names as out of date; the user is told which and where. Fails when a file could not be
// read in full or the names could not be saved.
OperationResult InitTreatments(TTreatmentDescriptorsOrganizer &catalogue);
// Saves the catalogue as "UserTreatments.xml" in the user-data folder (refused over a saved file
// that could not be read in full and still lies there).
OperationResult CloseTreatments(const TTreatmentDescriptorsOrganizer &catalogue);
