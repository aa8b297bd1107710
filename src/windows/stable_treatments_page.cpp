/*
 * Shows the treatments of a stable's active horses as a tree, with the stored treatment report on
 * a second tab. DisplayTreatments builds a model tree into m_tree and mirrors it item for item in
 * the widget, so an item is traced back to its node by position alone: the two must be replaced
 * together and keep the same child order. The report date, the check box and the mode list are its
 * inputs, and using one of them draws the tree again. The constructor leaves the tree empty until
 * Activate or such a change fills it. A double-clicked horse node is resolved by serial number to
 * an active horse, whose treatments are then opened.
 */
#include "windows/stable_treatments_page.h"

#include "foundation/app_context.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "horses/treatment.h"
#include "platform/date_edit.h"
#include "platform/named_control.h"
#include "presentation/stable_report_choice.h"
#include "widgets/picture_icons.h"
#include "windows/stable_report_commands.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The stable report the page's report sub page shows: the treatments of all horses.
int StableTreatmentReport()
{
    return TStableReportChoice().ReportOf(TStableReportPage::Treatments);
}

// Copies a node and, by recursion, its whole subtree. Children are added in the order of
// node.Children, which NodeOf depends on: sorting or skipping one here would make a double-click
// find the wrong node. The caller owns the returned item until it is added to a parent or to the
// tree.
QTreeWidgetItem *StableTreatmentItem(const TStableTreatmentNode &node)
{
    auto *item = new QTreeWidgetItem(QStringList{node.Text});
    item->setIcon(0, PictureIcon(node.Icon));
    for (const TStableTreatmentNode &child : node.Children)
        item->addChild(StableTreatmentItem(child));
    return item;
}

// A legend line: the state's picture and its label.
QLabel *StableTreatmentLegend(const char *name, int icon, QGridLayout *grid, int row)
{
    // Both labels start without a parent; adding them to the grid hands them to the widget the
    // grid lays out. The text stays empty until Oversett sets it.
    auto *picture = new QLabel;
    picture->setPixmap(PictureIcon(icon).pixmap(20, 20));
    auto *label = new QLabel;
    label->setObjectName(QString::fromLatin1(name));
    grid->addWidget(picture, row, 0);
    grid->addWidget(label, row, 1);
    return label;
}

} // namespace

TStableTreatmentsPage::TStableTreatmentsPage(TStable &stable, TStableReportCommands &commands, QWidget *parent)
    : QWidget(parent), OS(stable), FCommands(commands)
{
    setObjectName(QStringLiteral("tsStableTreatments"));
    pcStableTreatments = new QTabWidget(this);
    pcStableTreatments->setObjectName(QStringLiteral("pcStableTreatments"));
    auto *treeView = new QWidget(pcStableTreatments);
    treeView->setObjectName(QStringLiteral("tsTreatmentsTreeView"));
    auto *report = new QWidget(pcStableTreatments);
    report->setObjectName(QStringLiteral("tsStabletreatmentReport"));
    pcStableTreatments->addTab(treeView, QString());
    pcStableTreatments->addTab(report, QString());

    tvStabletreatments = new QTreeWidget(treeView);
    tvStabletreatments->setObjectName(QStringLiteral("tvStabletreatments"));
    tvStabletreatments->setHeaderHidden(true);
    dtpFutureReportingDate = NewDateEdit(treeView);
    dtpFutureReportingDate->setObjectName(QStringLiteral("dtpFutureReportingDate"));
    dtpFutureReportingDate->setCalendarPopup(true);
    lbTreatmentDisplayOption = new QListWidget(treeView);
    lbTreatmentDisplayOption->setObjectName(QStringLiteral("lbTreatmentDisplayOption"));
    // Three empty entries have to exist from the start, as Oversett writes its captions into items
    // 0 to 2 without checking for them.
    lbTreatmentDisplayOption->addItems({QString(), QString(), QString()});
    lbTreatmentDisplayOption->setMaximumHeight(80);
    cbShowOnlyPlannedTreatments = new QCheckBox(treeView);
    cbShowOnlyPlannedTreatments->setObjectName(QStringLiteral("cbShowOnlyPlannedTreatments"));
    // Set before the signal is connected, so the initial tick does not draw a tree.
    cbShowOnlyPlannedTreatments->setChecked(true);
    auto *legend = new QWidget(treeView);
    legend->setObjectName(QStringLiteral("paSymbolExplanations"));
    auto *legendGrid = new QGridLayout(legend);
    // The treatment status itself serves as the picture number here, so the legend uses the same
    // value for a state and its icon.
    lblRed = StableTreatmentLegend("lblRed", TTreatment::StatusOverdue, legendGrid, 0);
    lblYellow = StableTreatmentLegend("lblYellow", TTreatment::StatusDueSoon, legendGrid, 1);
    lblGreen = StableTreatmentLegend("lblGreen", TTreatment::StatusLater, legendGrid, 2);
    lblDone = StableTreatmentLegend("lblDone", TTreatment::StatusDone, legendGrid, 3);

    auto *side = new QVBoxLayout;
    side->addWidget(dtpFutureReportingDate);
    side->addWidget(lbTreatmentDisplayOption);
    side->addWidget(cbShowOnlyPlannedTreatments);
    side->addWidget(legend);
    side->addStretch();
    auto *treeLayout = new QHBoxLayout(treeView);
    treeLayout->addWidget(tvStabletreatments, 1);
    treeLayout->addLayout(side);

    wbStabletreatments = new QTextBrowser(report);
    wbStabletreatments->setObjectName(QStringLiteral("wbStabletreatments"));
    wbStabletreatments->setOpenLinks(false);
    auto *reportButtons = new QHBoxLayout;
    const auto reportButton = [report, reportButtons](const char *name) {
        auto *button = NewNamed<QPushButton>(name, report);
        reportButtons->addWidget(button);
        return button;
    };
    btnPrint = reportButton("btnPrint_tsTreatmentReport");
    btnCopy = reportButton("btnClipCopy_tsTreatmentReport");
    btnSave = reportButton("btnSave_tsTreatmentReport");
    btnEmail = reportButton("btnEmail_tsTreatmentReport");
    reportButtons->addStretch();
    auto *reportLayout = new QVBoxLayout(report);
    reportLayout->addLayout(reportButtons);
    reportLayout->addWidget(wbStabletreatments, 1);
    const QString page = QStringLiteral("tsStableTreatments");
    // The page name ties the four buttons below to this browser and report, so it has to be the
    // same string in these five calls.
    commands.AddPage(page, {wbStabletreatments, [] { return StableTreatmentReport(); }});
    commands.Bind(btnPrint, TStableReportAction::Print, page);
    commands.Bind(btnCopy, TStableReportAction::Copy, page);
    commands.Bind(btnSave, TStableReportAction::Save, page);
    commands.Bind(btnEmail, TStableReportAction::Email, page);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pcStableTreatments);

    // Captures the page and not the mode, so a redraw uses the mode in force when the signal
    // arrives.
    const auto redisplay = [this] { DisplayTreatments(FTreatmentsDisplayMode); };
    connect(cbShowOnlyPlannedTreatments, &QCheckBox::toggled, this, redisplay);
    connect(dtpFutureReportingDate, &QDateEdit::dateChanged, this, redisplay);
    // A double-click picks the mode; merely moving the selection changes nothing. A row that
    // yields no mode keeps the present one, and the tree is drawn again either way.
    connect(lbTreatmentDisplayOption, &QListWidget::itemDoubleClicked, this, [this] {
        if (const auto mode = TreatmentsDisplayModeOfItem(lbTreatmentDisplayOption->currentRow()))
            FTreatmentsDisplayMode = *mode;
        DisplayTreatments(FTreatmentsDisplayMode);
    });
    connect(tvStabletreatments, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { OpenTreatmentNode(item); });
    FormShow();
    Oversett();
}

// Sets the date without drawing. With 14 forward days the tree will reach to today plus 14;
// without a current context or preferences the count is 0 and the date is today.
void TStableTreatmentsPage::FormShow()
{
    const AppContext *context = AppContext::current();
    const int forward = context && context->UserPreferences ? context->UserPreferences->ForwardReportingDays : 0;
    // The date's change signal is connected to a redraw, which would otherwise run here for a page
    // that may not be in front.
    const QSignalBlocker quiet(dtpFutureReportingDate);
    dtpFutureReportingDate->setDate(DateTimeToQDate(Today()).addDays(forward));
}

// Starts afresh at every activation: a mode chosen earlier is dropped, while the date and the
// check box keep their values.
void TStableTreatmentsPage::Activate()
{
    FTreatmentsDisplayMode = TTreatmentsDisplayMode::PerTreatment;
    // Row 1 is the treatment type entry, matching the mode set above. Selecting it by code draws
    // nothing, since the list reacts to double-clicks, hence the explicit call that follows.
    lbTreatmentDisplayOption->setCurrentRow(1);
    DisplayTreatments(FTreatmentsDisplayMode);
    // There is no top item if the stable had no active horses and nothing was drawn before.
    if (QTreeWidgetItem *first = tvStabletreatments->topLevelItem(0))
        tvStabletreatments->setCurrentItem(first);
    ShowTreatmentReport();
}

void TStableTreatmentsPage::ShowTreatmentReport()
{
    FCommands.ShowStoredReport(*wbStabletreatments, StableTreatmentReport());
}

void TStableTreatmentsPage::DisplayTreatments(TTreatmentsDisplayMode mode)
{
    // Returns before either tree is touched, so the items on screen still match m_tree.
    if (OS.ActiveHorseCount() == 0)
        return;
    TStableTreatmentTreeInput input;
    input.StableName = OS.StableName();
    input.ModelStable = OS.IsModelHorseStable();
    for (const THorse *horse : OS.ActiveHorses())
        input.ActiveHorses.push_back(horse);
    input.ReportDate = QDateToDateTime(dtpFutureReportingDate->date());
    input.OnlyPlanned = cbShowOnlyPlannedTreatments->isChecked();
    // Assigning m_tree invalidates node pointers obtained from NodeOf earlier, so those must not
    // be kept across a redraw.
    m_tree = BuildStableTreatmentTree(mode, input);
    tvStabletreatments->clear();
    QTreeWidgetItem *root = StableTreatmentItem(m_tree);
    tvStabletreatments->addTopLevelItem(root);
    tvStabletreatments->expandAll();
}

// Finds the node by the item's path of child positions. For the second child of the root's first
// child, places becomes {0, 1} and the result is m_tree.Children[0].Children[1]. The root has an
// empty path and gives m_tree itself; a null item or a position outside the model gives null.
const TStableTreatmentNode *TStableTreatmentsPage::NodeOf(const QTreeWidgetItem *item) const
{
    if (!item)
        return nullptr;
    std::vector<int> places;
    // The walk goes from the item up to the root, so each position is put in front to let the
    // descent below read from the root down. The cast is needed because indexOfChild takes a
    // non-const pointer; the item is not changed.
    for (const QTreeWidgetItem *at = item; at->parent(); at = at->parent())
        places.insert(places.begin(), at->parent()->indexOfChild(const_cast<QTreeWidgetItem *>(at)));
    const TStableTreatmentNode *node = &m_tree;
    for (int place : places) {
        if (place < 0 || size_t(place) >= node->Children.size())
            return nullptr;
        node = &node->Children[size_t(place)];
    }
    return node;
}

// Searches the horses active now, not those present when the tree was drawn, so a horse archived
// or deleted since then gives null.
THorse *TStableTreatmentsPage::HorseOf(const TStableTreatmentNode &node) const
{
    for (THorse *horse : OS.ActiveHorses())
        if (horse->Serial.Value() == node.HorseSerial)
            return horse;
    return nullptr;
}

void TStableTreatmentsPage::OpenTreatmentNode(QTreeWidgetItem *item)
{
    // NodeOf also answers null for a null item, which is why item can be used further down without
    // a test of its own.
    const TStableTreatmentNode *node = NodeOf(item);
    if (!node || node->Kind != TStableTreatmentNodeKind::Horse
        || FTreatmentsDisplayMode == TTreatmentsDisplayMode::PerDate || !OS.Services.Horses)
        return;
    THorse *horse = HorseOf(*node);
    if (!horse)
        return;
    // In the per-treatment mode the parent item's text goes along as the treatment type, so what
    // is passed is the caption as displayed. The other modes pass an empty string.
    const bool perType = FTreatmentsDisplayMode == TTreatmentsDisplayMode::PerTreatment && item->parent();
    OS.Services.Horses->ShowHorseTreatments(*horse, perType ? item->parent()->text(0) : QString());
}

void TStableTreatmentsPage::Oversett()
{
    pcStableTreatments->setTabText(0, TranslateKey("TreatmentsTxt"));
    pcStableTreatments->setTabText(1, TranslateKey("ReportTxt"));
    // The order has to match the rows that TreatmentsDisplayModeOfItem translates and row 1 as
    // selected by Activate.
    const char *options[] = {"HorseTxt", "TreatmentTypeTxt", "QuarantineTxt"};
    for (int i = 0; i < 3; ++i)
        lbTreatmentDisplayOption->item(i)->setText(TranslateKey(options[i]));
    cbShowOnlyPlannedTreatments->setText(TranslateKey("ShowOnlyPlannedTreatmentsTxt"));
    lblRed->setText(TranslateKey("PassedPlanningTxt"));
    lblYellow->setText(TranslateKey("PlannedSoonTxt"));
    lblGreen->setText(TranslateKey("PlannedLaterTxt"));
    lblDone->setText(TranslateKey("CompletedTxt"));
    btnPrint->setText(TranslateKey("PrintTxt"));
    btnCopy->setText(TranslateKey("CopyTxt"));
    btnSave->setText(TranslateKey("SaveTxt"));
    btnEmail->setText(TranslateKey("EmailTxt"));
}
