#pragma once

#include "windows/feed_mix_page.h"

#include <functional>
#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableView;
class QTextBrowser;
class QToolButton;
class TMixTableModel;

// The feed-mix window's mixing page: the amounts and prices of the components in the mix table,
// the spinner and the total that scales them, the cost, the feed type of the mix, the analysis
// and its print.
class TFeedMixCompositionPage : public TFeedMixPage
{
    Q_OBJECT

public:
    // analysisTitle gives the title of the analysis: the name the mix feed is to have.
    TFeedMixCompositionPage(TFeedList &mix, const TFeedMixEnvironment &environment,
                            std::function<QString()> analysisTitle, QWidget *parent = nullptr);
    ~TFeedMixCompositionPage() override;

    void Reset() override;
    // Shows the table of a mix that has components; suggests a feed type for a mix without
    // amounts.
    void Prepare() override;
    void Oversett() override;

    // The total amount and the cost of the mix as the list holds them.
    void ShowTotalAndCost();
    // A feed type is chosen for the mix.
    bool HasFeedType() const;
    // The chosen feed type becomes the mix list's.
    void StoreFeedType();
    // No type is chosen: the suggested one is set, and the user is asked to check it.
    void SuggestMissingFeedType();
    // Writes the recipe and analysis as the report page and prints it.
    void PrintAnalysis();

Q_SIGNALS:
    // An amount or a price changed, and with it the total.
    void AmountsChanged();

private:
    // The row of the table that is active; the first row when none is.
    int activeFeedID();
    void OvcSpinner1Click(bool up);
    void rgrDeltaClick(int item);
    void nfTotalMengdeAfterExit();
    void ShowMixCost();
    void ShowMixAnalysis();
    // After a change of an amount or price.
    void otFeedMixDoneEdit();

    std::function<QString()> m_analysisTitle;
    std::unique_ptr<TMixTableModel> m_table;
    // The kilograms one click of the spinner adds or takes.
    double m_kiloStep = 1.0;

    QLabel *paCompositionHeader;
    QLabel *paReportHeader;
    QLabel *lblKgFeed;
    QLabel *lblFeedType;
    QLabel *lblFeedPrice;
    QLabel *lblFeedMixAnalysis;
    QDoubleSpinBox *nfTotalMengde;
    QComboBox *cbFeedType;
    QTableView *otFeedMix;
    QToolButton *spinUp;
    QToolButton *spinDown;
    QWidget *OvcSpinner1;
    QGroupBox *rgrDelta;
    QRadioButton *deltaItems[3] = {};
    QTextBrowser *wbAnalysis;
};
