// The operations of TTreatment are spread over these files in src/horses/:
//   treatment.cpp          the treatment's values, dates, colour, XML element and checksum
//   treatment_reports.cpp  its HTML row and page

#pragma once

#include "foundation/vandrel_date.h"
#include "horses/treatment_type.h"

#include <QString>
#include <QStringList>
#include <pugixml.hpp>

class XmlLineWriter;

// One planned or done treatment of a horse. A treatment is done when its done date has been set
// and lies at most a week ahead; until then it is pending, its planned date telling whether it is
// overdue, due within a week or later. A treatment without a done date carries one far ahead (the
// not-done mark, today + 5000 days).
class TTreatment
{
public:
    // Days between today and the not-done mark.
    static constexpr int NotDoneMarkDays = 5000;
    // A done date at most this many days ahead counts as done.
    static constexpr int DoneWithinDays = 7;
    // A done date more than this many days ahead is the not-done mark: the treatment has none. The
    // program writes the mark of the day of writing, but a file left unsaved for years, or written
    // by an older version that kept the mark of the day the treatment was made, brings it closer.
    static constexpr int NotDoneMarkFromDays = 1000;

    // Status codes, also the tree icons and report colours.
    static constexpr int StatusDone = 3;
    static constexpr int StatusOverdue = 59;
    static constexpr int StatusLater = 60;
    static constexpr int StatusDueSoon = 62;

    // The not-done mark of today.
    static TDateTime InitialDonedate();

    // A vet treatment planned today, not done, without name, notes or cost.
    TTreatment();

    TTreatmentType TreatmentType = TTreatmentType::ttVet;
    TDateTime PlannedDate = NoDate;
    TDateTime DoneDate = NoDate;
    QString TreatmentName;
    QString Notes;
    double Cost = 0.0;

    // Clears the name; a vet treatment planned today and not done (notes and cost stay).
    void Initialize();
    // Takes over type, both dates, name, notes and cost.
    void TransferValuesFromTreatment(const TTreatment &treatment);

    // The done date is at most a week ahead.
    bool TreatmentDone() const;
    // A done date has been set: the done date is not the not-done mark. A date the user set more
    // than a week ahead is a done date, though the treatment is not done yet.
    bool HasDoneDate() const;
    // Done 3; else planned before today 59 (overdue), within the coming week 62, later 60 (also
    // when the planned date is not set).
    int GetColorCode() const;
    // The calendar day of the planned date, for orders and due dates: a planned date not set lies
    // after every day, never due and never overdue.
    TDateTime PlannedDay() const;
    // The length of the translated type name, the day numbers of both dates and the lengths of
    // name and notes.
    qint64 CheckSum() const;

    // "<done date when done, else planned date>: <name>", dates in the locale's short form.
    QString Nodetext() const;
    // "<date>: <type name> - <name>"
    QString NodeTextExtended() const;
    // "<type name>, <name with its first letter lower-cased>. <Done date|Planned> <date>"
    QString GetHeaderText() const;
    // "Name = ", "Type = ", "Planned = ", "Done = ", "Notes = " lines and two line breaks.
    QString TestReport() const;

    // The Treatment element: the start tag at indent; TreatmentType, PlannedDate, DoneDate,
    // TreatmentName, Notes (Base64) and Cost at indent + 2; the end tag. The done date is written as
    // it is; a treatment without one is written with the not-done mark of the day of writing, so
    // that it never drifts into the done range however long it stays undone.
    void AsXML(QStringList &lines, int indent) const;
    void AsXML(XmlLineWriter &writer, int indent) const;
    // Reads every child on its own: a missing or unreadable date reads as 0, a missing cost as 0,
    // a missing or unknown type as the owner's own kind. A done date that is a not-done mark (of
    // whatever day wrote it) reads as no done date: today's mark. A date that cannot be read, and a
    // cost that is no price (OutsideRange::Price, then 0), is added to the problems (when given) as
    // "<element>: <reason>".
    void LoadFromXMLNode(const pugi::xml_node &treatmentNode, QStringList *problems = nullptr);

    // One row of the treatment list page.
    QString ReportTreatmentLineAsHTML() const;
    // The page of this treatment.
    QString ReportTreatmentObjectAsHTML() const;

    // The date the lists show: the done date when done, else the planned date.
    TDateTime ShownDate() const { return TreatmentDone() ? DoneDate : PlannedDate; }
};
