/*
 * Lets the user tick feeds and nutrients and compares them in an HTML page. Two group boxes take
 * turns, one for picking and one for the results: the compare and sort buttons read the ticks into
 * m_feedIDs and SelectedNutrients, showResults swaps the boxes, and makeComparison builds the page
 * from those members and from the basis, order and layout chosen. The toggles, a change of country
 * and a change in the list build it again from the kept selection without reading the ticks anew.
 * The constructor leaves the trees empty; Load fills them.
 */
#include "windows/feed_list_compare_page.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrient_organizer.h"
#include "nutrition/nutrition_context.h"
#include "platform/named_control.h"
#include "platform/report_printing.h"
#include "presentation/requirement_country_choice.h"
#include "widgets/feed_selection_tree.h"
#include "widgets/feed_tree_widget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Given to FillFeedListTree as the class to show, so that the tree is not narrowed to roughage or
// concentrate. A type added to TFeedType has to be added here too for its feeds to be asked for.
constexpr TFeedClass EveryFeedClass = {
    TFeedType::pasture, TFeedType::haylage,   TFeedType::hay,         TFeedType::roots,     TFeedType::concentrate,
    TFeedType::grain,   TFeedType::vitminmix, TFeedType::feedmix_tmr, TFeedType::digestive, TFeedType::medical};

// The item data of the nutrient tree: the group and the nutrient's place in it (-1 for a group
// node; the root has none).
constexpr int NutrientGroupRole = Qt::UserRole;
constexpr int NutrientIndexRole = Qt::UserRole + 1;

} // namespace

// Static, so a layout chosen on one page also holds for other pages and for those opened later. A
// comparison already on show elsewhere takes it up the next time it is built.
TComparisonLayout TFeedListComparePage::SharedLayout = TComparisonLayout::FeedsInRows;

TFeedListComparePage::TFeedListComparePage(TFeedList &list, QWidget *parent) : QWidget(parent), m_list(list)
{
    grbPickFeeds = NewNamed<QGroupBox>("grbPickFeeds", this);
    tvSelectCompareFeeds = NewNamed<QTreeWidget>("tvSelectCompareFeeds", grbPickFeeds);
    tvSelectNutrients = NewNamed<QTreeWidget>("tvSelectNutrients", grbPickFeeds);
    btnCompare = NewNamed<QPushButton>("btnCompare", grbPickFeeds);
    btnSortOnNutrient = NewNamed<QPushButton>("btnSortOnNutrient", grbPickFeeds);
    btnReset = NewNamed<QPushButton>("btnReset", grbPickFeeds);
    auto *trees = new QHBoxLayout;
    trees->addWidget(tvSelectCompareFeeds, 1);
    trees->addWidget(tvSelectNutrients, 1);
    auto *pickButtons = new QHBoxLayout;
    for (QPushButton *button : {btnCompare, btnSortOnNutrient, btnReset})
        pickButtons->addWidget(button);
    pickButtons->addStretch();
    auto *pick = new QVBoxLayout(grbPickFeeds);
    pick->addLayout(trees, 1);
    pick->addLayout(pickButtons);

    grbResults = NewNamed<QGroupBox>("grbResults", this);
    lblEPInfo = NewNamed<QLabel>("lblEPInfo", grbResults);
    cbCompareEP = NewNamed<QComboBox>("cbCompareEP", grbResults);
    btnToggleDM_PerKg = NewNamed<QPushButton>("btnToggleDM_PerKg", grbResults);
    btnToggleDisplay = NewNamed<QPushButton>("btnToggleDisplay", grbResults);
    btnPrintFeedComparison = NewNamed<QPushButton>("btnPrintFeedComparison", grbResults);
    btnCloseCompare = NewNamed<QPushButton>("btnCloseCompare", grbResults);
    wbCompare = NewNamed<QTextBrowser>("wbCompare", grbResults);
    // A comparison of many nutrients is wider than the view: no text of it is wrapped, so that no
    // word, number or unit is cut off from the rest of its cell, and the table goes on sideways,
    // to be scrolled to.
    wbCompare->setWordWrapMode(QTextOption::NoWrap);
    auto *header = new QHBoxLayout;
    header->addWidget(lblEPInfo, 1);
    header->addWidget(cbCompareEP);
    for (QPushButton *button : {btnToggleDM_PerKg, btnToggleDisplay, btnPrintFeedComparison, btnCloseCompare})
        header->addWidget(button);
    auto *results = new QVBoxLayout(grbResults);
    results->addLayout(header);
    results->addWidget(wbCompare, 1);

    auto *layout = new QVBoxLayout(this);
    // Both boxes have the same stretch, but a hidden one takes no room, so the box on show fills
    // the page.
    layout->addWidget(grbPickFeeds, 1);
    layout->addWidget(grbResults, 1);

    tvSelectNutrients->header()->setSectionsClickable(true);
    ConnectSelectionTree(*tvSelectCompareFeeds);
    new TFeedTreeBrandMenu(*tvSelectCompareFeeds, {});
    connect(tvSelectNutrients, &QTreeWidget::itemClicked, this, &TFeedListComparePage::nutrientClicked);
    // A double click on the header changes the ticks of all nutrients at once: first in m_ticks,
    // then in the tree.
    connect(tvSelectNutrients->header(), &QHeaderView::sectionDoubleClicked, this, [this] {
        m_ticks.ToggleAll();
        showNutrientTicks();
    });
    connect(btnCompare, &QPushButton::clicked, this, &TFeedListComparePage::btnCompareClick);
    connect(btnSortOnNutrient, &QPushButton::clicked, this, &TFeedListComparePage::btnSortOnNutrientClick);
    connect(btnReset, &QPushButton::clicked, this, &TFeedListComparePage::Load);
    connect(btnToggleDM_PerKg, &QPushButton::clicked, this, &TFeedListComparePage::btnToggleDM_PerKgClick);
    connect(btnToggleDisplay, &QPushButton::clicked, this, [this] {
        // The layout changes for every page, but only this page's comparison is built again at
        // once.
        SharedLayout = SharedLayout == TComparisonLayout::FeedsInRows ? TComparisonLayout::NutrientsInRows
                                                                      : TComparisonLayout::FeedsInRows;
        makeComparison();
    });
    // Only the boxes change places. The ticks in both trees stay, so the user can go on from the
    // last selection.
    connect(btnCloseCompare, &QPushButton::clicked, this, [this] {
        grbResults->hide();
        grbPickFeeds->show();
    });
    connect(btnPrintFeedComparison, &QPushButton::clicked, this, &TFeedListComparePage::print);
    // textActivated comes only from a choice by the user, not from an index set in code, so
    // filling the box never chooses a country.
    connect(cbCompareEP, &QComboBox::textActivated, this, &TFeedListComparePage::cbCompareEPChange);
    Oversett();
    grbResults->hide();
}

TFeedListComparePage::~TFeedListComparePage() = default;

// Also serves as the handler of the reset button: refilling the nutrient tree starts with new
// ticks, and an open comparison is put away. The selection kept from the last comparison is not
// cleared here; the next comparison reads it anew.
void TFeedListComparePage::Load()
{
    fillFeedTree();
    fillNutrientTree();
    grbResults->hide();
    grbPickFeeds->show();
}

// Refills the feed tree after the list has changed. The ticks are read before the refill and put
// back after it, as they live in the tree's items. An open comparison follows: if feeds 4, 7 and 9
// are compared and 7 leaves the list, the page is built again with 4 and 9; when none is left, the
// picking box comes back.
void TFeedListComparePage::ShowListChanges()
{
    const std::vector<int> ticked = TickedTreeFeedIDs(*tvSelectCompareFeeds);
    fillFeedTree();
    TickSelectionTreeFeeds(*tvSelectCompareFeeds, ticked);
    // isVisibleTo tells whether the box would show if the page did, so a comparison on a page that
    // is itself hidden at the moment is brought up to date as well.
    if (!grbResults->isVisibleTo(this))
        return;
    std::erase_if(m_feedIDs, [this](int ID) { return !m_list.HasFeed(ID); });
    if (m_feedIDs.empty()) {
        m_html.clear();
        wbCompare->clear();
        grbResults->hide();
        grbPickFeeds->show();
        return;
    }
    makeComparison();
}

void TFeedListComparePage::fillFeedTree()
{
    FillFeedListTree(m_list, *tvSelectCompareFeeds, EveryFeedClass);
    PrepareSelectionTree(*tvSelectCompareFeeds);
}

// Builds the tree and m_ticks together. The items carry indexes into the groups of m_ticks, so one
// must never be replaced without the other.
void TFeedListComparePage::fillNutrientTree()
{
    m_ticks = TNutrientTicks(Nutrition().NutrientOrganizer);
    tvSelectNutrients->clear();
    auto *root = new QTreeWidgetItem(QStringList{TranslateKey("NutrientsTxt")});
    tvSelectNutrients->addTopLevelItem(root);
    const std::vector<TNutrientTicks::Group> &groups = m_ticks.Groups();
    for (int group = 0; group < int(groups.size()); ++group) {
        auto *groupItem = new QTreeWidgetItem(root, QStringList{groups[std::size_t(group)].Caption});
        groupItem->setData(0, NutrientGroupRole, group);
        groupItem->setData(0, NutrientIndexRole, -1);
        const QStringList &nutrients = groups[std::size_t(group)].Nutrients;
        for (int nutrient = 0; nutrient < nutrients.size(); ++nutrient) {
            auto *item = new QTreeWidgetItem(groupItem, QStringList{nutrients[nutrient]});
            item->setData(0, NutrientGroupRole, group);
            item->setData(0, NutrientIndexRole, nutrient);
        }
        groupItem->setExpanded(true);
    }
    root->setExpanded(true);
    // Without this flag Qt does not change a box by itself when it is clicked. m_ticks decides
    // what is ticked, and the boxes only show it; a box that changed on its own could differ from
    // what is compared.
    for (QTreeWidgetItemIterator it(tvSelectNutrients); *it; ++it)
        (*it)->setFlags((*it)->flags() & ~Qt::ItemIsUserCheckable);
    showNutrientTicks();
    tvSelectNutrients->setCurrentItem(nullptr);
}

// Copies the ticks from m_ticks to the boxes, never the other way. An item with group 1 and index
// -1 shows the tick of the second group, one with group 1 and index 2 that of its third nutrient.
// The root carries no group, so it is passed over and gets no box.
void TFeedListComparePage::showNutrientTicks()
{
    const std::vector<TNutrientTicks::Group> &groups = m_ticks.Groups();
    for (QTreeWidgetItemIterator it(tvSelectNutrients); *it; ++it) {
        const QVariant group = (*it)->data(0, NutrientGroupRole);
        if (!group.isValid())
            continue;
        const TNutrientTicks::Group &node = groups.at(std::size_t(group.toInt()));
        const int nutrient = (*it)->data(0, NutrientIndexRole).toInt();
        const bool ticked = nutrient < 0 ? node.Ticked : bool(node.NutrientTicked.at(std::size_t(nutrient)));
        (*it)->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
    }
}

// Passes the click on to m_ticks by the indexes in the item. A click on the root changes nothing.
// The whole tree is redrawn afterwards, so this method need not know which other ticks the click
// has changed.
void TFeedListComparePage::nutrientClicked(QTreeWidgetItem *item)
{
    const QVariant group = item ? item->data(0, NutrientGroupRole) : QVariant();
    if (group.isValid()) {
        const int nutrient = item->data(0, NutrientIndexRole).toInt();
        if (nutrient < 0)
            m_ticks.ClickGroup(group.toInt());
        else
            m_ticks.ClickNutrient(group.toInt(), nutrient);
        showNutrientTicks();
    }
    tvSelectNutrients->setCurrentItem(nullptr);
}

// A tick may stand for a feed that has left the list since the tree was filled; such feeds are
// left out.
std::vector<int> TFeedListComparePage::tickedFeedIDs() const
{
    std::vector<int> IDs;
    for (const int ID : TickedTreeFeedIDs(*tvSelectCompareFeeds)) {
        if (m_list.HasFeed(ID))
            IDs.push_back(ID);
    }
    return IDs;
}

// Replaces the kept selection with the present ticks, and does so also when it fails, so a caller
// must stop on false. The feeds are tested first: with nothing ticked at all, the user is asked
// for feeds only, and for nutrients at the next try.
bool TFeedListComparePage::readSelection()
{
    m_feedIDs = tickedFeedIDs();
    SelectedNutrients.clear();
    if (m_feedIDs.empty()) {
        ShowClassicMessage(TranslateKey("SelectionNotCompletedTxt") + QStringLiteral(". ")
                           + TranslateKey("SelectFeedTxt"));
        return false;
    }
    SelectedNutrients = m_ticks.SelectedNutrients();
    if (SelectedNutrients.isEmpty()) {
        ShowClassicMessage(TranslateKey("SelectionNotCompletedTxt") + QStringLiteral(". ")
                           + TranslateKey("SelectNutrientTxt"));
        return false;
    }
    return true;
}

void TFeedListComparePage::btnCompareClick()
{
    if (!readSelection())
        return;
    // Ends the ordering of an earlier sorted comparison. SortNutrientName keeps its value and can
    // serve again when the user next sorts.
    SortOnNutrientValue = false;
    showResults();
}

// Compares the ticked feeds in the order of one nutrient. A single ticked nutrient is taken
// without asking; among several the user picks. SelectedNutrients and SortNutrientName hold
// different forms of the name, so the organizer translates between them both when the choice is
// stored and when it is tested.
void TFeedListComparePage::btnSortOnNutrientClick()
{
    if (!readSelection())
        return;
    const TNutrientOrganizer &organizer = Nutrition().NutrientOrganizer;
    if (SelectedNutrients.size() == 1) {
        SortNutrientName = organizer.GetGlobalNutrientName(SelectedNutrients.front());
    } else {
        const int picked = UserPrompter().pickFromList(TranslateKey("SelectNutrientTxt"), SelectedNutrients);
        // An index outside the list means that nothing was picked. The comparison goes on all the
        // same: the nutrient of an earlier sorting is kept if it is still ticked, otherwise the
        // test below replaces it.
        if (picked >= 0 && picked < SelectedNutrients.size())
            SortNutrientName = organizer.GetGlobalNutrientName(SelectedNutrients[picked]);
    }
    // Without any ordering nutrient yet, the first ticked one orders.
    if (SortNutrientName.isEmpty() || !SelectedNutrients.contains(organizer.GetName(SortNutrientName)))
        SortNutrientName = organizer.GetGlobalNutrientName(SelectedNutrients.front());
    SortOnNutrientValue = true;
    showResults();
}

void TFeedListComparePage::showResults()
{
    grbPickFeeds->hide();
    grbResults->show();
    ShowRequirementSetup();
    // The first comparison is per kg feed.
    CompareAsDM = true;
    // The handler turns the flag round before it does anything else, so the true set just above
    // becomes false. The same call sets the button's text and builds the page.
    btnToggleDM_PerKgClick();
}

// Switches between the two bases and builds the page again. It always flips, so a caller that
// wants a certain basis has to set the opposite first, as showResults does.
void TFeedListComparePage::btnToggleDM_PerKgClick()
{
    CompareAsDM = !CompareAsDM;
    // The button names the basis that the next press leads to, not the one on show: while the page
    // is per kg feed it reads PerKgDMTxt.
    btnToggleDM_PerKg->setText(UpperCaseFirstLetter(TranslateKey(CompareAsDM ? "PerKgFeedTxt" : "PerKgDMTxt")));
    // The layout cannot be toggled while the feeds are ordered by a nutrient; a plain comparison
    // enables the button again.
    btnToggleDisplay->setEnabled(!SortOnNutrientValue);
    makeComparison();
}

// Builds the page from the kept selection and settings, so every change of those has to be
// followed by a call of it.
void TFeedListComparePage::makeComparison()
{
    const TFeedCollection *merged = TFeedList::MergedFeedCollection();
    // Owns the copies for the length of this call. The request holds plain pointers to them, so
    // this vector has to live until the HTML is made. Moving a unique_ptr into it does not move
    // the feed, so the pointers already in the request stay valid while the vector grows.
    std::vector<std::unique_ptr<TFeed>> feeds;
    TFeedComparisonRequest request;
    for (int ID : m_feedIDs) {
        if (!m_list.HasFeed(ID))
            continue; // a feed that left the list is no longer compared
        // Without a merged collection, or when it gives no copy for the ID, the feed is left out
        // and the others are still compared.
        if (std::unique_ptr<TFeed> feed = merged ? merged->GetFeedCopy(ID) : nullptr) {
            request.Feeds.push_back(feed.get());
            feeds.push_back(std::move(feed));
        }
    }
    request.Nutrients = SelectedNutrients;
    request.PerKgDM = CompareAsDM;
    request.Layout = SharedLayout;
    request.OrderNutrient = SortOnNutrientValue ? SortNutrientName : QString();
    m_html = FeedComparisonHtml(request);
    // The page is also kept as a file, for the user's browser.
    ShowFailure(SaveBytesToFile(TPreferences::TempFolder() + QStringLiteral("compareFeeds.html"), m_html.toUtf8()));
    // The view gets the page whether or not the file could be saved.
    wbCompare->setHtml(m_html);
}

// Shows the requirement setup in force and fills the country box to match it. With the choices A
// and B and the chosen country C, the box gets C, A, B and stands on C, so it never shows a
// country other than the chosen one.
void TFeedListComparePage::ShowRequirementSetup()
{
    lblEPInfo->setText(Nutrition().UserRequirementSetup.ReportUserRequirementSetup());
    const QSignalBlocker blocker(cbCompareEP);
    cbCompareEP->clear();
    // The source of the choices may be unset. The box then holds just the chosen country and is
    // disabled below, since one entry leaves nothing to choose.
    QStringList choices = RequirementCountryChoices ? RequirementCountryChoices() : QStringList();
    const QString chosen = ChosenRequirementCountryName();
    if (!choices.contains(chosen))
        choices.prepend(chosen);
    cbCompareEP->addItems(choices);
    cbCompareEP->setCurrentIndex(cbCompareEP->findText(chosen, Qt::MatchExactly));
    cbCompareEP->setEnabled(choices.size() > 1);
}

// The order matters: the country is chosen first, so that the receivers of the signal and the
// comparison built afterwards both work with the new one. While the user is still picking there is
// no page to build again.
void TFeedListComparePage::cbCompareEPChange(const QString &countryName)
{
    lblEPInfo->setText(ChooseRequirementCountry(countryName));
    Q_EMIT RequirementCountryChosen();
    if (grbResults->isVisibleTo(this))
        makeComparison();
}

void TFeedListComparePage::print()
{
    const QString title = TranslateKey("FeedComparisonTxt");
    // A ChoosePrinter that has been set takes the place of the print dialog. Either way, no
    // printer means that nothing is printed. What is printed is the document in the view, that is,
    // the comparison as last built.
    const std::unique_ptr<TReportPrinter> printer =
        ChoosePrinter ? ChoosePrinter(title) : PrinterFromPrintDialog(this, title);
    if (printer)
        PrintDocument(*wbCompare->document(), *printer, title);
}

// Sets the fixed texts in the current language. The comparison on show and the setup text above it
// are not touched here; they change when makeComparison and ShowRequirementSetup next run.
void TFeedListComparePage::Oversett()
{
    grbPickFeeds->setTitle(QLatin1Char(' ') + TranslateKey("SelectFeedsAndNutrientsTxt") + QLatin1Char(' '));
    btnReset->setText(TranslateKey("ResetTxt"));
    btnCompare->setText(TranslateKey("ReportTxt"));
    btnSortOnNutrient->setText(TranslateKey("OrderFeedsTxt"));
    btnCloseCompare->setText(TranslateKey("BackTxt"));
    btnToggleDisplay->setText(TranslateKey("ChangeViewTxt"));
    btnPrintFeedComparison->setText(TranslateKey("PrintTxt"));
    tvSelectNutrients->setHeaderLabel(TranslateKey("SelectNutrientsTxt"));
    tvSelectNutrients->headerItem()->setToolTip(0, TranslateKey("DblClickToSelectDeselectTxt"));
    tvSelectCompareFeeds->setHeaderLabel(TranslateKey("SelectFeedsForComparisonTxt"));
    // Follows the same rule as the toggle's handler but leaves the flag alone, so a change of
    // language does not change the basis.
    btnToggleDM_PerKg->setText(UpperCaseFirstLetter(TranslateKey(CompareAsDM ? "PerKgFeedTxt" : "PerKgDMTxt")));
}
