#pragma once

#include "presentation/stable_report_choice.h"

#include <QWidget>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QTextBrowser;
class TStable;
class TStableReportCommands;

// The print, copy and save buttons of a stable report page, bound to the commands for the page.
struct TStableReportOutputButtons
{
    QPushButton *Print = nullptr;
    QPushButton *Copy = nullptr;
    QPushButton *Save = nullptr;

    void Oversett() const;
};

// What the report pages of the stable window share: the stable, the report chosen on each page,
// the report commands, the browser that shows the page's report and its output buttons.
class TCustomStableReportPage : public QWidget
{
    Q_OBJECT
protected:
    TCustomStableReportPage(TStable &stable, TStableReportChoice &choice, TStableReportCommands &commands,
                            TStableReportPage page, QWidget *parent);

    // The page's browser, and after the report buttons in the row its print, copy and save buttons,
    // all in the owner; the commands print, copy and save what the browser shows under the page's
    // name.
    void AddReportOutput(QWidget *owner, QHBoxLayout &row, const QString &pageName, const QString &copyName,
                         const char *browserName);
    // Remembers the report as the page's choice and shows it.
    void ShowChosenReport(int report);

    TStable &FStable;
    TStableReportChoice &FChoice;
    TStableReportCommands &FCommands;
    const TStableReportPage FPage;
    QTextBrowser *FBrowser = nullptr;
    TStableReportOutputButtons FOutput;
};

// The horses page of the stable window: the horse overview or the expected foalings, with print,
// copy and save of the report last chosen.
class TStableHorsesPage : public TCustomStableReportPage
{
    Q_OBJECT
public:
    TStableHorsesPage(TStable &stable, TStableReportChoice &choice, TStableReportCommands &commands,
                      QWidget *parent = nullptr);

    // The page became active: the overview is shown.
    void ShowHorseOverview();
    void Oversett();

private:
    QPushButton *btnHorseOverviewReport = nullptr;
    QPushButton *btnExpectedFoalingDates = nullptr;
};

// The feeding page: the stable's feed use, meal chart or ration summary, under a caption with the
// stable's feed cost per day.
class TStableFeedingPage : public TCustomStableReportPage
{
    Q_OBJECT
public:
    TStableFeedingPage(TStable &stable, TStableReportChoice &choice, TStableReportCommands &commands,
                       QWidget *parent = nullptr);

    // The page became active: the caption is renewed and the feed use shown.
    void ShowFeedUse();
    // The caption and the report the user chose, as the stable's horses are fed now.
    void ShowFeedingAnew();
    void Oversett();

private:
    void ShowReport(int report);
    void ShowCostCaption();

    QGroupBox *grbStallForing = nullptr;
    QPushButton *btnStableFeedReq = nullptr;
    QPushButton *btnStableMealChart = nullptr;
    QPushButton *btnHorseRations_Summary = nullptr;
};
