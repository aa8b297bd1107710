// The browser of the HTML reports: a framed table whose percent columns fall short of its width is
// filled by them (no black frame cell beside it), headers break between words only, and a report
// that lies mostly under another widget takes a new width in a turn of its own.
#include "widgets/report_browser.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>
#include <QWidget>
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

// A window behind others that is given a new width, as a cascade gives it, lays its report out at
// that width in a later turn when little of it shows; one in view lays it out at once. In between,
// the report keeps the layout of its former width.
TEST(ReportBrowser, AReportMostlyCoveredTakesANewWidthInATurnOfItsOwn)
{
    const struct
    {
        const char *what;
        QRect cover;
        bool laidOutAtOnce;
    } cases[] = {
        {"in view", QRect(), true},
        {"half in view", QRect(150, 0, 250, 300), true},
        {"all but a strip at its left edge covered", QRect(8, 0, 392, 300), false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget window;
        window.resize(400, 300);
        auto *browser = new TReportBrowser(&window);
        browser->setGeometry(0, 0, 300, 200);
        browser->setHtml(QStringLiteral("<table width=\"100%\"><tr><td>Energy</td><td>62.3 MJ</td></tr></table>"));
        auto *cover = new QWidget(&window);
        cover->setAutoFillBackground(true);
        cover->setGeometry(c.cover);
        cover->setVisible(!c.cover.isNull());
        window.show();
        QApplication::processEvents();
        const qreal formerWidth = browser->document()->pageSize().width();
        ASSERT_EQ(formerWidth, browser->viewport()->width());

        browser->resize(260, 200);
        const qreal newWidth = browser->viewport()->width();
        ASSERT_NE(newWidth, formerWidth);
        EXPECT_EQ(browser->document()->pageSize().width(), c.laidOutAtOnce ? newWidth : formerWidth);
        QApplication::processEvents();
        EXPECT_EQ(browser->document()->pageSize().width(), newWidth) << "after a turn";
    }
}

} // namespace
