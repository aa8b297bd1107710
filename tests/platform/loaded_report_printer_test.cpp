// Report printers come from the printing module: found where the program looks first, printing into
// PDF files, and when the module does not load, the user told why with nothing printed.
#include "platform/loaded_report_printer.h"
#include "platform/report_printing.h"
#include "support/test_context.h"
#include "support/widget_driver.h"
#include "support/shipped_translation.h"
#include "foundation/translate_text.h"

#include <QFile>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Reads only the first five bytes, the length of the "%PDF-" signature it is compared with. A file
// that is missing or cannot be opened gives an empty array, so the comparison fails at the caller
// instead of here.
QByteArray fileStart(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
}

// Each test gets a temporary folder of its own, removed with the fixture. pdf() only names a file
// in it and creates nothing, so a file found there was written by the code under test.
class ReportPrinterModule : public testing::Test
{
protected:
    TestContext test;
    QTemporaryDir folder;
    QString pdf() const { return folder.filePath(QStringLiteral("report.pdf")); }
};

TEST_F(ReportPrinterModule, TheModuleLiesWhereTheProgramLooksFirst)
{
    const QStringList names = ReportPrinterModuleFileNames();
    // An assertion rather than an expectation, because first() below must not be called on an
    // empty list.
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(QFileInfo(names.first()).isFile()) << names.first().toStdString();
}

TEST_F(ReportPrinterModule, APrinterPrintsTheDocumentIntoThePdfFile)
{
    const std::unique_ptr<TReportPrinter> printer = MakeReportPrinter(QStringLiteral("Bella & Star"), pdf());
    ASSERT_NE(printer, nullptr);
    EXPECT_TRUE(printer->IsValid());
    // The resolution the printer reports must agree with that of the device it hands out, as a
    // layout scaled by one and painted on the other would come out in the wrong size.
    EXPECT_EQ(printer->Resolution(), printer->Device().logicalDpiX());
    EXPECT_GE(printer->Resolution(), 600) << "a high resolution";
    QTextDocument document;
    document.setHtml(QStringLiteral("<p>Hay 8 kg</p>"));
    PrintDocument(document, *printer, QStringLiteral("Bella & Star"));
    EXPECT_FALSE(printer->Failed());
    // The printer still exists here, so the start of the file must have reached the disk when
    // PrintDocument returns, not only when the printer is destroyed.
    EXPECT_EQ(fileStart(pdf()), QByteArray("%PDF-"));
    EXPECT_TRUE(test.prompter.messages().empty());
}

// The print dialog, captioned with the report's title, gives the printer when the user accepts it
// and none when the user cancels.
TEST_F(ReportPrinterModule, ThePrintDialogGivesThePrinterOnlyWhenAccepted)
{
    for (const bool accept : {false, true}) {
        SCOPED_TRACE(accept ? "accepted" : "cancelled");
        QString shown;
        QString caption;
        // The answer is set up before the call that opens the dialog, as that call returns only
        // once the dialog has been closed. The lambda fills shown and caption by reference, which
        // is sound because both outlive the dialog.
        WidgetDriver::AnswerNextModal([&](QDialog &dialog) {
            shown = QString::fromLatin1(dialog.metaObject()->className());
            caption = dialog.windowTitle();
            accept ? dialog.accept() : dialog.reject();
        });
        const std::unique_ptr<TReportPrinter> printer = PrinterFromPrintDialog(nullptr, QStringLiteral("Bella"));
        // If no dialog opened, shown and caption are still empty and these two checks fail.
        EXPECT_EQ(shown, QStringLiteral("QPrintDialog"));
        EXPECT_EQ(caption, QStringLiteral("PrintTxt: Bella"));
        EXPECT_EQ(printer != nullptr, accept);
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

// A PDF file that cannot be written is a printer that fails: the document's print tells it, and
// the prints on the default printer's path say so in their result.
TEST_F(ReportPrinterModule, APrinterThatCannotWriteItsFileIsToldAsFailed)
{
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    const QString unwritable = folder.filePath(QStringLiteral("no such folder/report.pdf"));
    const std::unique_ptr<TReportPrinter> printer = MakeReportPrinter(QStringLiteral("Bella"), unwritable);
    // The path lies in a folder that does not exist, yet making the printer succeeds. The failure
    // shows only after something has been printed.
    ASSERT_NE(printer, nullptr);
    QTextDocument document;
    document.setHtml(QStringLiteral("<p>Hay 8 kg</p>"));
    PrintDocument(document, *printer, QStringLiteral("Bella"));
    EXPECT_TRUE(printer->Failed());
    // The expected message is built from the same key and title as the real one, so a change of
    // wording in the translation does not break the test.
    const std::vector<QString> told{TranslateKey("PrinterReportedErrorTxt").arg(QStringLiteral("Bella"))};
    EXPECT_EQ(test.prompter.messages(), told);

    // Tells its own outcome in the result: false when the painter cannot begin on the device or
    // cannot end properly, true when the text was drawn.
    const auto drawText = [](QPagedPaintDevice &device) {
        QPainter painter;
        if (!painter.begin(&device))
            return false;
        painter.drawText(100, 100, QStringLiteral("Hay"));
        return painter.end();
    };
    struct Case
    {
        const char *name;
        QString file;
        TReportPrint html;
        TReportPrint drawn;
    };
    // Both ways of printing must give the same result for the same file: Printed for the writable
    // path, PrinterFailed for the one in the missing folder.
    const Case cases[] = {
        {"a file that can be written", pdf(), TReportPrint::Printed, TReportPrint::Printed},
        {"a file in a missing folder", unwritable, TReportPrint::PrinterFailed, TReportPrint::PrinterFailed},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintHTMLReport(QStringLiteral("<p>Hay</p>"), QStringLiteral("Bella"), c.file), c.html);
        EXPECT_EQ(PrintDrawnReport(QStringLiteral("Bella"), drawText, c.file), c.drawn);
    }
    // The list still holds just the one message from PrintDocument above. The two failed prints in
    // the loop returned PrinterFailed and added no message of their own.
    EXPECT_EQ(test.prompter.messages(), told) << "the results are told by the callers";
}

// Every way to a printer, given module files that do not load (a missing file and a file that is no
// library), tells the user once why nothing was printed, naming every file tried, and neither
// prints nor draws.
TEST_F(ReportPrinterModule, WithoutTheModuleTheUserIsToldWhyAndNothingIsPrinted)
{
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    const QString missing = QStringLiteral("/nonexistent/folder/libvandrel_printing.so");
    const QString noLibrary = folder.filePath(QStringLiteral("libvandrel_printing.so"));
    {
        // The inner block closes the file at its end, so its content is on the disk before
        // anything tries to load it as a library.
        QFile file(noLibrary);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a library");
    }
    const QStringList files{missing, noLibrary};
    const QString title = QStringLiteral("Bella");
    bool drawn = false;
    // The assignment is also the returned value: a call would leave its mark in drawn and look
    // like a successful drawing.
    const auto draw = [&drawn](QPagedPaintDevice &) { return drawn = true; };
    struct Case
    {
        const char *name;
        // True when this way to a printer reported that there was none: a null pointer from the
        // two that give a printer, Unavailable from the two that print. Unavailable is kept apart
        // from PrinterFailed, which is for a printer that was there.
        std::function<bool()> printedNothing;
    };
    const Case cases[] = {
        {"printer", [&] { return MakeReportPrinter(title, pdf(), files) == nullptr; }},
        {"printer from the print dialog", [&] { return PrinterFromPrintDialog(nullptr, title, files) == nullptr; }},
        {"HTML report",
         [&] {
             return PrintHTMLReport(QStringLiteral("<p>Hay</p>"), title, pdf(), files) == TReportPrint::Unavailable;
         }},
        {"drawn report", [&] { return PrintDrawnReport(title, draw, pdf(), files) == TReportPrint::Unavailable; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the count of one below covers this case alone and a second
        // message for the same failure would be noticed.
        test.prompter.clearMessages();
        EXPECT_TRUE(c.printedNothing());
        ASSERT_EQ(test.prompter.messages().size(), 1u);
        const QString told = test.prompter.messages().front();
        EXPECT_TRUE(told.startsWith(
            QStringLiteral("Nothing was printed, as the printing part of the program could not be loaded: ")))
            << told.toStdString();
        // The message must name both files, not just the last one tried, so that the user can see
        // each place where the module was looked for.
        for (const QString &file : files) {
            EXPECT_TRUE(told.contains(file)) << told.toStdString();
        }
        EXPECT_FALSE(QFile::exists(pdf()));
    }
    // Checked after the loop, since drawn is shared by the cases and would stay true once the
    // drawing had been called.
    EXPECT_FALSE(drawn);

    // Asked directly, the loader gives a null Printer together with the reason in Error.
    const TLoadedReportPrinter loaded = LoadReportPrinter(title, pdf(), files);
    EXPECT_EQ(loaded.Printer, nullptr);
    EXPECT_TRUE(loaded.Error.contains(missing)) << loaded.Error.toStdString();
}

} // namespace
