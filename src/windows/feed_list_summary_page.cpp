/*
 * Shows one feed list as a header panel above three trees side by side, one for each class of
 * feeds. What is shown is read from the list held by reference, so that list must outlive the
 * page. The constructor builds the widgets and sets their texts, which also fills the header, but
 * the trees get their feeds only when Load runs. A double click travels from a tree through
 * treeDoubleClicked to the FeedChosen signal, and opening the feed is left to whoever is
 * connected.
 */
#include "windows/feed_list_summary_page.h"

#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_list.h"
#include "platform/named_control.h"
#include "presentation/feed_list_window_rules.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/picture_icons.h"
#include "windows/feed_list_help_button.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TFeedListSummaryPage::TFeedListSummaryPage(TFeedList &list, QWidget *parent) : QWidget(parent), m_list(list)
{
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("paFeedListHeader"));
    auto *headerLayout = new QGridLayout(header);
    imgFeedListFlag = new QLabel(header);
    imgFeedListFlag->setObjectName(QStringLiteral("imgFeedListFlag"));
    lblFeedListName = new QLabel(header);
    lblFeedListName->setObjectName(QStringLiteral("lblFeedListName"));
    QFont bold = lblFeedListName->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    lblFeedListName->setFont(bold);
    lblFeedListUpdate = new QLabel(header);
    lblFeedListUpdate->setObjectName(QStringLiteral("lblFeedListUpdate"));
    lblFeedListNumberOfFeeds = new QLabel(header);
    lblFeedListNumberOfFeeds->setObjectName(QStringLiteral("lblFeedListNumberOfFeeds"));
    lblFeedlistInfo = new QLabel(header);
    lblFeedlistInfo->setObjectName(QStringLiteral("lblFeedlistInfo"));
    // The flag and the info text span the three rows of name, update date and feed count. Column 2
    // takes the spare width, which keeps the help button at the right edge.
    headerLayout->addWidget(imgFeedListFlag, 0, 0, 3, 1);
    headerLayout->addWidget(lblFeedListName, 0, 1);
    headerLayout->addWidget(lblFeedListUpdate, 1, 1);
    headerLayout->addWidget(lblFeedListNumberOfFeeds, 2, 1);
    headerLayout->addWidget(lblFeedlistInfo, 0, 2, 3, 1);
    headerLayout->addWidget(FeedListHelpButton(header, "btnFeedListHelp"), 0, 3);
    headerLayout->setColumnStretch(2, 1);

    auto *trees = new QHBoxLayout;
    tvRoughages = makeTree("tvRoughages", QColor(0, 128, 0), Qt::white);
    tvConcentrates = makeTree("tvConcentrates", QColor(255, 255, 0), Qt::black);
    tvVitMin = makeTree("tvVitMin", QColor(0, 0, 255), Qt::white);
    for (QTreeWidget *tree : {tvRoughages, tvConcentrates, tvVitMin})
        trees->addWidget(tree);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(trees, 1);
    // Comes last because it writes to the trees and the header labels, whose pointers are null
    // until they are created above.
    Oversett();
}

QTreeWidget *TFeedListSummaryPage::makeTree(const char *name, const QColor &background, const QColor &text)
{
    auto *tree = NewNamed<QTreeWidget>(name, this);
    tree->setColumnCount(1);
    // QColor::name() gives the colour as #rrggbb, so QColor(0, 128, 0) reaches the style sheet as
    // #008000.
    tree->header()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: %2; "
                                                 "font-size: 10pt; }")
                                      .arg(background.name(), text.name()));
    connect(tree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) { treeDoubleClicked(item); });
    return tree;
}

void TFeedListSummaryPage::treeDoubleClicked(QTreeWidgetItem *item)
{
    // A feed ID of 0 counts as a row without a feed, so a double click there emits nothing.
    const int feedID = FeedTreeFeedID(item);
    if (feedID != 0)
        Q_EMIT FeedChosen(feedID);
}

// Reads every value again, so a caller changes the list first and calls this afterwards. The info
// text comes from a static function of TFeedList, not from m_list.
void TFeedListSummaryPage::UpdateFeedListHeader()
{
    lblFeedListName->setText(m_list.FeedListName);
    lblFeedListUpdate->setText(TranslateKey("UpdatedTxt") + QStringLiteral(": ") + ShortDateText(m_list.LastUpdated()));
    lblFeedListNumberOfFeeds->setText(TranslateKey("NumberOfFeedsInListTxt") + QString::number(m_list.Count()));
    lblFeedlistInfo->setText(TFeedList::InfoStreng());
    imgFeedListFlag->setPixmap(PictureIcon(FeedListKindPicture(FeedListKindOf(m_list))).pixmap(40, 40));
}

void TFeedListSummaryPage::Load()
{
    UpdateFeedListHeader();
    FillFeedListTree(m_list, *tvRoughages, RoughageFeeds);
    FillFeedListTree(m_list, *tvConcentrates, ConcentrateFeeds);
    FillFeedListTree(m_list, *tvVitMin, SupplementFeeds);
}

void TFeedListSummaryPage::Refresh()
{
    Load();
}

// Empties the trees only: the header keeps its texts, and Load fills the trees again.
void TFeedListSummaryPage::Clear()
{
    for (QTreeWidget *tree : {tvRoughages, tvConcentrates, tvVitMin})
        ClearFeedTree(*tree);
}

// The header mixes translated words with list values, so it is rebuilt at the end. The feed rows
// are not refilled here.
void TFeedListSummaryPage::Oversett()
{
    tvRoughages->setHeaderLabel(TranslateKey("RoughageTxt"));
    tvConcentrates->setHeaderLabel(TranslateKey("ConcentrateTxt"));
    tvVitMin->setHeaderLabel(TranslateKey("FeedSupplementTxt"));
    for (QTreeWidget *tree : {tvRoughages, tvConcentrates, tvVitMin})
        tree->setToolTip(TranslateKey("DblClickToSelectFeedTxt"));
    UpdateFeedListHeader();
}
