/*
 * Shows the stables as a list with tick boxes and hands the ticked names to the callbacks in
 * m_actions. The ticks are the only record of the user's choice: TickedStableNames reads them from
 * the list whenever they are needed, and the count label and button states are worked out from
 * them again after each change. The save, e-mail and delete buttons go through
 * tickedStablesStillThere first and stop when it gives no list. SetFormMode decides which of the
 * two button rows below the list is visible, while the list and its selection row serve both
 * modes.
 */
#include "shell/export_stables_window.h"

#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "platform/named_control.h"
#include "presentation/stable_selection_state.h"
#include "shell/child_windows.h"
#include "widgets/picture_icons.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The button is left without a caption, because SetFormMode writes all button texts later.
QPushButton *ExportStablesButton(const char *name, QWidget *parent, QBoxLayout *layout)
{
    auto *button = NewNamed<QPushButton>(name, parent);
    layout->addWidget(button);
    return button;
}

// Joins two translations with a space, the second with a small first letter: "Select" and "All"
// become "Select all". Both arguments are translation keys, not finished texts.
QString ExportStablesText(const char *key, const char *lowerKey)
{
    return TranslateKey(key) + QLatin1Char(' ') + TranslateKeyLowerFirst(lowerKey);
}

} // namespace

TfrmExportStables::TfrmExportStables(Actions actions, QWidget *parent) : QWidget(parent), m_actions(std::move(actions))
{
    setObjectName(QStringLiteral("frmExportStables"));
    // The picture of a stable, as the stables' own windows show it.
    setWindowIcon(PictureIcon(24));
    auto *layout = new QVBoxLayout(this);
    clStables = new QListWidget(this);
    clStables->setObjectName(QStringLiteral("clStables"));
    // Highlighting several rows has no effect on the actions, which look at the tick boxes alone.
    clStables->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(clStables, 1);

    paSelections = new QWidget(this);
    paSelections->setObjectName(QStringLiteral("paSelections"));
    auto *selections = new QHBoxLayout(paSelections);
    lblSelectedCount = new QLabel(paSelections);
    lblSelectedCount->setObjectName(QStringLiteral("lblSelectedCount"));
    selections->addWidget(lblSelectedCount, 1);
    btnSelectAll = ExportStablesButton("btnSelectAll", paSelections, selections);
    btnClearSelections = ExportStablesButton("btnClearSelections", paSelections, selections);
    layout->addWidget(paSelections);

    paExport = new QWidget(this);
    paExport->setObjectName(QStringLiteral("paExport"));
    auto *exportRow = new QHBoxLayout(paExport);
    btnSaveExportFile = ExportStablesButton("btnSaveExportFile", paExport, exportRow);
    cbSaveAsIndividualFiles = new QCheckBox(paExport);
    cbSaveAsIndividualFiles->setObjectName(QStringLiteral("cbSaveAsIndividualFiles"));
    exportRow->addWidget(cbSaveAsIndividualFiles);
    btnEmail = ExportStablesButton("btnEmail", paExport, exportRow);
    btnCancel = ExportStablesButton("btnCancel", paExport, exportRow);
    layout->addWidget(paExport);

    paDelete = new QWidget(this);
    paDelete->setObjectName(QStringLiteral("paDelete"));
    auto *deleteRow = new QHBoxLayout(paDelete);
    btnDeleteSelected = ExportStablesButton("btnDeleteSelected", paDelete, deleteRow);
    btnCancelDelete = ExportStablesButton("btnCancelDelete", paDelete, deleteRow);
    btnClose = ExportStablesButton("btnClose", paDelete, deleteRow);
    layout->addWidget(paDelete);

    // itemChanged comes for every change to an item, not just for a click on its box. Code that
    // changes many items therefore blocks the list's signals and refreshes once itself.
    connect(clStables, &QListWidget::itemChanged, this, [this] { refreshSelectionControls(); });
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { setAllTicks(true); });
    connect(btnClearSelections, &QPushButton::clicked, this, [this] { setAllTicks(false); });
    connect(btnSaveExportFile, &QPushButton::clicked, this, [this] { btnSaveExportFileClick(); });
    // The check against the tree runs before the callback is tested, so the user hears of vanished
    // stables even when no Email callback is set. The window stays open after sending.
    connect(btnEmail, &QPushButton::clicked, this, [this] {
        if (const std::optional<QStringList> ticked = tickedStablesStillThere(); ticked && m_actions.Email)
            m_actions.Email(*ticked);
    });
    connect(btnDeleteSelected, &QPushButton::clicked, this, [this] { btnDeleteSelectedClick(); });
    for (QPushButton *button : {btnCancel, btnCancelDelete, btnClose})
        connect(button, &QPushButton::clicked, this, [this] { closeWindow(); });
    // Export is the starting mode, and this call also gives the buttons their first texts. A
    // caller that wants the delete row calls SetFormMode again. The count and the enabled states
    // follow at the first show, through FillStableList.
    SetFormMode(TfrmExportStablesMode::esModeExport);
}

void TfrmExportStables::SetFormMode(TfrmExportStablesMode mode)
{
    const bool exporting = mode == TfrmExportStablesMode::esModeExport;
    paExport->setVisible(exporting);
    paDelete->setVisible(!exporting);
    setWindowTitle(exporting ? ExportStablesText("ExportTxt", "StablesTxt")
                             : ExportStablesText("DeleteTxt", "StablesTxt"));
    // The texts of both rows are written in either mode, so the row that is hidden now has its
    // captions when the mode changes.
    btnSelectAll->setText(ExportStablesText("SelectTxt", "AllTxt"));
    btnClearSelections->setText(ExportStablesText("ResetTxt", "SelectionsTxt"));
    btnSaveExportFile->setText(ExportStablesText("SaveTxt", "ExportFileTxt"));
    btnCancel->setText(TranslateKey("CancelTxt"));
    btnCancelDelete->setText(TranslateKey("CancelTxt"));
    cbSaveAsIndividualFiles->setText(TranslateKey("SaveAsIndividualFilesTxt"));
    btnEmail->setText(ExportStablesText("EmailTxt", "StablesTxt"));
    btnClose->setText(TranslateKey("CloseTxt"));
    btnDeleteSelected->setText(TranslateKey("DeleteSelectedTxt"));
}

void TfrmExportStables::FillStableList(const QStringList &ticked)
{
    // Each setFlags and setCheckState below could emit itemChanged and so recount a half-filled
    // list. The blocker silences the list widget only; its model still tells the view about new
    // rows.
    const QSignalBlocker blocker(clStables);
    clStables->clear();
    // Without a StableNames callback the list ends up empty, and the refresh below then counts 0
    // of 0.
    const QStringList names = m_actions.StableNames ? m_actions.StableNames() : QStringList();
    for (const QString &name : names) {
        // Naming the list as parent appends the item and makes the list its owner.
        auto *item = new QListWidgetItem(name, clStables);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Names are matched exactly. With ticked {A, B} and stables {A, C}, A is ticked, C is not,
        // and B gets no row at all.
        item->setCheckState(ticked.contains(name) ? Qt::Checked : Qt::Unchecked);
    }
    refreshSelectionControls();
}

// Compares by name, so a stable renamed in the tree counts as gone. Callers must test the optional
// and not the list: with nothing ticked the result is an empty list, which is still a value, while
// std::nullopt means stop.
std::optional<QStringList> TfrmExportStables::tickedStablesStillThere()
{
    const QStringList ticked = TickedStableNames();
    const QStringList names = m_actions.StableNames ? m_actions.StableNames() : QStringList();
    QStringList gone;
    // With A and B ticked and only A left in the tree, gone holds one line for B; the refilled
    // list keeps A ticked, and the user has to press the button again to act on A alone.
    for (const QString &name : ticked)
        if (!names.contains(name))
            gone << TranslateKey("StableTxt") + QLatin1Char(' ') + name + QStringLiteral(": ")
                    + TranslateKey("NotFoundTxt");
    if (gone.isEmpty())
        return ticked;
    ShowClassicMessage(gone.join(QStringLiteral("\r\n")));
    FillStableList(ticked);
    return std::nullopt;
}

// Gives the names in list order. The row text serves as the stable's name for every action, so
// nothing may be added to that text for display.
QStringList TfrmExportStables::TickedStableNames() const
{
    QStringList names;
    for (int i = 0; i < clStables->count(); ++i)
        if (clStables->item(i)->checkState() == Qt::Checked)
            names << clStables->item(i)->text();
    return names;
}

// Runs at every show, so a window that was hidden and is shown again starts with the present
// stables, no ticks and the option for individual files off.
void TfrmExportStables::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    FillStableList();
    cbSaveAsIndividualFiles->setChecked(false);
}

void TfrmExportStables::refreshSelectionControls()
{
    // The ticked number comes first and the total second: two ticks among five rows give {2, 5}.
    // The label and all button states come from this one pair, so they cannot disagree.
    const TStableSelectionState state{int(TickedStableNames().size()), clStables->count()};
    lblSelectedCount->setText(state.CountLabel());
    // Buttons of the hidden row are set too, which is why SetFormMode needs no refresh of its own.
    for (QPushButton *button : {btnSaveExportFile, btnClearSelections, btnEmail, btnDeleteSelected})
        button->setEnabled(state.CanActOnSelection());
    btnSelectAll->setEnabled(state.CanSelectAll());
}

void TfrmExportStables::setAllTicks(bool ticked)
{
    {
        // Without the blocker, ticking 50 stables could run refreshSelectionControls 50 times, and
        // each run walks all 50 rows. Now it runs once, after the loop.
        const QSignalBlocker blocker(clStables);
        for (int i = 0; i < clStables->count(); ++i)
            clStables->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    refreshSelectionControls();
}

void TfrmExportStables::btnSaveExportFileClick()
{
    const std::optional<QStringList> ticked = tickedStablesStillThere();
    if (!ticked)
        return;
    // The check box alone chooses between the two callbacks. If the chosen one is not set, the
    // click saves nothing; it does not fall back to the other.
    if (cbSaveAsIndividualFiles->isChecked()) {
        if (m_actions.SaveIndividualFiles)
            m_actions.SaveIndividualFiles(*ticked);
    } else if (m_actions.SaveCollectionFile) {
        m_actions.SaveCollectionFile(*ticked);
    }
}

void TfrmExportStables::btnDeleteSelectedClick()
{
    const std::optional<QStringList> stillThere = tickedStablesStillThere();
    if (!stillThere)
        return;
    // Refers to the list inside stillThere, which lives until the method ends. The same names are
    // counted in the question and passed to DeleteStables.
    const QStringList &ticked = *stillThere;
    // For three stables the question has the form "Delete 3 stables?", followed by the warning
    // about their horses. Any answer but mrYes leaves the stables and the ticks alone.
    const int answer = YesNoDialog(TranslateKey("StablesTxt"),
                                   TranslateKey("DeleteTxt") + QLatin1Char(' ') + QString::number(ticked.size())
                                       + QLatin1Char(' ') + TranslateKeyLowerFirst("StablesTxt") + QLatin1Char('?'),
                                   TranslateKey("AllHorsesWillBeDeletedTxt") + QStringLiteral("!\r\n")
                                       + TranslateKey("ConfirmDeletionTxt"));
    if (answer != mrYes)
        return;
    if (m_actions.DeleteStables)
        m_actions.DeleteStables(ticked);
    // DeleteStables reports nothing back, so the list is read anew from StableNames and shows what
    // is really left, without ticks.
    FillStableList();
}

void TfrmExportStables::closeWindow()
{
    CloseChildWindowOf(*this);
}
