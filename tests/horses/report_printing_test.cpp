// The meal chart and a ration page printed into PDF files: a PDF with the expected pages.
#include "horses/meal_chart.h"
#include "horses/ration_reports.h"
#include "platform/report_printing.h"

#include "ration_report_horse.h"

#include <QPagedPaintDevice>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {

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
    facts.isPdf = bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
    const QString text = QString::fromLatin1(bytes);
    facts.pages = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)")).match(text);
    facts.landscape = box.hasMatch() && box.captured(1).toDouble() > box.captured(2).toDouble();
    return facts;
}

class ReportPrinting : public RationReportTest
{
protected:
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
    const TReportPrint printed = PrintDrawnReport(
        horse->HorseName, [&](QPagedPaintDevice &device) { return PrintMealchart(*horse, device, picture); }, file);
    ASSERT_EQ(printed, TReportPrint::Printed);
    const PdfFacts facts = readPdf(file);
    EXPECT_TRUE(facts.isPdf);
    EXPECT_EQ(facts.pages, 1);
    EXPECT_TRUE(facts.landscape);
    TellMealChartPrinted(true);
    TellMealChartPrinted(false);
    const std::vector<QString> told{QStringLiteral("PrintingTxt MealChartTxt..."),
                                    QStringLiteral("PrinterTxt errorTxt: MealChartTxt"),
                                    QStringLiteral("PrintingTxt MealChartTxt...")};
    EXPECT_EQ(test.prompter.messages(), told);
}

TEST_F(ReportPrinting, RationPlanOverTwoPages)
{
    const QString file = pdf(QStringLiteral("ration_plan.pdf"));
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

} // namespace
