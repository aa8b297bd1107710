#pragma once

#include "horses/weight.h"

#include <QString>
#include <QStringList>
#include <pugixml.hpp>
#include <vector>

class XmlLineWriter;

// A horse's body-weight log: its entries in the order they were added (unless sorted); "last"
// is the entry at the end. The last weight is the horse's weight in every requirement formula.
// Pointers to entries stay valid until the log is changed.
class TWeights
{
public:
    // Two entries: registered 50 kg a year ago (today - 360), estimated 250 kg yesterday.
    static TWeights CreateTest();

    int Count() const { return static_cast<int>(FList.size()); }
    void Clear() { FList.clear(); }

    void Add(const TWeight &weight) { FList.push_back(weight); }
    void Add(int registration, double weight, TDateTime date) { FList.emplace_back(registration, weight, date); }
    // Inserts at the index (appends at or beyond the end).
    void Insert(int index, const TWeight &weight);
    // Inserts before the first entry whose date is not earlier than the new one, else appends.
    void InsertByDate(const TWeight &weight);
    // Removes the entry; an index outside the log changes nothing.
    void Delete(int index);
    // Removes every entry dated after the date.
    void DeleteByDate(TDateTime date);

    // The entry, or none outside 0 .. Count - 1.
    TWeight *GetWeight(int index);
    const TWeight *GetWeight(int index) const;
    // Copies date, weight and registration into the entry; at or beyond the end a new entry with
    // those values is appended.
    void SetWeight(int index, const TWeight &weight);
    // The last entry, none for an empty log.
    const TWeight *GetLast() const;
    // "0" for an empty log, else the last weight in whole kg + " kg".
    QString GetLastAsKgString() const;
    // The entry with the largest weight (the first of equal ones), none for an empty log.
    const TWeight *MaxWeight() const;
    // Searching from the end, the first registered entry with a weight above 0; none when there is
    // no such entry.
    const TWeight *GetLastRegisteredWeight() const;
    int RegisteredWeightsCount() const;
    // Every entry with a weight above 0 becomes registered.
    void RegisterAllWeights();
    // Removes every entry that is not registered.
    void DeleteUnregisteredWeights();
    // Sorts by calendar day, ascending; entries of the same day keep their order.
    void SortByDate();

    // The sum over the entries of the whole kilograms and the day number of the date.
    qint64 CheckSum() const;

    // <BodyWeights> at indent, one Weight line per entry at indent + 4, </BodyWeights> at indent.
    void Asxml(QStringList &lines, int indent) const;
    void Asxml(XmlLineWriter &writer, int indent) const;
    // Empties the log, then appends every Weight child of the node, in file order. A field of an
    // entry that cannot be read keeps its default, the entry is kept all the same, and the field is
    // added to the problems (when given) as "Weight <n>/<field>: <reason>", n counting from 1.
    void LoadFromXMLNode(const pugi::xml_node &node, QStringList *problems = nullptr);

    // Appends one ReportValues line per entry.
    void GetWeightsAsHTML(QStringList &lines) const;
    // "TWeights.ReportAsXML", an empty line, then the BodyWeights element at indent 0.
    QString ReportAsXML() const;
    // Developer texts: "# BodyWeights = <count>" and one ReportValues line per entry, joined by
    // CR LF; the list variant appends "BodyWeights =  #<count>" and the same lines.
    QString TestReport() const;
    void TestReport(QStringList &lines) const;

private:
    std::vector<TWeight> FList;
};
