/*
 * Lets the user choose one feed of a feed list in a modal dialog. PickTemplateFeed stores the
 * inputs and enters the modal loop; when shown, the dialog fills its combo box, and a change of
 * list there refills the tree with that list's feeds of the wanted class. The selected tree item
 * is resolved to a feed afresh whenever one is needed, and only Accept with such a feed writes the
 * ID that PickTemplateFeed hands back. The active list and the feed type must be set before the
 * dialog is shown, because the filling reads them.
 */
#include "widgets/select_user_template_dialog.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/prompter.h"
#include "foundation/shell_services.h"
#include "foundation/translate_text.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_lookups.h"
#include "platform/html_info_window.h"
#include "widgets/feed_tree_widget.h"
#include "widgets/header_panel.h"

#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {
// The name of the national guaranty feed list; empty without a shell.
QString GuarantyListName()
{
    const AppContext *context = AppContext::current();
    return context && context->shell ? context->shell->guarantyFeedListName() : QString();
}
} // namespace

// The members are created in the order the class declares them: each panel has to exist before the
// buttons, header, combo box and tree that take it as their parent.
TfrmSelectUserTemplate::TfrmSelectUserTemplate(FeedListLookups &lookups, QWidget *parent)
    : QDialog(parent), m_lookups(lookups), paTop(new QFrame(this)), btnAccept(new QPushButton(paTop)),
      btnNoTemplateFeed(new QPushButton(paTop)), paSelectTemplate(new QFrame(this)),
      paSelectTemplateHeader(NewHeaderPanel("paSelectTemplateHeader", paSelectTemplate)),
      cbTemplateFeedLists(new QComboBox(paSelectTemplate)), tvSelectTemplateFeed(new QTreeWidget(paSelectTemplate))
{
    setObjectName(QStringLiteral("frmSelectUserTemplate"));
    paTop->setObjectName(QStringLiteral("paTop"));
    btnAccept->setObjectName(QStringLiteral("btnAccept"));
    btnNoTemplateFeed->setObjectName(QStringLiteral("btnNoTemplateFeed"));
    paSelectTemplate->setObjectName(QStringLiteral("paSelectTemplate"));
    cbTemplateFeedLists->setObjectName(QStringLiteral("cbTemplateFeedLists"));
    tvSelectTemplateFeed->setObjectName(QStringLiteral("tvSelectTemplateFeed"));

    paTop->setFixedHeight(41);
    auto *top = new QHBoxLayout(paTop);
    top->setContentsMargins(6, 4, 6, 4);
    // The stretch takes the spare width, so both buttons stay at the right edge.
    top->addStretch(1);
    top->addWidget(btnAccept);
    top->addWidget(btnNoTemplateFeed);
    btnAccept->setDefault(true);

    paSelectTemplateHeader->setFixedHeight(25);
    paSelectTemplateHeader->setAlignment(Qt::AlignCenter);
    // The text fills the 25 pixels: the panel keeps no margin.
    paSelectTemplateHeader->setMargin(0);
    tvSelectTemplateFeed->setHeaderHidden(true);
    auto *selection = new QVBoxLayout(paSelectTemplate);
    selection->setContentsMargins(0, 0, 0, 0);
    selection->addWidget(paSelectTemplateHeader);
    selection->addWidget(cbTemplateFeedLists);
    selection->addWidget(tvSelectTemplateFeed, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(paTop);
    layout->addWidget(paSelectTemplate, 1);
    resize(433, 532);

    connect(btnAccept, &QPushButton::clicked, this, &TfrmSelectUserTemplate::btnAcceptClick);
    // Cancel goes straight to reject, so SelectedFeedID keeps the 0 it was given and the caller
    // gets no feed.
    connect(btnNoTemplateFeed, &QPushButton::clicked, this, &QDialog::reject);
    connect(cbTemplateFeedLists, &QComboBox::currentIndexChanged, this,
            &TfrmSelectUserTemplate::cbTemplateFeedListsChange);
    connect(tvSelectTemplateFeed, &QTreeWidget::itemSelectionChanged, this,
            &TfrmSelectUserTemplate::tvSelectTemplateFeedClick);
    connect(tvSelectTemplateFeed, &QTreeWidget::itemDoubleClicked, this,
            &TfrmSelectUserTemplate::tvSelectTemplateFeedDblClick);
    Oversett();
}

// The ID is cleared first, so that a choice from an earlier run cannot be returned. 0 stands for
// no feed: an accepted dialog still gives none while the ID is 0.
std::optional<int> TfrmSelectUserTemplate::PickTemplateFeed(TFeedList *activeFeedList, TFeedType analysedFeedType)
{
    ActiveFeedListPtr = activeFeedList;
    FortypeXMLFeed = analysedFeedType;
    SelectedFeedID = 0;
    if (exec() != QDialog::Accepted || SelectedFeedID == 0)
        return std::nullopt;
    return SelectedFeedID;
}

void TfrmSelectUserTemplate::showEvent(QShowEvent *event)
{
    // rect() starts at 0, 0, so its centre is the distance from the corner to the middle. A 433 by
    // 532 dialog on an available area of 1920 by 1040 at 0, 0 is moved to 959 - 216 = 743 across
    // and 519 - 265 = 254 down.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    FormShow();
    QDialog::showEvent(event);
}

// Rebuilds the choice of list at each showing, since the lists and the wanted type may differ from
// last time. The guaranty list is preferred, then the active list, then the first one; without any
// lists the index stays -1.
void TfrmSelectUserTemplate::FormShow()
{
    FeedClass = FeedClassOfType(FortypeXMLFeed);
    // Clearing, adding and choosing would each report an index change and fill the tree for a list
    // that is only passed through. The signals are held back, and the handler is called once by
    // hand when the choice is settled.
    const QSignalBlocker blocker(cbTemplateFeedLists);
    cbTemplateFeedLists->clear();
    cbTemplateFeedLists->addItems(m_lookups.GetAllFeedListNames());
    int index = cbTemplateFeedLists->findText(GuarantyListName(), Qt::MatchExactly);
    if (index < 0 && ActiveFeedListPtr)
        index = cbTemplateFeedLists->findText(ActiveFeedListPtr->FeedListName, Qt::MatchExactly);
    if (index < 0 && cbTemplateFeedLists->count() > 0)
        index = 0;
    cbTemplateFeedLists->setCurrentIndex(index);
    cbTemplateFeedListsChange();
    // The header's colours follow from FeedClass, which was set at the top of this method, so the
    // header is painted again here.
    Oversett();
}

void TfrmSelectUserTemplate::cbTemplateFeedListsChange()
{
    // The remembered item belongs to the tree's former contents, so it is dropped before they are
    // replaced.
    SelectedFeedNode = nullptr;
    DisplayedFeedListPtr = m_lookups.FindFeedList(cbTemplateFeedLists->currentText());
    if (DisplayedFeedListPtr)
        FillFeedListTree(*DisplayedFeedListPtr, *tvSelectTemplateFeed, FeedClass);
    else
        ClearFeedTree(*tvSelectTemplateFeed);
}

// Reads the tree's selection on each call and notes the item in SelectedFeedNode. An ID of 0 means
// that the item stands for no feed. GetFeed takes nothing but the ID, so whether the feed still
// belongs to the displayed list has to be tested here first.
TFeed *TfrmSelectUserTemplate::SelectedFeed()
{
    const QList<QTreeWidgetItem *> selected = tvSelectTemplateFeed->selectedItems();
    SelectedFeedNode = selected.isEmpty() ? nullptr : selected.front();
    const int feedID = FeedTreeFeedID(SelectedFeedNode);
    if (feedID == 0 || !DisplayedFeedListPtr || !DisplayedFeedListPtr->HasFeed(feedID))
        return nullptr;
    return TFeedList::GetFeed(feedID);
}

// Moves the mark to the selected feed by walking the whole tree. If feed 12 is marked and the user
// selects feed 30, the items of 12 go back to NoStateIndex and those of 30 get MarkedStateIndex;
// unmarked items are not touched. With no feed selected, the marks are all removed.
void TfrmSelectUserTemplate::tvSelectTemplateFeedClick()
{
    const TFeed *feed = SelectedFeed();
    for (QTreeWidgetItemIterator it(tvSelectTemplateFeed); *it; ++it) {
        const bool chosen = feed && FeedTreeFeedID(*it) == feed->VarnokID;
        if (chosen || StateIndex(**it) != NoStateIndex)
            SetStateIndex(**it, chosen ? MarkedStateIndex : NoStateIndex);
    }
}

// A double click shows the feed's report and nothing more: it neither accepts the dialog nor sets
// SelectedFeedID.
void TfrmSelectUserTemplate::tvSelectTemplateFeedDblClick()
{
    if (const TFeed *feed = SelectedFeed())
        ShowHTMLInInfoWindow(feed->ReportComplete_NutrientValuesAsHTML(true), feed->FeedName, 0, false);
}

void TfrmSelectUserTemplate::btnAcceptClick()
{
    const TFeed *feed = SelectedFeed();
    // Without a feed the dialog stays open after the message, and SelectedFeedID is left as it
    // was.
    if (!feed) {
        ShowClassicMessage(TranslateText(QStringLiteral("FeedNotSelectedTxt")));
        return;
    }
    SelectedFeedID = feed->VarnokID;
    ShowClassicMessage(TranslateText(QStringLiteral("SelectedTxt")) + QStringLiteral(": ") + feed->FeedName);
    accept();
}

void TfrmSelectUserTemplate::Oversett()
{
    setWindowTitle(TranslateText(QStringLiteral("SelectFeedTxt")));
    btnNoTemplateFeed->setText(TranslateText(QStringLiteral("CancelTxt")));
    btnAccept->setText(TranslateText(QStringLiteral("AcceptTxt")));
    paSelectTemplateHeader->setText(TranslateText(QStringLiteral("SelectFeedListAndFeedTemplateTxt")));
    // Blue with white text stands for a class that equals neither of the two below, so the header
    // has a colour for every class.
    QColor background(Qt::blue);
    QColor text(Qt::white);
    if (FeedClass == RoughageFeeds) {
        background = QColor(Qt::darkGreen);
    } else if (FeedClass == ConcentrateFeeds) {
        background = QColor(Qt::yellow);
        text = QColor(Qt::black);
    }
    PaintHeaderPanel(*paSelectTemplateHeader, background, text);
}
