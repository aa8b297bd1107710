// The browser of the HTML reports: a framed table whose percent columns fall short of its width is
// filled by them (no black frame cell beside it), and headers break between words only.
#include "widgets/report_browser.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<QTextTable *> ReportBrowserTestTables(QTextFrame &frame)
{
    std::vector<QTextTable *> tables;
    for (QTextFrame *child : frame.childFrames()) {
        if (auto *table = qobject_cast<QTextTable *>(child))
            tables.push_back(table);
        for (QTextTable *inner : ReportBrowserTestTables(*child))
            tables.push_back(inner);
    }
    return tables;
}

double ReportBrowserTestPercentSum(const QTextTable &table)
{
    double sum = 0.0;
    for (const QTextLength &width : table.format().columnWidthConstraints())
        sum += width.rawValue();
    return sum;
}

QString ReportBrowserTestFixture(const char *name)
{
    QFile file(QStringLiteral(VANDREL_FIXTURES_DIR "/reports/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

TEST(ReportBrowser, PercentColumnsThatFallShortAreStretchedOthersAreLeftAlone)
{
    struct Case
    {
        const char *html;
        std::vector<double> widths; // of the table's columns afterwards
    };
    const Case cases[] = {
        {"<table width=\"100%\"><tr><td width=\"25%\">a</td><td width=\"25%\">b</td></tr></table>", {50, 50}},
        {"<table width=\"100%\"><tr><td width=\"30%\">a</td><td width=\"10%\">b</td></tr></table>", {75, 25}},
        {"<table width=\"100%\"><tr><td width=\"40%\">a</td><td width=\"60%\">b</td></tr></table>", {40, 60}},
        // A column without a width keeps the rest for itself, as in a web browser.
        {"<table width=\"100%\"><tr><td width=\"25%\">a</td><td>b</td></tr></table>", {25, 0}},
        {"<table width=\"100%\"><tr><td width=\"100\">a</td><td width=\"20%\">b</td></tr></table>", {100, 20}},
    };
    for (const Case &c : cases) {
        QTextDocument document;
        document.setHtml(QLatin1String(c.html));
        StretchPercentColumns(document);
        const std::vector<QTextTable *> tables = ReportBrowserTestTables(*document.rootFrame());
        ASSERT_EQ(tables.size(), 1u) << c.html;
        const QList<QTextLength> widths = tables.front()->format().columnWidthConstraints();
        ASSERT_EQ(size_t(widths.size()), c.widths.size()) << c.html;
        for (size_t i = 0; i < c.widths.size(); ++i)
            EXPECT_NEAR(widths[qsizetype(i)].rawValue(), c.widths[i], 1e-9) << c.html << " column " << i;
    }
}

// The share of black pixels in the right quarter of the browser, over the rows of the starch table.
double ReportBrowserTestBlackShare(QTextBrowser &browser)
{
    browser.resize(700, 300);
    browser.setHtml(ReportBrowserTestFixture("starch_per_meal.html"));
    browser.show();
    QApplication::processEvents();
    const QImage shot = browser.viewport()->grab().toImage();
    int dark = 0;
    int all = 0;
    for (int y = 20; y < 100; ++y) {
        for (int x = shot.width() * 3 / 4; x < shot.width() - 20; ++x) {
            ++all;
            dark += QColor(shot.pixel(x, y)).lightness() < 40 ? 1 : 0;
        }
    }
    return double(dark) / all;
}

TEST(ReportBrowser, TheStarchTableFillsItsFrameWithoutABlackBlock)
{
    TReportBrowser browser;
    browser.setHtml(ReportBrowserTestFixture("starch_per_meal.html"));
    for (QTextTable *table : ReportBrowserTestTables(*browser.document()->rootFrame())) {
        if (table->columns() > 1 && table->format().columnWidthConstraints().value(0).rawValue() > 0) {
            EXPECT_NEAR(ReportBrowserTestPercentSum(*table), 100.0, 1e-9);
        }
    }
    // Qt's own browser leaves the frame cell's black showing right of the columns; ours shows the
    // table's cells and their thin lines there.
    QTextBrowser plain;
    const double plainShare = ReportBrowserTestBlackShare(plain);
    const double share = ReportBrowserTestBlackShare(browser);
    EXPECT_GT(plainShare, 0.4) << "the block this browser is for";
    EXPECT_LT(share, 0.2);
}

TEST(ReportBrowser, HeadersBreakBetweenWordsOnly)
{
    TReportBrowser browser;
    browser.resize(300, 200);
    browser.setHtml(QStringLiteral("<table width=\"100%\"><tr><th width=\"5%\">Requirements</th>"
                                   "<th width=\"95%\">Intake of the day</th></tr></table>"));
    browser.show();
    QApplication::processEvents();
    const std::vector<QTextTable *> tables = ReportBrowserTestTables(*browser.document()->rootFrame());
    ASSERT_EQ(tables.size(), 1u);
    const QTextBlock header = tables.front()->cellAt(0, 0).firstCursorPosition().block();
    ASSERT_EQ(header.text(), QStringLiteral("Requirements"));
    ASSERT_NE(header.layout(), nullptr);
    EXPECT_EQ(header.layout()->lineCount(), 1) << "the word is not cut";
}

} // namespace
