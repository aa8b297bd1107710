/*
 * Lets the user look through, add, edit and delete the quick feed lists of a collection. The list
 * box holds names only, and each action looks the selected name up in the collection again.
 * Selecting a name fills the details beside it; editing passes the list to a feed list window and
 * emits EditingInFeedListWindow. Adding and deleting change the collection first and then rebuild
 * the box through Fill. The collection and the window registry may each be null, and the actions
 * that need them then do nothing.
 */
#include "windows/preferences_quick_feed_lists.h"

#include "foundation/app_context.h"
#include "foundation/link_opening.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"
#include "platform/named_control.h"
#include "presentation/quick_feed_list_rules.h"
#include "windows/feed_list_window.h"
#include "windows/feed_list_window_registry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TQuickFeedListsPage::TQuickFeedListsPage(TFeedListCollection *quickLists, TFeedListWindowRegistry *feedListWindows,
                                         QWidget *parent)
    : TPreferencesPage("tsQuickFeedLists", parent), m_quickLists(quickLists), m_feedListWindows(feedListWindows)
{
    paQuickFeedListsHeader = HeaderPanel("paQuickFeedListsHeader", this);
    lbFeedListCollectionLists = NewNamed<QListWidget>("lbFeedListCollectionLists", this);
    lbFeeds = NewNamed<QListWidget>("lbFeeds", this);
    lblShortListMissingRoughage = NewNamed<QLabel>("lblShortListMissingRoughage", this);
    btnNewQuickFeedList = NewNamed<QToolButton>("btnNewQuickFeedList", this);
    btnNewQuickFeedList->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    btnEditQuickFeedList = NewNamed<QToolButton>("btnEditQuickFeedList", this);
    btnEditQuickFeedList->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    btnDeleteQuickFeedList = NewNamed<QToolButton>("btnDeleteQuickFeedList", this);
    btnDeleteQuickFeedList->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    btnDeleteAllQuickFeedLists = NewNamed<QToolButton>("btnDeleteAllQuickFeedLists", this);
    btnDeleteAllQuickFeedLists->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
    btnHelpQuickFeedList = NewNamed<QToolButton>("btnHelpQuickFeedList", this);
    btnHelpQuickFeedList->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));

    auto *buttons = new QHBoxLayout;
    for (QToolButton *button : {btnNewQuickFeedList, btnEditQuickFeedList, btnDeleteQuickFeedList,
                                btnDeleteAllQuickFeedLists, btnHelpQuickFeedList})
        buttons->addWidget(button);
    buttons->addStretch(1);
    auto *details = new QVBoxLayout;
    details->addWidget(lbFeeds, 1);
    details->addWidget(lblShortListMissingRoughage);
    auto *lists = new QHBoxLayout;
    lists->addWidget(lbFeedListCollectionLists, 1);
    lists->addLayout(details, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paQuickFeedListsHeader);
    layout->addLayout(buttons);
    layout->addLayout(lists, 1);

    // Two signals lead to the same handler. currentRowChanged covers the keyboard, and itemClicked
    // covers a click on the row that is already current, for example to bring back the details
    // that opening the editor emptied.
    connect(lbFeedListCollectionLists, &QListWidget::itemClicked, this,
            &TQuickFeedListsPage::lbFeedListCollectionListsClick);
    connect(lbFeedListCollectionLists, &QListWidget::currentRowChanged, this,
            &TQuickFeedListsPage::lbFeedListCollectionListsClick);
    connect(lbFeedListCollectionLists, &QListWidget::itemDoubleClicked, this,
            &TQuickFeedListsPage::lbFeedListCollectionListsDblClick);
    connect(btnNewQuickFeedList, &QToolButton::clicked, this, &TQuickFeedListsPage::btnNewQuickFeedListClick);
    connect(btnEditQuickFeedList, &QToolButton::clicked, this, &TQuickFeedListsPage::lbFeedListCollectionListsDblClick);
    connect(btnDeleteQuickFeedList, &QToolButton::clicked, this, &TQuickFeedListsPage::btnDeleteQuickFeedListClick);
    connect(btnDeleteAllQuickFeedLists, &QToolButton::clicked, this,
            &TQuickFeedListsPage::btnDeleteAllQuickFeedListsClick);
    connect(btnHelpQuickFeedList, &QToolButton::clicked, this,
            [] { TOpenDefaultBrowser::Open(TPreferences::QuickFeedListHelpURL()); });
}

void TQuickFeedListsPage::Oversett()
{
    paQuickFeedListsHeader->setText(TranslateKey("QuickFeedListTxt"));
    btnNewQuickFeedList->setToolTip(TranslateKey("NewFeedListTxt"));
    btnEditQuickFeedList->setToolTip(TranslateKey("EditFeedListTxt"));
    btnDeleteQuickFeedList->setToolTip(TranslateKey("DeleteFeedListTxt"));
    btnDeleteAllQuickFeedLists->setToolTip(TranslateKey("DeleteAllTxt"));
    btnHelpQuickFeedList->setToolTip(TranslateKey("HelpTxt"));
}

QStringList TQuickFeedListsPage::quickListNames() const
{
    // Without a collection the result is an empty list, so callers need no test of their own
    // before using it.
    QStringList names;
    if (m_quickLists)
        m_quickLists->GetFeedListNameList(names);
    return names;
}

QString TQuickFeedListsPage::selectedName() const
{
    const QListWidgetItem *item = lbFeedListCollectionLists->currentItem();
    // An item can be current without being selected, so both are checked. An empty result means
    // that nothing is selected.
    return item && item->isSelected() ? item->text() : QString();
}

void TQuickFeedListsPage::Fill()
{
    {
        // Clearing the box can change the current row, which would run the click handler in the
        // middle of the rebuild. The inner block ends the blocking before the details and buttons
        // are brought up to date by hand.
        const QSignalBlocker blocker(lbFeedListCollectionLists);
        lbFeedListCollectionLists->clear();
        lbFeedListCollectionLists->addItems(quickListNames());
    }
    ClearQuickFeedListDetails();
    actControlVisibility();
}

void TQuickFeedListsPage::ClearQuickFeedListDetails()
{
    lbFeeds->clear();
    lblShortListMissingRoughage->clear();
}

void TQuickFeedListsPage::actControlVisibility()
{
    // Edit and delete need a selected list, while new and delete all need only the collection.
    // Delete all therefore stays enabled for an empty collection, and its handler returns early.
    const bool selected = !selectedName().isEmpty();
    btnEditQuickFeedList->setEnabled(selected);
    btnDeleteQuickFeedList->setEnabled(selected);
    btnNewQuickFeedList->setEnabled(m_quickLists != nullptr);
    btnDeleteAllQuickFeedLists->setEnabled(m_quickLists != nullptr);
}

bool TQuickFeedListsPage::SelectQuickFeedList(const QString &name)
{
    const QList<QListWidgetItem *> found = lbFeedListCollectionLists->findItems(name, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    // Names that occur twice resolve to the first row.
    lbFeedListCollectionLists->setCurrentItem(found.first());
    // Setting the current item emits currentRowChanged only when the row changes. The direct call
    // makes sure the details are filled even if the row was current already.
    lbFeedListCollectionListsClick();
    return true;
}

void TQuickFeedListsPage::lbFeedListCollectionListsClick()
{
    lbFeeds->clear();
    lblShortListMissingRoughage->clear();
    const QString name = selectedName();
    // The box can hold a name the collection no longer has; the details then stay empty.
    if (m_quickLists && m_quickLists->HasFeedList(name)) {
        const TFeedListCollection::FeedListPtr list = m_quickLists->GetFeedList(name);
        QStringList feeds;
        list->GetFeedNamesTypeSortedAsStringList(feeds);
        lbFeeds->addItems(feeds);
        lblShortListMissingRoughage->setText(QuickFeedListRoughageLine(*list));
    }
    actControlVisibility();
}

void TQuickFeedListsPage::lbFeedListCollectionListsDblClick()
{
    const QString name = selectedName();
    if (!m_quickLists || !m_quickLists->HasFeedList(name))
        return;
    // The feeds may change in the editor, so the details are emptied instead of showing an old
    // state. Selecting the list again reads them anew.
    ClearQuickFeedListDetails();
    OpenQuickFeedListEditor(*m_quickLists->GetFeedList(name));
}

void TQuickFeedListsPage::btnNewQuickFeedListClick()
{
    if (!m_quickLists)
        return;
    ClearQuickFeedListDetails();
    const QStringList names = quickListNames();
    QString name = ProposedQuickFeedListName(names);
    // Asks until the name is acceptable or the user cancels; cancelling leaves the collection
    // untouched.
    for (;;) {
        const std::optional<QString> answer = UserPrompter().editString(
            TranslateKey("QuickFeedListTxt"), TranslateKey("NameTxt") + QLatin1Char(':'), name);
        if (!answer)
            return;
        // A refused name becomes the proposal of the next round, so the user can correct it
        // instead of typing it again.
        name = *answer;
        if (QuickFeedListNameAcceptable(name, names))
            break;
    }
    auto list = std::make_shared<TFeedList>(name);
    list->IsQuickFeedList = true;
    // The order matters: Fill reads the names from the collection, and selecting works only once
    // the box has been rebuilt, because the rebuild drops the selection. The editor comes last,
    // when the page already shows the new list.
    m_quickLists->AddFeedList(list);
    Fill();
    SelectQuickFeedList(name);
    OpenQuickFeedListEditor(*list);
}

void TQuickFeedListsPage::OpenQuickFeedListEditor(TFeedList &list)
{
    list.IsQuickFeedList = true;
    // Without a registry the list keeps its mark as a quick feed list, but no window opens and no
    // signal is sent.
    if (!m_feedListWindows)
        return;
    list.ShowfrmFeedListInfo(*m_feedListWindows);
    // The window is looked up after the call that shows it; if the registry has none for this
    // list, the signal is not sent.
    if (TfrmFeedListInfo *window = m_feedListWindows->FeedListWindow(list)) {
        window->ShowAsQuickFeedListEditor();
        Q_EMIT EditingInFeedListWindow();
    }
}

void TQuickFeedListsPage::closeWindowOf(const QString &name)
{
    // Works by name, so it has to run while the list is still in the collection.
    if (!m_feedListWindows || !m_quickLists || !m_quickLists->HasFeedList(name))
        return;
    TFeedList &list = *m_quickLists->GetFeedList(name);
    // A list without an open window is left alone, its mirror file included.
    if (m_feedListWindows->FeedListWindow(list)) {
        m_feedListWindows->CloseFeedListWindow(list);
        // The window's undo copy goes with the list.
        list.DeleteMirrorXMLFile();
    }
}

void TQuickFeedListsPage::btnDeleteQuickFeedListClick()
{
    const QString name = selectedName();
    if (!m_quickLists || !m_quickLists->HasFeedList(name))
        return;
    // The window refers to the list, so it is closed before the list is removed; afterwards the
    // name would no longer be found.
    closeWindowOf(name);
    m_quickLists->RemoveFeedList(name);
    Fill();
}

void TQuickFeedListsPage::btnDeleteAllQuickFeedListsClick()
{
    // One copy of the names serves both the question and the closing of the windows.
    const QStringList names = quickListNames();
    if (!m_quickLists || names.isEmpty())
        return;
    // Every list goes at once and cannot be brought back: only a Yes deletes them.
    if (YesNoDialog(TranslateKey("QuickFeedListTxt"), TranslateKey("DeleteAllTxt") + u'?',
                    names.join(QStringLiteral("\r\n")))
        != mrYes)
        return;
    // All windows are closed before Clear, since closeWindowOf finds nothing once the collection
    // is empty.
    for (const QString &name : names)
        closeWindowOf(name);
    m_quickLists->Clear();
    Fill();
}
