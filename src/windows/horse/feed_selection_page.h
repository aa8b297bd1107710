#pragma once

#include "windows/horse/horse_window_page.h"

#include <functional>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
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

    void Load(const THorse &horse) override;
    void Refresh() override;
    void Clear() override;
    void Oversett() override;

    // Opens the page on the horse it edits, offering the named lists; the first
    // name's list is chosen when the current one is not among them.
    void Open(THorse &horse, const QStringList &listNames, ListOfName listOfName);
    TFeedList *TreeFeedList() const { return m_treeList; }

    // Chooses the list of that name; an unknown name keeps the current list.
    void SelectFeedList(const QString &name);
    // Adds the feed to the horse's list or takes it out, as a double click on it
    // does.
    void ToggleFeed(int feedID);
    // Grazing on (with the hours) or off.
    void SetGrazing(bool grazing);
    void SetPastureHours(int hours);
    void SetPastureQualityIndex(int index);
    // The check before the amounts: false when the user has to change the
    // selection first. Sets the first roughage amount where that applies.
    bool CheckSelection();

Q_SIGNALS:
    // The horse's feed list changed.
    void SelectionChanged();

private:
    void refreshSelectedFeeds();
    void fillTrees(bool pastureOnly);
    void markTrees();
    void showPastureIntake();
    void syncGrazingControls();
    void resetGrazing();
    void treeDoubleClicked(QTreeWidgetItem *item);

    THorse *m_horse = nullptr;
    TFeedList *m_treeList = nullptr;
    ListOfName m_listOfName;
    bool ControllingPastureSelection = false;

    QComboBox *cbSelectFeedList;
    QTreeWidget *tvRoughages;
    QTreeWidget *tvConcentrates;
    QTreeWidget *tvVitMin;
    QListWidget *lbSelectedFeeds;
    QButtonGroup *rgGrazing;
    QGroupBox *gbAdjustGrazing;
    QComboBox *cbHoursGrazing;
    QButtonGroup *rgrBeiteRikelighet;
    QLabel *lblIntakeFreshweigt;
    QPushButton *btnQuitGrazing;
    QPushButton *btnClearHorseFeedList;
    QToolButton *imgFeedSelectionReady;
};
