/*
 * Lets the user browse, add, edit, delete and report one horse's treatments and set its quarantine
 * date. Load makes a TTreatmentEditor for the horse's list; horse and editor are set and dropped
 * together, so handlers that find m_horse set may use m_editor. A double click in the tree opens
 * the editor's copy, the controls change that copy, and saving or cancelling hides the panel. Tree
 * items carry raw pointers into the list, so the tree is rebuilt after a removal. m_filling mutes
 * change handlers while code sets a control.
 */
#include "windows/horse/treatments_page.h"

#include "foundation/app_context.h"
#include "foundation/html_clipboard.h"
#include "foundation/link_opening.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/shell_windows.h"
#include "foundation/text_encoding.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "horses/treatment_descriptors_organizer.h"
#include "platform/date_edit.h"
#include "platform/named_control.h"
#include "presentation/stable_horse_tree.h"
#include "widgets/picture_icons.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int TreatmentItemRole = Qt::UserRole;         // the treatment (a pointer into the list)
constexpr int TreatmentTypeItemRole = Qt::UserRole + 1; // the type of a group node

// Gives nullptr for no item and for nodes without a treatment: an unset role yields an invalid
// QVariant, which converts to 0. The pointer is only as good as the list entry behind it, so no
// item may be read after its treatment has left the list.
TTreatment *TreatmentOfItem(const QTreeWidgetItem *item)
{
    return item ? reinterpret_cast<TTreatment *>(item->data(0, TreatmentItemRole).value<quintptr>()) : nullptr;
}

std::optional<TTreatmentType> TreatmentTypeOfItem(const QTreeWidgetItem *item)
{
    // The validity test is needed because toInt() on an unset role gives 0, which could not be
    // told from the type whose value is 0.
    if (!item || !item->data(0, TreatmentTypeItemRole).isValid())
        return std::nullopt;
    return static_cast<TTreatmentType>(item->data(0, TreatmentTypeItemRole).toInt());
}

// Turns a node and, by recursion, its whole subtree into tree items. Each child belongs to its
// parent through addChild; the returned item has no owner until the caller puts it into a tree.
QTreeWidgetItem *TreatmentTreeItem(const TTreatmentTreeNode &node)
{
    auto *item = new QTreeWidgetItem(QStringList{node.Text});
    item->setIcon(0, PictureIcon(node.Icon));
    // The two roles are set only where the node has a value, as TreatmentOfItem and
    // TreatmentTypeOfItem tell the kinds of node apart by what is absent.
    if (node.Treatment)
        item->setData(0, TreatmentItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(node.Treatment)));
    if (node.Type)
        item->setData(0, TreatmentTypeItemRole, int(*node.Type));
    for (const TTreatmentTreeNode &child : node.Children)
        item->addChild(TreatmentTreeItem(child));
    return item;
}

// The tree's tool buttons name what they do: the shared image list has no pictures for most of them.
QToolButton *TreatmentToolButton(const char *name, QWidget *parent)
{
    auto *button = Named(new QToolButton(parent), name);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

} // namespace

TTreatmentsPage::TTreatmentsPage(QWidget *parent) : THorseWindowPage(parent)
{
    setObjectName(QStringLiteral("tsTreatments"));
    // The order matters: layout and connections use the widgets made here, and Oversett at the end
    // fills the captions and the type box. The editing panel stays hidden until a treatment or a
    // report is opened.
    makeControls();
    layOut();
    connectControls();
    paTreatmentControls->hide();
    Oversett();
}

// Defined here and not in the class, so that the types held by smart pointers need to be complete
// only in this place.
TTreatmentsPage::~TTreatmentsPage() = default;

void TTreatmentsPage::makeControls()
{
    tvTreatments = Named(new QTreeWidget(this), "tvTreatments");
    tvTreatments->setHeaderHidden(true);
    tvTreatments->setIconSize(QSize(20, 20));
    btnNewTreatment = TreatmentToolButton("btnNewTreatment", this);
    btnDeleteTreatment = TreatmentToolButton("btnDeleteTreatment", this);
    btnDeleteAllTreatments = TreatmentToolButton("btnDeleteAllTreatments", this);
    btnTreatmentReport = TreatmentToolButton("btnTreatmentReport", this);
    btnEditTreatments = TreatmentToolButton("btnEditTreatments", this);
    btnGenerateTree = TreatmentToolButton("btnGenerateTree", this);
    btnEditQuarantine = TreatmentToolButton("btnEditQuarantine", this);
    btnSymbolHelp = TreatmentToolButton("btnSymbolHelp", this);

    paQuarantine = Named(new QWidget(this), "paQuarantine");
    lblQuarantine = Named(new QLabel(paQuarantine), "lblQuarantine");
    imgQuarantine = Named(new QLabel(paQuarantine), "imgQuarantine");
    imgQuarantine->setPixmap(PictureIcon(QuarantinedHorsePicture).pixmap(20, 20));
    dtpOKToStartDate = Named(NewDateEdit(paQuarantine), "dtpOKToStartDate");
    dtpOKToStartDate->setCalendarPopup(true);

    paTreatmentControls = Named(new QWidget(this), "paTreatmentControls");
    lblTreatmentHeader = Named(new QLabel(paTreatmentControls), "lblTreatmentHeader");
    QFont headerFont = lblTreatmentHeader->font();
    headerFont.setBold(true);
    lblTreatmentHeader->setFont(headerFont);
    paTreatment = Named(new QWidget(paTreatmentControls), "paTreatment");
    cbTreatmenttype = Named(new QComboBox(paTreatment), "cbTreatmenttype");
    cbTreatmentName = Named(new QComboBox(paTreatment), "cbTreatmentName");
    btnUsertreatmentName = Named(new QPushButton(paTreatment), "btnUsertreatmentName");
    lblTreatmentURL = Named(new QLabel(paTreatment), "lblTreatmentURL");
    // Set outright because setSearchLabel writes an anchor with escaped text; the label must not
    // guess from the content whether it is HTML.
    lblTreatmentURL->setTextFormat(Qt::RichText);
    lblPlannedDate = Named(new QLabel(paTreatment), "lblPlannedDate");
    dtpPlannedDate = Named(NewDateEdit(paTreatment), "dtpPlannedDate");
    dtpPlannedDate->setCalendarPopup(true);
    lblNotes = Named(new QLabel(paTreatment), "lblNotes");
    meNotes = Named(new QPlainTextEdit(paTreatment), "meNotes");
    lblCost = Named(new QLabel(paTreatment), "lblCost");
    nfCost = Named(new QDoubleSpinBox(paTreatment), "nfCost");
    // Without a range of its own the spin box would stop at 99.99. Amounts below 0 cannot be
    // entered, and setValue pulls a value outside the range to the nearest limit.
    nfCost->setRange(0, 1e9);
    nfCost->setDecimals(2);
    btnTreatmentDone = Named(new QPushButton(paTreatment), "btnTreatmentDone");
    btnResetDoneDate = Named(new QPushButton(paTreatment), "btnResetDoneDate");
    btnControlsToTreatment = Named(new QPushButton(paTreatment), "btnControlsToTreatment");
    btnCancelTreatment = Named(new QPushButton(paTreatment), "btnCancelTreatment");
    btnShowHTML = Named(new QPushButton(paTreatment), "btnShowHTML");

    paWBTreatments = Named(new QWidget(paTreatmentControls), "paWBTreatments");
    wbTreatments = Named(new QTextBrowser(paWBTreatments), "wbTreatments");
    // A click on a link must not replace the report that is being shown.
    wbTreatments->setOpenLinks(false);
    btnDeleteWbTreatment = Named(new QPushButton(paWBTreatments), "btnDeleteWbTreatment");
    btnPrint_Treatment = Named(new QPushButton(paWBTreatments), "btnPrint_Treatment");
    btnStore_Treatment = Named(new QPushButton(paWBTreatments), "btnStore_Treatment");
    btnEmail_Treatment = Named(new QPushButton(paWBTreatments), "btnEmail_Treatment");
    // Child of the page and not of paTreatmentControls, so it stays in view while the editing
    // panel is hidden.
    imgTreatmentsReady = MakeReadyImage("imgTreatmentsReady", this);
}

void TTreatmentsPage::layOut()
{
    auto *tools = new QGridLayout;
    int place = 0;
    for (QToolButton *button : {btnNewTreatment, btnDeleteTreatment, btnDeleteAllTreatments, btnTreatmentReport,
                                btnEditTreatments, btnGenerateTree, btnEditQuarantine, btnSymbolHelp}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // Four buttons to a row: place 3 goes to row 0, column 3, and place 5 to row 1, column 1,
        // so the eight buttons fill two rows.
        tools->addWidget(button, place / 4, place % 4);
        ++place;
    }

    auto *quarantine = new QHBoxLayout(paQuarantine);
    quarantine->setContentsMargins(0, 0, 0, 0);
    quarantine->addWidget(imgQuarantine);
    quarantine->addWidget(lblQuarantine, 1);
    quarantine->addWidget(dtpOKToStartDate);

    auto *left = new QWidget(this);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(tools);
    leftLayout->addWidget(tvTreatments, 1);
    leftLayout->addWidget(paQuarantine);

    auto *editor = new QGridLayout(paTreatment);
    editor->setContentsMargins(0, 0, 0, 0);
    editor->addWidget(cbTreatmenttype, 0, 0);
    editor->addWidget(cbTreatmentName, 0, 1);
    editor->addWidget(btnUsertreatmentName, 0, 2);
    editor->addWidget(lblTreatmentURL, 1, 0, 1, 3);
    editor->addWidget(lblPlannedDate, 2, 0);
    editor->addWidget(dtpPlannedDate, 2, 1);
    editor->addWidget(lblNotes, 3, 0, Qt::AlignTop);
    editor->addWidget(meNotes, 3, 1, 1, 2);
    editor->addWidget(lblCost, 4, 0);
    editor->addWidget(nfCost, 4, 1);
    auto *done = new QHBoxLayout;
    done->addWidget(btnTreatmentDone);
    done->addWidget(btnResetDoneDate);
    done->addStretch();
    editor->addLayout(done, 5, 0, 1, 3);
    auto *commands = new QHBoxLayout;
    commands->addWidget(btnControlsToTreatment);
    commands->addWidget(btnCancelTreatment);
    commands->addWidget(btnShowHTML);
    commands->addStretch();
    editor->addLayout(commands, 6, 0, 1, 3);
    // The middle column takes the spare width, which widens the name box and the notes but not the
    // labels.
    editor->setColumnStretch(1, 1);

    auto *browser = new QVBoxLayout(paWBTreatments);
    browser->setContentsMargins(0, 0, 0, 0);
    browser->addWidget(wbTreatments, 1);
    auto *browserButtons = new QHBoxLayout;
    browserButtons->addWidget(btnPrint_Treatment);
    browserButtons->addWidget(btnStore_Treatment);
    browserButtons->addWidget(btnEmail_Treatment);
    browserButtons->addStretch();
    browserButtons->addWidget(btnDeleteWbTreatment);
    browser->addLayout(browserButtons);

    auto *controlsLayout = new QVBoxLayout(paTreatmentControls);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    controlsLayout->addWidget(lblTreatmentHeader);
    controlsLayout->addWidget(paTreatment);
    controlsLayout->addWidget(paWBTreatments, 1);

    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(paTreatmentControls, 1);
    // Has no effect on the height while the panel with factor 1 is visible. When the panel is
    // hidden this spacer fills the column and keeps the ready image at the bottom.
    rightLayout->addStretch(0);
    auto *ready = new QHBoxLayout;
    ready->addStretch();
    ready->addWidget(imgTreatmentsReady);
    rightLayout->addLayout(ready);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(right);
    // Only the right pane gets a stretch factor, so it takes the extra width when the window grows
    // and the tree keeps its own.
    splitter->setStretchFactor(1, 2);
    (new QVBoxLayout(this))->addWidget(splitter);
}

// Joins the controls to their handlers. The print, store and email buttons and the ready image get
// no handler here; OutputButtons passes the three buttons on.
void TTreatmentsPage::connectControls()
{
    // Both signals are needed: clicking the item that is already current does not emit
    // currentItemChanged, while moving with the keyboard does not emit itemClicked.
    connect(tvTreatments, &QTreeWidget::itemClicked, this, [this] { updateButtons(); });
    connect(tvTreatments, &QTreeWidget::currentItemChanged, this, [this] { updateButtons(); });
    connect(tvTreatments, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { openEditor(item); });
    connect(btnNewTreatment, &QToolButton::clicked, this, [this] { btnNewTreatmentClick(); });
    connect(btnDeleteTreatment, &QToolButton::clicked, this, [this] { btnDeleteTreatmentClick(); });
    connect(btnDeleteAllTreatments, &QToolButton::clicked, this, [this] { btnDeleteAllTreatmentsClick(); });
    connect(btnGenerateTree, &QToolButton::clicked, this, [this] { btnGenerateTreeClick(); });
    // The same handler serves two buttons: true reports the whole list, false only the treatment
    // in the editor.
    connect(btnTreatmentReport, &QToolButton::clicked, this, [this] { btnShowHTMLClick(true); });
    connect(btnShowHTML, &QPushButton::clicked, this, [this] { btnShowHTMLClick(false); });
    connect(btnEditTreatments, &QToolButton::clicked, this, [this] { btnEditTreatmentsClick(); });
    connect(btnSymbolHelp, &QToolButton::clicked, this, [this] { btnSymbolHelpClick(); });
    connect(btnEditQuarantine, &QToolButton::clicked, this, [this] {
        // isVisibleTo asks for the panel's own state within the page, so the toggle also works out
        // right while the page itself is not on screen.
        paQuarantine->setVisible(!paQuarantine->isVisibleTo(this));
        showQuarantine();
    });
    connect(dtpOKToStartDate, &QDateEdit::dateChanged, this, [this](const QDate &date) {
        // showQuarantine sets this same date edit. Without the m_filling test, merely showing a
        // horse would write the picker's date into its treatment list.
        if (m_filling || !m_horse)
            return;
        m_horse->TreatmentList().HorseOKToStartDate = QDateToDateTime(date);
        // The new date can change the label and whether the horse counts as quarantined, so both
        // are worked out again.
        showQuarantine();
    });
    connect(cbTreatmenttype, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            cbTreatmenttypeChange();
    });
    connect(cbTreatmentName, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            cbTreatmentNameChange();
    });
    connect(btnUsertreatmentName, &QPushButton::clicked, this, [this] { btnUsertreatmentNameClick(); });
    connect(lblTreatmentURL, &QLabel::linkActivated, this, [this] { lblTreatmentURLClick(); });
    connect(btnTreatmentDone, &QPushButton::clicked, this, [this] { btnTreatmentDoneClick(); });
    connect(btnResetDoneDate, &QPushButton::clicked, this, [this] { btnResetDoneDateClick(); });
    connect(btnControlsToTreatment, &QPushButton::clicked, this, [this] { btnControlsToTreatmentClick(); });
    connect(btnCancelTreatment, &QPushButton::clicked, this, [this] { btnCancelTreatmentClick(); });
    connect(btnDeleteWbTreatment, &QPushButton::clicked, this, [this] { btnDeleteWbTreatmentClick(); });
}

// Returns the application's shared catalogue when there is one. Otherwise the page makes its own
// on first use, for the active country, and keeps it for later calls. The shared one is looked up
// each time, so it takes over as soon as it exists.
TTreatmentDescriptorsOrganizer &TTreatmentsPage::catalogue()
{
    if (AppContext *context = AppContext::current(); context && context->treatmentNames)
        return *context->treatmentNames;
    if (!m_ownCatalogue) {
        m_ownCatalogue = std::make_unique<TTreatmentDescriptorsOrganizer>();
        m_ownCatalogue->SetActiveCountry(TPreferences::ActiveCountry());
        m_ownCatalogue->AddCountry(TPreferences::ActiveCountry());
    }
    return *m_ownCatalogue;
}

void TTreatmentsPage::Load(THorse &horse)
{
    // The editor is bound to one horse's list and must be replaced with the horse. Loading the
    // same horse again keeps the editor, and with it an edit in progress.
    if (m_horse != &horse) {
        m_horse = &horse;
        m_editor = std::make_unique<TTreatmentEditor>(horse.TreatmentList());
    }
    // Hides a leftover report too, but leaves the panel alone when the same horse is loaded again
    // during an edit.
    if (!m_editor->IsOpen())
        paTreatmentControls->hide();
    // Names used in this horse's treatments are put into the catalogue before the name box is
    // filled from it.
    catalogue().AddUserTreatmentNames(horse.TreatmentList());
    showQuarantine();
    paQuarantine->setVisible(horse.HasQuarantine());
    btnGenerateTreeClick();
    updateButtons();
}

void TTreatmentsPage::Refresh()
{
    // Rebuilds with SameTree, whereas the sort button asks the editor for NextTree, so a refresh
    // does not switch the layout.
    if (m_horse)
        buildTree(m_editor->SameTree(m_horse->HorseName));
}

void TTreatmentsPage::Clear()
{
    // An open edit is dropped without saving. Callers that want to keep it have to run
    // SaveOpenEditor first.
    if (m_editor)
        m_editor->Cancel();
    m_editor.reset();
    // Set to null before the tree is emptied, so an updateButtons call set off by the change of
    // current item returns at once.
    m_horse = nullptr;
    tvTreatments->clear();
    paTreatmentControls->hide();
}

void TTreatmentsPage::Oversett()
{
    // One key serves as both caption and tooltip. btnTreatmentDone is not in the table, as its
    // caption depends on the treatment and comes from updateDoneDisplay.
    const std::pair<QAbstractButton *, const char *> buttons[] = {
        {btnNewTreatment, "NewTxt"},
        {btnDeleteTreatment, "DeleteTxt"},
        {btnDeleteAllTreatments, "DeleteAllTxt"},
        {btnTreatmentReport, "ReportTxt"},
        {btnEditTreatments, "EditTxt"},
        {btnGenerateTree, "SortTxt"},
        {btnEditQuarantine, "QuarantineTxt"},
        {btnSymbolHelp, "SymbolHelpTxt"},
        {btnUsertreatmentName, "ProvideUserTreatmentNameTxt"},
        {btnResetDoneDate, "ResetTxt"},
        {btnControlsToTreatment, "SaveTxt"},
        {btnCancelTreatment, "CancelTxt"},
        {btnShowHTML, "ShowTxt"},
        {btnDeleteWbTreatment, "CloseTxt"},
        {btnPrint_Treatment, "PrintTxt"},
        {btnStore_Treatment, "SaveTxt"},
        {btnEmail_Treatment, "EmailTxt"},
    };
    for (const auto &[button, key] : buttons) {
        button->setToolTip(TranslateKey(key));
        button->setText(TranslateKey(key));
    }
    lblPlannedDate->setText(TranslateKey("PlannedTxt"));
    lblNotes->setText(TranslateKey("NotesTxt"));
    lblCost->setText(TranslateKey("CostTxt"));
    // Clearing and refilling moves the current index to -1 and then to 0. Unmuted, that would run
    // cbTreatmenttypeChange and give the copy in an open editor another type.
    const QScopedValueRollback<bool> filling(m_filling, true);
    // The choice is kept by position, for instance 2 before and 2 after the new texts are in. In
    // the constructor the box is still empty, so -1 is put back and nothing is selected.
    const int type = cbTreatmenttype->currentIndex();
    cbTreatmenttype->clear();
    // Elsewhere the box index is cast straight to TTreatmentType and back, so AllTreatmentTypes
    // has to list the types in the order of their values, starting at 0.
    for (const TTreatmentType each : AllTreatmentTypes)
        cbTreatmenttype->addItem(TreatmentTypeTextKey(each));
    cbTreatmenttype->setCurrentIndex(type);
}

void TTreatmentsPage::buildTree(const TTreatmentTreeNode &root)
{
    // Deletes all the old items, so no QTreeWidgetItem pointer taken before this call may be used
    // after it.
    tvTreatments->clear();
    QTreeWidgetItem *rootItem = TreatmentTreeItem(root);
    tvTreatments->addTopLevelItem(rootItem);
    tvTreatments->expandAll();
}

// Moves on to the layout that NextTree gives. It serves the sort button and also builds the first
// tree in Load.
void TTreatmentsPage::btnGenerateTreeClick()
{
    if (!m_horse)
        return;
    buildTree(m_editor->NextTree(m_horse->HorseName));
    if (m_horse->TreatmentList().Count() > 0)
        tvTreatments->setCurrentItem(tvTreatments->topLevelItem(0));
    updateButtons();
}

// Derives the button states from three facts: whether the list has treatments, whether the current
// item carries one, and whether the editing panel is open. Callers must therefore show or hide the
// panel and rebuild the tree before calling this.
void TTreatmentsPage::updateButtons()
{
    if (!m_horse)
        return;
    const TTreatmentButtonStates states = TreatmentButtonStates(m_horse->TreatmentList().Count() > 0,
                                                                TreatmentOfItem(tvTreatments->currentItem()) != nullptr,
                                                                paTreatmentControls->isVisibleTo(this));
    btnTreatmentReport->setEnabled(states.report);
    btnDeleteTreatment->setEnabled(states.remove);
    btnGenerateTree->setEnabled(states.sort);
    btnDeleteAllTreatments->setEnabled(states.removeAll);
    btnNewTreatment->setEnabled(states.add);
}

void TTreatmentsPage::showQuarantine()
{
    if (!m_horse)
        return;
    const TQuarantineStatus status = QuarantineStatus(m_horse->TreatmentList());
    {
        // The inner block limits the muting to setDate, which would otherwise come back through
        // dateChanged and store the picker's date.
        const QScopedValueRollback<bool> filling(m_filling, true);
        dtpOKToStartDate->setDate(DateTimeToQDate(status.PickerDate));
    }
    lblQuarantine->setText(status.Label);
    imgQuarantine->setVisible(status.InQuarantine);
}

// Opens the editor on the first node below the root, building a tree first if there is none.
void TTreatmentsPage::btnNewTreatmentClick()
{
    if (!m_horse)
        return;
    if (tvTreatments->topLevelItemCount() == 0)
        btnGenerateTreeClick();
    QTreeWidgetItem *root = tvTreatments->topLevelItem(0);
    if (!root || root->childCount() == 0) {
        // Without treatments in the date layout there is no group to start from: a vet treatment.
        buildTree(m_editor->TypeTree(m_horse->HorseName));
        // Fetched again because buildTree has deleted the item root pointed to.
        root = tvTreatments->topLevelItem(0);
    }
    tvTreatments->setCurrentItem(root->child(0));
    // If there is still no child, child(0) is null and openEditor returns without doing anything.
    openEditor(root->child(0));
}

void TTreatmentsPage::openEditor(QTreeWidgetItem *item)
{
    // The root has no parent and stands for neither a treatment nor a group, so a double click on
    // it is ignored.
    if (!m_horse || !item || !item->parent())
        return;
    // An edit or a report in view has to be closed by the user first; otherwise a double click in
    // the tree would throw away what was typed.
    if (paTreatmentControls->isVisibleTo(this) && (m_editor->IsOpen() || paWBTreatments->isVisibleTo(this))) {
        ShowClassicMessage(TranslateKey("CloseTreatmentWindowTxt"));
        return;
    }
    // Reached only when the editor is open but its panel is hidden, so there is no visible edit to
    // lose.
    if (m_editor->IsOpen())
        m_editor->Cancel();
    // A group node gives the type of a new treatment.
    if (m_editor->Open(TreatmentOfItem(item), TreatmentTypeOfItem(item)) != TTreatmentEditor::TOpenResult::Opened)
        return;
    const TTreatment &copy = m_editor->Copy();
    // The planned date can be changed at once only for a new treatment; for an existing one
    // btnResetDoneDateClick unlocks it.
    dtpPlannedDate->setEnabled(m_editor->IsNew());
    {
        // Muted because the type change would run cbTreatmenttypeChange before the name box is
        // ready. fillNames does that work below, with the flag that suits a new or an existing
        // treatment.
        const QScopedValueRollback<bool> filling(m_filling, true);
        dtpPlannedDate->setDate(DateTimeToQDate(copy.PlannedDate));
        cbTreatmenttype->setCurrentIndex(int(copy.TreatmentType));
    }
    fillNames(!m_editor->IsNew());
    // The list opens to at most 15 rows: 4 names give 4, 40 names give 15, and an empty list gives
    // 1.
    cbTreatmentName->setMaxVisibleItems(std::clamp(int(cbTreatmentName->count()), 1, 15));
    meNotes->setPlainText(copy.Notes);
    nfCost->setValue(copy.Cost);
    setSearchLabel();
    showQuarantine();
    paQuarantine->setVisible(m_horse->HasQuarantine());
    paTreatmentControls->show();
    paTreatment->show();
    paWBTreatments->hide();
    updateButtons();
    updateDoneDisplay();
    // Must follow updateDoneDisplay, which writes the copy's header into the same label. The
    // general caption stands until the type, the name or the done date changes.
    lblTreatmentHeader->setText(TranslateKey("TreatmentTxt"));
}

// Refills the name box with the catalogue's names of the chosen type and selects the copy's name
// (when asked and listed) or the first; the copy takes the type and the selected name.
void TTreatmentsPage::fillNames(bool keepCopyName)
{
    if (!m_editor->IsOpen())
        return;
    TTreatment &copy = m_editor->Copy();
    const TTreatmentType type =
        cbTreatmenttype->currentIndex() >= 0 ? TTreatmentType(cbTreatmenttype->currentIndex()) : TTreatmentType::ttVet;
    QStringList names = catalogue().GetTreatmentNames(type);
    // copy.TreatmentType still holds the previous type here, so an unlisted name is put in front
    // only while the type is unchanged. With names A and B and an unlisted C the box shows C, A,
    // B; after a change of type C is dropped and the first name is taken. A listed name is
    // selected whatever keepCopyName says.
    if (keepCopyName && !copy.TreatmentName.isEmpty() && type == copy.TreatmentType
        && !names.contains(copy.TreatmentName))
        names.prepend(copy.TreatmentName); // a name the catalogue lost still shows as it was typed
    {
        const QScopedValueRollback<bool> filling(m_filling, true);
        cbTreatmentName->clear();
        cbTreatmentName->addItems(names);
        const int at = names.indexOf(copy.TreatmentName);
        // Set explicitly, as addItems already selects the first entry by itself. An empty list
        // gives -1, and the copy's name then becomes empty.
        cbTreatmentName->setCurrentIndex(at >= 0 ? at : (names.isEmpty() ? -1 : 0));
    }
    // Written only now, because the test above compares the new type with the old one.
    copy.TreatmentType = type;
    copy.TreatmentName = cbTreatmentName->currentText();
}

// Runs only for changes by the user. The header is set after fillNames, which may have given the
// copy another name.
void TTreatmentsPage::cbTreatmenttypeChange()
{
    if (!m_editor || !m_editor->IsOpen())
        return;
    fillNames(true);
    setSearchLabel();
    lblTreatmentHeader->setText(m_editor->Copy().GetHeaderText());
}

void TTreatmentsPage::cbTreatmentNameChange()
{
    if (!m_editor || !m_editor->IsOpen())
        return;
    m_editor->Copy().TreatmentName = cbTreatmentName->currentText();
    setSearchLabel();
    lblTreatmentHeader->setText(m_editor->Copy().GetHeaderText());
}

void TTreatmentsPage::setSearchLabel()
{
    const QString name = cbTreatmentName->currentText();
    if (name.isEmpty()) {
        lblTreatmentURL->clear();
        return;
    }
    // The link target is a mere marker: lblTreatmentURLClick ignores it and builds the address
    // from the name box. Both texts are escaped, so a name with < or & shows as typed and does not
    // break the markup.
    lblTreatmentURL->setText(QStringLiteral("<a href=\"search\">") + TranslateKey("SearchWebTxt").toHtmlEscaped()
                             + QStringLiteral(": ") + name.toHtmlEscaped() + QStringLiteral("</a>"));
    lblTreatmentURL->setToolTip(TreatmentSearchUrl(name).toString(QUrl::FullyEncoded));
}

void TTreatmentsPage::lblTreatmentURLClick()
{
    const QString name = cbTreatmentName->currentText();
    if (!name.isEmpty())
        QDesktopServices::openUrl(TreatmentSearchUrl(name)); // the encoded address as it is
}

// Takes caption, icon and enabled state of the done button from the editor, and renews the header
// along with them. To be called after each change of the done date.
void TTreatmentsPage::updateDoneDisplay()
{
    if (!m_editor->IsOpen())
        return;
    const TTreatmentDoneDisplay display = m_editor->DoneDisplay();
    btnTreatmentDone->setText(display.Caption);
    btnTreatmentDone->setIcon(PictureIcon(display.Icon));
    btnTreatmentDone->setEnabled(display.Enabled);
    lblTreatmentHeader->setText(m_editor->Copy().GetHeaderText());
}

void TTreatmentsPage::btnTreatmentDoneClick()
{
    if (!m_editor || !m_editor->IsOpen())
        return;
    // The dialog starts from the planned date. Cancelling it leaves the treatment as it was; a
    // chosen date goes into the editor, not yet into the list.
    const std::optional<QDate> date = UserPrompter().inputDate(
        TranslateKey("TreatmentTxt") + u' ' + TranslateKeyLowerFirst("DateTxt"), dtpPlannedDate->date());
    if (!date)
        return;
    m_editor->SetDoneDate(QDateToDateTime(*date));
    updateDoneDisplay();
}

void TTreatmentsPage::btnResetDoneDateClick()
{
    if (!m_editor || !m_editor->IsOpen())
        return;
    m_editor->ResetDoneDate();
    updateDoneDisplay();
    dtpPlannedDate->setEnabled(true);
}

// Gathers what the controls hold without changing the editor or the list, for both saving and
// reporting. With no type selected, values.Type keeps its default.
TTreatmentControls TTreatmentsPage::controls() const
{
    TTreatmentControls values;
    if (cbTreatmenttype->currentIndex() >= 0)
        values.Type = TTreatmentType(cbTreatmenttype->currentIndex());
    values.Name = cbTreatmentName->currentText();
    values.PlannedDate = QDateToDateTime(dtpPlannedDate->date());
    values.Notes = meNotes->toPlainText();
    values.Cost = nfCost->value();
    return values;
}

// Returns true when there is nothing left to save. btnControlsToTreatmentClick has no result of
// its own, so success is read from whether the editor has closed; false means that the edit is
// still open and the user has seen the warning.
bool TTreatmentsPage::SaveOpenEditor()
{
    if (!m_editor || !m_editor->IsOpen())
        return true;
    btnControlsToTreatmentClick();
    return !m_editor->IsOpen();
}

void TTreatmentsPage::btnControlsToTreatmentClick()
{
    if (!m_horse || !m_editor->IsOpen())
        return;
    // A returned text means that the values were refused. The panel then stays open with
    // everything the user typed.
    if (const std::optional<QString> warning = m_editor->Save(controls())) {
        ShowClassicMessage(*warning);
        return;
    }
    // Hidden before updateButtons, which counts a visible panel as an edit in progress.
    paTreatmentControls->hide();
    buildTree(m_editor->TypeTree(m_horse->HorseName));
    updateButtons();
}

// Drops the edit and closes the panel, including a report shown in it. btnDeleteTreatmentClick
// also calls this, whether or not an editor is open.
void TTreatmentsPage::btnCancelTreatmentClick()
{
    if (!m_horse)
        return;
    paTreatmentControls->hide();
    m_editor->Cancel();
    paQuarantine->setVisible(m_horse->HasQuarantine());
    updateButtons();
}

void TTreatmentsPage::btnUsertreatmentNameClick()
{
    if (!m_editor || !m_editor->IsOpen())
        return;
    TTreatment &copy = m_editor->Copy();
    const std::optional<QString> answer = UserPrompter().editString(
        TreatmentTypeTextKey(copy.TreatmentType) + QStringLiteral(": ") + TranslateKey("ProvideUserTreatmentNameTxt"),
        TranslateKey("NameTxt"), QString());
    // Cancelling and a blank answer such as two spaces both leave catalogue and copy untouched.
    if (!answer || answer->trimmed().isEmpty())
        return;
    catalogue().AddUserTreatment(copy.TreatmentType, *answer);
    // Catalogue and copy get the name before fillNames runs, so the refilled box finds it and
    // selects it.
    copy.TreatmentName = *answer;
    fillNames(true);
    setSearchLabel();
    lblTreatmentHeader->setText(copy.GetHeaderText());
}

void TTreatmentsPage::btnDeleteTreatmentClick()
{
    if (!m_horse)
        return;
    QTreeWidgetItem *item = tvTreatments->currentItem();
    TTreatment *treatment = TreatmentOfItem(item);
    if (!treatment) {
        ShowClassicMessage(TranslateKey("TreatmentTxt") + u' ' + TranslateKeyLowerFirst("NotSelectedTxt"));
        return;
    }
    // Copied for the question and for the failure message.
    const QString nodeText = item->text(0);
    if (YesNoDialog(TranslateKey("TreatmentTxt"), nodeText, TranslateKey("DeleteTreatmentTxt") + u'?') == mrYes) {
        // The editor is closed before the list changes, since its copy may belong to the very
        // treatment being removed.
        btnCancelTreatmentClick();
        // A negative result means that the treatment was not removed; the tree is then left as it
        // is.
        if (m_horse->TreatmentList().RemoveTreatment(treatment) < 0) {
            ShowClassicMessage(TranslateKey("ErrorTxt") + u' ' + TranslateKey("DeletingOfTxt") + u' ' + nodeText);
        } else {
            // Replaces the items, one of which still carries the pointer of the removed treatment.
            buildTree(m_editor->SameTree(m_horse->HorseName));
        }
    }
    updateButtons();
}

void TTreatmentsPage::btnDeleteAllTreatmentsClick()
{
    if (!m_horse)
        return;
    TTreatmentList &list = m_horse->TreatmentList();
    // The count is part of the question, so the user sees how many treatments are at stake. Any
    // answer but yes leaves the list alone.
    const QString title = QString::number(list.Count()) + u' ' + TranslateKey("TreatmentsTxt") + QStringLiteral(". ")
        + TranslateKey("DeleteAllTxt") + u'?';
    if (YesNoDialog(TranslateKey("TreatmentsTxt"), title, QString()) != mrYes)
        return;
    list.Clear();
    buildTree(m_editor->TypeTree(m_horse->HorseName));
    updateButtons();
}

// Shows the whole list or the treatment in the editor as HTML. The whole list is first written to
// the horse's report folder, and a failure there ends the call if the horse has such a folder.
void TTreatmentsPage::btnShowHTMLClick(bool wholeList)
{
    if (!m_horse)
        return;
    if (wholeList) {
        OperationResult written;
        const QString path = TreatmentListAsHTMLFile(*m_horse, &written);
        // A horse outside a stable has no report folder: the page is shown all the same.
        if (path.isEmpty() && !HorseReportsFolder(*m_horse).isEmpty()) {
            ShowFailure(written);
            return;
        }
    }
    const int shownBefore = wbTreatmentShown;
    // ReportOfShownTreatments reads this field to choose the report, so it is set before the call:
    // 0 is the whole list, 1 the treatment in the editor. If no report comes back the old value
    // returns, so that the field still matches what the browser shows.
    wbTreatmentShown = wholeList ? 0 : 1;
    const QString html = ReportOfShownTreatments().value_or(QString());
    if (html.isEmpty()) {
        wbTreatmentShown = shownBefore;
        return;
    }
    if (wholeList) {
        // Only the list report takes the place of the edit controls; a single treatment's report
        // appears below them. An edit hidden here comes back through btnDeleteWbTreatmentClick.
        paTreatment->hide();
        lblTreatmentHeader->setText(m_horse->HorseName);
    }
    // A failure to write this file does not stop the display, as the browser is filled from the
    // string.
    ShowFailure(SaveBytesToFile(TPreferences::TempTreatmentHTMLFile(), EncodeUtf8WithBom(html)));
    paTreatmentControls->show();
    paWBTreatments->show();
    wbTreatments->setHtml(html);
    updateButtons();
}

QList<QAbstractButton *> TTreatmentsPage::OutputButtons() const
{
    return {btnPrint_Treatment, btnStore_Treatment, btnEmail_Treatment};
}

QTextBrowser *TTreatmentsPage::ShownReportBrowser() const
{
    // Uses isVisible and not isVisibleTo: the browser counts only when it is really on screen, so
    // the result is null while the page or its window is hidden.
    return paWBTreatments->isVisible() && wbTreatments->isVisible() ? wbTreatments : nullptr;
}

std::optional<QString> TTreatmentsPage::ReportOfShownTreatments()
{
    if (!m_horse)
        return std::nullopt;
    if (wbTreatmentShown == 0)
        return m_horse->TreatmentList().TreatmentReport(m_horse->HorseName + QStringLiteral(": ")
                                                        + TranslateKeyLowerFirst("TreatmentsTxt"));
    if (!m_editor->IsOpen())
        return std::nullopt;
    // The controls go into the copy first, so the report shows what is typed now, even before
    // saving. Refused values give a warning and no report.
    if (const std::optional<QString> warning = m_editor->ControlsToTreatment(controls())) {
        ShowClassicMessage(*warning);
        return std::nullopt;
    }
    return m_editor->Copy().ReportTreatmentObjectAsHTML();
}

void TTreatmentsPage::btnDeleteWbTreatmentClick()
{
    // Hiding the report comes first; what remains of the panel then depends on whether an edit is
    // open.
    paWBTreatments->hide();
    // An open editor comes back into view, so no edit is left hidden.
    if (m_editor && m_editor->IsOpen()) {
        paTreatment->show();
        lblTreatmentHeader->setText(m_editor->Copy().GetHeaderText());
    } else {
        paTreatmentControls->hide();
    }
    updateButtons();
}

// Leads to the preferences page for treatments. Without shell windows there is nothing to open it
// in, so the user gets a message instead.
void TTreatmentsPage::btnEditTreatmentsClick()
{
    if (ShellWindows *windows = CurrentShellWindows())
        windows->ShowPreferencesPage(QStringLiteral("tsTreatments"));
    else
        ShowClassicMessage(TranslateKey("PreferencesWindowNotAvailableForTxt").arg(TranslateKey("EditTxt")));
}

void TTreatmentsPage::btnSymbolHelpClick()
{
    // The suffix is joined on directly, so the preference has to bring any separator the address
    // needs.
    TOpenDefaultBrowser::Open(TPreferences::JoomlaTreatmentInfo() + QStringLiteral("3symbols"));
}
