/*
 * Holds the state and rules behind editing a horse's treatments, apart from the window itself.
 * Open makes an edit copy, ControlsToTreatment checks and fills it, and Save hands it to the list
 * and closes through Cancel. The list's SelectedTreatment and SelectedIsNew are set on opening and
 * cleared on closing, so they must not change in between. The tree methods share a remembered
 * layout, and the free functions keep no state.
 */
#include "presentation/treatment_editor.h"

#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"

TTreatmentButtonStates TreatmentButtonStates(bool hasTreatments, bool treatmentSelected, bool editorOpen)
{
    TTreatmentButtonStates states;
    states.report = hasTreatments;
    states.remove = hasTreatments && treatmentSelected;
    states.sort = hasTreatments && !editorOpen;
    states.removeAll = states.sort;
    states.add = !editorOpen;
    return states;
}

TQuarantineStatus QuarantineStatus(const TTreatmentList &list)
{
    TQuarantineStatus status;
    // Today is read once, so the comparison and the fallback date use the same day. Only whole
    // days count: an OK-to-start date of today at 15:00 is no longer quarantine.
    const TDateTime today = Today();
    status.InQuarantine = DateOf(list.HorseOKToStartDate) > today;
    status.PickerDate = status.InQuarantine ? DateOf(list.HorseOKToStartDate) : today;
    status.Label = status.InQuarantine
        ? TranslateKey("QuarantineTxt") + QStringLiteral(" --> ") + ShortDateText(list.HorseOKToStartDate)
        : TranslateKey("NoQuarantineTxt");
    return status;
}

QUrl TreatmentSearchUrl(const QString &treatmentName)
{
    // Each part is encoded on its own, so the plain plus signs remain word separators: a name
    // "A&B" enters the query as "A%26B" and cannot start another parameter.
    const QByteArray query =
        QUrl::toPercentEncoding(treatmentName) + '+' + QUrl::toPercentEncoding(TranslateKey("HorseTxt")) + "+Horse";
    return QUrl::fromEncoded("https://www.google.com/search?q=" + query, QUrl::StrictMode);
}

TTreatmentEditor::TOpenResult TTreatmentEditor::Open(TTreatment *treatment, std::optional<TTreatmentType> newType)
{
    if (m_copy)
        return TOpenResult::EditorBusy;
    if (!treatment && !newType)
        return TOpenResult::Nothing;
    m_copy = std::make_unique<TTreatment>();
    m_list.SelectedTreatment = treatment;
    // An existing treatment takes precedence; newType is then ignored.
    m_isNew = treatment == nullptr;
    m_list.SelectedIsNew = m_isNew;
    if (treatment)
        m_copy->TransferValuesFromTreatment(*treatment);
    else
        m_copy->TreatmentType = *newType;
    return TOpenResult::Opened;
}

std::optional<QString> TTreatmentEditor::ControlsToTreatment(const TTreatmentControls &controls)
{
    if (!m_copy)
        return std::nullopt;
    // Both checks come before the first assignment, so a refused call leaves the copy untouched.
    if (!controls.Type)
        return TranslateKey("TreatmentTypeTxt") + u' ' + TranslateKeyLowerFirst("NotSelectedTxt");
    if (controls.Name.trimmed().isEmpty())
        return TranslateKey("TreatmentNameTxt") + u' ' + TranslateKeyLowerFirst("NotSelectedTxt");
    m_copy->TreatmentType = *controls.Type;
    m_copy->TreatmentName = controls.Name;
    m_copy->PlannedDate = controls.PlannedDate;
    m_copy->Notes = controls.Notes;
    m_copy->Cost = controls.Cost;
    // Compares by day: planned 12 May and done 10 May gives planned 10 May, while two times on the
    // same day change nothing.
    if (m_copy->HasDoneDate() && DateOf(m_copy->PlannedDate) > DateOf(m_copy->DoneDate))
        m_copy->PlannedDate = m_copy->DoneDate;
    return std::nullopt;
}

std::optional<QString> TTreatmentEditor::Save(const TTreatmentControls &controls)
{
    // None is also what a successful save returns, so callers needing the difference must ask
    // IsOpen first.
    if (!m_copy)
        return std::nullopt;
    if (std::optional<QString> warning = ControlsToTreatment(controls))
        return warning;
    // Adding moves the copy away and leaves m_copy null; an existing treatment keeps its object
    // and only takes over values.
    if (m_isNew)
        m_list.AddTreatment(std::move(m_copy));
    else if (m_list.SelectedTreatment)
        m_list.SelectedTreatment->TransferValuesFromTreatment(*m_copy);
    // Must follow the store above, which still needs m_isNew and SelectedTreatment.
    Cancel();
    return std::nullopt;
}

void TTreatmentEditor::Cancel()
{
    m_copy.reset();
    m_isNew = false;
    m_list.SelectedTreatment = nullptr;
    m_list.SelectedIsNew = false;
}

void TTreatmentEditor::SetDoneDate(TDateTime date)
{
    if (m_copy)
        m_copy->DoneDate = DateOf(date);
}

void TTreatmentEditor::ResetDoneDate()
{
    if (m_copy)
        m_copy->DoneDate = TTreatment::InitialDonedate();
}

TTreatmentDoneDisplay TTreatmentEditor::DoneDisplay() const
{
    TTreatmentDoneDisplay display;
    // With no copy, the display keeps its defaults: empty caption, StatusLater and enabled.
    if (!m_copy)
        return display;
    if (m_copy->TreatmentDone()) {
        display.Caption = TranslateKey("DoneDateTxt") + u' ' + ShortDateText(m_copy->DoneDate);
        display.Icon = TTreatment::StatusDone;
        display.Enabled = false;
    } else {
        display.Caption = TranslateKey("TreatmentTxt") + u' ' + TranslateKeyLowerFirst("NowTxt");
        display.Icon = m_copy->GetColorCode();
        display.Enabled = true;
    }
    return display;
}

TTreatmentTreeNode TTreatmentEditor::named(TTreatmentTreeNode root, const QString &horseName) const
{
    if (m_list.Count() > 0)
        root.Text = horseName;
    return root;
}

TTreatmentTreeNode TTreatmentEditor::NextTree(const QString &horseName)
{
    // The first call builds by type, the second by date, and so on. With an empty list the mode
    // does not flip, so the next call repeats the same layout.
    m_lastByType = !ShowTreatmentDateMode;
    TTreatmentTreeNode root = m_list.Generate_tvTreatments(m_lastByType);
    if (m_list.Count() > 0)
        ShowTreatmentDateMode = !ShowTreatmentDateMode;
    return named(std::move(root), horseName);
}

TTreatmentTreeNode TTreatmentEditor::TypeTree(const QString &horseName)
{
    // Only the remembered layout changes, for SameTree. If NextTree was due to build by date, it
    // still does so after this call.
    m_lastByType = true;
    return named(m_list.Generate_tvTreatments(true), horseName);
}

TTreatmentTreeNode TTreatmentEditor::SameTree(const QString &horseName)
{
    return named(m_list.Generate_tvTreatments(m_lastByType), horseName);
}
