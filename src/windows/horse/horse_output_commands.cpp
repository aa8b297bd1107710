/*
 * Turns a click on an output button into a print, copy, save, mail or help action for the window's
 * current horse. The button's object name is the key: Run maps it to a kind of output, and the
 * handler of that kind maps it on to a page or a report. Text and pictures come from the pages or
 * from report functions that take the horse. Mail commands write their file first and stop when
 * that fails. The horse and the page pointers are read anew at each command, and a page may be
 * null.
 */
#include "windows/horse/horse_output_commands.h"

#include "foundation/app_context.h"
#include "foundation/html_clipboard.h"
#include "foundation/link_opening.h"
#include "foundation/mail_message.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/shell_windows.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "horses/meal_chart.h"
#include "horses/ration_graphics.h"
#include "horses/ration_reports.h"
#include "horses/requirement_report.h"
#include "platform/report_printing.h"
#include "windows/horse/allocation_page.h"
#include "windows/horse/body_weight_page.h"
#include "windows/horse/nutrient_graphics_page.h"
#include "windows/horse/ration_page.h"
#include "windows/horse/requirements_page.h"
#include "windows/horse/treatments_page.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBrowser>
#include <algorithm>

namespace {
// The user-preference for the nutrient error texts in printed ration sheets.
bool OutputNutrientErrorsInPrint()
{
    // Without a current context or loaded user preferences the answer is false, so the error texts
    // are left out.
    const AppContext *context = AppContext::current();
    return context && context->UserPreferences && context->UserPreferences->NutrientErrorsInPrint;
}

// Gives null after telling the user that e-mail is not available, so callers just stop and add no
// message of their own.
ShellWindows *OutputShellWindows()
{
    ShellWindows *windows = CurrentShellWindows();
    if (!windows)
        ShowClassicMessage(TranslateKey("CommandNotAvailableTxt").arg(TranslateKey("EmailTxt")));
    return windows;
}

// The layout is computed twice because the two values depend on each other: the heading's width
// can be measured only in the final font, and the font height comes from the layout. The first
// call passes a heading width of 0 and is used for its font height alone; the second gives the
// positions that are drawn.
void DrawGraphicsPrintPage(QPainter &painter, const QRect &page, const QString &heading, const QImage &picture,
                           double widthFraction)
{
    const TGraphicsPrintPage layout = GraphicsPrintPage(page.width(), page.height(), 0, picture.size(), widthFraction);
    QFont font = painter.font();
    // Qt does not accept a pixel size of zero or less, so a very small page still gets a font of
    // one pixel.
    font.setPixelSize(std::max(1, layout.FontHeight));
    painter.setFont(font);
    const int headingWidth = painter.fontMetrics().horizontalAdvance(heading);
    const TGraphicsPrintPage placed =
        GraphicsPrintPage(page.width(), page.height(), headingWidth, picture.size(), widthFraction);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(placed.Frame);
    // drawText places text by its baseline, so the ascent is added to make HeadingY the top of the
    // heading.
    painter.drawText(QPoint(placed.HeadingX, placed.HeadingY + painter.fontMetrics().ascent()), heading);
    painter.drawImage(placed.Picture, picture);
}
} // namespace

// The window is the QObject parent and deletes this object, so the reference to it holds for the
// object's life. The horse comes as a function that is called at each use, so the commands follow
// a change of horse in the window.
THorseOutputCommands::THorseOutputCommands(QWidget &window, THorseOutputPages pages, std::function<THorse *()> horse)
    : QObject(&window), m_window(window), m_pages(pages), m_horse(std::move(horse))
{
    // Each print asks this member for its printer; a null result ends the print without a message.
    ChoosePrinter = [this](const QString &title) { return PrinterFromPrintDialog(&m_window, title); };
}

// Null when no function was given or the function has no horse. Run and the two menu commands test
// the result; the handlers and helpers behind them dereference it at once, so they may be called
// only while there is a horse.
THorse *THorseOutputCommands::horse() const
{
    return m_horse ? m_horse() : nullptr;
}

// A null button, or one whose name has no output kind, is left as it is. Bind each button once: a
// second call adds a second connection, and one click would then run the command twice.
void THorseOutputCommands::Bind(QAbstractButton *button)
{
    if (!button || !HorseOutputKindOf(button->objectName()))
        return;
    button->setEnabled(true);
    // The name is read at the click, not at binding, so renaming a bound button changes what it
    // does.
    connect(button, &QAbstractButton::clicked, this, [this, button] { Run(button->objectName()); });
}

void THorseOutputCommands::Run(const QString &button)
{
    const std::optional<THorseOutputKind> kind = HorseOutputKindOf(button);
    // An unknown name or a missing horse ends the command silently; the handlers below rely on
    // this test.
    if (!kind || !horse())
        return;
    // A command ends at its first failure, which it tells; nothing leaves the slot.
    try {
        switch (*kind) {
        case THorseOutputKind::Print:
            actPrintReportExecute(button);
            break;
        case THorseOutputKind::CopyPicture:
            actCopyToClipboardExecute(button);
            break;
        case THorseOutputKind::CopyReport:
            btnCopyToClipboard_RequirementClick(button);
            break;
        case THorseOutputKind::Save:
            actSaveToFileNameWithUserInputExecute(button);
            break;
        case THorseOutputKind::Email:
            actEmailHorseExecute(button);
            break;
        case THorseOutputKind::Help:
            actHelpTiskelExecute(button);
            break;
        }
    } catch (const std::exception &error) {
        ShowClassicMessage(QString::fromLocal8Bit(error.what()));
    }
}

// Also false when there is no ration page. Copying, saving and mailing from the ration buttons ask
// this first; printing does not, as it takes the ration page's browser content.
bool THorseOutputCommands::rationSheetShown() const
{
    return m_pages.Ration && m_pages.Ration->SheetButtonShown();
}

// An empty string means there is no text to give. That is the case for body weight, and for
// treatments when the page is missing or has no report; saving stops on it.
QString THorseOutputCommands::reportText(THorseOutputReport report) const
{
    const THorse &h = *horse();
    switch (report) {
    case THorseOutputReport::Requirements:
        return QString::fromUtf8(RequirementsAsHTML(h));
    case THorseOutputReport::RationSheet:
        return QString::fromUtf8(ForplanAsHTML(h, OutputNutrientErrorsInPrint()));
    // The extended ration takes the choice of error texts from the ration page, while the sheet
    // above follows the user preference. Without the page the error texts are left out.
    case THorseOutputReport::RationExtended:
        return QString::fromUtf8(
            ForplanExtendedAsHTML(h, m_pages.Ration ? m_pages.Ration->NutrientErrorsIncluded() : false));
    case THorseOutputReport::RationSimple:
        return RationSimpleAsHTML(h);
    // The list and the single treatment share one source: the report that the treatments page has
    // at the moment.
    case THorseOutputReport::TreatmentList:
    case THorseOutputReport::Treatment:
        if (m_pages.Treatments)
            return m_pages.Treatments->ReportOfShownTreatments().value_or(QString());
        break;
    case THorseOutputReport::BodyWeight:
        break;
    }
    return QString();
}

// Printing.

void THorseOutputCommands::actPrintReportExecute(const QString &button)
{
    // The page is part of each test, so a button whose page is missing falls through and prints
    // nothing. The meal chart is the exception: it is drawn from the horse and needs no page.
    if (button == QLatin1String("btnPrint_Requirement") && m_pages.Requirements)
        printBrowser(m_pages.Requirements->Browser());
    else if (button == QLatin1String("btnPrint_Ration") && m_pages.Ration)
        printBrowser(m_pages.Ration->Browser());
    else if ((button == QLatin1String("btnPrintRationgraphics")
              || button == QLatin1String("btnPrintFeedNutrientContribution"))
             && m_pages.Graphics)
        printNutrientGraphics();
    else if (button == QLatin1String("btnPrintBodyWeights") && m_pages.BodyWeight) {
        // The report is printed as the weights stand now, not as it was last written.
        if (QTextBrowser *report = m_pages.BodyWeight->RewrittenReport())
            printBrowser(report);
    } else if (button == QLatin1String("btnPrint_Treatment") && m_pages.Treatments) {
        // Only a report the user sees is printed.
        if (QTextBrowser *browser = m_pages.Treatments->ShownReportBrowser())
            printBrowser(browser);
    } else if (button == QLatin1String("btnPrintMealchart"))
        printMealChart();
}

void THorseOutputCommands::printBrowser(QTextBrowser *browser)
{
    const std::unique_ptr<TReportPrinter> printer = ChoosePrinter(horse()->HorseName);
    if (printer)
        PrintDocument(*browser->document(), *printer, horse()->HorseName);
}

void THorseOutputCommands::printMealChart()
{
    const THorse &h = *horse();
    const std::unique_ptr<TReportPrinter> printer = ChoosePrinter(h.HorseName);
    if (!printer)
        return;
    // The picture is made before printing starts and the lambda holds it by reference, so the
    // drawing has to be finished before this function returns.
    const QImage picture = MealChartPicture(h);
    const TReportPrint printed = PrintDrawnReport(
        *printer, [&h, &picture](QPagedPaintDevice &device) { return PrintMealchart(h, device, picture); });
    // Any result other than Printed is told to the user as not printed.
    TellMealChartPrinted(printed == TReportPrint::Printed);
}

// Prints two pages in one job, the columns picture and then the feed contributions. The caller has
// already tested that the graphics page exists.
void THorseOutputCommands::printNutrientGraphics()
{
    const QString name = horse()->HorseName;
    const std::unique_ptr<TReportPrinter> printer = ChoosePrinter(name);
    if (!printer)
        return;
    QPagedPaintDevice &device = printer->Device();
    // Orientation and document name must be set before painter.begin, which starts the print job.
    device.setPageOrientation(QPageLayout::Portrait);
    printer->SetDocName(name);
    // Declared after the printer, so on every way out the painter is destroyed before the device
    // it paints on.
    QPainter painter;
    if (!painter.begin(&device)) {
        ShowClassicMessage(TranslateKey("PrintReportPrinterCouldNotBeStartedTxt").arg(name));
        return;
    }
    // In source mode drawn pixels replace those on the page instead of being blended with them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The painter's origin already lies at the corner of the printable area, so only the size is
    // taken and the margin offset is dropped. For example, an A4 page with 10 mm margins at 300
    // dpi leaves 190 by 277 mm, about 2244 by 3272 pixels.
    const QRect page(QPoint(0, 0), device.pageLayout().paintRectPixels(printer->Resolution()).size());
    DrawGraphicsPrintPage(painter, page,
                          name + QStringLiteral(" - ")
                              + TranslateText(QStringLiteral("RequirementsAndNutrientsInRationTxt")),
                          m_pages.Graphics->ColumnsPicture(), 0.6);
    // The painter stays active over the page break, so the second picture becomes page two of the
    // same job.
    device.newPage();
    DrawGraphicsPrintPage(painter, page,
                          name + QStringLiteral(" - ") + TranslateText(QStringLiteral("FeedContributionTxt")),
                          m_pages.Graphics->ContributionPicture(), 0.65);
    // Ending the painter completes the job, so it comes before the message rather than after it.
    painter.end();
    ShowClassicMessage(TranslateText(QStringLiteral("PrintingTxt")) + QStringLiteral("..."));
}

// Copying.

void THorseOutputCommands::actCopyToClipboardExecute(const QString &button)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    if (button == QLatin1String("btnCopyToClipBoardBWGraph")) {
        // Only the chart the user sees is copied.
        if (const QImage chart = m_pages.BodyWeight ? m_pages.BodyWeight->ShownGraphPicture() : QImage();
            !chart.isNull())
            clipboard->setImage(chart);
        // Leaving here keeps the weight chart's button independent of the graphics page, which is
        // tested next.
        return;
    }
    if (!m_pages.Graphics)
        return;
    if (button == QLatin1String("btnClipCopyRationgraphics")) {
        const QImage &columns = m_pages.Graphics->ColumnsPicture();
        QImage copy(m_pages.Graphics->ColumnsCopySize(), QImage::Format_RGB32);
        // A new QImage has undefined pixels. The fill also gives the white area that remains where
        // the columns picture is smaller than the copy; a larger picture is cut at the right and
        // bottom, not scaled.
        copy.fill(Qt::white);
        QPainter painter(&copy);
        painter.drawImage(QPoint(0, 0), columns, QRect(QPoint(0, 0), copy.size()));
        // The painter must let go of the image before the clipboard takes it.
        painter.end();
        clipboard->setImage(copy);
    } else if (button == QLatin1String("btnClipCopyFeedNutrientContribution")) {
        clipboard->setImage(m_pages.Graphics->ContributionPicture());
    }
}

// Serves the copy buttons of all text reports as well as the feed chart, which is copied as a
// scaled picture and returns early.
void THorseOutputCommands::btnCopyToClipboard_RequirementClick(const QString &button)
{
    if (button == QLatin1String("btnCopyToClipboard_FeedCompChart")) {
        const QPixmap chart = m_pages.Allocation ? m_pages.Allocation->PieChart() : QPixmap();
        if (QClipboard *clipboard = QGuiApplication::clipboard(); clipboard && !chart.isNull())
            clipboard->setImage(chart.toImage().scaled(PieChartCopySize(chart.size()), Qt::IgnoreAspectRatio,
                                                       Qt::SmoothTransformation));
        return;
    }
    if (button == QLatin1String("btnCopyToClipboard_Ration") && !rationSheetShown())
        return;
    // Without a ration page the extended sheet is assumed, as it is in saving and mailing.
    const std::optional<THorseOutputReport> report =
        CopiedReportOf(button, m_pages.Ration ? m_pages.Ration->Sheet() : TRationSheet::Extended);
    if (report)
        CopyHTMLToClipboard(NordicLettersToHTML(reportText(*report)));
}

// Saving.

void THorseOutputCommands::actSaveToFileNameWithUserInputExecute(const QString &button)
{
    if ((button == QLatin1String("btnSave_Ration") || button == QLatin1String("btnSaveAsAdditionalRation"))
        && !rationSheetShown())
        return;
    // The result pairs the report to write with the number that its file name is made from, so
    // text and name belong together.
    const std::optional<THorseReportOutput> output =
        SavedReportOf(button, m_pages.Ration ? m_pages.Ration->Sheet() : TRationSheet::Extended, treatmentShown());
    // A button without a report and a report without text both end here, before the user is asked
    // for a file name.
    const QString text = output ? reportText(output->report) : QString();
    if (text.isEmpty())
        return;
    SaveReportWithUserName(NordicLettersToHTML(text), HorseInfoFileName(*horse(), output->reportNumber));
}

// The folder is checked first, because a horse in no stable has none and any description the user
// typed would be lost.
bool THorseOutputCommands::SaveReportWithUserName(const QString &html, const QString &automaticName)
{
    const QString folder = HorseReportsFolder(*horse());
    if (folder.isEmpty()) {
        ShowClassicMessage(TranslateKey("NoReportFolderAsHorseIsInNoStableTxt").arg(horse()->HorseName));
        return false;
    }
    const QString explanation = TranslateText(QStringLiteral("AutomaticFileNameTxt")) + QStringLiteral("\r\"")
        + automaticName + QStringLiteral("\"\r") + TranslateText(QStringLiteral("ChangeFileNameDescription1Txt"))
        + u'\r' + TranslateText(QStringLiteral("ChangeFileNameDescription2Txt"));
    const QString caption =
        TranslateText(QStringLiteral("FileTxt")) + u' ' + TranslateTextLowerFirst(QStringLiteral("DescriptionTxt"));
    for (;;) {
        // Only a missing value counts as cancelling; an empty description goes on to the file
        // name.
        const std::optional<QString> description = UserPrompter().editString(caption, explanation, QString());
        if (!description)
            return false;
        const QString name = DescribedReportFileName(automaticName, *description);
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path)) {
            const int answer = YesNoCancelDialog(QStringLiteral("ConfirmTxt"),
                                                 TranslateText(QStringLiteral("FileNameTxt")) + u' '
                                                     + TranslateTextLowerFirst(QStringLiteral("AlreadyPresentTxt")),
                                                 path);
            // No returns to the description prompt, where another text can give a free name. Any
            // other answer except Yes gives up the save.
            if (answer == mrNo)
                continue;
            if (answer != mrYes)
                return false;
        }
        // The text is written as UTF-8 with one line feed added. A failed write ends the loop
        // instead of asking again.
        if (const OperationResult written = SaveBytesToFile(path, (html + u'\n').toUtf8()); !written) {
            ShowFailure(written);
            return false;
        }
        ShowClassicMessage(TranslateText(QStringLiteral("FileTxt")) + u' '
                           + TranslateTextLowerFirst(QStringLiteral("SavedToTxt")) + QStringLiteral("\r\n") + name);
        return true;
    }
}

// Does not pass through Run, so it tests the horse itself. Unlike the save buttons it writes the
// extended ration whichever sheet is shown, and the report folder is only a suggestion: the user
// may choose any file.
void THorseOutputCommands::miSaveRationToFileClick()
{
    THorse *h = horse();
    if (!h)
        return;
    const QString suggested = QDir(HorseReportsFolder(*h)).filePath(HorseInfoFileName(*h, hrRation));
    const QString file = UserPrompter().chooseFileToSave(TranslateText(QStringLiteral("SaveRationfiletoTxt")),
                                                         suggested, QStringLiteral("HTML (*.htm)"));
    if (file.isEmpty())
        return;
    const QString text = reportText(THorseOutputReport::RationExtended);
    ShowFailure(SaveBytesToFile(file, (text + u'\n').toUtf8()));
}

// E-mail.

void THorseOutputCommands::actEmailHorseExecute(const QString &button)
{
    // The mail window opens with an empty path here, as no report has been written for it.
    if (button == QLatin1String("miEmailHorse")) {
        if (ShellWindows *windows = OutputShellWindows())
            windows->ShowHorseMail(horse(), QString());
        return;
    }
    // The two picture buttons skip the mail window and hand over a finished message.
    if (button == QLatin1String("btnEmailRationGraphics")
        || button == QLatin1String("btnEmailFeedNutrientContribution")) {
        sendPictureDirectly(button == QLatin1String("btnEmailRationGraphics"));
        return;
    }
    if (button == QLatin1String("btnEmail_Ration") && !rationSheetShown())
        return;
    if (const std::optional<THorseReportOutput> output =
            MailedReportOf(button, m_pages.Ration ? m_pages.Ration->Sheet() : TRationSheet::Extended, treatmentShown()))
        mailHorseReport(*output);
}

// Zero stands for no treatments page; the value helps to choose which report a treatment button
// saves or mails.
int THorseOutputCommands::treatmentShown() const
{
    return m_pages.Treatments ? m_pages.Treatments->TreatmentShown() : 0;
}

void THorseOutputCommands::miEmailRationClick()
{
    if (horse())
        mailHorseReport({THorseOutputReport::RationSheet, hrRation});
}

// Writes the report file, then opens the mail window with its path. The writers are not given a
// file name, while the path is built from output.reportNumber, so the number has to match the
// report or the wrong file is attached.
void THorseOutputCommands::mailHorseReport(const THorseReportOutput &output)
{
    THorse &h = *horse();
    OperationResult written;
    switch (output.report) {
    case THorseOutputReport::Requirements:
        written = RequirementsAsHTMLFile(h);
        break;
    case THorseOutputReport::RationSheet:
        written = LagForplanAsHTMLFil(h, OutputNutrientErrorsInPrint());
        break;
    case THorseOutputReport::RationSimple:
        written = LagRationSimpleAsHtmlFil(h);
        break;
    case THorseOutputReport::BodyWeight:
        // The report shows the weight graph's picture, so both are written anew.
        written =
            m_pages.BodyWeight ? m_pages.BodyWeight->WriteGraphAndReportFiles() : WeightDevelopmentGraphicAsHTMLFile(h);
        break;
    // This writer reports success through the pointer, so its return value can be dropped and the
    // test below still sees a failure.
    case THorseOutputReport::TreatmentList:
        (void)TreatmentListAsHTMLFile(h, &written);
        break;
    case THorseOutputReport::Treatment:
        // Writes and sends its own file, so it returns here and skips the mail window below.
        sendTreatmentDirectly();
        return;
    default:
        return;
    }
    // No e-mail goes without its report, nor with an older file of the same name.
    if (!written) {
        ShowFailure(written);
        return;
    }
    if (ShellWindows *windows = OutputShellWindows())
        windows->ShowHorseMail(&h, PathHorseInfoFileName(h, output.reportNumber));
}

// Both pictures are filed under the ration graphics number and so share a file name. The ration
// picture is drawn from the horse and needs no page; the contribution picture comes from the
// graphics page.
void THorseOutputCommands::sendPictureDirectly(bool rationGraphics)
{
    THorse &h = *horse();
    const QImage picture = rationGraphics ? DrawGraphicRationImage(h)
                                          : (m_pages.Graphics ? m_pages.Graphics->ContributionPicture() : QImage());
    if (const OperationResult written = WriteHorseReportPicture(h, hrRationGraphics, picture); !written) {
        ShowFailure(written);
        return;
    }
    TMailMessage message;
    message.Attachments << PathHorseInfoFileName(h, hrRationGraphics);
    // The picture stays in the report folder: the mail client may read it after the hand-off.
    sendToOwner(message);
}

void THorseOutputCommands::sendTreatmentDirectly()
{
    THorse &h = *horse();
    const std::optional<QString> report =
        m_pages.Treatments ? m_pages.Treatments->ReportOfShownTreatments() : std::nullopt;
    // Without a shown report nothing is written and no mail goes out.
    if (!report || report->isEmpty())
        return;
    // The temporary folder, not the working folder; the file stays there for the mail client,
    // which may read it after the hand-off.
    const QString path = QDir(TPreferences::TempFolder()).filePath(HorseInfoFileName(h, hrTreatment));
    if (const OperationResult written = SaveBytesToFile(path, NordicLettersToHTML(*report).toUtf8()); !written) {
        ShowFailure(written);
        return;
    }
    TMailMessage message;
    message.Subject = h.HorseName + u' ' + TranslateTextLowerFirst(QStringLiteral("TreatmentTxt"));
    message.Attachments << path;
    sendToOwner(message);
}

// Takes the message by value, as the recipient is added to this copy. An owner without a known
// address does not stop it: the message is handed over with no recipient.
void THorseOutputCommands::sendToOwner(TMailMessage message)
{
    ShellWindows *windows = OutputShellWindows();
    if (!windows)
        return;
    if (const QString address = windows->ContactEmail(horse()->HorseOwner); !address.isEmpty())
        message.Recipients << address;
    windows->SendMail(message);
}

// Help.

void THorseOutputCommands::actHelpTiskelExecute(const QString &button)
{
    // A name without a manual page does nothing. When the link cannot be opened, the message shows
    // it so that the user can still open it by hand.
    if (const std::optional<THorseHelpPage> page = HorseHelpPageOf(button); page && !OpenMailOrWebLink(page->Url))
        ShowClassicMessage(page->Caption + QStringLiteral(": ") + page->Url);
}
