/*
 * Runs the page for nutrient selection, report decimals and significant digits. The constructor
 * builds the widgets and wires their signals, Oversett gives them their texts, and Fill loads the
 * current settings. Nutrient ticks are a draft: OpenNutrientSelection puts them in a list, and
 * they reach the user's settings only through CloseNutrientSelection(true). Decimals take another
 * path, where an edited cell goes through decimalsCellChanged, which may ask and store, and the
 * table is then built again from the organizer. Both lists carry the nutrient's global name on
 * their items, so that rows find their way back to the data without relying on the displayed text.
 */
#include "windows/preferences_nutrients.h"

#include "foundation/app_context.h"
#include "foundation/line_end.h"
#include "foundation/link_opening.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "nutrition/nutrition_context.h"
#include "platform/named_control.h"
#include "presentation/nutrient_preferences.h"

#include <QAbstractItemDelegate>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// The delegate, the change handler, the fill and the jump to the next row all use this index, so
// it must follow the column order of the table and its header labels.
constexpr int NutrientDecimalsColumn = 2;
// Used only to work out how high the choice list must be; the list widget itself is never told a
// number of columns.
constexpr int NutrientChoiceColumns = 3;
// The items keep the nutrient's global name under this role.
constexpr int NutrientGlobalNameRole = Qt::UserRole + 1;

// The decimals cell takes a whole number from 0 to 3 and nothing else.
class NutrientDecimalsDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The view asks for an editor each time a cell of the column is edited. The validator is a
    // child of the editor and goes with it. It stops a 4 while it is typed, but an emptied field
    // is still possible, which is one reason why decimalsCellChanged parses the text again.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("edNutrientDecimals"));
        editor->setMaxLength(6);
        editor->setValidator(new QIntValidator(0, 3, editor));
        return editor;
    }
};

// Hands out a reference to the settings in use, so a choice stored through it takes effect there
// directly and needs no copying back.
TUserNutrients &PageUserNutrients()
{
    return Nutrition().UserSettings.UserNutrients();
}
} // namespace

// Widgets come first, then the layouts, then the connections, because each part uses pointers set
// by the one before. No caption is set here; the page stays without texts until Oversett has run.
TNutrientsPage::TNutrientsPage(QWidget *parent) : TPreferencesPage("tsNutrients", parent)
{
    paNutrientsHeader = HeaderPanel("paNutrientsHeader", this);
    paNutrientSelectionHeader = HeaderPanel("paNutrientSelectionHeader", this);
    paNutrientDecimalsheader = HeaderPanel("paNutrientDecimalsheader", this);
    paSignificantDigitsHeader = HeaderPanel("paSignificantDigitsHeader", this);
    btnNutrientsInRation = NewNamed<QPushButton>("btnNutrientsInRation", this);
    btnNutrientColumns = NewNamed<QPushButton>("btnNutrientColumns", this);
    cbNutrientErrorsInPrint = NewNamed<QCheckBox>("cbNutrientErrorsInPrint", this);
    cbShowPercentageDeviationInRation = NewNamed<QCheckBox>("cbShowPercentageDeviationInRation", this);

    gbNutrientSelection = NewNamed<QGroupBox>("gbNutrientSelection", this);
    clNutrients = NewNamed<QListWidget>("clNutrients", gbNutrientSelection);
    // Entries run downwards and wrap into a new column when the height is used up, so the height
    // of the list decides how many columns appear. Adjust lays them out again when the list is
    // resized.
    clNutrients->setFlow(QListView::TopToBottom);
    clNutrients->setWrapping(true);
    clNutrients->setResizeMode(QListView::Adjust);
    btnClearAll = NewNamed<QPushButton>("btnClearAll", gbNutrientSelection);
    btnSelectAll = NewNamed<QPushButton>("btnSelectAll", gbNutrientSelection);
    btnSaveNutrientSelection = NewNamed<QPushButton>("btnSaveNutrientSelection", gbNutrientSelection);
    btnSaveNutrientSelection->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    btnCancelNutrientSelection = NewNamed<QPushButton>("btnCancelNutrientSelection", gbNutrientSelection);
    btnCancelNutrientSelection->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    auto *selectionButtons = new QHBoxLayout;
    for (QPushButton *button : {btnClearAll, btnSelectAll, btnSaveNutrientSelection, btnCancelNutrientSelection})
        selectionButtons->addWidget(button);
    selectionButtons->addStretch(1);
    auto *selectionLayout = new QVBoxLayout(gbNutrientSelection);
    selectionLayout->addWidget(clNutrients, 1);
    selectionLayout->addLayout(selectionButtons);

    otNutrientDecimals = new QTableWidget(0, 3, this);
    otNutrientDecimals->setObjectName(QStringLiteral("otNutrientDecimals"));
    otNutrientDecimals->verticalHeader()->hide();
    otNutrientDecimals->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The table does not take ownership of a column delegate, so the delegate gets the table as
    // its parent to be deleted with it.
    otNutrientDecimals->setItemDelegateForColumn(NutrientDecimalsColumn,
                                                 new NutrientDecimalsDelegate(otNutrientDecimals));
    // A single click only selects. Typing on a selected cell starts the edit at once, which lets
    // the user fill the column from the keyboard together with moveToNextDecimalsRow.
    otNutrientDecimals->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                        | QAbstractItemView::AnyKeyPressed);
    imgResetToDefault = NewNamed<QToolButton>("imgResetToDefault", this);
    imgResetToDefault->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    lblResetDecimalsToDefault = NewNamed<QLabel>("lblResetDecimalsToDefault", this);
    imgDecimalhelp = NewNamed<QToolButton>("imgDecimalhelp", this);
    imgDecimalhelp->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
    lblDecimalInfo = NewNamed<QLabel>("lblDecimalInfo", this);
    lblDecimalInfo->setWordWrap(true);

    rgSignificantDigitsSettings = NewNamed<QGroupBox>("rgSignificantDigitsSettings", this);
    m_digitsButtons = new QButtonGroup(rgSignificantDigitsSettings);
    auto *digitsLayout = new QVBoxLayout(rgSignificantDigitsSettings);
    // The enum values serve as button ids, so Fill and Oversett can find a button by its setting
    // and the click handler gets the setting back as the id.
    for (const int setting : {int(sdDefaultDigits), int(sdUserSelectedDigits)}) {
        auto *button = new QRadioButton(rgSignificantDigitsSettings);
        button->setObjectName(setting == sdDefaultDigits ? QStringLiteral("rbDefaultDigits")
                                                         : QStringLiteral("rbUserSelectedDigits"));
        m_digitsButtons->addButton(button, setting);
        digitsLayout->addWidget(button);
    }

    auto *openButtons = new QHBoxLayout;
    openButtons->addWidget(btnNutrientsInRation);
    openButtons->addWidget(btnNutrientColumns);
    openButtons->addStretch(1);
    auto *left = new QVBoxLayout;
    left->addWidget(paNutrientSelectionHeader);
    left->addLayout(openButtons);
    left->addWidget(gbNutrientSelection, 1);
    left->addStretch(0);
    left->addWidget(cbNutrientErrorsInPrint);
    left->addWidget(cbShowPercentageDeviationInRation);
    auto *resetRow = new QHBoxLayout;
    resetRow->addWidget(imgResetToDefault);
    resetRow->addWidget(lblResetDecimalsToDefault);
    resetRow->addStretch(1);
    resetRow->addWidget(imgDecimalhelp);
    auto *right = new QVBoxLayout;
    right->addWidget(paNutrientDecimalsheader);
    right->addWidget(otNutrientDecimals, 1);
    right->addLayout(resetRow);
    right->addWidget(lblDecimalInfo);
    right->addWidget(paSignificantDigitsHeader);
    right->addWidget(rgSignificantDigitsSettings);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 3);
    columns->addLayout(right, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paNutrientsHeader);
    layout->addLayout(columns, 1);
    // The choice box starts closed and takes up room in the left column only while
    // OpenNutrientSelection shows it.
    gbNutrientSelection->hide();

    connect(btnNutrientsInRation, &QPushButton::clicked, this, [this] { OpenNutrientSelection(true); });
    connect(btnNutrientColumns, &QPushButton::clicked, this, [this] { OpenNutrientSelection(false); });
    connect(btnClearAll, &QPushButton::clicked, this, [this] { SetAllTicks(false); });
    connect(btnSelectAll, &QPushButton::clicked, this, [this] { SetAllTicks(true); });
    connect(btnSaveNutrientSelection, &QPushButton::clicked, this, [this] { CloseNutrientSelection(true); });
    connect(btnCancelNutrientSelection, &QPushButton::clicked, this, [this] { CloseNutrientSelection(false); });
    // The clicked signal comes from the user's action and not from setChecked, so Fill can set the
    // boxes without writing the values back. The same holds for idClicked of the digits buttons
    // below.
    connect(cbNutrientErrorsInPrint, &QCheckBox::clicked, this,
            [](bool ticked) { RunPreferences().NutrientErrorsInPrint = ticked; });
    connect(cbShowPercentageDeviationInRation, &QCheckBox::clicked, this,
            [](bool ticked) { RunPreferences().ShowPercentageDeviationInRation = ticked; });
    // Without a current context the click changes the button but stores nothing. An id other than
    // sdUserSelectedDigits counts as the default setting.
    connect(m_digitsButtons, &QButtonGroup::idClicked, this, [](int id) {
        if (AppContext *context = AppContext::current())
            context->SignificantDigits = id == sdUserSelectedDigits ? sdUserSelectedDigits : sdDefaultDigits;
    });
    // This signal also comes when code changes an item, not just after a user's edit;
    // m_fillingDecimals tells the two apart.
    connect(otNutrientDecimals, &QTableWidget::itemChanged, this, &TNutrientsPage::decimalsCellChanged);
    // The delegate sends SubmitModelCache when the edit is finished with Enter, after the value
    // has been committed. Escape and Tab send other hints, so they do not trigger this move. The
    // delegate must already be installed on the column, or there would be nothing to connect to.
    connect(otNutrientDecimals->itemDelegateForColumn(NutrientDecimalsColumn), &QAbstractItemDelegate::closeEditor,
            this, [this](QWidget *, QAbstractItemDelegate::EndEditHint hint) {
                if (hint == QAbstractItemDelegate::SubmitModelCache)
                    moveToNextDecimalsRow();
            });
    connect(imgResetToDefault, &QToolButton::clicked, this, &TNutrientsPage::imgResetToDefaultClick);
    connect(imgDecimalhelp, &QToolButton::clicked, this,
            [] { TOpenDefaultBrowser::Open(TPreferences::DecimalsHelpURL()); });
}

void TNutrientsPage::Fill()
{
    // The page may have been left with the choice box open and both buttons disabled. Coming back
    // drops those unsaved ticks and makes the buttons usable again.
    btnNutrientsInRation->setEnabled(true);
    btnNutrientColumns->setEnabled(true);
    clNutrients->clear();
    gbNutrientSelection->hide();
    // A setting that matches neither radio button leaves the group as it is.
    if (QAbstractButton *button = m_digitsButtons->button(int(SignificantDigitsSetting())))
        button->setChecked(true);
    const TUserPreferences &preferences = RunPreferences();
    cbNutrientErrorsInPrint->setChecked(preferences.NutrientErrorsInPrint);
    cbShowPercentageDeviationInRation->setChecked(preferences.ShowPercentageDeviationInRation);
    FillDecimalsTable();
}

// Can run again at a language change, since it only replaces texts. The title of an open choice
// box is not among them; OpenNutrientSelection sets it on each opening.
void TNutrientsPage::Oversett()
{
    paNutrientsHeader->setText(TranslateKey("NutrientsTxt") + QStringLiteral(": ") + TranslateKey("SettingsTxt"));
    paNutrientSelectionHeader->setText(TranslateKey("NutrientsInRationTxt"));
    paNutrientDecimalsheader->setText(TranslateKey("NutrientDecimalsInReportsTxt"));
    btnClearAll->setText(TranslateKey("UnCheckAllTxt"));
    btnSelectAll->setText(TranslateKey("SelectAllTxt"));
    btnNutrientsInRation->setText(TranslateKey("NutrientsInRationReportTxt"));
    btnNutrientColumns->setText(TranslateKey("NutrientsInDisplayTxt"));
    btnSaveNutrientSelection->setToolTip(TranslateKey("StoreSelectionTxt"));
    btnCancelNutrientSelection->setToolTip(TranslateKey("CancelTxt"));
    cbNutrientErrorsInPrint->setText(TranslateKey("NutrientErrorsInPrintTxt"));
    cbShowPercentageDeviationInRation->setText(TranslateKey("ShowNutrientDeviationPercentageTxt"));
    cbShowPercentageDeviationInRation->setToolTip(TranslateKey("NutrientDeviationOptionsTxt"));
    // The labels follow the column order that FillDecimalsTable writes: name, default decimals,
    // used decimals.
    otNutrientDecimals->setHorizontalHeaderLabels(
        {TranslateKey("NutrientTxt"), TranslateKey("DefaultTxt"), TranslateKey("UsedDecimalsTxt")});
    paSignificantDigitsHeader->setText(TranslateKey("SignificantDigitsInReportsTxt"));
    // The lookup needs no null test because the constructor adds a button for both ids.
    m_digitsButtons->button(sdDefaultDigits)
        ->setText(TranslateKey("DefaultTxt") + QStringLiteral(": ") + TranslateKey("UseDefaultDigitsTxt"));
    m_digitsButtons->button(sdUserSelectedDigits)
        ->setText(TranslateKey("UserDefinedTxt") + QStringLiteral(": ") + TranslateKey("UseUserDefinedDigitsTxt"));
    imgDecimalhelp->setToolTip(TranslateKey("HelpTxt") + QStringLiteral(": ") + TranslateKey("DecimalsTxt"));
    lblResetDecimalsToDefault->setText(TranslateKey("ResetToDefaultTxt"));
    lblDecimalInfo->setText(TranslateKey("DecimalsInfo1Txt") + CRLF + TranslateKey("DecimalsInfo2Txt") + CRLF
                            + TranslateKey("DecimalsInfo3Txt"));
}

void TNutrientsPage::OpenNutrientSelection(bool rationReports)
{
    // CloseNutrientSelection reads this flag to store the ticks under the same usage they were
    // loaded from.
    ControllingRation = rationReports;
    gbNutrientSelection->setTitle(
        TranslateKey(rationReports ? "SelectNutrientsForRationTxt" : "SelectNutrientsForDisplayTxt"));
    const auto usage = rationReports ? TOutputUsageType::ouReporting : TOutputUsageType::ouGraphing;
    clNutrients->clear();
    for (const NutrientChoiceEntry &entry :
         NutrientChoiceEntries(PageUserNutrients(), Nutrition().NutrientOrganizer, usage)) {
        auto *item = new QListWidgetItem(entry.DisplayName, clNutrients);
        // The display name is for the user; the global name is the key that goes back with the
        // tick when the choice is saved.
        item->setData(NutrientGlobalNameRole, entry.GlobalName);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(entry.Ticked ? Qt::Checked : Qt::Unchecked);
    }
    // Three columns of entries.
    const int rows = (clNutrients->count() + NutrientChoiceColumns - 1) / NutrientChoiceColumns;
    // The row count is rounded up: 10 entries give (10 + 2) / 3 = 4 rows, and 9 give 11 / 3 = 3.
    // With entries 20 high and no spacing, 4 rows ask for 4 * 20 + 8 = 88. An empty list has 0
    // rows, so the missing row's size hint drops out and 8 is left. This is a minimum only; a
    // higher list holds more entries per column.
    clNutrients->setMinimumHeight(rows * (clNutrients->sizeHintForRow(0) + clNutrients->spacing()) + 8);
    // Both buttons stay off while the box is open. Otherwise a click on the other one would
    // replace the list and lose the ticks made so far.
    btnNutrientsInRation->setEnabled(false);
    btnNutrientColumns->setEnabled(false);
    gbNutrientSelection->show();
}

void TNutrientsPage::SetAllTicks(bool ticked)
{
    // Changes the ticks in the open list only; nothing is stored until the box is closed with
    // save, so cancel also undoes this.
    for (int row = 0; row < clNutrients->count(); ++row)
        clNutrients->item(row)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void TNutrientsPage::CloseNutrientSelection(bool save)
{
    if (save) {
        // The list items are the only holders of the draft, so the entries are built again from
        // them, unticked ones included. The order of the braces is display name, global name,
        // tick.
        std::vector<NutrientChoiceEntry> entries;
        for (int row = 0; row < clNutrients->count(); ++row) {
            const QListWidgetItem *item = clNutrients->item(row);
            entries.push_back(
                {item->text(), item->data(NutrientGlobalNameRole).toString(), item->checkState() == Qt::Checked});
        }
        // Uses the same mapping from flag to usage as OpenNutrientSelection; the two must stay
        // alike, or ticks for reports would end up on the graphs.
        StoreNutrientChoice(PageUserNutrients(),
                            ControllingRation ? TOutputUsageType::ouReporting : TOutputUsageType::ouGraphing, entries);
    }
    // Runs for save and cancel alike. The emptied list is filled from the stored choice at the
    // next opening, so cancelled ticks do not come back.
    gbNutrientSelection->hide();
    clNutrients->clear();
    btnNutrientsInRation->setEnabled(true);
    btnNutrientColumns->setEnabled(true);
}

void TNutrientsPage::FillDecimalsTable()
{
    // Setting an item's text or data emits itemChanged. Without this flag each write would enter
    // decimalsCellChanged, which calls this method again.
    m_fillingDecimals = true;
    const std::vector<NutrientDecimalRow> rows = NutrientDecimalRows(Nutrition().NutrientOrganizer);
    // Rows that remain keep their items, surplus rows lose theirs, and new rows start with null
    // items, which the loop below creates.
    otNutrientDecimals->setRowCount(int(rows.size()));
    for (int row = 0; row < int(rows.size()); ++row) {
        const NutrientDecimalRow &values = rows[std::size_t(row)];
        const QString texts[] = {values.DisplayName, QString::number(values.DefaultDecimals),
                                 QString::number(values.UsedDecimals)};
        for (int column = 0; column < 3; ++column) {
            // An item is kept and given its text again: the repaint runs while the cell that
            // changed is still reporting its change.
            QTableWidgetItem *item = otNutrientDecimals->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                // The name and the default are for reading only; just the used decimals can be
                // edited.
                if (column != NutrientDecimalsColumn)
                    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                otNutrientDecimals->setItem(row, column, item);
            }
            item->setText(texts[column]);
            // Every cell gets the key, so the change handler can read it from the edited cell
            // itself without looking at its neighbours.
            item->setData(NutrientGlobalNameRole, values.GlobalName);
        }
    }
    m_fillingDecimals = false;
}

void TNutrientsPage::decimalsCellChanged(QTableWidgetItem *item)
{
    // Lets through only a user's edit of the used decimals; changes written by FillDecimalsTable
    // stop here.
    if (m_fillingDecimals || item->column() != NutrientDecimalsColumn)
        return;
    const QString globalName = item->data(NutrientGlobalNameRole).toString();
    // The cell already holds the new text, so the value in use before the edit has to come from
    // the organizer.
    const std::vector<NutrientDecimalRow> rows = NutrientDecimalRows(Nutrition().NutrientOrganizer);
    const auto row = std::find_if(rows.begin(), rows.end(), [&globalName](const NutrientDecimalRow &each) {
        return each.GlobalName == globalName;
    });
    const std::optional<int> decimals = ParseNutrientDecimals(item->text());
    // Asks only about a real change. With 1 in use, typing 1 again asks nothing; typing 2 asks,
    // and a Yes stores 2 while another answer lets the refill below put 1 back. Text that does not
    // parse, or a nutrient no longer among the rows, is dropped the same way.
    if (row != rows.end() && decimals && *decimals != row->UsedDecimals) {
        const NutrientDecimalsQuestion question = DecimalsChangedQuestion(*row, *decimals);
        if (YesNoDialog(question.Caption, question.Title, question.Text) == mrYes)
            StoreUserNutrientDecimals(Nutrition().NutrientOrganizer, globalName, *decimals);
    }
    // The table shows what is stored, whatever the answer.
    FillDecimalsTable();
}

void TNutrientsPage::moveToNextDecimalsRow()
{
    // An empty table has no row to go to, and the remainder below would divide by zero.
    const int rows = otNutrientDecimals->rowCount();
    if (rows == 0)
        return;
    // Wraps from the last row to the first: with 5 rows, row 4 gives (4 + 1) % 5 = 0. With no
    // current cell the row is -1, which also gives 0.
    const int next = (otNutrientDecimals->currentRow() + 1) % rows;
    otNutrientDecimals->setCurrentCell(next, NutrientDecimalsColumn);
}

void TNutrientsPage::imgResetToDefaultClick()
{
    // Takes effect at once and without a question. The table has to be filled afterwards, since it
    // holds copies of the numbers.
    Nutrition().NutrientOrganizer.UserNutrientInformation.Clear();
    FillDecimalsTable();
}
