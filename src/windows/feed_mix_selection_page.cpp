/*
 * Lets the user build the mix from the feeds of a donor list. A double click in the donor tree
 * adds a feed to OFL or, if it is there already, offers to remove it; a double click in the
 * component list offers removal too. OFL is the one store: the component rows and the tree's check
 * marks are derived from it and must be renewed after a change. Both handlers then emit
 * ComponentsChanged, on which the window updates its totals and tabs.
 */
#include "windows/feed_mix_selection_page.h"

#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "platform/named_control.h"
#include "widgets/feed_tree_widget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {
// Role that holds a component row's feed ID. The row's text is a name, or a bare number for a feed
// that cannot be found, so it cannot serve as the key.
constexpr int MixFeedIDRole = Qt::UserRole;
} // namespace

TFeedMixSelectionPage::TFeedMixSelectionPage(TFeedList &mix, const TFeedMixEnvironment &environment, QWidget *parent)
    : TFeedMixPage(mix, environment, parent)
{
    setObjectName(QStringLiteral("tsFeedselection"));
    auto *grid = new QGridLayout(this);
    lblFeedListName = NewNamed<QLabel>("lblFeedListName", this);
    const QFont bold = HeadingFont(*lblFeedListName);
    lblFeedListName->setFont(bold);
    lblFeedListUpdate = NewNamed<QLabel>("lblFeedListUpdate", this);
    lblFeedListNumberOfFeeds = NewNamed<QLabel>("lblFeedListNumberOfFeeds", this);
    lblFeedlistInfo = NewNamed<QLabel>("lblFeedlistInfo", this);
    lblFeedlistInfo->setWordWrap(true);
    paFeedListFeedsHeader = NewNamed<QLabel>("paFeedListFeedsHeader", this);
    paFeedListFeedsHeader->setFont(bold);
    lblCurrentMixListFeeds = NewNamed<QLabel>("lblCurrentMixListFeeds", this);
    lblSelectFromFeedlist = NewNamed<QLabel>("lblSelectFromFeedlist", this);
    paDonorFeedSelectionHeader = NewNamed<QLabel>("paDonorFeedSelectionHeader", this);
    paDonorFeedSelectionHeader->setFont(bold);
    lbMixFeeds = NewNamed<QListWidget>("lbMixFeeds", this);
    btnFeedMixlistOK = NewNamed<QPushButton>("btnFeedMixlistOK", this);
    cbDonorFeedList = NewNamed<QComboBox>("cbDonorFeedList", this);
    tvFeeds = NewNamed<QTreeWidget>("tvFeeds", this);
    tvFeeds->setHeaderHidden(true);

    grid->addWidget(lblFeedListName, 0, 0);
    grid->addWidget(lblFeedListUpdate, 1, 0);
    grid->addWidget(lblFeedListNumberOfFeeds, 2, 0);
    grid->addWidget(lblFeedlistInfo, 3, 0);
    grid->addWidget(paFeedListFeedsHeader, 4, 0);
    grid->addWidget(lblCurrentMixListFeeds, 5, 0);
    grid->addWidget(lbMixFeeds, 6, 0);
    grid->addWidget(btnFeedMixlistOK, 7, 0);
    grid->addWidget(paDonorFeedSelectionHeader, 0, 1);
    grid->addWidget(lblSelectFromFeedlist, 1, 1);
    grid->addWidget(cbDonorFeedList, 2, 1);
    grid->addWidget(tvFeeds, 3, 1, 5, 1);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 3);
    grid->setRowStretch(6, 1);

    // This signal also fires when code changes the index, which is why Reset blocks it while
    // filling the box.
    connect(cbDonorFeedList, &QComboBox::currentIndexChanged, this, [this] { cbDonorFeedListChange(); });
    connect(tvFeeds, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { tvFeedsDblClick(item); });
    connect(lbMixFeeds, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { lbMixFeedsDblClick(item); });
    connect(btnFeedMixlistOK, &QPushButton::clicked, this, &TFeedMixSelectionPage::SelectionDone);
}

void TFeedMixSelectionPage::Reset()
{
    refillMixFeeds(false);
    {
        // Adding the first entry to an empty combo box makes it current. Unblocked, that would
        // fill the tree for the first list and again for the guaranty list; the call after this
        // block does it once, even if the index did not change.
        const QSignalBlocker blocker(cbDonorFeedList);
        cbDonorFeedList->clear();
        const QStringList names = m_environment.FeedListNames ? m_environment.FeedListNames() : QStringList();
        for (const QString &name : names) {
            if (name != OFL.FeedListName)
                cbDonorFeedList->addItem(name);
        }
        const QString guaranty = m_environment.GuarantyFeedListName ? m_environment.GuarantyFeedListName() : QString();
        // findText gives -1 for a name that is not in the box, the same as for no guaranty list:
        // nothing is selected.
        cbDonorFeedList->setCurrentIndex(guaranty.isEmpty() ? -1 : cbDonorFeedList->findText(guaranty));
    }
    cbDonorFeedListChange();
}

void TFeedMixSelectionPage::Oversett()
{
    paFeedListFeedsHeader->setText(TranslateKey("FeedsInFeedMixTxt"));
    lbMixFeeds->setToolTip(TranslateKey("DblClickToDeleteTxt"));
    tvFeeds->setToolTip(TranslateKey("DblClickForFeedTxt"));
    lblSelectFromFeedlist->setText(TranslateKey("SelectFeedListTxt"));
    lblCurrentMixListFeeds->setText(TranslateKey("FeedsTxt"));
    btnFeedMixlistOK->setText(TranslateKey("FeedSelectionOKTxt"));
    // These labels join a caption with a value, so a change of language has to build them again.
    ShowMixListInfo();
}

void TFeedMixSelectionPage::ShowMixListInfo()
{
    lblFeedListName->setText(OFL.FeedListName);
    lblFeedListUpdate->setText(TranslateKey("UpdatedTxt") + QStringLiteral(": ") + ShortDateText(OFL.LastUpdated()));
    lblFeedListNumberOfFeeds->setText(TranslateKey("NumberOfFeedsInListTxt") + QString::number(OFL.Count()));
    lblFeedlistInfo->setText(TFeedList::InfoStreng());
}

void TFeedMixSelectionPage::ShowSelectionDone(bool visible)
{
    btnFeedMixlistOK->setVisible(visible);
}

// Rebuilds the rows from OFL. Adding or removing through the donor tree asks for type order; Reset
// and removal in this list use the order of OFL.Lines().
void TFeedMixSelectionPage::refillMixFeeds(bool typeSorted)
{
    lbMixFeeds->clear();
    std::vector<int> IDs;
    if (typeSorted) {
        IDs = OFL.TypeSortedFeedIDs();
    } else {
        for (const auto &[ID, line] : OFL.Lines())
            IDs.push_back(ID);
    }
    for (const int ID : IDs) {
        const TFeed *feed = TFeedList::GetFeed(ID);
        // An ID without a feed still gets a row, showing its number, so the user can see it and
        // remove it from the mix.
        auto *item = new QListWidgetItem(feed ? feed->FeedName : QString::number(ID), lbMixFeeds);
        item->setData(MixFeedIDRole, ID);
    }
}

// An unknown donor leaves the tree and its header as they were. Marking comes after filling,
// because the marks sit on the tree's nodes.
void TFeedMixSelectionPage::cbDonorFeedListChange()
{
    TFeedList *donor = m_environment.FeedList ? m_environment.FeedList(cbDonorFeedList->currentText()) : nullptr;
    if (!donor)
        return;
    FillFeedListTree(*donor, *tvFeeds, NonMedicalFeeds);
    MarkMixFeedsInDonorTree();
    paDonorFeedSelectionHeader->setText(TranslateKey("SelectFeedsTxt") + QStringLiteral(" -  ")
                                        + TranslateKey("FeedListTxt") + QStringLiteral(": ") + donor->FeedListName);
}

void TFeedMixSelectionPage::MarkMixFeedsInDonorTree()
{
    // Clears the old marks first, since the loop over OFL below does not visit a feed that has
    // left the mix. Nodes with ID 0 stand for no feed and are left alone.
    for (QTreeWidgetItemIterator it(tvFeeds); *it; ++it) {
        if (FeedTreeFeedID(*it) != 0)
            SetStateIndex(**it, NoStateIndex);
    }
    tvFeeds->collapseAll();
    if (tvFeeds->topLevelItemCount() > 0)
        tvFeeds->topLevelItem(0)->setExpanded(true);
    for (const auto &[ID, line] : OFL.Lines()) {
        // A component taken from another donor list may have no node in this tree; it stays in the
        // mix unmarked.
        QTreeWidgetItem *node = FindFeedNodeByID(*tvFeeds, ID);
        if (!node)
            continue;
        SetStateIndex(*node, CheckedStateIndex);
        // Everything was folded up above, so each ancestor must be opened for the marked feed to
        // be seen.
        for (QTreeWidgetItem *parent = node->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
    }
}

void TFeedMixSelectionPage::tvFeedsDblClick(QTreeWidgetItem *item)
{
    const int feedID = FeedTreeFeedID(item);
    const TFeed *feed = feedID != 0 ? TFeedList::GetFeed(feedID) : nullptr;
    // Nodes without a feed, such as the tree's groups, end here.
    if (!feed)
        return;
    if (OFL.HasFeed(feedID)) {
        const int answer =
            YesNoDialog(OFL.FeedListName,
                        feed->FeedName + QLatin1Char(' ') + TranslateKeyLowerFirst("FeedAlreadyInListTxt") + CRLF
                            + TranslateKey("DeleteTxt") + QLatin1Char('?'),
                        QString());
        if (answer == mrYes) {
            OFL.RemoveInfo(feedID);
            SetStateIndex(*item, NoStateIndex);
        }
    } else {
        const TFeedList *donor =
            m_environment.FeedList ? m_environment.FeedList(cbDonorFeedList->currentText()) : nullptr;
        // The component takes the donor list's price, or 0 if that list can no longer be found;
        // its second value starts at 0.
        OFL.Add(feedID, TFeedInfo(donor ? donor->GetPrice(feedID) : 0.0, 0.0));
        // Only the clicked node's mark changes. A full MarkMixFeedsInDonorTree would fold the tree
        // up under the user's pointer.
        SetStateIndex(*item, CheckedStateIndex);
    }
    refillMixFeeds(true);
    Q_EMIT ComponentsChanged();
    ShowMixListInfo();
}

void TFeedMixSelectionPage::lbMixFeedsDblClick(QListWidgetItem *item)
{
    if (!item)
        return;
    // Read before anything else, because refillMixFeeds clears the list and thereby deletes the
    // item.
    const int feedID = item->data(MixFeedIDRole).toInt();
    if (YesNoDialog(TranslateKey("ConfirmDeletionTxt"), item->text(), QString()) == mrYes && OFL.HasFeed(feedID)) {
        OFL.RemoveInfo(feedID);
        refillMixFeeds(false);
    }
    Q_EMIT ComponentsChanged();
    ShowMixListInfo();
    // The removed feed's node is not at hand here, so all marks are set again from OFL.
    MarkMixFeedsInDonorTree();
}
