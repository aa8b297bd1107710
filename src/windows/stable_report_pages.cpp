/*
 * Builds the horses and feeding pages of the stable window and decides which numbered report each
 * button shows. A report button leads to ShowChosenReport, which records the number in the shared
 * choice object and has the commands store the report and load it into the page's browser. The
 * output buttons go through the commands, which ask the choice for the number through a callback.
 * AddReportOutput creates the browser, so it must run before a report is shown.
 */
#include "windows/stable_report_pages.h"

#include "foundation/shell_services.h"
#include "foundation/translate_text.h"
#include "horses/stable.h"
#include "platform/named_control.h"
#include "windows/stable_report_commands.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// The button starts without text. The page constructors do not call Oversett, so the captions stay
// blank until the owner of the page does.
QPushButton *StableReportButton(QWidget *parent, QHBoxLayout &row, const QString &name)
{
    auto *button = Named(new QPushButton(parent), name);
    row.addWidget(button);
    return button;
}

QTextBrowser *StableReportBrowser(QWidget *parent, const QString &name)
{
    auto *browser = Named(new QTextBrowser(parent), name);
    // A click on a link in a report does not navigate, so the report stays in the browser.
    browser->setOpenLinks(false);
    return browser;
}

// The output buttons of a report page in the row, bound to the commands for the page; its e-mail
// is not offered, so that button stays hidden.
TStableReportOutputButtons AddStableReportOutput(QWidget *parent, QHBoxLayout &row, TStableReportCommands &commands,
                                                 const QString &page, const QString &copyName)
{
    TStableReportOutputButtons buttons;
    buttons.Print = StableReportButton(parent, row, QStringLiteral("btnPrint_") + page);
    buttons.Copy = StableReportButton(parent, row, copyName);
    buttons.Save = StableReportButton(parent, row, QStringLiteral("btnSave_") + page);
    // Named and placed like the others but given no Bind call, and left out of the returned
    // struct, so Oversett does not caption it.
    StableReportButton(parent, row, QStringLiteral("btnEmail_") + page)->hide();
    commands.Bind(buttons.Print, TStableReportAction::Print, page);
    commands.Bind(buttons.Copy, TStableReportAction::Copy, page);
    commands.Bind(buttons.Save, TStableReportAction::Save, page);
    return buttons;
}

} // namespace

// Needs all three pointers, so AddReportOutput must have run before.
void TStableReportOutputButtons::Oversett() const
{
    Print->setText(TranslateKey("PrintTxt"));
    Copy->setText(TranslateKey("CopyTxt"));
    Save->setText(TranslateKey("SaveTxt"));
}

// Keeps references to the stable, the choice and the commands, so all three must outlive the page.
// The derived constructor finishes the work by calling AddReportOutput.
TCustomStableReportPage::TCustomStableReportPage(TStable &stable, TStableReportChoice &choice,
                                                 TStableReportCommands &commands, TStableReportPage page,
                                                 QWidget *parent)
    : QWidget(parent), FStable(stable), FChoice(choice), FCommands(commands), FPage(page)
{
}

void TCustomStableReportPage::AddReportOutput(QWidget *owner, QHBoxLayout &row, const QString &pageName,
                                              const QString &copyName, const char *browserName)
{
    FOutput = AddStableReportOutput(owner, row, FCommands, pageName, copyName);
    FBrowser = StableReportBrowser(owner, QString::fromLatin1(browserName));
    // The callback asks the choice at each command instead of fixing a number now. It holds this
    // page, and the commands hold its browser, so the page must exist whenever they run under this
    // name.
    FCommands.AddPage(pageName, {FBrowser, [this] { return FChoice.ReportOf(FPage); }});
}

void TCustomStableReportPage::ShowChosenReport(int report)
{
    FChoice.Choose(FPage, report);
    FCommands.ShowStoredReport(*FBrowser, report);
}

// The horses page.

TStableHorsesPage::TStableHorsesPage(TStable &stable, TStableReportChoice &choice, TStableReportCommands &commands,
                                     QWidget *parent)
    : TCustomStableReportPage(stable, choice, commands, TStableReportPage::Horses, parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *buttons = new QHBoxLayout;
    btnHorseOverviewReport = StableReportButton(this, *buttons, QStringLiteral("btnHorseOverviewReport"));
    btnExpectedFoalingDates = StableReportButton(this, *buttons, QStringLiteral("btnExpectedFoalingDates"));
    // The stretch pushes the output buttons added next to the far end of the row.
    buttons->addStretch();
    // Must come before FBrowser goes into the layout below, because the browser is created here.
    AddReportOutput(this, *buttons, QStringLiteral("tsHorses"), QStringLiteral("btnClipCopy_tsHorses"),
                    "wbStallenshester");
    layout->addLayout(buttons);
    layout->addWidget(FBrowser, 1);
    connect(btnHorseOverviewReport, &QPushButton::clicked, this, [this] { ShowChosenReport(0); });
    connect(btnExpectedFoalingDates, &QPushButton::clicked, this, [this] { ShowChosenReport(5); });
}

// Goes to the commands directly and not through ShowChosenReport, so the choice recorded for the
// page is left as it was.
void TStableHorsesPage::ShowHorseOverview()
{
    FCommands.ShowStoredReport(*FBrowser, TStableReportChoice::HorsesPageShownReport());
}

void TStableHorsesPage::Oversett()
{
    btnHorseOverviewReport->setText(TranslateKey("SummaryOfHorsesTxt"));
    btnExpectedFoalingDates->setText(TranslateKey("ExpectedFoalingTxt"));
    FOutput.Oversett();
}

// The feeding page.

TStableFeedingPage::TStableFeedingPage(TStable &stable, TStableReportChoice &choice, TStableReportCommands &commands,
                                       QWidget *parent)
    : TCustomStableReportPage(stable, choice, commands, TStableReportPage::Feeding, parent)
{
    auto *layout = new QVBoxLayout(this);
    grbStallForing = NewNamed<QGroupBox>("grbStallForing", this);
    auto *inner = new QVBoxLayout(grbStallForing);
    auto *buttons = new QHBoxLayout;
    btnStableFeedReq = StableReportButton(grbStallForing, *buttons, QStringLiteral("btnStableFeedReq"));
    btnStableMealChart = StableReportButton(grbStallForing, *buttons, QStringLiteral("btnStableMealChart"));
    btnHorseRations_Summary = StableReportButton(grbStallForing, *buttons, QStringLiteral("btnHorseRations_Summary"));
    buttons->addStretch();
    AddReportOutput(grbStallForing, *buttons, QStringLiteral("tsFeeding"),
                    QStringLiteral("btnCopyToClipboard_tsFeeding"), "wbStableFeedUse");
    inner->addLayout(buttons);
    inner->addWidget(FBrowser, 1);
    layout->addWidget(grbStallForing, 1);
    connect(btnStableFeedReq, &QPushButton::clicked, this, [this] { ShowReport(1); });
    connect(btnStableMealChart, &QPushButton::clicked, this, [this] { ShowReport(2); });
    connect(btnHorseRations_Summary, &QPushButton::clicked, this, [this] { ShowReport(3); });
}

// ShowReport(1) also records the feed use as the page's choice, so a later ShowFeedingAnew has a
// report to repeat.
void TStableFeedingPage::ShowFeedUse()
{
    ShowCostCaption();
    FChoice.FeedingPageOpened();
    ShowReport(1);
}

void TStableFeedingPage::ShowFeedingAnew()
{
    const int chosen = FChoice.ReportOf(TStableReportPage::Feeding);
    // Report 0 belongs to the horses page, so here it can mean that nothing was chosen. With the
    // meal chart chosen the value is 2, and that report is stored and shown again.
    if (chosen == 0) {
        ShowFeedUse(); // the page was not opened yet
        return;
    }
    ShowCostCaption();
    ShowReport(chosen);
}

void TStableFeedingPage::ShowCostCaption()
{
    // The horse count and the cost are read now, so the title stays at these values until the next
    // call.
    grbStallForing->setTitle(
        StableFeedCostCaption(FStable.ActiveHorseCount(), FStable.StableFeedCostPerDay(), UserCurrencySymbol()));
}

void TStableFeedingPage::ShowReport(int report)
{
    // The button of the shown report is disabled and the other two are enabled: report 2 disables
    // only the meal chart button.
    btnStableFeedReq->setEnabled(report != 1);
    btnStableMealChart->setEnabled(report != 2);
    btnHorseRations_Summary->setEnabled(report != 3);
    ShowChosenReport(report);
}

// The group box title is not renewed here; ShowCostCaption sets it.
void TStableFeedingPage::Oversett()
{
    btnStableFeedReq->setText(TranslateKey("FeedUseStableTxt"));
    btnStableMealChart->setText(TranslateKey("MealChartTxt"));
    btnHorseRations_Summary->setText(TranslateKey("RationTxt"));
    FOutput.Oversett();
}
