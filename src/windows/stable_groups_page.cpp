/*
 * Runs the horse-group page: a tree of groups and activities, a toolbar that acts on the selected
 * node, and a panel for editing an activity. The nodes hold names; TakeSelection turns the
 * selected one into HorseGroupPtr and ActivityPtr, which the commands and panels then use. Both
 * pointers are borrowed from the stable's groups, so they must not be used once their object is
 * deleted. Rebuilding the tree drops its selection, so a command that wants a node selected
 * afterwards finds it again by name and then updates the toolbar.
 */
#include "windows/stable_groups_page.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "foundation/vandrel_date.h"
#include "horses/horse.h"
#include "horses/horse_groups.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "platform/date_edit.h"
#include "platform/html_info_window.h"
#include "platform/named_control.h"
#include "presentation/horse_group_rules.h"
#include "presentation/stable_archive.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// What a node stands for, kept in the item's data beside the names that lead to it. An activity
// node carries kind 2, its group's name and its own name; a group node carries kind 1 and the
// group's name; the root carries kind 0 alone.
enum GroupNodeKind { GroupRootNode = 0, GroupNode = 1, ActivityNode = 2 };
constexpr int GroupNodeKindRole = Qt::UserRole;
constexpr int GroupNodeGroupRole = Qt::UserRole + 1;
constexpr int GroupNodeActivityRole = Qt::UserRole + 2;

int GroupNodeKindOf(const QTreeWidgetItem *item)
{
    // No item gives -1, which is outside the kinds 0 to 2 and so cannot be taken for the root.
    return item ? item->data(0, GroupNodeKindRole).toInt() : -1;
}

QString LaterActivityGuide(const QString &activityName)
{
    return TranslateKey("LaterHorseGroupActivityGuideTxt").arg(activityName);
}

} // namespace

// The order matters. The group tab exists before the toolbar and panels that use it as parent, and
// the report pages exist before ResetHorseGroupPage, which clears a report list, hides both report
// tabs and sets the toolbar buttons.
TStableGroupsPage::TStableGroupsPage(TStable &stable, QWidget *parent) : QWidget(parent), FStable(stable)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    pcGroupReports = Named(new QTabWidget(this), "pcGroupReports");
    outer->addWidget(pcGroupReports);
    tsHorseGroup = Named(new QWidget(pcGroupReports), "tsHorseGroup");
    pcGroupReports->addTab(tsHorseGroup, QString());
    auto *layout = new QVBoxLayout(tsHorseGroup);
    BuildGroupToolbar(*layout);
    auto *row = new QHBoxLayout;
    tvHorsegroups = Named(new QTreeWidget(tsHorseGroup), "tvHorsegroups");
    tvHorsegroups->setHeaderHidden(true);
    // Moving through the tree with the arrow keys raises neither of these signals. The commands
    // that act on a node call TakeSelection themselves, so they still work on the node that is
    // selected at that moment.
    connect(tvHorsegroups, &QTreeWidget::itemClicked, this, &TStableGroupsPage::TreeClicked);
    connect(tvHorsegroups, &QTreeWidget::itemDoubleClicked, this, &TStableGroupsPage::TreeClicked);
    row->addWidget(tvHorsegroups, 1);
    BuildActivityPanel(*row);
    layout->addLayout(row, 1);
    BuildReportPages();
    ResetHorseGroupPage();
}

void TStableGroupsPage::BuildGroupToolbar(QVBoxLayout &layout)
{
    auto *toolbar = new QHBoxLayout;
    // Makes a button, places it in the order of the calls and ties it to a member command. The
    // pointer is returned because SetToolbarStates and Oversett need it later.
    const auto button = [&](const char *name, void (TStableGroupsPage::*command)()) {
        auto *pressed = Named(new QPushButton(tsHorseGroup), name);
        toolbar->addWidget(pressed);
        connect(pressed, &QPushButton::clicked, this, command);
        return pressed;
    };
    btnNewHorseGroup = button("btnNewHorseGroup", &TStableGroupsPage::NewHorseGroup);
    btnAddActivity = button("btnAddActivity", &TStableGroupsPage::AddActivity);
    btnCancelSelection = button("btnCancelSelection", &TStableGroupsPage::CancelSelection);
    btnDeleteHorseGroup = button("btnDeleteHorseGroup", &TStableGroupsPage::DeleteSelected);
    btnEditHorseGroup = button("btnEditHorseGroup", &TStableGroupsPage::RenameGroup);
    btnReportGroupHorses = button("btnReportGroupHorses", &TStableGroupsPage::ReportSelected);
    btnShowFeedPrices = button("btnShowFeedPrices", &TStableGroupsPage::ShowFeedPrices);
    btnHelpHorseGroup = Named(new QPushButton(tsHorseGroup), "btnHelpHorseGroup");
    toolbar->addWidget(btnHelpHorseGroup);
    connect(btnHelpHorseGroup, &QPushButton::clicked, this,
            [] { ShowClassicMessage(TranslateKey("HelpOnGroupHorsesToBeImplementedTxt")); });
    toolbar->addStretch();
    layout.addLayout(toolbar);
}

// Stacks the edit panel above the read-only memo. They are separate widgets so that each can be
// hidden alone: an activity shows both, a group the memo, and the root neither.
void TStableGroupsPage::BuildActivityPanel(QHBoxLayout &row)
{
    auto *panels = new QVBoxLayout;
    paGroupHorseActivityData = Named(new QWidget(tsHorseGroup), "paGroupHorseActivityData");
    auto *form = new QFormLayout(paGroupHorseActivityData);
    lblNodeType = Named(new QLabel(paGroupHorseActivityData), "lblNodeType");
    QFont bold = lblNodeType->font();
    bold.setBold(true);
    lblNodeType->setFont(bold);
    edName = Named(new QLineEdit(paGroupHorseActivityData), "edName");
    edGroupCount = Named(new QLineEdit(paGroupHorseActivityData), "edGroupCount");
    edNotes = Named(new QPlainTextEdit(paGroupHorseActivityData), "edNotes");
    edNotes->setMaximumHeight(70);
    dtpReportStart = Named(NewDateEdit(paGroupHorseActivityData), "dtpReportStart");
    dtpReportStart->setCalendarPopup(true);
    edDuration = Named(new QLineEdit(paGroupHorseActivityData), "edDuration");
    auto *buttons = new QHBoxLayout;
    btnEditHorseGroupDone = Named(new QPushButton(paGroupHorseActivityData), "btnEditHorseGroupDone");
    btnEditHorseProperties = Named(new QPushButton(paGroupHorseActivityData), "btnEditHorseProperties");
    btnEditHorseActivityCancel = Named(new QPushButton(paGroupHorseActivityData), "btnEditHorseActivityCancel");
    buttons->addWidget(btnEditHorseGroupDone);
    buttons->addWidget(btnEditHorseProperties);
    buttons->addWidget(btnEditHorseActivityCancel);
    connect(btnEditHorseGroupDone, &QPushButton::clicked, this, &TStableGroupsPage::EditHorseGroupDone);
    connect(btnEditHorseProperties, &QPushButton::clicked, this, &TStableGroupsPage::EditHorseProperties);
    connect(btnEditHorseActivityCancel, &QPushButton::clicked, this, &TStableGroupsPage::EditHorseActivityCancel);
    form->addRow(lblNodeType);
    form->addRow(TranslateKey("NameTxt"), edName);
    form->addRow(TranslateKey("HorsesTxt"), edGroupCount);
    form->addRow(TranslateKey("StartTxt"), dtpReportStart);
    form->addRow(TranslateKey("DaysTxt"), edDuration);
    form->addRow(TranslateKey("NotesTxt"), edNotes);
    form->addRow(buttons);

    paInfoMemo = Named(new QWidget(tsHorseGroup), "paInfoMemo");
    auto *memo = new QVBoxLayout(paInfoMemo);
    memo->setContentsMargins(0, 0, 0, 0);
    paInfoMemoHeader = Named(new QLabel(paInfoMemo), "paInfoMemoHeader");
    paInfoMemoHeader->setFont(bold);
    meActivityInfo = Named(new QPlainTextEdit(paInfoMemo), "meActivityInfo");
    meActivityInfo->setReadOnly(true);
    memo->addWidget(paInfoMemoHeader);
    memo->addWidget(meActivityInfo, 1);
    panels->addWidget(paGroupHorseActivityData);
    panels->addWidget(paInfoMemo, 1);
    // Without the memo the edit panel stays at the top.
    panels->addStretch(0);
    row.addLayout(panels, 1);
}

// The tree.

void TStableGroupsPage::FillHorseGroupTree()
{
    // Clearing deletes the items, so a QTreeWidgetItem pointer from before this call must not be
    // used after it. The current node and the selection are lost as well.
    tvHorsegroups->clear();
    auto *root = new QTreeWidgetItem(tvHorsegroups, QStringList{TranslateKey("HorseGroupsTxt")});
    root->setData(0, GroupNodeKindRole, GroupRootNode);
    for (const auto &group : FStable.HorseGroups.Groups()) {
        auto *groupNode = new QTreeWidgetItem(root, QStringList{group->GroupName});
        groupNode->setData(0, GroupNodeKindRole, GroupNode);
        groupNode->setData(0, GroupNodeGroupRole, group->GroupName);
        for (const auto &activity : group->Activities()) {
            auto *node = new QTreeWidgetItem(groupNode, QStringList{ActivityNodeText(*activity)});
            node->setData(0, GroupNodeKindRole, ActivityNode);
            node->setData(0, GroupNodeGroupRole, group->GroupName);
            // The node's text comes from ActivityNodeText, so the plain name is kept apart for the
            // lookups in TakeSelection and FindHorseGroupNode.
            node->setData(0, GroupNodeActivityRole, activity->ActivityName);
        }
    }
    root->setExpanded(true);
}

// Looks for the group among the root's children, then for the activity below that group. An empty
// activity name gives the group's node; an activity that is not found gives null and not the
// group, so callers can tell the difference. An empty tree gives null too.
QTreeWidgetItem *TStableGroupsPage::FindHorseGroupNode(const QString &groupName, const QString &activityName) const
{
    QTreeWidgetItem *root = tvHorsegroups->topLevelItem(0);
    QTreeWidgetItem *found = nullptr;
    // The loop runs to the end, so of several groups whose names differ in letter case alone the
    // last one is taken. The activity loop below stops at its first match.
    for (int i = 0; root && i < root->childCount(); ++i)
        if (root->child(i)->text(0).compare(groupName, Qt::CaseInsensitive) == 0)
            found = root->child(i);
    if (!found || activityName.isEmpty())
        return found;
    for (int i = 0; i < found->childCount(); ++i)
        if (found->child(i)->data(0, GroupNodeActivityRole).toString().compare(activityName, Qt::CaseInsensitive) == 0)
            return found->child(i);
    return nullptr;
}

// Null leaves the tree without a current node. Selecting by code raises no click signal, so the
// panels stay as they are until the caller changes them.
void TStableGroupsPage::SelectNode(QTreeWidgetItem *item)
{
    tvHorsegroups->setCurrentItem(item);
    if (item)
        item->setSelected(true);
}

// With no groups the user is told to create one first; with nothing selected the call fails
// silently. Both cases clear the two pointers, so a later command cannot act on an old choice.
bool TStableGroupsPage::TakeSelection()
{
    if (FStable.HorseGroups.Count() == 0) {
        ShowClassicMessage(TranslateKey("CreateTxt") + QLatin1Char(' ') + TranslateKey("HorseGroupTxt"));
        HorseGroupPtr = nullptr;
        ActivityPtr = nullptr;
        return false;
    }
    QTreeWidgetItem *item = tvHorsegroups->currentItem();
    // Qt keeps the current item and the selected items apart, and an item can be current without
    // being selected, so both are tested.
    if (!item || !item->isSelected()) {
        HorseGroupPtr = nullptr;
        ActivityPtr = nullptr;
        return false;
    }
    const int kind = GroupNodeKindOf(item);
    // The objects are looked up by name each time. A group node leaves ActivityPtr null, which is
    // how the commands tell a group from an activity. The root is no group: it returns true with
    // both pointers left as they were, so TreeClicked handles it before they are used.
    if (kind == GroupNode || kind == ActivityNode) {
        HorseGroupPtr = FStable.HorseGroups.GetHorseGroupByName(item->data(0, GroupNodeGroupRole).toString());
        ActivityPtr = kind == ActivityNode && HorseGroupPtr
            ? HorseGroupPtr->GetActivityByName(item->data(0, GroupNodeActivityRole).toString())
            : nullptr;
    }
    return true;
}

// The five buttons that act on a node follow the selection, whatever kind of node it is. The price
// button depends on the stable's quick feed list instead and works without a selection.
void TStableGroupsPage::SetToolbarStates()
{
    const QTreeWidgetItem *item = tvHorsegroups->currentItem();
    const bool selected = item && item->isSelected();
    for (QPushButton *button :
         {btnDeleteHorseGroup, btnEditHorseGroup, btnReportGroupHorses, btnAddActivity, btnCancelSelection})
        button->setEnabled(selected);
    btnShowFeedPrices->setEnabled(FStable.HasQuickFeedlist());
}

void TStableGroupsPage::TreeClicked()
{
    if (!TakeSelection())
        return;
    if (GroupNodeKindOf(tvHorsegroups->currentItem()) == GroupRootNode) {
        paInfoMemo->hide();
        paGroupHorseActivityData->hide();
        // Turned off here because SetToolbarStates would enable them for the root as for other
        // selected nodes.
        for (QPushButton *button :
             {btnDeleteHorseGroup, btnEditHorseGroup, btnReportGroupHorses, btnAddActivity, btnCancelSelection})
            button->setEnabled(false);
        return;
    }
    ShowGroupInfo();
    SetToolbarStates();
}

// Brings the page back to its starting state; the Done buttons of the reports, a cancelled
// selection, a deletion and a rename come through here. The toolbar is set last because it reads
// the rebuilt tree, where no node is selected, and so disables the buttons that need one.
void TStableGroupsPage::ResetHorseGroupPage()
{
    FillHorseGroupTree();
    HorseGroupPtr = nullptr;
    ActivityPtr = nullptr;
    paInfoMemo->hide();
    paGroupHorseActivityData->hide();
    lvFeedUseReport->clear();
    // Emptied together with the list, so that printing and copying find no rows of an activity
    // report that is gone.
    FActivityReport = {};
    pcGroupReports->setTabVisible(pcGroupReports->indexOf(tsHorseGroupActivityReport), false);
    pcGroupReports->setTabVisible(pcGroupReports->indexOf(tsHorseGroupReport), false);
    pcGroupReports->setCurrentWidget(tsHorseGroup);
    SetToolbarStates();
}

// The panels.

void TStableGroupsPage::ShowGroupInfo()
{
    paInfoMemo->show();
    meActivityInfo->clear();
    // The activity is tested first because HorseGroupPtr is normally set along with it. A group
    // has nothing to edit in the panel, so the panel is hidden for it.
    if (ActivityPtr) {
        paInfoMemoHeader->setText(ActivityPtr->ActivityName);
        meActivityInfo->setPlainText(ActivityPtr->TestReport());
        ActivityToControls(*ActivityPtr);
    } else if (HorseGroupPtr) {
        paInfoMemoHeader->setText(HorseGroupPtr->GroupName);
        meActivityInfo->setPlainText(HorseGroupPtr->TestReport());
        paGroupHorseActivityData->hide();
    }
    paInfoMemo->show();
}

void TStableGroupsPage::ActivityToControls(const THorseGroupActivity &activity)
{
    // The leading :: calls the free function, which the member of the same name would otherwise
    // hide.
    const TActivityControls controls = ::ActivityToControls(activity);
    lblNodeType->setText(controls.Name);
    edName->setText(controls.Name);
    edNotes->setPlainText(controls.Notes);
    edGroupCount->setText(controls.CountText);
    dtpReportStart->setDate(DateTimeToQDate(controls.Start));
    edDuration->setText(controls.DurationText);
    paGroupHorseActivityData->show();
}

// Stores the edit panel into the activity and closes both panels. Count and duration go over as
// typed text for ControlsToActivity to judge; when it refuses, its message is shown and the panel
// stays open with what the user typed.
void TStableGroupsPage::EditHorseGroupDone()
{
    if (!ActivityPtr)
        return;
    const TActivityControls controls{edName->text(), edNotes->toPlainText(), edGroupCount->text(),
                                     QDateToDateTime(dtpReportStart->date()), edDuration->text()};
    if (const OperationResult stored = ControlsToActivity(HorseGroupPtr, *ActivityPtr, controls); !stored) {
        ShowClassicMessage(stored.message);
        return;
    }
    // Read after the values are stored, so a renamed activity is found under its new name: when
    // "Activity" became "Spring", the search is for "Spring". They are copies because the tree is
    // rebuilt before they are used.
    const QString group = HorseGroupPtr ? HorseGroupPtr->GroupName : QString();
    const QString activity = ActivityPtr->ActivityName;
    paGroupHorseActivityData->hide();
    paInfoMemo->hide();
    FillHorseGroupTree();
    SelectNode(FindHorseGroupNode(group, activity));
    SetToolbarStates();
}

void TStableGroupsPage::EditHorseActivityCancel()
{
    // Nothing is stored, and the node stays selected. The typed values remain in the hidden fields
    // until ActivityToControls fills them again.
    paGroupHorseActivityData->hide();
    paInfoMemo->hide();
}

void TStableGroupsPage::EditHorseProperties()
{
    // Does nothing unless the activity has a horse and the Horses service is there, since both are
    // dereferenced.
    if (ActivityPtr && ActivityPtr->ActivityHorse && FStable.Services.Horses)
        ActivityPtr->ActivityHorse->ShowfrmHorseInfo(*FStable.Services.Horses, FStable.Services.Windows);
}

// The commands.

void TStableGroupsPage::NewHorseGroup()
{
    const QString defaultName = FStable.HorseGroups.GetFirstFreeHorseGroupName(TranslateKey("HorseGroupTxt"));
    // When the dialog gives no name the group is still created, under the free default name.
    const QString name = AskHorseGroupName(FStable.HorseGroups, defaultName, QString()).value_or(defaultName);
    FStable.HorseGroups.AddGroup(std::make_unique<THorseGroup>(name));
    FillHorseGroupTree();
    if (FStable.HorseGroups.Count() == 1) {
        // The root's only child is the new group, so it is selected directly and the user is
        // guided on to adding an activity.
        SelectNode(tvHorsegroups->topLevelItem(0)->child(0));
        ShowClassicMessage(TranslateKey("FirstHorseGroupActivityGuideTxt"));
    } else {
        SelectNode(FindHorseGroupNode(name));
    }
    SetToolbarStates();
    Q_EMIT GroupsChanged();
}

void TStableGroupsPage::AddActivity()
{
    // A new activity needs a group node; an activity node has ActivityPtr set and is turned away.
    // Reading the tree here is what lets the command follow straight after NewHorseGroup, which
    // selects the new node but does not set HorseGroupPtr.
    if (!TakeSelection() || !HorseGroupPtr || ActivityPtr)
        return;
    THorseGroup &group = *HorseGroupPtr;
    const QString defaultName = group.GetFirstFreeActivityName(QStringLiteral("Activity"));
    std::unique_ptr<THorseGroupActivity> created = group.NewActivity(defaultName);
    created->ActivityName = AskActivityName(group, defaultName);
    // Counted before the activity is added; afterwards the count would be 1 for the first one.
    const bool first = group.ActivityCount() == 0;
    // The group takes over ownership in the next step and empties the unique_ptr, so the plain
    // pointer is kept for the rest of the method.
    THorseGroupActivity *activity = created.get();
    group.AddActivity(std::move(created));
    PrepareActivityHorse(FStable, *activity);
    // The first activity leads the user through describing the horse that represents the group,
    // and then opens that horse's window. Later activities get a guiding message instead.
    if (first) {
        PrepareFirstActivityHorse(FStable, *activity);
        ActivityPtr = activity;
        ActivityToControls(*activity);
        ShowClassicMessage(TranslateKey("HorseRepresentingGroupGuideTxt"));
        THorse &horse = *activity->ActivityHorse;
        if (FStable.Services.Horses && horse.ShowfrmNewHorse(*FStable.Services.Horses)) {
            if (TFeedList *quick = FStable.QuickFeedList()) {
                // The selection marks tell TransferSelectedFeedInfos what to take, so every feed
                // is marked for the transfer and the marks are removed again, because the quick
                // list belongs to the whole stable.
                quick->SelectAllFeeds();
                horse.FeedList()->TransferSelectedFeedInfos(*quick);
                quick->ClearFeedSelections();
            }
            horse.ShowfrmHorseInfo(*FStable.Services.Horses, FStable.Services.Windows);
        }
    } else {
        ShowClassicMessage(LaterActivityGuide(activity->ActivityName));
    }
    // Rebuilt after the dialogs, so the node's text shows the activity as they left it.
    // ShowGroupInfo then needs ActivityPtr, which for a later activity is set here for the first
    // time.
    FillHorseGroupTree();
    SelectNode(FindHorseGroupNode(group.GroupName, activity->ActivityName));
    ActivityPtr = activity;
    ShowGroupInfo();
    SetToolbarStates();
}

void TStableGroupsPage::CancelSelection()
{
    tvHorsegroups->clearSelection();
    tvHorsegroups->setCurrentItem(nullptr);
    ResetHorseGroupPage();
}

void TStableGroupsPage::DeleteSelected()
{
    if (!TakeSelection())
        return;
    // An activity node sets both pointers, so the activity has to be tested first; the other order
    // would delete its whole group.
    if (ActivityPtr && HorseGroupPtr) {
        // A copy, because the name is still needed for the message when the activity is gone.
        const QString name = ActivityPtr->ActivityName;
        if (!ConfirmObjectDeletion(name))
            return;
        // The horse's window is closed while the activity still exists, and the pointer is dropped
        // before the deletion so that it does not outlive its object.
        CloseActivityHorseWindow(FStable, *ActivityPtr);
        ActivityPtr = nullptr;
        if (HorseGroupPtr->DeleteActivity(name)) {
            ShowClassicMessage(name + QLatin1Char(' ') + TranslateKeyLowerFirst("RemovedTxt"));
            ResetHorseGroupPage();
        }
    } else if (HorseGroupPtr) {
        const QString name = HorseGroupPtr->GroupName;
        if (!ConfirmObjectDeletion(name))
            return;
        CloseGroupHorseWindows(FStable, *HorseGroupPtr);
        FStable.HorseGroups.DeleteGroup(name);
        HorseGroupPtr = nullptr;
        ResetHorseGroupPage();
        // Sent for groups alone: deleting an activity leaves the number of groups unchanged.
        Q_EMIT GroupsChanged();
    }
}

void TStableGroupsPage::RenameGroup()
{
    if (!TakeSelection() || !HorseGroupPtr || ActivityPtr)
        return;
    const std::optional<QString> name =
        AskHorseGroupName(FStable.HorseGroups, HorseGroupPtr->GroupName, HorseGroupPtr->GroupName);
    // No name means the rename was given up, and nothing has been changed so far.
    if (!name)
        return;
    HorseGroupPtr->GroupName = *name;
    // The reset clears HorseGroupPtr and the selection, so the node is then found by the new name.
    // The panels stay hidden until the user clicks it.
    ResetHorseGroupPage();
    SelectNode(FindHorseGroupNode(*name));
    SetToolbarStates();
}

void TStableGroupsPage::ReportSelected()
{
    if (!TakeSelection())
        return;
    // An activity node gives the activity's report, a group node that of the whole group.
    if (ActivityPtr && HorseGroupPtr)
        ShowActivityReport(*HorseGroupPtr, *ActivityPtr);
    else if (HorseGroupPtr)
        ShowHorseGroupReport(HorseGroupPtr);
}

void TStableGroupsPage::ShowFeedPrices()
{
    if (TFeedList *quick = FStable.QuickFeedList())
        ShowHTMLInInfoWindow(quick->GetAllFeedPricesAsHTML(), TranslateKey("FeedPricesTxt"), 0, false);
}

void TStableGroupsPage::Oversett()
{
    pcGroupReports->setTabText(pcGroupReports->indexOf(tsHorseGroup), TranslateKey("HorseGroupsTxt"));
    pcGroupReports->setTabText(pcGroupReports->indexOf(tsHorseGroupActivityReport), TranslateKey("ActivityTxt"));
    pcGroupReports->setTabText(pcGroupReports->indexOf(tsHorseGroupReport), TranslateKey("HorseGroupTxt"));
    btnNewHorseGroup->setText(TranslateKey("NewTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("HorseGroupTxt"));
    btnAddActivity->setText(TranslateKey("NewTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("ActivityTxt"));
    btnCancelSelection->setText(TranslateKey("CancelTxt"));
    btnDeleteHorseGroup->setText(TranslateKey("DeleteTxt"));
    btnEditHorseGroup->setText(TranslateKey("RenameTxt"));
    btnReportGroupHorses->setText(TranslateKey("ReportTxt"));
    btnShowFeedPrices->setText(TranslateKey("FeedPricesTxt"));
    btnHelpHorseGroup->setText(TranslateKey("HelpTxt"));
    btnEditHorseGroupDone->setText(TranslateKey("DoneTxt"));
    btnEditHorseProperties->setText(TranslateKey("HorseTxt"));
    btnEditHorseActivityCancel->setText(TranslateKey("CancelTxt"));
    // BuildReportPage keeps no pointers to these buttons, so they are found by object name. The
    // names must match those passed in BuildReportPages; a name that is not found is skipped.
    const std::pair<const char *, const char *> reportButtons[] = {
        {"btnHorseGroupActivityDone", "DoneTxt"},
        {"btnHorseGroupReportDone", "DoneTxt"},
        {"btnHorseGroupActivityPrint", "PrintTxt"},
        {"btnHorseGroupReportPrint", "PrintTxt"},
        {"btnHorseGroupReportActivityToClipboard", "CopyTxt"},
        {"btnHorseGroupReportToClipboard", "CopyTxt"},
    };
    for (const auto &[name, key] : reportButtons)
        if (auto *button = pcGroupReports->findChild<QPushButton *>(QString::fromLatin1(name)))
            button->setText(TranslateKey(key));
    // Changing the root's text in place keeps the selection, which a rebuilt tree would lose.
    if (QTreeWidgetItem *root = tvHorsegroups->topLevelItem(0))
        root->setText(0, TranslateKey("HorseGroupsTxt"));
}
