#pragma once

#include "windows/preferences_page.h"

class QLabel;
class QListWidget;
class QToolButton;
class TFeedList;
class TFeedListCollection;
class TFeedListWindowRegistry;

// The quick feed lists page: the user's quick lists, the feeds of one with its roughage count, and
// the commands that make, edit and delete them. A list is edited in its feed-list window, while
// the preferences window waits hidden.
class TQuickFeedListsPage : public TPreferencesPage
{
    Q_OBJECT
public:
    TQuickFeedListsPage(TFeedListCollection *quickLists, TFeedListWindowRegistry *feedListWindows,
                        QWidget *parent = nullptr);

    // ShowQuickFeedListsPage: the names listed, nothing selected, the details empty.
    void Fill() override;
    void Oversett() override;

    // Selects the list of that name and shows its feeds; false when there is none.
    bool SelectQuickFeedList(const QString &name);
    // Shows the selected list's feeds and roughage line.
    void lbFeedListCollectionListsClick();
    // Edits the selected list in its feed-list window.
    void lbFeedListCollectionListsDblClick();
    void btnNewQuickFeedListClick();
    void btnDeleteQuickFeedListClick();
    // Deletes every quick list after the user said Yes to the question that names them.
    void btnDeleteAllQuickFeedListsClick();

Q_SIGNALS:
    // A list is being edited in its feed-list window: the preferences window steps aside and comes
    // back on this page when that window closes.
    void EditingInFeedListWindow();

private:
    QStringList quickListNames() const;
    QString selectedName() const;
    void ClearQuickFeedListDetails();
    void actControlVisibility();
    void OpenQuickFeedListEditor(TFeedList &list);
    // Closes the feed-list window of the list, when one is open, before the list goes.
    void closeWindowOf(const QString &name);

    TFeedListCollection *m_quickLists;
    TFeedListWindowRegistry *m_feedListWindows;
    QLabel *paQuickFeedListsHeader = nullptr;
    QListWidget *lbFeedListCollectionLists = nullptr;
    QListWidget *lbFeeds = nullptr;
    QLabel *lblShortListMissingRoughage = nullptr;
    QToolButton *btnNewQuickFeedList = nullptr;
    QToolButton *btnEditQuickFeedList = nullptr;
    QToolButton *btnDeleteQuickFeedList = nullptr;
    QToolButton *btnDeleteAllQuickFeedLists = nullptr;
    QToolButton *btnHelpQuickFeedList = nullptr;
};
