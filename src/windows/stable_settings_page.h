#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QToolButton;
class TBreed;
class TStable;

// The stable's own settings: the breed its new horses take and its quick feed list (a copy of one
// of the user's feed lists, whose feeds new horses get). The rules are in stable_settings_rules.
class TStableSettingsPage : public QWidget
{
    Q_OBJECT
public:
    TStableSettingsPage(TStable &stable, QWidget *parent = nullptr);

    // The window is shown: the breed lists, and the quick list copied anew (or cleared when its
    // source list is gone).
    void FormShow();
    void FillBreedLists();
    void ShowPreselectedBreed();
    void FillQuickFeedLists();
    void ShowQuickFeedListState();
    void FillQuickListFeeds();
    void Oversett();

Q_SIGNALS:
    // The window's captions show the breed or the quick list: they are to be renewed.
    void CaptionsChanged();
    // The quick list was chosen: the information page is to be shown.
    void QuickFeedListChosen();

private:
    void BuildBreedPage(QWidget *page);
    void BuildQuickListPage(QWidget *page);
    void cbStandardBreedChange(QComboBox *list);
    void btnCancelBreedPreselectionClick();
    void ClearBreedSelection(QComboBox *list);
    void lbQuickFeedListsDblClick();
    void btnSelectQuickFeedListClick();
    void btnDeselectQuickFeedListClick();
    void btnEditQuickFeedListsClick();
    void btnShowQuickFeedPricesClick();
    void btnHelpQuickFeedListsClick();
    void lbFeedsDblClick(QListWidgetItem *item);
    QString SelectedListName() const;

    TStable &OS;
    const TBreed *FSelectedBreed = nullptr;
    QString FSelectBreedText;
    QTabWidget *pcStableSettings;
    QComboBox *cbStandardBreed;
    QComboBox *cbUserBreeds;
    QLabel *lblUserBreed;
    QToolButton *btnCancelBreedPreselection;
    QLabel *lblPreselectedStableFavouriteBreed;
    QListWidget *lbQuickFeedLists;
    QLabel *lblSelectedQuickList;
    QToolButton *btnSelectQuickFeedList;
    QToolButton *btnDeselectQuickFeedList;
    QToolButton *btnEditQuickFeedLists;
    QToolButton *btnHelpQuickFeedLists;
    QToolButton *btnShowQuickFeedPrices;
    QListWidget *lbFeeds;
};
