/*
 * Shows the stable's report files as a tree, opens one on a double-click and deletes a file, a
 * group or everything. FillReportsTree builds m_tree and mirrors it item by item in the widget,
 * and NodeOf finds the way back from an item to its node by child positions. The two must
 * therefore keep the same shape and order, so the widget must not be sorted or filtered on its
 * own. The constructor leaves the tree empty until FillReportsTree is called.
 */
#include "windows/stable_reports_page.h"

#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "horses/stable.h"
#include "platform/html_info_window.h"
#include "widgets/picture_icons.h"

#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Children are added in the order of the nodes, which NodeOf relies on. The items belong to their
// parent item, and the root passes to the widget when it is added there.
QTreeWidgetItem *StableReportItem(const TStableReportNode &node)
{
    auto *item = new QTreeWidgetItem(QStringList{node.Text});
    item->setIcon(0, PictureIcon(node.Icon));
    for (const TStableReportNode &child : node.Children)
        item->addChild(StableReportItem(child));
    return item;
}

// "<Delete> <report>" for a file; "<group>: <Delete all> <reports>" for a group.
QString StableReportDeleteCaption(const TStableReportNode &node)
{
    if (node.Kind == TStableReportNodeKind::File)
        return TranslateKey("DeleteTxt") + u' ' + TranslateKeyLowerFirst("ReportTxt");
    return node.Text + QStringLiteral(": ") + TranslateKey("DeleteAllTxt") + u' '
        + TranslateKeyLowerFirst("ReportsTxt");
}

} // namespace

TStableReportsPage::TStableReportsPage(TStable &stable, QWidget *parent) : QWidget(parent), OS(stable)
{
    setObjectName(QStringLiteral("tsStableAndHorseReports"));
    gbReports = new QGroupBox(this);
    gbReports->setObjectName(QStringLiteral("gbReports"));
    tvReports = new QTreeWidget(gbReports);
    tvReports->setObjectName(QStringLiteral("tvReports"));
    tvReports->setHeaderHidden(true);
    tvReports->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnDeleteReports = new QPushButton(this);
    btnDeleteReports->setObjectName(QStringLiteral("btnDeleteReports"));
    btnDeleteReports->setEnabled(false);
    auto *box = new QVBoxLayout(gbReports);
    box->addWidget(tvReports);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(gbReports, 1);
    layout->addWidget(btnDeleteReports, 0, Qt::AlignLeft);
    // The selection signal also comes when the user moves with the keyboard, so the button follows
    // that as well as the mouse.
    connect(tvReports, &QTreeWidget::itemSelectionChanged, this, [this] { tvReportsClick(); });
    connect(tvReports, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem *item) { tvReportsDblClick(item); });
    connect(btnDeleteReports, &QPushButton::clicked, this, [this] { btnDeleteReportsClick(); });
    Oversett();
}

QString TStableReportsPage::StableReportFolder() const
{
    return TPreferences::UserReportsFolder() + OS.StableNameComponent() + QLatin1Char('/');
}

void TStableReportsPage::FillReportsTree()
{
    // Without this, clearing and filling could run tvReportsClick while the widget and m_tree do
    // not match.
    const QSignalBlocker quiet(tvReports);
    tvReports->clear();
    m_tree = BuildStableReportTree({StableReportFolder(), OS.StableName(), OS.ActiveHorseList(),
                                    OS.IsModelHorseStable(), TranslateKey("StableReportsTxt")});
    // A root without text means there is no tree to show, and the widget stays empty.
    if (!m_tree.Text.isEmpty()) {
        QTreeWidgetItem *root = StableReportItem(m_tree);
        tvReports->addTopLevelItem(root);
        root->setExpanded(true);
    }
    // The signals are still blocked, so tvReportsClick does not reset the button and it is done by
    // hand.
    btnDeleteReports->setText(TranslateKey("DeleteTxt") + u' ' + TranslateKeyLowerFirst("ReportTxt"));
    btnDeleteReports->setEnabled(false);
}

// The result points into m_tree and is valid only until the next FillReportsTree.
const TStableReportNode *TStableReportsPage::NodeOf(const QTreeWidgetItem *item) const
{
    if (!item)
        return nullptr;
    std::vector<int> places;
    // Climbs from the item to the root and puts each position in front, so the list reads from the
    // top down. The third child of the root's first group gives 0, 2, and the root itself gives an
    // empty list and so m_tree. The cast only satisfies the parameter type of indexOfChild; the
    // item is not changed.
    for (const QTreeWidgetItem *at = item; at->parent(); at = at->parent())
        places.insert(places.begin(), at->parent()->indexOfChild(const_cast<QTreeWidgetItem *>(at)));
    const TStableReportNode *node = &m_tree;
    for (int place : places) {
        // A position without a matching node gives null instead of a read past the children.
        if (place < 0 || size_t(place) >= node->Children.size())
            return nullptr;
        node = &node->Children[size_t(place)];
    }
    return node;
}

void TStableReportsPage::tvReportsClick()
{
    QTreeWidgetItem *item = tvReports->currentItem();
    const TStableReportNode *node = NodeOf(item);
    if (!node || (node->Kind == TStableReportNodeKind::Root && node->Children.empty())) {
        btnDeleteReports->setEnabled(false);
        return;
    }
    if (node->Kind == TStableReportNodeKind::Root) {
        // The root as a whole is deleted with the question; the button offers it.
        btnDeleteReports->setText(OS.StableName() + QStringLiteral(": ") + TranslateKey("DeleteAllTxt") + u' '
                                  + TranslateKeyLowerFirst("ReportsTxt"));
        btnDeleteReports->setEnabled(true);
        return;
    }
    btnDeleteReports->setText(StableReportDeleteCaption(*node));
    // A group without children has nothing to delete, so its button stays disabled.
    btnDeleteReports->setEnabled(node->Kind == TStableReportNodeKind::File || !node->Children.empty());
}

void TStableReportsPage::btnDeleteReportsClick()
{
    const TStableReportNode *node = NodeOf(tvReports->currentItem());
    if (!node)
        return;
    // Only the root asks first; a file or a group is deleted at once.
    if (node->Kind == TStableReportNodeKind::Root
        && YesNoDialog(TranslateKey("ReportsTxt"), TranslateKey("StableTxt") + u' ' + OS.StableName(),
                       TranslateKey("DeleteAllTxt") + u' ' + TranslateKeyLowerFirst("ReportsTxt") + u'?')
            != mrYes)
        return;
    QStringList failed;
    // One failure does not stop the rest: if the second of three files cannot be removed, the
    // first and third still go and one path is reported.
    for (const QString &path : StableReportDeletionSet(*node, StableReportFolder()))
        if (!QFile::remove(path))
            failed << path;
    // Refills after failures too, so files that remain are listed again. The node must not be used
    // after this, because m_tree is replaced.
    FillReportsTree();
    if (!failed.isEmpty())
        ShowClassicMessage(TranslateKey("ErrorTxt") + QStringLiteral(": ") + failed.join(u'\n'));
}

void TStableReportsPage::tvReportsDblClick(QTreeWidgetItem *item)
{
    const TStableReportNode *node = NodeOf(item);
    if (!node || node->Kind != TStableReportNodeKind::File)
        return;
    QFile file(node->Path);
    // The file may have gone since the tree was built, so it can fail to open here.
    if (!file.open(QIODevice::ReadOnly)) {
        ShowClassicMessage(TranslateKey("FileNotFoundTxt") + u'\n' + node->Path);
        return;
    }
    ShowHTMLInInfoWindow(QString::fromUtf8(file.readAll()), node->Text, 1, false);
}

// The root's text and the delete button's caption are translated in FillReportsTree, so a change
// of language needs that call too.
void TStableReportsPage::Oversett()
{
    gbReports->setTitle(TranslateKey("ReportsTxt"));
}
