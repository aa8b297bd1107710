#pragma once

#include "platform/report_printer.h"
#include "presentation/horse_output_rules.h"

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QAbstractButton;
class QTextBrowser;
class THorse;
class TAllocationPage;
class TBodyWeightPage;
class TNutrientGraphicsPage;
class TRationPage;
class TRequirementsPage;
class TTreatmentsPage;
struct TMailMessage;

// The pages whose content the output commands print, copy, save and send.
struct THorseOutputPages
{
    TRequirementsPage *Requirements = nullptr;
    TRationPage *Ration = nullptr;
    TNutrientGraphicsPage *Graphics = nullptr;
    TAllocationPage *Allocation = nullptr;
    TBodyWeightPage *BodyWeight = nullptr;
    TTreatmentsPage *Treatments = nullptr;
};

// The horse window's print, copy, save, e-mail and help commands: one handler per kind of output,
// bound to the buttons of every page and told by the button which page's content it works on.
// Every failure is told and ends the command; nothing escapes a handler.
class THorseOutputCommands : public QObject
{
    Q_OBJECT

public:
    THorseOutputCommands(QWidget &window, THorseOutputPages pages, std::function<THorse *()> horse);

    // The pages the commands work on; a page the window has not made yet is none, and the
    // window fills it in when it makes the page.
    THorseOutputPages &Pages() { return m_pages; }

    // Runs the command of the button's kind when it is clicked (or triggered, for a menu item).
    void Bind(QAbstractButton *button);
    void Run(const QString &button);

    void actPrintReportExecute(const QString &button);
    void actEmailHorseExecute(const QString &button);
    void actCopyToClipboardExecute(const QString &button);
    void btnCopyToClipboard_RequirementClick(const QString &button);
    void actSaveToFileNameWithUserInputExecute(const QString &button);
    void actHelpTiskelExecute(const QString &button);
    void miSaveRationToFileClick();
    // The Horse menu's e-mail of the ration: the ration sheet (report 1) attached.
    void miEmailRationClick();

    // Asks for a description and writes the report under the automatic name cut at its "_00" with
    // the description added, in the report folder; asks before replacing a file. False when nothing
    // was written (cancelled or failed; a failure is told).
    bool SaveReportWithUserName(const QString &html, const QString &automaticName);

    // The printer a print goes to, chosen by the user in the print dialog; none when cancelled.
    // Tests put a PDF printer in its place.
    TChoosePrinter ChoosePrinter;

private:
    THorse *horse() const;
    bool rationSheetShown() const;
    QString reportText(THorseOutputReport report) const;
    void printBrowser(QTextBrowser *browser);
    void printNutrientGraphics();
    // The meal chart on one landscape page.
    void printMealChart();
    void mailHorseReport(const THorseReportOutput &output);
    void sendPictureDirectly(bool rationGraphics);
    void sendTreatmentDirectly();
    int treatmentShown() const;
    // Sends the message at once, addressed to the horse's owner when the contacts know the owner.
    void sendToOwner(TMailMessage message);

    QWidget &m_window;
    THorseOutputPages m_pages;
    std::function<THorse *()> m_horse;
};
