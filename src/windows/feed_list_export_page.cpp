/*
 * Builds the export page of a feed list and turns the ticks in its tree into an export file. Load
 * fills the tree from m_list and ticks it, ShowListChanges refills it but keeps the user's
 * unticked feeds, and tickedFeedIDs reads the ticks back for exportFeedList. The ticks live only
 * in the tree's nodes, so each refill starts them afresh. The constructor builds and labels the
 * widgets but does not call Load; the tree stays empty until the page's owner does.
 */
#include "windows/feed_list_export_page.h"

#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_list.h"
#include "widgets/feed_tree_widget.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

// m_list is held by reference, so the list must outlive the page. The widgets are children of the
// page and Qt deletes them with it.
TFeedListExportPage::TFeedListExportPage(TFeedList &list, QWidget *parent) : QWidget(parent), m_list(list)
{
    lblExportHeader = new QLabel(this);
    lblExportHeader->setObjectName(QStringLiteral("lblExportHeader"));
    meExportHelp = new QPlainTextEdit(this);
    meExportHelp->setObjectName(QStringLiteral("meExportHelp"));
    meExportHelp->setReadOnly(true);
    meExportHelp->setMaximumHeight(110);
    tvExportFeeds = new QTreeWidget(this);
    tvExportFeeds->setObjectName(QStringLiteral("tvExportFeeds"));
    btnExportFeedList = new QPushButton(this);
    btnExportFeedList->setObjectName(QStringLiteral("btnExportFeedList"));
    lblExportFeedListFilename = new QLabel(this);
    lblExportFeedListFilename->setObjectName(QStringLiteral("lblExportFeedListFilename"));
    btnFindExportFile = new QPushButton(this);
    btnFindExportFile->setObjectName(QStringLiteral("btnFindExportFile"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblExportHeader);
    layout->addWidget(meExportHelp);
    layout->addWidget(tvExportFeeds, 1);
    layout->addWidget(btnExportFeedList, 0, Qt::AlignLeft);
    layout->addWidget(lblExportFeedListFilename);
    layout->addWidget(btnFindExportFile, 0, Qt::AlignLeft);
    connect(btnExportFeedList, &QPushButton::clicked, this, [this] { exportFeedList(); });
    // Opens the folder, not a particular file, so it does not depend on an earlier export. The
    // folder is read at the click, so a changed preference counts at once.
    connect(btnFindExportFile, &QPushButton::clicked, this,
            [] { QDesktopServices::openUrl(QUrl::fromLocalFile(TPreferences::ExportImportFolder())); });
    Oversett();
}

void TFeedListExportPage::Load()
{
    constexpr TFeedClass EveryExportedFeed = {
        TFeedType::pasture, TFeedType::haylage,   TFeedType::hay,         TFeedType::roots,     TFeedType::concentrate,
        TFeedType::grain,   TFeedType::vitminmix, TFeedType::feedmix_tmr, TFeedType::digestive, TFeedType::medical};
    FillFeedListTree(m_list, *tvExportFeeds, EveryExportedFeed);
    // Every node has a box: a feed's the user ticks, a group's ticks or unticks its feeds and shows
    // whether some or all of them are ticked.
    for (QTreeWidgetItemIterator it(tvExportFeeds); *it; ++it) {
        QTreeWidgetItem &node = **it;
        const bool feed = FeedTreeFeedID(&node) != 0;
        // ItemIsAutoTristate makes Qt derive a group's box from its children and pass a click on
        // the group down to them. Feeds have no such flag, as their boxes are the real choice.
        node.setFlags(node.flags() | Qt::ItemIsUserCheckable | (feed ? Qt::NoItemFlags : Qt::ItemIsAutoTristate));
        if (feed)
            SetStateIndex(node, CheckedStateIndex);
    }
    // Setting a group's box also sets the boxes below it, so this second pass can only be used
    // where all feeds are to be ticked. It gives a group without children a box too.
    for (QTreeWidgetItemIterator it(tvExportFeeds); *it; ++it) {
        if (FeedTreeFeedID(*it) == 0)
            (*it)->setCheckState(0, Qt::Checked);
    }
}

void TFeedListExportPage::ShowListChanges()
{
    // The unticked feeds are gathered before Load, which discards the old nodes and their ticks.
    // With feeds 3, 5 and 7 and 5 unticked, a list now holding 3, 5 and 9 comes back with 5
    // unticked and 3 and 9 ticked.
    std::vector<int> unticked;
    for (QTreeWidgetItemIterator it(tvExportFeeds); *it; ++it) {
        const int ID = FeedTreeFeedID(*it);
        if (ID != 0 && StateIndex(**it) != CheckedStateIndex)
            unticked.push_back(ID);
    }
    Load();
    for (QTreeWidgetItemIterator it(tvExportFeeds); *it; ++it) {
        // Group nodes have ID 0, which is never put in the vector, so only feeds can match here.
        if (std::find(unticked.begin(), unticked.end(), FeedTreeFeedID(*it)) != unticked.end())
            SetStateIndex(**it, UncheckedStateIndex);
    }
}

std::vector<int> TFeedListExportPage::tickedFeedIDs() const
{
    std::vector<int> IDs;
    for (QTreeWidgetItemIterator it(tvExportFeeds); *it; ++it) {
        const int ID = FeedTreeFeedID(*it);
        // An ID is taken once, at its first ticked node, even if several nodes carry it. The order
        // is that of the tree.
        if (ID != 0 && StateIndex(**it) == CheckedStateIndex && std::find(IDs.begin(), IDs.end(), ID) == IDs.end())
            IDs.push_back(ID);
    }
    return IDs;
}

void TFeedListExportPage::exportFeedList()
{
    const std::vector<int> IDs = tickedFeedIDs();
    if (IDs.empty()) {
        ShowClassicMessage(TranslateKey("SelectionNotCompletedTxt") + QStringLiteral(". ")
                           + TranslateKey("SelectFeedTxt"));
        return;
    }
    // The ticked lines as a list of the same name and kind.
    TFeedList ticked(m_list.FeedListName);
    ticked.IsMixFeedList = m_list.IsMixFeedList;
    ticked.FeedMixFeedType = m_list.FeedMixFeedType;
    for (int ID : IDs) {
        // The tree can be older than the list: a ticked feed that m_list no longer gives a copy of
        // is left out.
        if (const std::optional<TFeedInfo> info = m_list.GetInfoCopy(ID))
            ticked.Add(ID, *info);
    }
    // When saving does not succeed, the label keeps what it showed before.
    if (!ticked.SaveAsExportFile())
        return;
    const QFileInfo file(m_list.ExportImportFileName());
    // The label gets three lines: for /data/out/a.x they are the caption, /data/out/ and a.x.
    lblExportFeedListFilename->setText(TranslateKey("FileNameTxt") + QLatin1Char('\n') + file.absolutePath()
                                       + QLatin1Char('/') + QLatin1Char('\n') + file.fileName());
}

// Changes texts only, so ticks survive a change of language. The file label goes back to its bare
// caption, which removes the path of an earlier export.
void TFeedListExportPage::Oversett()
{
    lblExportHeader->setText(TranslateKey("ExportFeedListTxt"));
    tvExportFeeds->setHeaderLabels({TranslateKey("FeedsTxt")});
    btnExportFeedList->setText(TranslateKey("CreateFileTxt"));
    lblExportFeedListFilename->setText(TranslateKey("FileNameTxt"));
    btnFindExportFile->setText(TranslateKey("ShowFileTxt"));
    meExportHelp->setPlainText(TranslateKey("FeedlistExportHelp1Txt") + QStringLiteral("\n\n")
                               + TranslateKey("FeedlistExportHelp2Txt") + QStringLiteral("\n\n")
                               + TranslateKey("FeedlistExportHelp3Txt"));
}
