/*
 * Shows one horse's daily requirements and stores the same page as a report. Load keeps a pointer
 * to the horse and hands over to Refresh, which builds the setup label and the HTML page anew and
 * writes the page to file if the horse has a report folder. Clear drops the pointer, after which
 * Refresh does nothing until the next Load. The output buttons are only created here;
 * OutputButtons hands them out.
 */
#include "windows/horse/requirements_page.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "horses/requirement_report.h"
#include "nutrition/nutrition_context.h"
#include "platform/named_control.h"
#include "widgets/report_browser.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// Enabled once the window binds it to its output command.
QPushButton *outputButton(const char *name, QWidget *parent)
{
    auto *button = Named(new QPushButton(parent), name);
    button->setEnabled(false);
    return button;
}
} // namespace

TRequirementsPage::TRequirementsPage(QWidget *parent) : THorseWindowPage(parent)
{
    setObjectName(QStringLiteral("tsRequirements"));
    lblRequirementCalculation = Named(new QLabel(this), "lblRequirementCalculation");
    wbRequirements = Named(new TReportBrowser(this), "wbRequirements");
    // Keeps the browser from leaving the report when a link in it is clicked.
    wbRequirements->setOpenLinks(false);
    btnPrint_Requirement = outputButton("btnPrint_Requirement", this);
    btnCopyToClipboard_Requirement = outputButton("btnCopyToClipboard_Requirement", this);
    btnSave_Requirement = outputButton("btnSave_Requirement", this);
    btnEmail_Requirement = outputButton("btnEmail_Requirement", this);
    imgRequirementsReady = MakeReadyImage("imgRequirementsReady", this);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button :
         {btnPrint_Requirement, btnCopyToClipboard_Requirement, btnSave_Requirement, btnEmail_Requirement})
        buttons->addWidget(button);
    buttons->addStretch();
    buttons->addWidget(imgRequirementsReady);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblRequirementCalculation);
    // Only the browser has a stretch factor, so it takes the spare height while label and buttons
    // keep theirs.
    layout->addWidget(wbRequirements, 1);
    layout->addLayout(buttons);
    // Comes last because it writes into the buttons and the image, which must exist by then.
    Oversett();
}

QList<QAbstractButton *> TRequirementsPage::OutputButtons() const
{
    return {btnPrint_Requirement, btnCopyToClipboard_Requirement, btnSave_Requirement, btnEmail_Requirement};
}

void TRequirementsPage::Load(THorse &horse)
{
    // Not owned: the horse has to outlive the page's use of it, until Clear or a Load of another
    // horse, because each Refresh reads through this pointer.
    m_horse = &horse;
    Refresh();
}

void TRequirementsPage::Refresh()
{
    if (!m_horse)
        return;
    lblRequirementCalculation->setText(Nutrition().UserRequirementSetup.ReportUserRequirementSetup());
    // The report arrives as UTF-8 bytes; decoded once, the same text serves browser and file.
    const QString page = QString::fromUtf8(RequirementsAsHTML(*m_horse));
    wbRequirements->setHtml(page);
    // The same page is the horse's requirement report; a horse outside a stable has no report folder.
    if (!HorseReportsFolder(*m_horse).isEmpty())
        ShowFailure(WriteHorseReportFile(*m_horse, hrRequirements, page));
}

void TRequirementsPage::Clear()
{
    m_horse = nullptr;
    lblRequirementCalculation->clear();
    wbRequirements->clear();
}

void TRequirementsPage::Oversett()
{
    btnPrint_Requirement->setText(TranslateText(QStringLiteral("PrintTxt")));
    btnCopyToClipboard_Requirement->setText(TranslateText(QStringLiteral("CopyToClipBoardTxt")));
    btnSave_Requirement->setText(TranslateText(QStringLiteral("SaveTxt")));
    btnEmail_Requirement->setText(TranslateText(QStringLiteral("EmailTxt")));
    imgRequirementsReady->setToolTip(TranslateText(QStringLiteral("ClickWhenReadyTxt")));
}
