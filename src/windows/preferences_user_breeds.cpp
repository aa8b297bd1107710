/*
 * Lets the user make, edit, copy and delete breeds of their own, and write them to their file. The
 * page handles widgets while TUserBreedEditor holds the breeds and the edit in progress: an edit
 * is started there, its rows are shown in a table, and on saving they are read back, checked and
 * handed over. m_rowTemplate links the table to those rows, row for row. Beside the user's list,
 * the standard breeds and the edit panel take turns, and changes to the breeds are followed by a
 * rebuild of the list. The ready button writes the file and asks for the window to close.
 */
#include "windows/preferences_user_breeds.h"

#include "foundation/link_opening.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "horses/breeds.h"
#include "platform/named_control.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Stands in the list when there are no user breeds. It is an ordinary list item that can be
// selected, so code acting on a selection must also ask hasUserBreeds.
QString NoUserBreedsLine()
{
    return TranslateKey("BreedTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("NotFoundTxt");
}
} // namespace

TUserBreedsPage::TUserBreedsPage(TBreeds *userBreeds, const TBreeds *standardBreeds, QWidget *parent)
    : TPreferencesPage("tsUserBreeds", parent)
{
    // Without user breeds there is no editor, and the page then shows an empty state. Methods test
    // m_editor, directly or through hasUserBreeds, before they use it.
    if (userBreeds)
        m_editor = std::make_unique<TUserBreedEditor>(*userBreeds, standardBreeds);
    paUserBreedsHeader = HeaderPanel("paUserBreedsHeader", this);
    lbUserBreeds = NewNamed<QListWidget>("lbUserBreeds", this);
    btnNewUserBreed = NewNamed<QPushButton>("btnNewUserBreed", this);
    btnCopyStandardBreed = NewNamed<QPushButton>("btnCopyStandardBreed", this);
    btnDeleteUserBreed = NewNamed<QPushButton>("btnDeleteUserBreed", this);
    btnEditUserBreed = NewNamed<QPushButton>("btnEditUserBreed", this);
    btnUserBreedsHelp = NewNamed<QPushButton>("btnUserBreedsHelp", this);
    imgUserBreedsReady = NewNamed<QToolButton>("imgUserBreedsReady", this);
    imgUserBreedsReady->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));

    paStandardBreeds = NewNamed<QWidget>("paStandardBreeds", this);
    paStandardBreedsHeader = HeaderPanel("paStandardBreedsHeader", paStandardBreeds);
    lbStandardBreeds = NewNamed<QListWidget>("lbStandardBreeds", paStandardBreeds);
    imgStandardBreedsReady = NewNamed<QToolButton>("imgStandardBreedsReady", paStandardBreeds);
    imgStandardBreedsReady->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    auto *standardLayout = new QVBoxLayout(paStandardBreeds);
    standardLayout->setContentsMargins(0, 0, 0, 0);
    standardLayout->addWidget(paStandardBreedsHeader);
    standardLayout->addWidget(lbStandardBreeds, 1);
    standardLayout->addWidget(imgStandardBreedsReady, 0, Qt::AlignRight);

    paBreedEdit = NewNamed<QWidget>("paBreedEdit", this);
    paBreedEditHeader = HeaderPanel("paBreedEditHeader", paBreedEdit);
    lblBreedName = NewNamed<QLabel>("lblBreedName", paBreedEdit);
    edUserBreedName = NewNamed<QLineEdit>("edUserBreedName", paBreedEdit);
    lblCopyInformation = NewNamed<QLabel>("lblCopyInformation", paBreedEdit);
    cbCopyBreedInfo = NewNamed<QComboBox>("cbCopyBreedInfo", paBreedEdit);
    vlBreedEdit = new QTableWidget(0, 2, paBreedEdit);
    vlBreedEdit->setObjectName(QStringLiteral("vlBreedEdit"));
    vlBreedEdit->verticalHeader()->hide();
    vlBreedEdit->horizontalHeader()->setStretchLastSection(true);
    vlBreedEdit->setColumnWidth(0, 220);
    btnSaveSelectedBreed = NewNamed<QPushButton>("btnSaveSelectedBreed", paBreedEdit);
    btnCancelSelectedBreed = NewNamed<QPushButton>("btnCancelSelectedBreed", paBreedEdit);
    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(lblBreedName);
    nameRow->addWidget(edUserBreedName, 1);
    auto *copyRow = new QHBoxLayout;
    copyRow->addWidget(lblCopyInformation);
    copyRow->addWidget(cbCopyBreedInfo, 1);
    auto *editButtons = new QHBoxLayout;
    editButtons->addStretch(1);
    editButtons->addWidget(btnSaveSelectedBreed);
    editButtons->addWidget(btnCancelSelectedBreed);
    auto *editLayout = new QVBoxLayout(paBreedEdit);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->addWidget(paBreedEditHeader);
    editLayout->addLayout(nameRow);
    editLayout->addLayout(copyRow);
    editLayout->addWidget(vlBreedEdit, 1);
    editLayout->addLayout(editButtons);

    auto *listButtons = new QHBoxLayout;
    for (QWidget *button : {static_cast<QWidget *>(btnNewUserBreed), static_cast<QWidget *>(btnEditUserBreed),
                            static_cast<QWidget *>(btnDeleteUserBreed), static_cast<QWidget *>(btnCopyStandardBreed),
                            static_cast<QWidget *>(btnUserBreedsHelp)})
        listButtons->addWidget(button);
    listButtons->addStretch(1);
    listButtons->addWidget(imgUserBreedsReady);
    auto *left = new QVBoxLayout;
    left->addWidget(paUserBreedsHeader);
    left->addLayout(listButtons);
    left->addWidget(lbUserBreeds, 1);
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(paStandardBreeds, 1);
    layout->addWidget(paBreedEdit, 2);
    // Both side panels start hidden and appear when a command needs them.
    paStandardBreeds->hide();
    paBreedEdit->hide();

    connect(btnNewUserBreed, &QPushButton::clicked, this, &TUserBreedsPage::btnNewUserBreedClick);
    connect(btnEditUserBreed, &QPushButton::clicked, this, &TUserBreedsPage::btnEditUserBreedClick);
    // A double click runs the same method as the Edit button. It also works on the "not found"
    // line, where the button is disabled, so the method has to check the selection itself.
    connect(lbUserBreeds, &QListWidget::itemDoubleClicked, this, &TUserBreedsPage::btnEditUserBreedClick);
    connect(lbUserBreeds, &QListWidget::itemSelectionChanged, this, &TUserBreedsPage::UpdateBreedButtons);
    connect(btnDeleteUserBreed, &QPushButton::clicked, this, &TUserBreedsPage::btnDeleteUserBreedClick);
    connect(btnCopyStandardBreed, &QPushButton::clicked, this, &TUserBreedsPage::btnCopyStandardBreedClick);
    connect(lbStandardBreeds, &QListWidget::itemDoubleClicked, this, &TUserBreedsPage::lbStandardBreedsDblClick);
    // activated fires for the user's pick only. Fill can therefore set the box without overwriting
    // the rows of a breed being edited.
    connect(cbCopyBreedInfo, &QComboBox::activated, this, &TUserBreedsPage::cbCopyBreedInfoChange);
    // textChanged fires for setText as well as for typing, so the panel header follows the name
    // however it is changed.
    connect(edUserBreedName, &QLineEdit::textChanged, this, &TUserBreedsPage::UpdateBreedEditHeader);
    connect(btnSaveSelectedBreed, &QPushButton::clicked, this, &TUserBreedsPage::btnSaveSelectedBreedClick);
    connect(btnCancelSelectedBreed, &QPushButton::clicked, this, &TUserBreedsPage::btnCancelSelectedBreedClick);
    connect(imgUserBreedsReady, &QToolButton::clicked, this, &TUserBreedsPage::imgUserBreedsReadyClick);
    connect(imgStandardBreedsReady, &QToolButton::clicked, paStandardBreeds, &QWidget::hide);
    connect(btnUserBreedsHelp, &QPushButton::clicked, this,
            [] { TOpenDefaultBrowser::Open(TPreferences::UserBreedsHelpURL()); });
}

void TUserBreedsPage::Fill()
{
    RefreshUserBreedList();
    const int country = TPreferences::ActiveCountry();
    // The standard breeds are optional too. Without them, both the copy list and the copy box are
    // left empty.
    const QStringList standardNames =
        m_editor && m_editor->StandardBreeds() ? m_editor->StandardBreeds()->GetBreedNames(country) : QStringList();
    lbStandardBreeds->clear();
    lbStandardBreeds->addItems(standardNames);
    cbCopyBreedInfo->clear();
    cbCopyBreedInfo->addItems(standardNames);
    // The first standard breed is preselected, or nothing (-1) when there are none.
    cbCopyBreedInfo->setCurrentIndex(standardNames.isEmpty() ? -1 : 0);
    paStandardBreeds->hide();
    vlBreedEdit->setHorizontalHeaderLabels(
        {TranslateKey("PropertyTxt"), TranslateKey("ValueTxt") + QStringLiteral(" / ") + TranslateKey("BreedNameTxt")});
    UpdateBreedButtons();
}

void TUserBreedsPage::Oversett()
{
    paUserBreedsHeader->setText(TranslateKey("MyBreedsTxt"));
    paStandardBreedsHeader->setText(TranslateKey("CopyTxt") + QLatin1Char(' ') + TranslateKey("BreedTxt"));
    lblBreedName->setText(TranslateKey("BreedNameTxt"));
    lblCopyInformation->setText(TranslateKey("CopyInformationTxt"));
    imgStandardBreedsReady->setToolTip(TranslateKey("ClickWhenReadyTxt"));
    imgUserBreedsReady->setToolTip(TranslateKey("ClickWhenReadyTxt"));
    btnNewUserBreed->setText(TranslateKey("NewBreedTxt"));
    btnDeleteUserBreed->setText(TranslateKey("DeleteBreedTxt"));
    btnEditUserBreed->setText(TranslateKey("EditBreedTxt"));
    btnCopyStandardBreed->setText(TranslateKey("CopyBreedTxt"));
    btnUserBreedsHelp->setText(TranslateKey("HelpTxt"));
    btnSaveSelectedBreed->setText(TranslateKey("SaveTxt"));
    btnCancelSelectedBreed->setText(TranslateKey("CancelTxt"));
    lbStandardBreeds->setToolTip(TranslateKey("DblClickToSelectTxt"));
    // This header joins a translated word with the breed name, so it is rebuilt as a whole when
    // the language changes.
    UpdateBreedEditHeader();
}

bool TUserBreedsPage::hasUserBreeds() const
{
    // False also when there is no editor, so a true result guarantees that m_editor can be used.
    // Other methods rely on that.
    return m_editor && m_editor->UserBreeds().Count() > 0;
}

// Ends with nothing selected, so a caller that wants a breed marked has to select it afterwards.
// The rebuild deletes the old items, and item pointers into this list must not be used after it.
void TUserBreedsPage::RefreshUserBreedList()
{
    lbUserBreeds->clear();
    if (hasUserBreeds())
        lbUserBreeds->addItems(m_editor->UserBreeds().GetBreedNames(TPreferences::ActiveCountry()));
    else
        lbUserBreeds->addItem(NoUserBreedsLine());
    lbUserBreeds->clearSelection();
    lbUserBreeds->setCurrentRow(-1);
    // Called directly because the selection signal does not fire when nothing was selected before,
    // while the number of breeds may have changed.
    UpdateBreedButtons();
}

void TUserBreedsPage::UpdateBreedButtons()
{
    // Selecting the "not found" line leaves both buttons disabled, since it is not a breed.
    const bool selected = hasUserBreeds() && !lbUserBreeds->selectedItems().isEmpty();
    btnDeleteUserBreed->setEnabled(selected);
    btnEditUserBreed->setEnabled(selected);
}

void TUserBreedsPage::UpdateBreedEditHeader()
{
    paBreedEditHeader->setText(TranslateKey("EditBreedTxt") + QLatin1Char(' ') + edUserBreedName->text());
}

void TUserBreedsPage::ShowBreedInEditor(const std::vector<BreedEditorRow> &rows)
{
    // Kept so that editorRows can return complete rows: the table holds names and values, but not
    // which row is the blood type pick.
    m_rowTemplate = rows;
    vlBreedEdit->clearContents();
    vlBreedEdit->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        auto *name = new QTableWidgetItem(rows[row].name);
        // The property names are fixed; just the value column can be edited.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        vlBreedEdit->setItem(row, 0, name);
        if (rows[row].bloodTypePick) {
            auto *pick = new QComboBox(vlBreedEdit);
            pick->setObjectName(QStringLiteral("cbBloodType"));
            // Editable so that a blood type outside the offered names is still shown and kept. In
            // a box that is not editable, setCurrentText ignores text that is not among its
            // entries.
            pick->setEditable(true);
            pick->addItems(TUserBreedEditor::BloodTypeNames());
            pick->setCurrentText(rows[row].value);
            // This cell holds a widget and no new item, so reading the table back has to look for
            // the widget first.
            vlBreedEdit->setCellWidget(row, 1, pick);
        } else {
            auto *value = new QTableWidgetItem(rows[row].value);
            // A row without a property name has nothing to enter, so its value is locked as well.
            if (rows[row].name.isEmpty())
                value->setFlags(value->flags() & ~Qt::ItemIsEditable);
            vlBreedEdit->setItem(row, 1, value);
        }
    }
}

std::vector<BreedEditorRow> TUserBreedsPage::editorRows() const
{
    // Starts from the rows last shown and replaces just the values. Row n of the table must still
    // be row n of the template, which holds because ShowBreedInEditor sets both together. A cell
    // with neither widget nor item keeps the template's value.
    std::vector<BreedEditorRow> rows = m_rowTemplate;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        // For an ordinary cell there is no widget, the cast gives null and the item's text is
        // read. For the blood type row, the text in its box is taken, whether picked or typed.
        if (auto *pick = qobject_cast<QComboBox *>(vlBreedEdit->cellWidget(row, 1)))
            rows[row].value = pick->currentText();
        else if (const QTableWidgetItem *value = vlBreedEdit->item(row, 1))
            rows[row].value = value->text();
    }
    return rows;
}

// Precondition: m_editor exists and an edit has just been started with StartNewBreed or
// StartEditing, since the rows shown are those of the editor's current breed. The name field is
// filled by the caller.
void TUserBreedsPage::openEditor()
{
    paStandardBreeds->hide();
    paBreedEdit->show();
    ShowBreedInEditor(m_editor->Rows());
    UpdateBreedEditHeader();
}

void TUserBreedsPage::btnNewUserBreedClick()
{
    if (!m_editor)
        return;
    // The editor supplies the starting name. The focus then goes to the name field, while editing
    // an existing breed puts it in the table.
    const QString name = m_editor->StartNewBreed();
    edUserBreedName->setText(name);
    openEditor();
    edUserBreedName->setFocus();
}

void TUserBreedsPage::btnEditUserBreedClick()
{
    const QListWidgetItem *item = lbUserBreeds->currentItem();
    // The order of the tests matters: hasUserBreeds proves that m_editor exists and that the line
    // is a breed before StartEditing is called with its text. If one of them fails, the user is
    // told that no breed is selected and no panel opens.
    if (!item || !item->isSelected() || !hasUserBreeds() || !m_editor->StartEditing(item->text())) {
        ShowClassicMessage(TranslateKey("BreedTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("NotSelectedTxt"));
    } else {
        edUserBreedName->setText(item->text());
        openEditor();
        vlBreedEdit->setFocus();
    }
    // Clearing the selection also disables Edit and Delete through UpdateBreedButtons. The open
    // edit is not affected, because the editor already holds the breed.
    lbUserBreeds->clearSelection();
}

void TUserBreedsPage::btnDeleteUserBreedClick()
{
    const QListWidgetItem *item = lbUserBreeds->currentItem();
    // The question comes last in the condition, so it is asked only for a selected, real breed.
    if (item && item->isSelected() && hasUserBreeds()
        && YesNoDialog(QString(), TranslateKey("DeleteTxt") + QLatin1Char(' ') + item->text(), QString()) == mrYes) {
        // The name is read from the item before the refresh, which deletes that item. The list is
        // rebuilt after a failure too, so it shows what the editor really holds.
        tellFailure(m_editor->Delete(item->text()));
        RefreshUserBreedList();
    }
    UpdateBreedButtons();
}

void TUserBreedsPage::btnCopyStandardBreedClick()
{
    paBreedEdit->hide();
    paStandardBreeds->show();
}

void TUserBreedsPage::lbStandardBreedsDblClick()
{
    const QListWidgetItem *item = lbStandardBreeds->currentItem();
    if (!m_editor || !item)
        return;
    m_editor->CopyStandardBreed(item->text());
    // The refresh clears the user's list and not the standard one, so item remains valid for the
    // search below.
    RefreshUserBreedList();
    // The copy is looked up under the standard breed's name and marked, so the user can go
    // straight on to Edit. If no line has exactly that name, nothing is selected.
    const QList<QListWidgetItem *> copies = lbUserBreeds->findItems(item->text(), Qt::MatchExactly);
    if (!copies.isEmpty()) {
        lbUserBreeds->setCurrentItem(copies.first());
        copies.first()->setSelected(true);
    }
}

void TUserBreedsPage::cbCopyBreedInfoChange()
{
    // Replaces the rows in the table with those for the chosen standard breed, dropping values
    // typed there, while the name field keeps its text. Without an edit in progress the pick has
    // no effect.
    if (m_editor && m_editor->Editing())
        ShowBreedInEditor(m_editor->RowsOfStandardBreed(cbCopyBreedInfo->currentText()));
}

void TUserBreedsPage::btnSaveSelectedBreedClick()
{
    if (!m_editor || !m_editor->Editing())
        return;
    const QString name = edUserBreedName->text();
    // Read once, so that the rows that are checked are the same ones that are saved.
    const std::vector<BreedEditorRow> rows = editorRows();
    // A refusal holds the message to show; no value means that the breed may be saved. The panel
    // stays open with everything typed, and a name that is empty or just blanks gets the focus.
    if (const std::optional<QString> refusal = m_editor->Refusal(name, rows)) {
        ShowClassicMessage(*refusal);
        if (name.trimmed().isEmpty())
            edUserBreedName->setFocus();
        return;
    }
    tellFailure(m_editor->Save(name, rows));
    paBreedEdit->hide();
    RefreshUserBreedList();
}

void TUserBreedsPage::btnCancelSelectedBreedClick()
{
    // The edit is dropped in the editor before the panel is hidden, so Editing no longer keeps a
    // breed open that the user cannot see.
    if (m_editor)
        m_editor->Cancel();
    paBreedEdit->hide();
    RefreshUserBreedList();
}

void TUserBreedsPage::imgUserBreedsReadyClick()
{
    if (!m_editor)
        return;
    // A failed write is reported and the method stops, so the page stays open and the user can try
    // again. The saved message and the close request depend on a successful write.
    if (const OperationResult written = m_editor->WriteFile(); !written) {
        tellFailure(written);
        return;
    }
    // One line says that the breeds are saved and the names follow, one to a line: two breeds give
    // three lines in all.
    ShowClassicMessage(
        TranslateKey("MyBreedsTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("SavedTxt") + QStringLiteral("\r\n")
        + m_editor->UserBreeds().GetBreedNames(TPreferences::ActiveCountry()).join(QStringLiteral("\r\n")));
    Q_EMIT CloseRequested();
}

// Takes the result of an operation directly and stays silent on success, so callers can wrap a
// call in it without a test of their own.
void TUserBreedsPage::tellFailure(const OperationResult &result)
{
    if (!result)
        ShowFailure(result);
}
