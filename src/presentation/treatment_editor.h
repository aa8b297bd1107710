#pragma once

#include "horses/treatment.h"
#include "horses/treatment_list.h"

#include <QUrl>
#include <memory>
#include <optional>

// The rules of the treatments page of the horse window: the editor on an edit copy of one
// treatment, the alternating tree layout, the button states, the done display and the quarantine.

// Which of the page's tree buttons can be used.
struct TTreatmentButtonStates
{
    bool report = false; // the list report: the horse has treatments
    bool remove = false; // delete: and a treatment node is selected
    bool sort = false;   // sort and delete all: and the editor is closed
    bool removeAll = false;
    bool add = false; // new: the editor is closed
};
TTreatmentButtonStates TreatmentButtonStates(bool hasTreatments, bool treatmentSelected, bool editorOpen);

// The values of the editor's controls. A type or name that is not chosen is none or empty.
struct TTreatmentControls
{
    std::optional<TTreatmentType> Type;
    QString Name;
    TDateTime PlannedDate = NoDate;
    QString Notes;
    double Cost = 0.0;
};

// The done button: its caption, its picture and whether it can be clicked.
struct TTreatmentDoneDisplay
{
    QString Caption;
    int Icon = TTreatment::StatusLater;
    bool Enabled = true;
};

// The quarantine panel: the picker's date, the label and whether the status picture shows.
struct TQuarantineStatus
{
    TDateTime PickerDate = NoDate;
    QString Label;
    bool InQuarantine = false;
};
// The picker shows the OK-to-start date while it lies after today, else today.
TQuarantineStatus QuarantineStatus(const TTreatmentList &list);

// The address the web search opens: a search engine's query for the name, the word for horse in
// the user's language and "Horse", each percent-encoded.
QUrl TreatmentSearchUrl(const QString &treatmentName);

// The editor of one treatment of a horse's list. It works on a copy, which reaches the list only
// when it is saved: a new treatment is appended, an existing one takes the copy's values.
class TTreatmentEditor
{
public:
    explicit TTreatmentEditor(TTreatmentList &list) : m_list(list) {}

    enum class TOpenResult { Opened, EditorBusy, Nothing };
    // Opens the editor on the treatment of a node (when treatment is given) or on a new one of the
    // type. Refused while a copy is open (the user closes it first).
    TOpenResult Open(TTreatment *treatment, std::optional<TTreatmentType> newType);
    bool IsOpen() const { return m_copy != nullptr; }
    bool IsNew() const { return m_isNew; }
    // The copy being edited; only while the editor is open.
    TTreatment &Copy() { return *m_copy; }
    const TTreatment &Copy() const { return *m_copy; }

    // Copies the controls into the copy. Without a type or a name it changes nothing and returns
    // the warning to show; a planned date after the done date is pulled back to the done date.
    std::optional<QString> ControlsToTreatment(const TTreatmentControls &controls);
    // Takes the controls over and puts the copy into the list; without a type or name the editor
    // stays open with the copy as it was, and the warning is returned.
    std::optional<QString> Save(const TTreatmentControls &controls);
    // Closes the editor; the list stays as it was.
    void Cancel();

    void SetDoneDate(TDateTime date);
    // Gives the copy the not-done mark again.
    void ResetDoneDate();
    TTreatmentDoneDisplay DoneDisplay() const;

    // The tree as the sort button builds it: by type, or by date after the layout flipped. With
    // treatments each build flips the layout of the next one and names the root after the horse.
    TTreatmentTreeNode NextTree(const QString &horseName);
    // The tree by type (after save and delete all), the layout left as it is.
    TTreatmentTreeNode TypeTree(const QString &horseName);
    // The tree in the layout of the last build (after a delete).
    TTreatmentTreeNode SameTree(const QString &horseName);
    bool ShowTreatmentDateMode = false;

private:
    TTreatmentTreeNode named(TTreatmentTreeNode root, const QString &horseName) const;

    TTreatmentList &m_list;
    std::unique_ptr<TTreatment> m_copy;
    bool m_isNew = false;
    bool m_lastByType = true;
};
