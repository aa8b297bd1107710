#pragma once

#include "platform/report_printer.h"
#include "presentation/feed_comparison.h"

#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class TFeed;
class TFeedList;

// The feed-list window's compare page: the user ticks feeds of the list and nutrients, and the
// page shows the comparison per kg feed or per kg dry matter, feeds or nutrients in rows, or the
// feeds ordered by one nutrient; it can be printed. The energy/protein country chosen here is the
// program's: the page announces it through RequirementCountryChosen.
class TFeedListComparePage : public QWidget
{
    Q_OBJECT
public:
    explicit TFeedListComparePage(TFeedList &list, QWidget *parent = nullptr);
    ~TFeedListComparePage() override;

    // The layout every feed-list window's comparison starts in; a window that is shown sets it
    // back to feeds in rows.
    static TComparisonLayout SharedLayout;

    // Set by the window: the energy/protein countries the user can choose from (the main window's
    // choices), and the printer the user picks (none when cancelled).
    std::function<QStringList()> RequirementCountryChoices;
    TChoosePrinter ChoosePrinter;

    // Builds the page: every feed of the list and the nutrient tree, nothing ticked, the picking
    // shown.
    void Load();
    // Shows the list's feeds as they are now after a change made elsewhere: the feeds still in the
    // list keep their ticks, the nutrients theirs. A comparison shown is made again at once
    // without the feeds that left the list; when none of its feeds is left, the picking is shown.
    void ShowListChanges();
    void Oversett();
    // The header of the energy/protein systems in use (after a choice made elsewhere).
    void ShowRequirementSetup();
    // The comparison shown, as HTML.
    QString ComparisonHtml() const { return m_html; }

Q_SIGNALS:
    void RequirementCountryChosen();

private:
    void fillFeedTree();
    void fillNutrientTree();
    void showNutrientTicks();
    void nutrientClicked(QTreeWidgetItem *item);
    // The IDs of the ticked feeds, in tree order.
    std::vector<int> tickedFeedIDs() const;
    // Reads the ticks for a comparison; false (the user told) when no feed or no nutrient is.
    bool readSelection();
    void btnCompareClick();
    void btnSortOnNutrientClick();
    void showResults();
    void btnToggleDM_PerKgClick();
    void makeComparison();
    void cbCompareEPChange(const QString &countryName);
    void print();

    TFeedList &m_list;
    TNutrientTicks m_ticks;
    std::vector<int> m_feedIDs;
    QStringList SelectedNutrients;
    bool CompareAsDM = false;
    bool SortOnNutrientValue = false;
    QString SortNutrientName;
    QString m_html;

    QGroupBox *grbPickFeeds;
    QTreeWidget *tvSelectCompareFeeds;
    QTreeWidget *tvSelectNutrients;
    QPushButton *btnCompare;
    QPushButton *btnSortOnNutrient;
    QPushButton *btnReset;
    QGroupBox *grbResults;
    QTextBrowser *wbCompare;
    QLabel *lblEPInfo;
    QPushButton *btnPrintFeedComparison;
    QPushButton *btnCloseCompare;
    QPushButton *btnToggleDM_PerKg;
    QPushButton *btnToggleDisplay;
    QComboBox *cbCompareEP;
};
