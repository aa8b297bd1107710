// The feed-mix window's selection page: the components come from a donor feed list's tree and
// leave through the component list; both carry the feed's ID, never only its name.
#include "windows/feed_mix_window.h"

#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "widgets/feed_tree_widget.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>

namespace {
constexpr int MixFeedIDRole = Qt::UserRole;
} // namespace

QWidget *TfrmFeedCalculator::buildSelectionPage()
{
    auto *page = new QWidget(pcForm);
    page->setObjectName(QStringLiteral("tsFeedselection"));
    auto *grid = new QGridLayout(page);
    auto label = [page](const char *name) {
        auto *created = new QLabel(page);
        created->setObjectName(QString::fromLatin1(name));
        return created;
    };
    lblFeedListName = label("lblFeedListName");
    QFont bold = lblFeedListName->font();
    bold.setBold(true);
    lblFeedListName->setFont(bold);
    lblFeedListUpdate = label("lblFeedListUpdate");
    lblFeedListNumberOfFeeds = label("lblFeedListNumberOfFeeds");
    lblFeedlistInfo = label("lblFeedlistInfo");
    lblFeedlistInfo->setWordWrap(true);
    paFeedListFeedsHeader = label("paFeedListFeedsHeader");
    paFeedListFeedsHeader->setFont(bold);
    lblCurrentMixListFeeds = label("lblCurrentMixListFeeds");
    lblSelectFromFeedlist = label("lblSelectFromFeedlist");
    paDonorFeedSelectionHeader = label("paDonorFeedSelectionHeader");
    paDonorFeedSelectionHeader->setFont(bold);
    lbMixFeeds = new QListWidget(page);
    lbMixFeeds->setObjectName(QStringLiteral("lbMixFeeds"));
    btnFeedMixlistOK = new QPushButton(page);
    btnFeedMixlistOK->setObjectName(QStringLiteral("btnFeedMixlistOK"));
    cbDonorFeedList = new QComboBox(page);
    cbDonorFeedList->setObjectName(QStringLiteral("cbDonorFeedList"));
    tvFeeds = new QTreeWidget(page);
    tvFeeds->setObjectName(QStringLiteral("tvFeeds"));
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

    connect(cbDonorFeedList, &QComboBox::currentIndexChanged, this, [this] { cbDonorFeedListChange(); });
    connect(tvFeeds, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { tvFeedsDblClick(item); });
    connect(lbMixFeeds, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { lbMixFeedsDblClick(item); });
    connect(btnFeedMixlistOK, &QPushButton::clicked, this, [this] { btnFeedMixlistOKClick(); });
    return page;
}

void TfrmFeedCalculator::refillMixFeeds(bool typeSorted)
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
        auto *item = new QListWidgetItem(feed ? feed->FeedName : QString::number(ID), lbMixFeeds);
        item->setData(MixFeedIDRole, ID);
    }
}

void TfrmFeedCalculator::cbDonorFeedListChange()
{
    TFeedList *donor = m_environment.FeedList ? m_environment.FeedList(cbDonorFeedList->currentText()) : nullptr;
    if (!donor)
        return;
    FillFeedListTree(*donor, *tvFeeds, NonMedicalFeeds);
    MarkMixFeedsInDonorTree();
    paDonorFeedSelectionHeader->setText(TranslateKey("SelectFeedsTxt") + QStringLiteral(" -  ")
                                        + TranslateKey("FeedListTxt") + QStringLiteral(": ") + donor->FeedListName);
}

void TfrmFeedCalculator::MarkMixFeedsInDonorTree()
{
    for (QTreeWidgetItemIterator it(tvFeeds); *it; ++it) {
        if (FeedTreeFeedID(*it) != 0)
            SetStateIndex(**it, NoStateIndex);
    }
    tvFeeds->collapseAll();
    if (tvFeeds->topLevelItemCount() > 0)
        tvFeeds->topLevelItem(0)->setExpanded(true);
    for (const auto &[ID, line] : OFL.Lines()) {
        QTreeWidgetItem *node = FindFeedNodeByID(*tvFeeds, ID);
        if (!node)
            continue;
        SetStateIndex(*node, CheckedStateIndex);
        for (QTreeWidgetItem *parent = node->parent(); parent; parent = parent->parent())
            parent->setExpanded(true);
    }
}

void TfrmFeedCalculator::tvFeedsDblClick(QTreeWidgetItem *item)
{
    const int feedID = FeedTreeFeedID(item);
    const TFeed *feed = feedID != 0 ? TFeedList::GetFeed(feedID) : nullptr;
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
        OFL.Add(feedID, TFeedInfo(donor ? donor->GetPrice(feedID) : 0.0, 0.0));
        SetStateIndex(*item, CheckedStateIndex);
    }
    refillMixFeeds(true);
    Oversett();
    UpdateMixPages();
    ShowMixListInfo();
}

void TfrmFeedCalculator::lbMixFeedsDblClick(QListWidgetItem *item)
{
    if (!item)
        return;
    const int feedID = item->data(MixFeedIDRole).toInt();
    if (YesNoDialog(TranslateKey("ConfirmDeletionTxt"), item->text(), QString()) == mrYes && OFL.HasFeed(feedID)) {
        OFL.RemoveInfo(feedID);
        refillMixFeeds(false);
    }
    UpdateMixPages();
    ShowMixListInfo();
    MarkMixFeedsInDonorTree();
}
