// TfrmFeedCalculator is spread over these files in src/windows/:
//   feed_mix_window.cpp             frame, captions, page rules, saving and copying the list, closing
//   feed_mix_selection_page.cpp     choosing the components from a donor list
//   feed_mix_composition_page.cpp   amounts, prices, cost, suggested type, analysis and printing
//   feed_mix_save_page.cpp          saving the mix as an own feed and trying it on a horse
#pragma once

#include "presentation/mix_window_rules.h"
#include "widgets/object_window.h"
#include "windows/feed_mix_environment.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableView;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QGroupBox;
class TFeedList;
class TMixTableModel;
struct TMixTestState;

// The feed-mix window: one mix list, whose lines are the components of a mix the user composes,
// on three pages: choosing the components from another feed list, setting their amounts and
// prices, and saving the mix as one own feed to try on a horse. The window edits the list's lines
// in place and does not own the list; a snapshot taken when it opened lets "No" at closing drop
// the changes.
class TfrmFeedCalculator : public QWidget, public ObjectWindow
{
    Q_OBJECT

public:
    enum Page { SelectionPage, MixingPage, SavePage };

    TfrmFeedCalculator(TFeedList &mix, const TFeedMixEnvironment &environment, TMixTestState &testState,
                       QWidget *parent = nullptr);
    ~TfrmFeedCalculator() override;

    TFeedList &FeedList() { return OFL; }

    void FormShow();
    void Oversett();
    void ShowMixListInfo();
    void UpdateMixPages();
    Page ActivePage() const;
    // Makes the page active and prepares it.
    void SetActivePage(Page page);
    void pcFormChange();
    // The window became the active one: its list's node becomes the current one of the tree.
    void FormActivate();

    // Selection page.
    void cbDonorFeedListChange();
    void MarkMixFeedsInDonorTree();
    void tvFeedsDblClick(QTreeWidgetItem *item);
    void lbMixFeedsDblClick(QListWidgetItem *item);
    void btnFeedMixlistOKClick();
    // btnSaveList (copy false) and btnCopyList (copy true).
    void btnSaveListClick(bool copy);

    // Mixing page.
    void OvcSpinner1Click(bool up);
    void rgrDeltaClick(int item);
    void nfTotalMengdeAfterExit();
    void ShowMixCost();
    void ShowMixAnalysis();
    void btnPrintClick();
    // After a change of an amount or price.
    void otFeedMixDoneEdit();

    // Save page.
    void FillTargetFeedLists();
    void btnSelectAllClick(bool select);
    void cbShowOnlyStableFeedListsClick();
    void nfOutPriceMixFeedExit();
    void btnSaveFeedClick();
    void lbFindStableDblClick(const QString &stableName);
    void lbFindHorseDblClick(const QString &horseName);
    void cbHesteListeDblClick();

    // ObjectWindow. The table writes the list as it is edited.
    void WriteEdits() override {}
    bool KeepEdits() override;
    void FocusName() override;
    void TakeNewName(const QString &name) override;

    double TotalMengde = 0.0;
    double dx = 1.0;
    double OutPriceFeedMix = 0.0;
    bool ShowOnlyStableFeedListForFeedSave = false;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildSelectionPage();
    QWidget *buildMixingPage();
    QWidget *buildSavePage();
    void refillMixFeeds(bool typeSorted);
    void prepareMixingPage();
    void prepareSavePage();
    void refreshAfterEdit();
    // The row of the table that is active; the first row when none is.
    int activeFeedID();
    QString analysisTitle() const;
    bool writeMixList(TFeedList &list);
    // The list was saved: it counts as unchanged from here.
    void markSaved();

    TFeedList &OFL;
    TFeedMixEnvironment m_environment;
    TMixTestState &m_testState;
    // The list as it was when the window opened or last saved it: "No" at closing goes back to it.
    // Kept by the window, since showing the list again resets the list's own start checksum.
    TFeedListSnapshot m_snapshot;
    int m_startChecksum = 0;
    std::unique_ptr<TMixTableModel> m_table;

    QTabWidget *pcForm = nullptr;
    QPushButton *btnSaveList = nullptr;
    QPushButton *btnCopyList = nullptr;
    QPushButton *btnPrint = nullptr;
    // Selection page.
    QLabel *lblFeedListName = nullptr;
    QLabel *lblFeedListUpdate = nullptr;
    QLabel *lblFeedListNumberOfFeeds = nullptr;
    QLabel *lblFeedlistInfo = nullptr;
    QLabel *paFeedListFeedsHeader = nullptr;
    QLabel *lblSelectFromFeedlist = nullptr;
    QLabel *lblCurrentMixListFeeds = nullptr;
    QLabel *paDonorFeedSelectionHeader = nullptr;
    QListWidget *lbMixFeeds = nullptr;
    QPushButton *btnFeedMixlistOK = nullptr;
    QComboBox *cbDonorFeedList = nullptr;
    QTreeWidget *tvFeeds = nullptr;
    // Mixing page.
    QLabel *paCompositionHeader = nullptr;
    QLabel *paReportHeader = nullptr;
    QLabel *lblKgFeed = nullptr;
    QLabel *lblFeedType = nullptr;
    QLabel *lblFeedPrice = nullptr;
    QLabel *lblFeedMixAnalysis = nullptr;
    QDoubleSpinBox *nfTotalMengde = nullptr;
    QComboBox *cbFeedType = nullptr;
    QTableView *otFeedMix = nullptr;
    QToolButton *spinUp = nullptr;
    QToolButton *spinDown = nullptr;
    QWidget *OvcSpinner1 = nullptr;
    QGroupBox *rgrDelta = nullptr;
    QRadioButton *deltaItems[3] = {};
    QTextBrowser *wbAnalysis = nullptr;
    // Save page.
    QLabel *paSaveAsFeedInFeedListHeader = nullptr;
    QLabel *lblFeedName = nullptr;
    QLabel *lblUserText = nullptr;
    QLineEdit *edFeedName = nullptr;
    QLineEdit *edUsertext = nullptr;
    QLabel *lblOutPriceMixFeed = nullptr;
    QDoubleSpinBox *nfOutPriceMixFeed = nullptr;
    QCheckBox *cbIncludeFeedPriceForFeedMix = nullptr;
    QGroupBox *gbBroadcast = nullptr;
    QListWidget *OvcCheckFeedlists = nullptr;
    QPushButton *btnSelectAll = nullptr;
    QPushButton *btnDeSelectAll = nullptr;
    QCheckBox *cbShowOnlyStableFeedLists = nullptr;
    QPushButton *btnSaveFeed = nullptr;
    QLabel *paTestOnHorseHeader = nullptr;
    QLabel *lblSelectStable = nullptr;
    QLabel *lblSelectHorse = nullptr;
    QListWidget *lbFindStable = nullptr;
    QListWidget *lbFindHorse = nullptr;
    QPushButton *btnOK = nullptr;
};
