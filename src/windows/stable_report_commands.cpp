/*
 * Carries out print, copy, save and e-mail for the report pages of the stable window. A page
 * registers its output under a name with AddPage, Bind ties a button to an action and such a name,
 * and a click goes through Run, which looks the page up and hands its output to the matching
 * handler. Copy, save and e-mail ask the page for its report number at that moment, while print
 * works from a document already in memory.
 */
#include "windows/stable_report_commands.h"

#include "foundation/html_clipboard.h"
#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/shell_windows.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "horses/stable.h"
#include "platform/report_printing.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

TStableReportCommands::TStableReportCommands(QWidget &window, TStable &stable)
    : QObject(&window), m_window(window), m_stable(stable)
{
    ChoosePrinter = [this](const QString &title) { return PrinterFromPrintDialog(&m_window, title); };
}

void TStableReportCommands::AddPage(const QString &page, TStableReportOutput output)
{
    m_pages[page] = std::move(output);
}

void TStableReportCommands::Bind(QAbstractButton *button, TStableReportAction action, const QString &page)
{
    // The name is looked up at the click, not here, so a button may be bound before its page is
    // added, as the report pages do.
    connect(button, &QAbstractButton::clicked, this, [this, action, page] { Run(action, page); });
}

void TStableReportCommands::Run(TStableReportAction action, const QString &page)
{
    const auto found = m_pages.find(page);
    // A name that was not added does nothing and tells nothing.
    if (found == m_pages.end())
        return;
    // Qt does not support exceptions passing through signal delivery, so a std::exception ends
    // here as a message.
    try {
        switch (action) {
        case TStableReportAction::Print:
            Print(found->second);
            break;
        case TStableReportAction::Copy:
            Copy(found->second);
            break;
        case TStableReportAction::Save:
            Save(found->second);
            break;
        case TStableReportAction::Email:
            Email(found->second);
            break;
        }
    } catch (const std::exception &error) {
        ShowClassicMessage(QString::fromLocal8Bit(error.what()));
    }
}

bool TStableReportCommands::ShowStoredReport(QTextBrowser &browser, int report)
{
    // Storing comes first, so the file read below is the one just written.
    if (!m_stable.Store_StallInfoFileAsHTML(report))
        return false; // told by the store
    const QString path = m_stable.PathStableInfoFileName(report);
    QString error;
    const std::optional<QString> html = QFileInfo::exists(path) ? LoadUTF8TextFile(path, &error) : std::nullopt;
    if (!html) {
        ShowClassicMessage(TranslateKey("FileNotFoundTxt") + CRLF + path);
        return false;
    }
    browser.setHtml(*html);
    // Set only after a successful load, so the property names the file whose text the browser
    // holds.
    browser.setProperty("reportFile", path);
    return true;
}

void TStableReportCommands::Print(const TStableReportOutput &output)
{
    // The browser wins when a page gives both.
    QTextDocument *document = output.Browser ? output.Browser->document() : output.Document;
    if (!document)
        return;
    const QString title = m_stable.StableName();
    const std::unique_ptr<TReportPrinter> printer = ChoosePrinter(title);
    if (!printer)
        return;
    printer->SetDocName(title);
    PrintDocument(*document, *printer, title);
}

void TStableReportCommands::Copy(const TStableReportOutput &output)
{
    const QString html = m_stable.StableInfoPage(output.Report ? output.Report() : -1);
    if (html.isEmpty())
        return;
    if (!CopyHTMLToClipboard(html))
        ShowClassicMessage(TranslateKey("CopyNoClipboardTxt"));
}

void TStableReportCommands::Save(const TStableReportOutput &output)
{
    const int report = output.Report ? output.Report() : -1;
    // An empty report ends the command before the store is called.
    if (m_stable.StableInfoPage(report).isEmpty())
        return;
    if (m_stable.Store_StallInfoFileAsHTML(report))
        ShowClassicMessage(TranslateKey("FileTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("SavedTxt") + CRLF
                           + m_stable.PathStableInfoFileName(report));
}

void TStableReportCommands::Email(const TStableReportOutput &output)
{
    const int report = output.Report ? output.Report() : -1;
    if (m_stable.StableInfoPage(report).isEmpty())
        return;
    // No e-mail goes without its report, nor with an older file of the same name.
    if (!m_stable.Store_StallInfoFileAsHTML(report))
        return; // told by the store
    // The file is already stored here and stays on disk even when only the message follows.
    ShellWindows *windows = CurrentShellWindows();
    if (!windows) {
        ShowClassicMessage(TranslateKey("CommandNotAvailableTxt").arg(TranslateKey("EmailTxt")));
        return;
    }
    windows->ShowStableMail(&m_stable, m_stable.PathStableInfoFileName(report));
}
