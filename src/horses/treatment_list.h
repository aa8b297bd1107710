// The operations of TTreatmentList are spread over these files in src/horses/:
//   treatment_list.cpp     the treatments: add, remove, sort, questions on plans, XML element, checksum
//   treatment_reports.cpp  TreatmentReport, the HTML page of the list

#pragma once

#include "horses/treatment.h"

#include <memory>
#include <optional>
#include <vector>

class XmlLineWriter;

// A node of the treatment tree the windows show: the root (no text), a treatment type or one
// treatment.
struct TTreatmentTreeNode
{
    QString Text;
    int Icon = -1;
    std::optional<TTreatmentType> Type; // a type node
    TTreatment *Treatment = nullptr;    // a treatment node (not owned)
    std::vector<TTreatmentTreeNode> Children;
};

// A horse's treatments, in list order, and the day the horse may start again (the end of a
// quarantine). Stored inside the horse as the element TreatmentList.
class TTreatmentList
{
public:
    TTreatmentList();

    QString TreatmentListName;
    TDateTime HorseOKToStartDate = NoDate; // today when the list is made
    // The treatment the horse window is editing (not owned), and whether it is not in the list yet.
    TTreatment *SelectedTreatment = nullptr;
    bool SelectedIsNew = false;

    int Count() const { return static_cast<int>(FList.size()); }
    void Clear();
    qint64 CheckSum() const;

    // Appends; the list owns the treatment. Returns it.
    TTreatment *AddTreatment(std::unique_ptr<TTreatment> treatment);
    // Removes and frees the treatment; returns its former position, -1 when it is not in the list.
    int RemoveTreatment(const TTreatment *treatment);
    // The treatment at the position, none outside the list.
    TTreatment *GetTreatment(int index) const;
    // Replaces the treatment at the position (freeing the old one); at or beyond the end appends.
    void SetTreatment(int index, std::unique_ptr<TTreatment> value);

    // Ascending by calendar day; treatments of the same day keep their order.
    void SortByPlannedDate();
    void SortByDoneDate();
    // Pending treatments by planned date, then done ones by done date.
    void SortAllPlannedBeforeDone();

    bool HasTreatmentType(TTreatmentType type) const;
    bool HasPlannedTreatmentType(TTreatmentType type) const; // one of that type is not done
    bool HasDoneTreatmentType(TTreatmentType type) const;

    // True when some treatment is not done, however long ago it was planned.
    bool TreatmentPending() const;
    // Sorts by planned date and gives the first treatment that is not done (of the type); none
    // when every one is done.
    TTreatment *FirstPendingTreatment();
    TTreatment *FirstPendingTreatment(TTreatmentType type);
    // A treatment of the type that is not done is planned on or before the day.
    bool TreatmentPlannedBeforeDate(TTreatmentType type, TDateTime beforeDate) const;
    // The OK-to-start day is on or before the day, or a treatment that is not done is planned on
    // or before it.
    bool TreatmentActivityPlannedBeforeDate(TDateTime beforeDate) const;

    // The tree of the horse window: a root without text (icon 26). With the types, one node per
    // type (its translated name and picture) holding its treatments, the latest planned first;
    // without them, the list sorted pending before done, every treatment under the root. Treatment
    // nodes show Nodetext with the status code as icon.
    TTreatmentTreeNode Generate_tvTreatments(bool showTreatmentTypes);

    // The TreatmentList element: the start tag at indent; Name and OKToStartDate at indent + 2;
    // every treatment at indent + 2; the end tag.
    void Asxml(QStringList &lines, int indent) const;
    void Asxml(XmlLineWriter &writer, int indent) const;
    // An element without children changes nothing. Otherwise Name and OKToStartDate are read
    // (an unreadable date leaves the day as it was) and, when the element has Treatment children,
    // they replace the treatments. A date that cannot be read is added to the problems (when
    // given) as "OKToStartDate: <reason>" or "Treatment <n>/<element>: <reason>", n counting from 1.
    void LoadFromXMLNode(const pugi::xml_node &treatmentListNode, QStringList *problems = nullptr);

    // The HTML page of all treatments: pending ones by planned date, then done ones, latest first.
    // The header (the text of "HorseTxt" when empty) heads the page.
    QString TreatmentReport(const QString &header) const;
    // "No treatments registered", or "Node <n>  " + the test report of every treatment.
    QString TreatmentsShortReport() const;

private:
    std::vector<std::unique_ptr<TTreatment>> FList;
};
