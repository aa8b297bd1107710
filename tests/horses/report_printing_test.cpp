// The meal chart and a ration page printed into PDF files: a PDF with the expected pages.
#include "horses/meal_chart.h"
#include "horses/ration_graphics.h"
#include "horses/ration_reports.h"
#include "horses/requirement_report.h"
#include "platform/report_printing.h"

#include "ration_report_horse.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

// The defaults describe a file that could not be read, so a missing PDF fails the checks for its
// format and its pages.
struct PdfFacts
{
    bool isPdf = false;
    int pages = 0;
    bool landscape = false; // the first page is wider than high
    QString title;
};

PdfFacts readPdf(const QString &fileName)
{
    QFile file(fileName);
    PdfFacts facts;
    if (!file.open(QIODevice::ReadOnly))
        return facts;
    const QByteArray bytes = file.readAll();
    // The end marker may be followed by a line break, which is trimmed off before the comparison.
    facts.isPdf = bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
    // Latin-1 turns every byte into exactly one character, so the binary parts of the file cannot
    // upset the search.
    const QString text = QString::fromLatin1(bytes);
    // The lookahead leaves out the page tree, whose type is /Pages: a file with one tree and two
    // pages counts as 2.
    facts.pages = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)")).match(text);
    // Only the first box is looked at, width before height: 842 by 595 is landscape. Without a
    // match the page counts as upright.
    facts.landscape = box.hasMatch() && box.captured(1).toDouble() > box.captured(2).toDouble();
    return facts;
}

// The tables of the document whose first cell reads the text, in document order, at any depth.
void collectTables(QTextFrame *frame, const QString &firstCell, QList<QTextTable *> &tables)
{
    for (QTextFrame *child : frame->childFrames()) {
        // The cast gives null for a frame that is not a table; such a frame is passed over but
        // still searched for tables inside it.
        auto *table = qobject_cast<QTextTable *>(child);
        if (table && table->cellAt(0, 0).firstCursorPosition().block().text() == firstCell)
            tables << table;
        // Runs for matching tables as well, because a table within a cell is a child frame of the
        // outer one, and report pages use tables for their layout.
        collectTables(child, firstCell, tables);
    }
}

class ReportPrinting : public RationReportTest
{
protected:
    // Removed with its files when the test ends. It also holds the picture that the body-weight
    // report loads, which therefore has to be printed within the same test.
    QTemporaryDir folder;
    // Keep the files for a look at the pages when VANDREL_KEEP_PDF names a folder.
    QString pdf(const QString &name) const
    {
        const QString keep = qEnvironmentVariable("VANDREL_KEEP_PDF");
        return (keep.isEmpty() ? folder.path() : keep) + QLatin1Char('/') + name;
    }
};

TEST_F(ReportPrinting, MealChartOnOneLandscapePage)
{
    QImage picture(300, 200, QImage::Format_RGB32);
    picture.fill(qRgb(120, 80, 40));
    const QString file = pdf(QStringLiteral("meal_chart.pdf"));
    // PrintDrawnReport prepares the device and the callback draws on it, handing back its own
    // result. The picture is captured by reference and must outlive the call.
    const TReportPrint printed = PrintDrawnReport(
        horse->HorseName, [&](QPagedPaintDevice &device) { return PrintMealchart(*horse, device, picture); }, file);
    ASSERT_EQ(printed, TReportPrint::Printed);
    const PdfFacts facts = readPdf(file);
    EXPECT_TRUE(facts.isPdf);
    EXPECT_EQ(facts.pages, 1);
    EXPECT_TRUE(facts.landscape);
    TellMealChartPrinted(true);
    TellMealChartPrinted(false);
    // The whole list of messages is compared, so the order counts, and printing the chart above
    // must not have added a message of its own.
    const std::vector<QString> told{QStringLiteral("PrintingTxt MealChartTxt..."),
                                    QStringLiteral("PrinterTxt errorTxt: MealChartTxt"),
                                    QStringLiteral("PrintingTxt MealChartTxt...")};
    EXPECT_EQ(test.prompter.messages(), told);
}

TEST_F(ReportPrinting, RationPlanOverTwoPages)
{
    const QString file = pdf(QStringLiteral("ration_plan.pdf"));
    // The result is asserted before the file is read, so that a failed print is reported as such
    // and not as a wrong number of pages.
    ASSERT_EQ(PrintHTMLReport(QString::fromUtf8(ForplanAsHTML(*horse)), horse->HorseName, file), TReportPrint::Printed);
    const PdfFacts facts = readPdf(file);
    EXPECT_TRUE(facts.isPdf);
    EXPECT_EQ(facts.pages, 2);
    EXPECT_FALSE(facts.landscape);
    // The short table fits on one page.
    const QString shortFile = pdf(QStringLiteral("ration_short.pdf"));
    ASSERT_EQ(PrintHTMLReport(QString::fromUtf8(RationShortAsHTML(*horse)), horse->HorseName, shortFile),
              TReportPrint::Printed);
    EXPECT_EQ(readPdf(shortFile).pages, 1);
}

TEST_F(ReportPrinting, RequirementListOnOnePageWithItsTablesSideBySide)
{
    const QString html = QString::fromUtf8(RequirementsAsHTML(*horse));
    const QString file = pdf(QStringLiteral("requirements.pdf"));
    ASSERT_EQ(PrintHTMLReport(html, horse->HorseName, file), TReportPrint::Printed);
    EXPECT_EQ(readPdf(file).pages, 1);

    QTextDocument document;
    document.setHtml(html);
    // The positions below exist only in a layout of a certain width; it is set before any frame is
    // measured. Printing shows only the number of pages, so the same HTML is laid out here to see
    // where the tables stand.
    document.setTextWidth(700);
    QList<QTextTable *> tables;
    collectTables(document.rootFrame(), QStringLiteral("NutrientTxt"), tables);
    // Must hold before the two tables are taken by index.
    ASSERT_EQ(tables.size(), 2);
    const QRectF left = document.documentLayout()->frameBoundingRect(tables[0]);
    const QRectF right = document.documentLayout()->frameBoundingRect(tables[1]);
    // Equal tops alone would also fit tables lying over each other, so the next check asks that
    // the first ends before the second begins.
    EXPECT_DOUBLE_EQ(left.top(), right.top()) << "the tables start on one line";
    EXPECT_LT(left.right(), right.left()) << "the first stands left of the second";
    // The status table above spans the width of the page.
    QList<QTextTable *> status;
    collectTables(document.rootFrame(), QStringLiteral("HorseTypeTxt"), status);
    ASSERT_EQ(status.size(), 1);
    EXPECT_LE(right.right(), document.documentLayout()->frameBoundingRect(status[0]).right())
        << "the second keeps within the page";
}

// The body-weight report with its graph as the body-weight page saves it (800 x 500 pixels): the
// weights, the graph and the footer on one page.
TEST_F(ReportPrinting, BodyWeightReportWithItsGraphOnOnePage)
{
    QImage graph(800, 500, QImage::Format_RGB32);
    graph.fill(Qt::blue);
    // The page refers to its graph by path, so the image has to be saved before the report is
    // built and printed.
    const QString picture = folder.filePath(QStringLiteral("graph.png"));
    ASSERT_TRUE(graph.save(picture));
    // Only two weights are kept, so that the table's length is known and the page count depends on
    // the size of the graph.
    horse->BodyWeights.Clear();
    horse->BodyWeights.Add(TWeight::Registered, 512, EncodeDate(2023, 1, 5));
    horse->BodyWeights.Add(TWeight::Registered, 498, EncodeDate(2023, 2, 5));
    const QString file = pdf(QStringLiteral("body_weight.pdf"));
    ASSERT_EQ(
        PrintHTMLReport(QString::fromUtf8(WeightDevelopmentGraphicAsHTML(*horse, picture)), horse->HorseName, file),
        TReportPrint::Printed);
    EXPECT_EQ(readPdf(file).pages, 1);
}

} // namespace
