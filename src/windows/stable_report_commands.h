#pragma once

#include "platform/report_printer.h"

#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <memory>

class QAbstractButton;
class QTextBrowser;
class QTextDocument;
class QWidget;
class TStable;

// What a report page of the stable window gives its print, copy, save and e-mail: the browser that
// shows its report and the number of the stable report (0 to 5) the commands act on. A page without
// a browser (the diary) gives the document its print prints.
struct TStableReportOutput
{
    QTextBrowser *Browser = nullptr;
    std::function<int()> Report;
    QTextDocument *Document = nullptr;
};

enum class TStableReportAction { Print, Copy, Save, Email };

// The print, copy and save of every report page of the stable window: one handler per action,
// told by the page which report it holds. Print prints what the page's browser shows; copy puts
// the report on the clipboard as HTML and plain text; save stores the report file anew; e-mail
// stores it anew and opens the stable's e-mail dialog with the file attached. Every failure is
// told; nothing escapes a handler.
class TStableReportCommands : public QObject
{
    Q_OBJECT
public:
    TStableReportCommands(QWidget &window, TStable &stable);

    // A report page, by its name ("tsHorses").
    void AddPage(const QString &page, TStableReportOutput output);
    // The button runs the action on the page's report.
    void Bind(QAbstractButton *button, TStableReportAction action, const QString &page);
    void Run(TStableReportAction action, const QString &page);

    // Stores the report anew and shows the stored file in the browser; when the file cannot be
    // found or read the user is told its path and the browser keeps what it showed.
    bool ShowStoredReport(QTextBrowser &browser, int report);

    // The printer a print goes to, chosen by the user in the print dialog; none when cancelled.
    // Tests put a PDF printer in its place.
    TChoosePrinter ChoosePrinter;

private:
    void Print(const TStableReportOutput &output);
    void Copy(const TStableReportOutput &output);
    void Save(const TStableReportOutput &output);
    void Email(const TStableReportOutput &output);

    QWidget &m_window;
    TStable &m_stable;
    std::map<QString, TStableReportOutput> m_pages;
};
