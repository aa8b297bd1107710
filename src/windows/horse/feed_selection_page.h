#pragma once

#include "presentation/grazing_selection.h"
#include "windows/horse/horse_window_page.h"

#include <functional>

class QAbstractButton;
class QAction;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QToolButton;
class TFeedList;

// The page on which the user picks the horse's feeds from a feed list, in three
// trees by class, and sets the horse's grazing. A double click on a feed adds
// it to the horse's list or takes it out.
class TFeedSelectionPage : public THorseWindowPage
{
    Q_OBJECT

public:
    // The lists the user may choose from, by name; none for a name no list has.
    using ListOfName = std::function<TFeedList *(const QString &)>;

    explicit TFeedSelectionPage(QWidget *parent = nullptr);

    // The lists the next Load offers, by name. Load keeps the list chosen before
    // when it is still offered, and chooses the preferred one otherwise.
    void OfferFeedLists(const QStringList &listNames, ListOfName listOfName, const QString &preferredName);
    // The stable's last selected horse diet the next Load offers; none without one.
    void OfferLastSelectedDiet(const TFeedList *diet) { m_lastDiet = diet; }
    // Opens the page on the horse it edits.
    void Load(THorse &horse) override;
    void Refresh() override;
    void Clear() override;
    void Oversett() override;

    // The chosen list, looked up by its name each time: none when it went since it was chosen (a
    // list deleted in the tree, a quick list deleted in the preferences).
    TFeedList *TreeFeedList() const;

    // Chooses the list of that name; an unknown name keeps the current list.
    void SelectFeedList(const QString &name);
    // Adds the feed to the horse's list or takes it out, as a double click on it
    // does.
    void ToggleFeed(int feedID);
    // Grazing on (with the hours) or off.
    void SetGrazing(bool grazing);
    void SetPastureHours(int hours);
    void SetPastureQualityIndex(int index);
    // The horse's feeds from the chosen quick list: replacing them, or added to them.
    void TakeQuickListFeeds(bool replace);
    // The horse's feeds become the stable's last selected diet.
    void UseLastSelectedDiet();
    // The check before the amounts: false when the user has to change the
    // selection first. Sets the first roughage amount where that applies.
    bool CheckSelection();
    // The help buttons of the feed selection and of grazing.
    QList<QAbstractButton *> HelpButtons() const;

Q_SIGNALS:
    // The horse's feed list changed.
    void SelectionChanged();

private:
    void refreshSelectedFeeds();
    void fillTrees();
    void markTrees();
    void showPastureIntake();
    void showGrazing();
    // The horse's feed list changed: grazing follows it, the page shows it.
    void feedsChanged();
    void treeDoubleClicked(QTreeWidgetItem *item);
    // The chosen list as the page acts on it. A list that went since it was chosen is told, and
    // the page offers the lists there are (Load): none then.
    TFeedList *actingList();
    // The chosen list is one of the user's quick lists.
    bool quickListChosen() const;
    void showListCommands();
    void showListChoiceMenu(const QPoint &position);

    THorse *m_horse = nullptr;
    // The name of the list chosen last; the list is looked up by it (TreeFeedList), never kept,
    // as other windows may delete it while this one is open.
    QString m_chosenName;
    QString m_preferredName;
    QStringList m_listNames;
    ListOfName m_listOfName;
    const TFeedList *m_lastDiet = nullptr;
    TGrazingSelection m_grazing;

    QComboBox *cbSelectFeedList;
    QTreeWidget *tvRoughages;
    QTreeWidget *tvConcentrates;
    QTreeWidget *tvVitMin;
    QListWidget *lbSelectedFeeds;
    QButtonGroup *rgGrazing;
    QGroupBox *gbAdjustGrazing;
    QComboBox *cbHoursGrazing;
    QLabel *lblHoursGrazing;
    QButtonGroup *rgrBeiteRikelighet;
    QLabel *lblIntakeFreshweigt;
    QPushButton *btnQuitGrazing;
    QPushButton *btnClearHorseFeedList;
    QPushButton *btnQuickFeedsExchange;
    QPushButton *btnUseLastSelectedDiet;
    QMenu *pop_SelectFeedList;
    QAction *popReplaceCurrentFeeds;
    QAction *popAddToCurrentFeeds;
    QToolButton *imgFeedSelectionReady;
    QToolButton *btnHelpFeedSelection;
    QToolButton *btnHelpGrazing;
};
