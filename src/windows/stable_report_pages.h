#pragma once

#include "presentation/stable_report_choice.h"

#include <QWidget>

class QGroupBox;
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

// The horses page of the stable window: the horse overview or the expected foalings, with print,
// copy and save of the report last chosen.
class TStableHorsesPage : public QWidget
{
    Q_OBJECT
public:
    TStableHorsesPage(TStable &stable, TStableReportChoice &choice, TStableReportCommands &commands,
                      QWidget *parent = nullptr);

    // The page became active: the overview is shown.
    void ShowHorseOverview();
    void Oversett();

private:
    void ShowReport(int report);

    TStable &FStable;
    TStableReportChoice &FChoice;
    TStableReportCommands &FCommands;
    QTextBrowser *wbStallenshester = nullptr;
    QPushButton *btnHorseOverviewReport = nullptr;
    QPushButton *btnExpectedFoalingDates = nullptr;
    TStableReportOutputButtons FOutput;
};

// The feeding page: the stable's feed use, meal chart or ration summary, under a caption with the
// stable's feed cost per day.
class TStableFeedingPage : public QWidget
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

    TStable &FStable;
    TStableReportChoice &FChoice;
    TStableReportCommands &FCommands;
    QGroupBox *grbStallForing = nullptr;
    QTextBrowser *wbStableFeedUse = nullptr;
    QPushButton *btnStableFeedReq = nullptr;
    QPushButton *btnStableMealChart = nullptr;
    QPushButton *btnHorseRations_Summary = nullptr;
    TStableReportOutputButtons FOutput;
};
