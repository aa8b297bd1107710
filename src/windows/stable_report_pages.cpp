#include "windows/stable_report_pages.h"

#include "foundation/shell_services.h"
#include "foundation/translate_text.h"
#include "horses/stable.h"
#include "windows/stable_report_commands.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QPushButton *StableReportButton(QWidget *parent, QHBoxLayout &row, const QString &name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(name);
    row.addWidget(button);
    return button;
}

QTextBrowser *StableReportBrowser(QWidget *parent, const QString &name)
{
    auto *browser = new QTextBrowser(parent);
    browser->setObjectName(name);
    browser->setOpenLinks(false);
    return browser;
}

// The output buttons of a report page, bound to the commands for the page.
void BindStableReportOutput(TStableReportCommands &commands, const QString &page, QPushButton *print, QPushButton *copy,
                            QPushButton *save)
{
    commands.Bind(print, TStableReportAction::Print, page);
    commands.Bind(copy, TStableReportAction::Copy, page);
    commands.Bind(save, TStableReportAction::Save, page);
}

void CaptionStableReportOutput(QPushButton *print, QPushButton *copy, QPushButton *save)
{
    print->setText(TranslateKey("PrintTxt"));
    copy->setText(TranslateKey("CopyTxt"));
    save->setText(TranslateKey("SaveTxt"));
}

} // namespace

// The horses page.

TStableHorsesPage::TStableHorsesPage(TStable &stable, TStableReportChoice &choice, TStableReportCommands &commands,
                                     QWidget *parent)
    : QWidget(parent), FStable(stable), FChoice(choice), FCommands(commands)
{
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    btnHorseOverviewReport = StableReportButton(this, *buttons, QStringLiteral("btnHorseOverviewReport"));
    btnExpectedFoalingDates = StableReportButton(this, *buttons, QStringLiteral("btnExpectedFoalingDates"));
    buttons->addStretch();
    btnPrint = StableReportButton(this, *buttons, QStringLiteral("btnPrint_tsHorses"));
    btnCopy = StableReportButton(this, *buttons, QStringLiteral("btnClipCopy_tsHorses"));
    btnSave = StableReportButton(this, *buttons, QStringLiteral("btnSave_tsHorses"));
    // The e-mail of the page is not offered: the button stays hidden.
    StableReportButton(this, *buttons, QStringLiteral("btnEmail_tsHorses"))->hide();
    wbStallenshester = StableReportBrowser(this, QStringLiteral("wbStallenshester"));
    layout->addLayout(buttons);
    layout->addWidget(wbStallenshester, 1);
    connect(btnHorseOverviewReport, &QPushButton::clicked, this, [this] { ShowReport(0); });
    connect(btnExpectedFoalingDates, &QPushButton::clicked, this, [this] { ShowReport(5); });
    const QString page = QStringLiteral("tsHorses");
    commands.AddPage(page, {wbStallenshester, [this] { return FChoice.ReportOf(TStableReportPage::Horses); }});
    BindStableReportOutput(commands, page, btnPrint, btnCopy, btnSave);
}

void TStableHorsesPage::ShowHorseOverview()
{
    FCommands.ShowStoredReport(*wbStallenshester, TStableReportChoice::HorsesPageShownReport());
}

void TStableHorsesPage::ShowReport(int report)
{
    FChoice.Choose(TStableReportPage::Horses, report);
    FCommands.ShowStoredReport(*wbStallenshester, report);
}

void TStableHorsesPage::Oversett()
{
    btnHorseOverviewReport->setText(TranslateKey("SummaryOfHorsesTxt"));
    btnExpectedFoalingDates->setText(TranslateKey("ExpectedFoalingTxt"));
    CaptionStableReportOutput(btnPrint, btnCopy, btnSave);
}

// The feeding page.

TStableFeedingPage::TStableFeedingPage(TStable &stable, TStableReportChoice &choice, TStableReportCommands &commands,
                                       QWidget *parent)
    : QWidget(parent), FStable(stable), FChoice(choice), FCommands(commands)
{
    auto *layout = new QVBoxLayout(this);
    grbStallForing = new QGroupBox(this);
    grbStallForing->setObjectName(QStringLiteral("grbStallForing"));
    auto *inner = new QVBoxLayout(grbStallForing);
    auto *buttons = new QHBoxLayout;
    btnStableFeedReq = StableReportButton(grbStallForing, *buttons, QStringLiteral("btnStableFeedReq"));
    btnStableMealChart = StableReportButton(grbStallForing, *buttons, QStringLiteral("btnStableMealChart"));
    btnHorseRations_Summary = StableReportButton(grbStallForing, *buttons, QStringLiteral("btnHorseRations_Summary"));
    buttons->addStretch();
    btnPrint = StableReportButton(grbStallForing, *buttons, QStringLiteral("btnPrint_tsFeeding"));
    btnCopy = StableReportButton(grbStallForing, *buttons, QStringLiteral("btnCopyToClipboard_tsFeeding"));
    btnSave = StableReportButton(grbStallForing, *buttons, QStringLiteral("btnSave_tsFeeding"));
    StableReportButton(grbStallForing, *buttons, QStringLiteral("btnEmail_tsFeeding"))->hide();
    wbStableFeedUse = StableReportBrowser(grbStallForing, QStringLiteral("wbStableFeedUse"));
    inner->addLayout(buttons);
    inner->addWidget(wbStableFeedUse, 1);
    layout->addWidget(grbStallForing, 1);
    connect(btnStableFeedReq, &QPushButton::clicked, this, [this] { ShowReport(1); });
    connect(btnStableMealChart, &QPushButton::clicked, this, [this] { ShowReport(2); });
    connect(btnHorseRations_Summary, &QPushButton::clicked, this, [this] { ShowReport(3); });
    const QString page = QStringLiteral("tsFeeding");
    commands.AddPage(page, {wbStableFeedUse, [this] { return FChoice.ReportOf(TStableReportPage::Feeding); }});
    BindStableReportOutput(commands, page, btnPrint, btnCopy, btnSave);
}

void TStableFeedingPage::ShowFeedUse()
{
    grbStallForing->setTitle(
        StableFeedCostCaption(FStable.ActiveHorseCount(), FStable.StableFeedCostPerDay(), UserCurrencySymbol()));
    FChoice.FeedingPageOpened();
    ShowReport(1);
}

void TStableFeedingPage::ShowReport(int report)
{
    FChoice.Choose(TStableReportPage::Feeding, report);
    btnStableFeedReq->setEnabled(report != 1);
    btnStableMealChart->setEnabled(report != 2);
    btnHorseRations_Summary->setEnabled(report != 3);
    FCommands.ShowStoredReport(*wbStableFeedUse, report);
}

void TStableFeedingPage::Oversett()
{
    btnStableFeedReq->setText(TranslateKey("FeedUseStableTxt"));
    btnStableMealChart->setText(TranslateKey("MealChartTxt"));
    btnHorseRations_Summary->setText(TranslateKey("RationTxt"));
    CaptionStableReportOutput(btnPrint, btnCopy, btnSave);
}
