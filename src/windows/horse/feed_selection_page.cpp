/*
 * Lets the user put together a horse's feed list from trees of a chosen source list, and set up
 * grazing. The source list is remembered by name in m_chosenName and looked up again for each use,
 * so a list that has gone is noticed by the next command. Commands change the horse's own list,
 * then call feedsChanged, which brings m_grazing, the trees and the list of selected feeds up to
 * date, and then emit SelectionChanged. m_grazing holds the grazing step, which decides whether
 * the trees offer all feeds or pastures only. OfferFeedLists must come before Load, as Load fills
 * the list choice from what was offered.
 */
#include "windows/horse/feed_selection_page.h"

#include "foundation/app_context.h"
#include "foundation/feed_enumerations.h"
#include "foundation/horse_enumeration_display.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "platform/named_control.h"
#include "presentation/feed_list_choice.h"
#include "presentation/feed_selection_questions.h"
#include "presentation/feed_selection_rules.h"
#include "presentation/pasture_adjustment.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/picture_icons.h"
#include "windows/horse/horse_help_button.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The tree is read-only, so a double click is free to mean adding or removing a feed.
QTreeWidget *makeTree(const char *name, QWidget *parent)
{
    auto *tree = Named(new QTreeWidget(parent), name);
    tree->setHeaderHidden(true);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A long feed name widens its column and the tree scrolls sideways, instead of cutting it.
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return tree;
}

// A tree with a coloured heading above it.
QWidget *headedTree(QTreeWidget *tree, const char *panelName, const char *key, const char *style, QWidget *parent)
{
    auto *panel = Named(new QWidget(parent), panelName);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QLabel(TranslateText(QLatin1String(key)), panel);
    heading->setStyleSheet(QLatin1String(style));
    heading->setObjectName(QLatin1String(panelName) + QStringLiteral("Heading"));
    layout->addWidget(heading);
    layout->addWidget(tree, 1);
    // fillTrees hides a tree together with its heading through parentWidget, so the parent has to
    // be this panel.
    tree->setParent(panel);
    return panel;
}

// Feeds below the item that the horse's list holds.
int countSelected(const QTreeWidgetItem &item, const TFeedList &horseList)
{
    // An item with a feed ID counts as one feed, and ID 0 means a group, whose children are summed
    // through all levels. A group with two subgroups holding 2 and 1 of the horse's feeds gives 3.
    const int feedID = FeedTreeFeedID(&item);
    if (feedID != 0)
        return horseList.HasFeed(feedID) ? 1 : 0;
    int count = 0;
    for (int i = 0; i < item.childCount(); ++i)
        count += countSelected(*item.child(i), horseList);
    return count;
}

// Marks the feeds the horse's list holds.
void markItem(QTreeWidgetItem &item, const TFeedList &list)
{
    const int feedID = FeedTreeFeedID(&item);
    if (feedID != 0) {
        SetStateIndex(item, list.HasFeed(feedID) ? CheckedStateIndex : NoStateIndex);
        return;
    }
    for (int i = 0; i < item.childCount(); ++i)
        markItem(*item.child(i), list);
    // Top-level items keep their plain caption; only groups below them show a count. The text
    // handed over is the one the last marking left, not the bare group name.
    if (item.parent() != nullptr)
        item.setText(0, GroupCaptionWithCount(item.text(0), countSelected(item, list)));
}

} // namespace

TFeedSelectionPage::TFeedSelectionPage(QWidget *parent) : THorseWindowPage(parent)
{
    cbSelectFeedList = Named(new QComboBox(this), "cbSelectFeedList");
    btnHelpFeedSelection = HorseHelpButton(this, "btnHelpFeedSelection");
    btnHelpGrazing = HorseHelpButton(this, "btnHelpGrazing");
    tvRoughages = makeTree("tvRoughages", this);
    tvConcentrates = makeTree("tvConcentrates", this);
    tvVitMin = makeTree("tvVitMin", this);
    lbSelectedFeeds = Named(new QListWidget(this), "lbSelectedFeeds");

    rgGrazing = new QButtonGroup(this);
    auto *notGrazing = Named(new QRadioButton(this), "rbNotGrazing");
    auto *grazing = Named(new QRadioButton(this), "rbGrazing");
    // The IDs carry meaning: 0 is not grazing and 1 is grazing. The click handler, Oversett,
    // SetGrazing and showGrazing all rely on them.
    rgGrazing->addButton(notGrazing, 0);
    rgGrazing->addButton(grazing, 1);
    notGrazing->setChecked(true);

    gbAdjustGrazing = Named(new QGroupBox(this), "gbAdjustGrazing");
    cbHoursGrazing = Named(new QComboBox(gbAdjustGrazing), "cbHoursGrazing");
    cbHoursGrazing->addItems(PastureHourItems());
    rgrBeiteRikelighet = new QButtonGroup(this);
    auto *grazingLayout = new QGridLayout(gbAdjustGrazing);
    grazingLayout->addWidget(cbHoursGrazing, 0, 0);
    // The unit of the hours on pasture, beside their choice.
    lblHoursGrazing = Named(new QLabel(gbAdjustGrazing), "lblHoursGrazing");
    lblHoursGrazing->setBuddy(cbHoursGrazing);
    grazingLayout->addWidget(lblHoursGrazing, 0, 1);
    // The button IDs 0 to 2 are the quality indexes that Oversett captions and
    // SetPastureQualityIndex receives.
    for (int index = 0; index < 3; ++index) {
        auto *quality = new QRadioButton(gbAdjustGrazing);
        quality->setObjectName(QStringLiteral("rbPastureQuality%1").arg(index));
        rgrBeiteRikelighet->addButton(quality, index);
        grazingLayout->addWidget(quality, 1, index);
    }
    lblIntakeFreshweigt = Named(new QLabel(gbAdjustGrazing), "lblIntakeFreshweigt");
    grazingLayout->addWidget(lblIntakeFreshweigt, 2, 0, 1, 3);
    btnQuitGrazing = Named(new QPushButton(gbAdjustGrazing), "btnQuitGrazing");
    grazingLayout->addWidget(btnQuitGrazing, 3, 0);
    // Hidden until showGrazing finds the horse grazing.
    gbAdjustGrazing->hide();

    btnClearHorseFeedList = Named(new QPushButton(this), "btnClearHorseFeedList");
    btnQuickFeedsExchange = Named(new QPushButton(this), "btnQuickFeedsExchange");
    btnQuickFeedsExchange->hide();
    btnUseLastSelectedDiet = Named(new QPushButton(this), "btnUseLastSelectedDiet");
    pop_SelectFeedList = Named(new QMenu(this), "pop_SelectFeedList");
    // The menu entries start without text; Oversett captions them.
    popReplaceCurrentFeeds = pop_SelectFeedList->addAction(QString());
    popReplaceCurrentFeeds->setObjectName(QStringLiteral("popReplaceCurrentFeeds"));
    popAddToCurrentFeeds = pop_SelectFeedList->addAction(QString());
    popAddToCurrentFeeds->setObjectName(QStringLiteral("popAddToCurrentFeeds"));
    // With this policy a right click arrives as customContextMenuRequested instead of opening a
    // menu by itself.
    cbSelectFeedList->setContextMenuPolicy(Qt::CustomContextMenu);
    imgFeedSelectionReady = MakeReadyImage("imgFeedSelectionReady", this);

    auto *trees = new QHBoxLayout;
    trees->addWidget(headedTree(tvRoughages, "paRoughage", "RoughageTxt",
                                "background:#008000;color:white;font-size:10pt;padding:2px", this),
                     1);
    trees->addWidget(headedTree(tvConcentrates, "paConcentrate", "ConcentrateTxt",
                                "background:#FFFF00;color:black;font-size:10pt;padding:2px", this),
                     1);
    trees->addWidget(headedTree(tvVitMin, "paVitMin", "FeedSupplementTxt",
                                "background:#0000FF;color:white;font-size:10pt;padding:2px", this),
                     1);
    auto *side = new QVBoxLayout;
    side->addWidget(lbSelectedFeeds, 1);
    side->addWidget(btnClearHorseFeedList);
    side->addWidget(btnQuickFeedsExchange);
    side->addWidget(btnUseLastSelectedDiet);
    auto *grazingChoice = new QHBoxLayout;
    grazingChoice->addWidget(notGrazing);
    grazingChoice->addWidget(grazing);
    grazingChoice->addWidget(btnHelpGrazing);
    side->addLayout(grazingChoice);
    side->addWidget(gbAdjustGrazing);
    side->addWidget(imgFeedSelectionReady, 0, Qt::AlignRight);
    auto *main = new QHBoxLayout;
    main->addLayout(trees, 3);
    main->addLayout(side, 1);
    auto *layout = new QVBoxLayout(this);
    auto *listChoice = new QHBoxLayout;
    listChoice->addWidget(cbSelectFeedList, 1);
    listChoice->addWidget(btnHelpFeedSelection);
    layout->addLayout(listChoice);
    layout->addLayout(main, 1);

    for (QTreeWidget *tree : {tvRoughages, tvConcentrates, tvVitMin})
        connect(tree, &QTreeWidget::itemDoubleClicked, this,
                [this](QTreeWidgetItem *item) { treeDoubleClicked(item); });
    // The combo box signal activated and the group signal idClicked come from the user's action
    // only. Setting an index or a checked button in code, as Load and showGrazing do, therefore
    // does not run these commands again.
    connect(cbSelectFeedList, &QComboBox::activated, this, [this] { SelectFeedList(cbSelectFeedList->currentText()); });
    connect(rgGrazing, &QButtonGroup::idClicked, this, [this](int id) { SetGrazing(id == 1); });
    // The first entry stands for 1 hour, so index 7 sets 8 hours. showGrazing subtracts the 1
    // again.
    connect(cbHoursGrazing, &QComboBox::activated, this, [this](int index) { SetPastureHours(index + 1); });
    connect(rgrBeiteRikelighet, &QButtonGroup::idClicked, this, [this](int id) { SetPastureQualityIndex(id); });
    connect(btnQuitGrazing, &QPushButton::clicked, this, [this] { SetGrazing(false); });
    connect(cbSelectFeedList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &position) { showListChoiceMenu(position); });
    connect(popReplaceCurrentFeeds, &QAction::triggered, this, [this] { TakeQuickListFeeds(true); });
    connect(popAddToCurrentFeeds, &QAction::triggered, this, [this] { TakeQuickListFeeds(false); });
    connect(btnQuickFeedsExchange, &QPushButton::clicked, this, [this] { TakeQuickListFeeds(true); });
    connect(btnUseLastSelectedDiet, &QPushButton::clicked, this, [this] { UseLastSelectedDiet(); });
    connect(btnClearHorseFeedList, &QPushButton::clicked, this, [this] {
        if (!m_horse)
            return;
        if (UserPrompter().ask(ClearHorseFeedsQuestion()) != mrYes)
            return;
        // The list is emptied before feedsChanged, which passes the change on to m_grazing and
        // redraws from the list as it then is.
        m_horse->FeedList()->Clear();
        feedsChanged();
        Q_EMIT SelectionChanged();
    });
    // Runs last because it captions buttons, labels and menu entries that must all exist by now.
    Oversett();
}

void TFeedSelectionPage::Oversett()
{
    rgGrazing->button(0)->setText(TranslateText("NoPastureTxt"));
    rgGrazing->button(1)->setText(TranslateText("GrazingTxt"));
    gbAdjustGrazing->setTitle(TranslateText("GrazingTxt"));
    lblHoursGrazing->setText(TranslateText("HoursTxt"));
    for (int index = 0; index < 3; ++index)
        rgrBeiteRikelighet->button(index)->setText(PastureQualityDisplayName(PastureQualityOfIndex(index)));
    btnQuitGrazing->setText(TranslateText("QuitGrazingTxt"));
    btnClearHorseFeedList->setText(TranslateText("DeleteAllFeedsTxt"));
    btnQuickFeedsExchange->setText(TranslateText("UseTxt") + " " + TranslateTextLowerFirst("QuickFeedListTxt"));
    btnUseLastSelectedDiet->setText(TranslateText("UseLastSelectedDietTxt"));
    popReplaceCurrentFeeds->setText(TranslateText("ReplaceTxt") + " " + TranslateTextLowerFirst("FeedsSelectedTxt"));
    popAddToCurrentFeeds->setText(TranslateText("AddToFeedListTxt"));
}

QList<QAbstractButton *> TFeedSelectionPage::HelpButtons() const
{
    return {btnHelpFeedSelection, btnHelpGrazing};
}

void TFeedSelectionPage::OfferFeedLists(const QStringList &listNames, ListOfName listOfName,
                                        const QString &preferredName)
{
    // Nothing is shown yet; the names and the lookup are kept for the next Load. The lookup
    // function is kept rather than its results, so that a list removed later is found missing.
    m_listNames = listNames;
    m_listOfName = std::move(listOfName);
    m_preferredName = preferredName;
}

void TFeedSelectionPage::Load(THorse &horse)
{
    // The page keeps a pointer and does not own the horse, which must live until Clear or another
    // Load.
    m_horse = &horse;
    m_grazing.Load(horse);
    // The page works on every line of the horse's list.
    horse.FeedList()->SelectAllFeeds();
    cbSelectFeedList->clear();
    // Only names with a list behind them are offered.
    for (const QString &name : m_listNames)
        if (const TFeedList *list = m_listOfName ? m_listOfName(name) : nullptr)
            cbSelectFeedList->addItem(PictureIcon(list->FeedListIcon()), name);
    // A list chosen before is looked up again: it may be gone since.
    const QString wanted = cbSelectFeedList->findText(m_chosenName) >= 0 ? m_chosenName : m_preferredName;
    // Cleared only after the wanted name is picked from it. SelectFeedList calls actingList when a
    // remembered list is gone, and that calls Load, so a stale name left here would make the two
    // call each other without end.
    m_chosenName.clear();
    SelectFeedList(wanted);
    showGrazing();
}

// Updates the selected feeds, marks and counts on the tree items already there. It does not
// rebuild the trees; a change of source list or grazing step needs fillTrees first.
void TFeedSelectionPage::Refresh()
{
    refreshSelectedFeeds();
    markTrees();
}

void TFeedSelectionPage::Clear()
{
    m_horse = nullptr;
    // Without a chosen name TreeFeedList returns null, so the commands that need a source list do
    // nothing until the next Load.
    m_chosenName.clear();
    m_lastDiet = nullptr;
    for (QTreeWidget *tree : {tvRoughages, tvConcentrates, tvVitMin})
        ClearFeedTree(*tree);
    lbSelectedFeeds->clear();
}

void TFeedSelectionPage::SelectFeedList(const QString &name)
{
    // The offered names are checked again, since a list may have gone after Load filled the combo
    // box. Only names that still lead to a list can be chosen.
    QStringList known;
    for (int i = 0; i < cbSelectFeedList->count(); ++i)
        if (m_listOfName && m_listOfName(cbSelectFeedList->itemText(i)))
            known << cbSelectFeedList->itemText(i);
    const TFeedList *current = TreeFeedList();
    // The current list's name goes along as well. If no list comes of the choice, the page stays
    // with the current one.
    const QString chosen = ChosenFeedListName(name, known, current ? current->FeedListName : QString());
    const TFeedList *list = m_listOfName && !chosen.isEmpty() ? m_listOfName(chosen) : nullptr;
    if (!list)
        list = current;
    // Neither the list asked for nor the one chosen before is there any more.
    if (!list && !m_chosenName.isEmpty()) {
        (void)actingList();
        // With a horse loaded, actingList has already reported the loss and run Load, which made a
        // new choice and filled the page. Going on would replace that choice with no list.
        return;
    }
    // The name is taken from the list found, not from the one asked for, so the list must be found
    // again under its own FeedListName.
    m_chosenName = list ? list->FeedListName : QString();
    cbSelectFeedList->setCurrentIndex(list ? cbSelectFeedList->findText(list->FeedListName) : -1);
    // The order matters: the trees are built first, then Refresh marks their items.
    fillTrees();
    Refresh();
    showListCommands();
}

TFeedList *TFeedSelectionPage::TreeFeedList() const
{
    // Gives null both when no list was chosen and when the chosen one can no longer be found.
    // actingList tells the two apart by the name.
    return m_listOfName && !m_chosenName.isEmpty() ? m_listOfName(m_chosenName) : nullptr;
}

TFeedList *TFeedSelectionPage::actingList()
{
    // For commands that need the source list. If it has gone, the user is told and the page is
    // loaded anew, but null is still returned: the command was meant for the old trees and must
    // not run on the new ones.
    TFeedList *list = TreeFeedList();
    if (!list && !m_chosenName.isEmpty() && m_horse) {
        ShowClassicMessage(TranslateText("FeedListTxt") + u' ' + m_chosenName + QStringLiteral(": ")
                           + TranslateText("NotFoundTxt"));
        Load(*m_horse);
    }
    return list;
}

bool TFeedSelectionPage::quickListChosen() const
{
    const TFeedList *list = TreeFeedList();
    return list && list->IsQuickFeedList;
}

void TFeedSelectionPage::showListCommands()
{
    btnQuickFeedsExchange->setVisible(quickListChosen());
    // The same conditions as in UseLastSelectedDiet, so the button is enabled only when a click
    // would do something.
    btnUseLastSelectedDiet->setEnabled(m_horse && m_lastDiet && m_lastDiet->Count() > 0);
}

void TFeedSelectionPage::showListChoiceMenu(const QPoint &position)
{
    // The menu's commands take the feeds of a quick list only.
    popReplaceCurrentFeeds->setVisible(quickListChosen());
    popAddToCurrentFeeds->setVisible(quickListChosen());
    // Other lists open no menu at all, rather than an empty one. The position comes in the combo
    // box's coordinates and popup needs screen coordinates.
    if (quickListChosen())
        pop_SelectFeedList->popup(cbSelectFeedList->mapToGlobal(position));
}

void TFeedSelectionPage::TakeQuickListFeeds(bool replace)
{
    // The list is tested again here, because it is looked up anew and the method can be called
    // without the button or the menu.
    TFeedList *list = m_horse ? actingList() : nullptr;
    if (!list || !list->IsQuickFeedList)
        return;
    TakeFeedsFromQuickList(*m_horse->FeedList(), *list, replace);
    feedsChanged();
    Q_EMIT SelectionChanged();
}

void TFeedSelectionPage::UseLastSelectedDiet()
{
    // A diet without feeds is ignored, so the horse's current list is left as it is.
    if (!m_horse || !m_lastDiet || m_lastDiet->Count() == 0)
        return;
    TakeLastSelectedDiet(*m_horse->FeedList(), *m_lastDiet);
    feedsChanged();
    Q_EMIT SelectionChanged();
}

void TFeedSelectionPage::fillTrees()
{
    TFeedList *list = TreeFeedList();
    if (!list)
        return;
    // While a pasture is being chosen, the roughage tree offers pastures only and the other two
    // columns are hidden. That is settled only here, so each change of m_grazing that can switch
    // this mode is followed by fillTrees.
    const bool pastureOnly = m_grazing.PasturesOnly();
    FillFeedListTree(*list, *tvRoughages, pastureOnly ? PastureFeeds : RoughageFeeds);
    FillFeedListTree(*list, *tvConcentrates, ConcentrateFeeds);
    FillFeedListTree(*list, *tvVitMin, SupplementFeeds);
    tvConcentrates->parentWidget()->setVisible(!pastureOnly);
    tvVitMin->parentWidget()->setVisible(!pastureOnly);
}

void TFeedSelectionPage::markTrees()
{
    // Marks compare the source list's items with the horse's feeds, so both are needed.
    if (!m_horse || !TreeFeedList())
        return;
    for (QTreeWidget *tree : {tvRoughages, tvConcentrates, tvVitMin})
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            markItem(*tree->topLevelItem(i), *m_horse->FeedList());
}

void TFeedSelectionPage::refreshSelectedFeeds()
{
    lbSelectedFeeds->clear();
    if (!m_horse)
        return;
    const TFeedList &list = *m_horse->FeedList();
    // For an empty list one line of text is shown in place of a feed name. It is only a display
    // line and has no feed behind it.
    if (list.Count() == 0) {
        lbSelectedFeeds->addItem(TranslateText("NoFeedsSelectedTxt"));
        return;
    }
    QStringList names;
    list.GetFeedNamesTypeSortedAsStringList(names);
    lbSelectedFeeds->addItems(names);
}

void TFeedSelectionPage::feedsChanged()
{
    // Requires a loaded horse. Lines just added are selected too, which keeps the rule set in Load
    // that the page works on every line.
    m_horse->FeedList()->SelectAllFeeds();
    // A true result means that the trees and the grazing controls have to follow. Refresh comes
    // after this, because it must mark the items that fillTrees may just have rebuilt.
    if (m_grazing.FeedsChanged()) {
        fillTrees();
        showGrazing();
    }
    Refresh();
}

void TFeedSelectionPage::treeDoubleClicked(QTreeWidgetItem *item)
{
    // A group has feed ID 0, so double-clicking it changes no feeds.
    const int feedID = FeedTreeFeedID(item);
    if (feedID != 0)
        ToggleFeed(feedID);
}

void TFeedSelectionPage::ToggleFeed(int feedID)
{
    // The source list is required even for a removal, so a list that has gone is reported before
    // anything changes.
    const TFeedList *treeList = m_horse ? actingList() : nullptr;
    if (!treeList)
        return;
    TFeedList &list = *m_horse->FeedList();
    if (list.HasFeed(feedID)) {
        list.RemoveInfo(feedID);
    } else {
        // Only price and kilos come over from the source list: a line there with price 3 and 2
        // kilos gives the horse a new line with 3 and 2. Without such a line the feed starts with
        // the defaults of TFeedInfo.
        const std::optional<TFeedInfo> line = treeList->GetInfoCopy(feedID);
        list.Add(feedID, line ? TFeedInfo(line->Price(), line->Kilo()) : TFeedInfo());
    }
    feedsChanged();
    Q_EMIT SelectionChanged();
}

void TFeedSelectionPage::SetGrazing(bool grazing)
{
    const TFeedList *treeList = m_horse ? actingList() : nullptr;
    if (!treeList)
        return;
    if (!grazing) {
        // Only a horse that is on pasture brings up the question. Someone still choosing a pasture
        // can go back without being asked, and keeps the feeds.
        if (m_horse->IsOnPasture()) {
            if (UserPrompter().ask(QuitGrazingQuestion()) != mrYes) {
                // The click has already moved the choice to the other button, so it is set back by
                // hand.
                rgGrazing->button(1)->setChecked(true); // nothing changed: still grazing
                return;
            }
            // Quitting removes all the horse's feeds, not just the pasture.
            m_horse->FeedList()->Clear();
        }
        m_grazing.Quit();
        // Quit may end the pastures-only mode, so the trees are refilled before feedsChanged marks
        // them.
        fillTrees();
        showGrazing();
        feedsChanged();
        Q_EMIT SelectionChanged();
        return;
    }
    switch (m_grazing.AskToGraze(*treeList)) {
    case TGrazingStart::NoPastureToChoose:
        // The click has checked the grazing button although grazing did not start; showGrazing
        // sets the buttons back to the actual step.
        ShowClassicMessage(PastureMissingMessage(treeList->FeedListName));
        showGrazing();
        return;
    case TGrazingStart::Grazing:
        showGrazing();
        Q_EMIT SelectionChanged();
        return;
    case TGrazingStart::ChoosePasture:
        break;
    }
    // The trees switch to pastures before the question is asked, so the user sees the choice
    // behind the dialog.
    m_grazing.ChoosePastures();
    fillTrees();
    markTrees();
    // On yes the page stays in pastures-only mode. A double click on a pasture then goes through
    // ToggleFeed to feedsChanged, where m_grazing learns of it.
    if (UserPrompter().ask(PastureFeedMissingQuestion()) == mrYes)
        return;
    // Any other answer undoes the switch. The horse's feeds were not touched on this way, so no
    // SelectionChanged is emitted.
    m_grazing.Quit();
    fillTrees();
    markTrees();
    showGrazing();
}

void TFeedSelectionPage::SetPastureHours(int hours)
{
    if (!m_horse)
        return;
    m_grazing.SetHours(hours);
    // The intake text is worked out from the horse's data, so it is renewed after the hours are
    // set.
    showPastureIntake();
    Q_EMIT SelectionChanged();
}

void TFeedSelectionPage::SetPastureQualityIndex(int index)
{
    if (!m_horse)
        return;
    // The index is the button's ID, from 0 to 2. showGrazing turns the horse's stored quality
    // factor back into such an index.
    m_grazing.SetQualityIndex(index);
    showPastureIntake();
    Q_EMIT SelectionChanged();
}

void TFeedSelectionPage::showPastureIntake()
{
    // Cleared first, so that no old figures remain when there is no intake to show.
    lblIntakeFreshweigt->clear();
    if (!m_horse)
        return;
    if (const std::optional<TPastureIntake> intake = PastureIntakeOf(*m_horse))
        lblIntakeFreshweigt->setText(PastureIntakeText(intake->FeedName, intake->FreshKilos, intake->DryMatterKilos));
}

void TFeedSelectionPage::showGrazing()
{
    if (!m_horse)
        return;
    const TGrazingStep step = m_grazing.Step();
    // Every step but NotGrazing counts as grazing for the two buttons, also while a pasture is
    // still being chosen. The box with hours and quality waits for the Grazing step itself.
    rgGrazing->button(step == TGrazingStep::NotGrazing ? 0 : 1)->setChecked(true);
    if (step != TGrazingStep::Grazing) {
        gbAdjustGrazing->hide();
        return;
    }
    // With 0 hours there is no entry to point at, as index -1 would empty the choice, so the combo
    // box is left alone. 8 hours select index 7.
    if (m_horse->Data.HoursOnPasture > 0)
        cbHoursGrazing->setCurrentIndex(m_horse->Data.HoursOnPasture - 1);
    rgrBeiteRikelighet->button(PastureQualityIndex(m_horse->Data.UserDefPastureQualityFactor))->setChecked(true);
    showPastureIntake();
    gbAdjustGrazing->show();
}

bool TFeedSelectionPage::CheckSelection()
{
    if (!m_horse)
        return false;
    TFeedList &list = *m_horse->FeedList();
    // All lines are selected before counting, so a count of 0 means that the list is empty.
    list.SelectAllFeeds();
    if (list.SelectedCount() == 0) {
        ShowClassicMessage(TranslateText("NoFeedsSelectedTxt"));
        return false;
    }
    // The removed feeds are the difference in count: 6 lines before and 4 after make 2.
    const int before = list.Count();
    list.RemoveFeedsNotInFeedCollection();
    if (const int removed = before - list.Count(); removed > 0) {
        // The page is redrawn before the message, so it already shows the shorter list. The check
        // fails even if feeds remain, letting the user look at them first; the next call finds
        // nothing more to remove and goes on.
        Refresh();
        ShowClassicMessage(FeedsRemovedMessage(removed, m_horse->HorseName));
        return false;
    }
    // Missing roughage only raises a question. Yes fails the check so that the user can add some,
    // while any other answer accepts the list as it is.
    if (list.GetFeedCount(RoughageFeeds) == 0) {
        if (UserPrompter().ask(RoughageMissingPrompt(m_horse->MinRoughageDMIntake())) == mrYes)
            return false;
    }
    // Reached only when no check has failed, so a refused selection does not get its roughage
    // amount changed here.
    SetFirstRoughageAmount(*m_horse);
    return true;
}
