#include "horses/filled_stable.h"
#include "horses/horse_groups.h"
#include "presentation/horse_group_reports.h"
#include "support/golden_file.h"
#include "support/qt_test_printers.h"

#include <QFont>
#include <QFontMetrics>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The reports of a group "Yard & <Co>" on the fixture feeds, in the C locale: the activity
// "Spring" of 10 horses over 14 days on oats (2 kg at 3.00), hay (5 kg at 1.50), mineral mix
// (0 kg) and a feed no collection holds; then "Summer" of 4 horses over 10 days on hay (8 kg at
// 1.50) and the user's haylage (3 kg at 2.25), which Spring does not feed.
class HorseGroupReports : public StableTestBase
{
protected:
    HorseGroupReports()
    {
        auto spring = group.NewActivity(QStringLiteral("Spring"));
        spring->StartDate = StableDay(2021, 3, 1);
        TFeedList &springFeeds = *spring->ActivityHorse->FeedList();
        (void)springFeeds.Add(101, TFeedInfo(3, 2));
        (void)springFeeds.Add(103, TFeedInfo(1.5, 5));
        (void)springFeeds.Add(102, TFeedInfo(30, 0));
        (void)springFeeds.Add(9999, TFeedInfo(1, 1));
        group.AddActivity(std::move(spring));
        auto summer = group.NewActivity(QStringLiteral("Summer"));
        summer->HorseCount = 4;
        summer->Duration = 10;
        TFeedList &summerFeeds = *summer->ActivityHorse->FeedList();
        summerFeeds.Clear();
        (void)summerFeeds.Add(103, TFeedInfo(1.5, 8));
        (void)summerFeeds.Add(-1, TFeedInfo(2.25, 3));
        group.AddActivity(std::move(summer));
    }

    const THorseGroupActivity &Spring() const { return *group.GetActivity(0); }

    ScopedLocale cLocale{QLocale::c()};
    THorseGroup group{QStringLiteral("Yard & <Co>")};
};

// The row whose caption is the text; empty when there is none.
QStringList RowOf(const TGroupReportTable &table, const QString &caption)
{
    for (const QStringList &row : table.Rows)
        if (row.value(0) == caption)
            return row;
    return {};
}

TEST_F(HorseGroupReports, ActivityReportMultipliesByHorsesAndDays)
{
    const TGroupReportTable table = ActivityReportTable(Spring(), {QStringLiteral("£"), 2});
    ASSERT_EQ(table.ColumnCount, 8);
    for (const QStringList &row : table.Rows)
        EXPECT_EQ(row.size(), 8) << row.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(table.Rows.front().value(1), QStringLiteral("£/kg"));
    // Per horse and day 6.00; the group column x10, the activity column x140.
    EXPECT_EQ(RowOf(table, QStringLiteral("Oats")),
              (QStringList{"Oats", "3.00", "6.00", "60", "840.00", "2.000", "20.00", "280"}));
    EXPECT_EQ(RowOf(table, QStringLiteral("Meadow hay")),
              (QStringList{"Meadow hay", "1.50", "7.50", "75", "1050.00", "5.000", "50.00", "700"}));
    // Fed with nothing, or missing from the collections: no row.
    EXPECT_TRUE(RowOf(table, QStringLiteral("Mineral mix")).isEmpty());
    EXPECT_EQ(table.Rows.size(), 1u + 2 + 1 + 1);
    EXPECT_EQ(table.Rows[3], QStringList(QList<QString>(8)));
    // Totals: the price of the lines the collection holds, the kilograms of every line.
    EXPECT_EQ(table.Rows.back(), (QStringList{"TotalTxt", " ", "13.500", "135", "1890", "8.00", "80.0", "1120"}));
}

TEST_F(HorseGroupReports, GroupReportSummarisesEveryFedFeedOnce)
{
    struct Case
    {
        const char *currency;
        int decimals;
        QStringList hay;
        QStringList haylage;
        QStringList oats;
    };
    const Case cases[] = {
        {"£",
         2,
         {"Meadow hay", "1020 kg", "1530.0 £"},
         {"Haylage", "120 kg", "270.0 £"},
         {"Oats", "280 kg", "840.0 £"}},
        // No price decimals: the summary writes whole units.
        {"Ft", 0, {"Meadow hay", "1020 kg", "1530 Ft"}, {"Haylage", "120 kg", "270 Ft"}, {"Oats", "280 kg", "840 Ft"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.currency);
        const TGroupReportTable table = GroupReportTable(group, {QString::fromUtf8(c.currency), c.decimals});
        ASSERT_EQ(table.ColumnCount, 5);
        for (const QStringList &row : table.Rows)
            EXPECT_EQ(row.size(), 5) << row.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(table.Rows[0], (QStringList{"Spring 1 Mar 2021 - 15 Mar 2021", " ", " ", " ", " "}));
        EXPECT_EQ(table.Rows[1], (QStringList{"10 HorsesTxt, 14 DaysTxt", " ", " ", " ", " "}));
        const auto summary = std::find_if(table.Rows.begin(), table.Rows.end(), [](const QStringList &row) {
            return row.value(0).startsWith(QStringLiteral("FeedSummaryTxt"));
        });
        ASSERT_NE(summary, table.Rows.end());
        EXPECT_EQ(summary->value(0), QStringLiteral("FeedSummaryTxt: Yard & <Co>"));
        const std::vector<QStringList> feeds(summary + 1, table.Rows.end());
        // Haylage, fed in Summer only, is there; the mineral mix, fed in no activity, is not.
        ASSERT_EQ(feeds.size(), 3u);
        for (const QStringList &expected : {c.hay, c.haylage, c.oats}) {
            auto row = expected;
            row << QStringLiteral(" ") << QStringLiteral(" ");
            EXPECT_NE(std::find(feeds.begin(), feeds.end(), row), feeds.end()) << expected.join('|').toStdString();
        }
        for (const QStringList &row : table.Rows)
            EXPECT_FALSE(row.join(QLatin1Char('|')).contains(QStringLiteral("-1")));
    }
}

TEST_F(HorseGroupReports, HtmlCollapsesBlankRunsAndEscapesNames)
{
    const TGroupReportTable table = GroupReportTable(group, {QStringLiteral("£"), 2});
    const QString html = ListViewToHTML(table, QStringLiteral("Yard & <Co>")).join(QStringLiteral("\r\n"));
    EXPECT_TRUE(html.contains(QStringLiteral("charset=utf-8")));
    EXPECT_TRUE(html.contains(QStringLiteral("Yard &amp; &lt;Co&gt;")));
    EXPECT_FALSE(html.contains(QStringLiteral("<Co>")));
    // Between the activities three blank rows (two after Spring, ...) and before the summary two:
    // each run is written as one empty row.
    const QString blankRow =
        QStringLiteral("<td align=\"left\"></td>") + QStringLiteral("<td align=\"center\">&nbsp;</td>").repeated(4);
    EXPECT_EQ(html.count(blankRow), 2);
    EXPECT_FALSE(html.contains(blankRow + QStringLiteral("</tr>\r\n<tr bgcolor=#FFFFFF>\r\n") + blankRow));
    EXPECT_TRUE(html.contains(QStringLiteral("<th width=\"18%\" colspan=\"1\" align=\"center\">")));
}

// Every column is wide enough for its widest text, headings included; what the list has over is
// shared out, so that no empty strip is left on the right; a list too narrow scrolls instead of
// cutting texts.
TEST_F(HorseGroupReports, ColumnsFitTheirTextsAndFillTheList)
{
    const QFontMetrics metrics{QFont()};
    const struct
    {
        const char *label;
        TGroupReportTable table;
    } cases[] = {
        {"activity", ActivityReportTable(Spring(), {QStringLiteral("£"), 2})},
        {"group", GroupReportTable(group, {QStringLiteral("£"), 2})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<int> widest(c.table.ColumnCount, 0);
        for (const QStringList &row : c.table.Rows)
            for (int column = 0; column < c.table.ColumnCount; ++column)
                widest[column] = std::max(widest[column], metrics.horizontalAdvance(row.value(column)));
        for (const int listWidth : {300, 900, 2000}) {
            SCOPED_TRACE(listWidth);
            const std::vector<int> widths = GroupReportColumnWidths(c.table, metrics, listWidth);
            ASSERT_EQ(int(widths.size()), c.table.ColumnCount);
            int sum = 0;
            for (int column = 0; column < c.table.ColumnCount; ++column) {
                EXPECT_GE(widths[column], widest[column] + 12) << "column " << column;
                sum += widths[column];
            }
            int needed = 0;
            for (const int width : widest)
                needed += width + 12;
            // A list too narrow for the texts scrolls: the columns keep the widths they need.
            EXPECT_EQ(sum, std::max(needed, listWidth));
        }
    }
}

// The headings keep a blank before the mark of what a figure counts, so that they read and wrap.
TEST_F(HorseGroupReports, HeadingsSeparateTheirMarks)
{
    const TGroupReportTable activity = ActivityReportTable(Spring(), {QStringLiteral("£"), 2});
    EXPECT_EQ(activity.Rows.front().value(3), QStringLiteral("£/DayTxt [Group]"));
    EXPECT_EQ(activity.Rows.front().value(5), QStringLiteral("KgPerDayTxt [HorseTxt]"));
    const TGroupReportTable report = GroupReportTable(group, {QStringLiteral("£"), 2});
    for (const QStringList &row : report.Rows)
        for (const QString &cell : row)
            EXPECT_FALSE(QRegularExpression(QStringLiteral("\\S\\[")).match(cell).hasMatch()) << cell.toStdString();
}

// The reports of the fixture stable's groups as pages, at its fixed day and locale.
class HorseGroupReportGolden : public StableTestBase
{
protected:
    std::unique_ptr<TStable> stable = FilledStable();
};

TEST_F(HorseGroupReportGolden, ActivityAndGroupPagesForTwoCountries)
{
    THorseGroup &paddock = *stable->HorseGroups.GetHorseGroup(0);
    THorseGroup &foals = *stable->HorseGroups.GetHorseGroup(1);
    struct Case
    {
        int country;
        TGroupReportMoney money;
    };
    const Case cases[] = {{44, {QStringLiteral("£"), 2}}, {36, {QStringLiteral("Ft"), 0}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.country);
        const QString suffix = QStringLiteral("_%1.html").arg(c.country);
        const THorseGroupActivity &grazing = *paddock.GetActivity(0);
        ExpectMatchesGoldenFile(ListViewToHTML(ActivityReportTable(grazing, c.money), ActivityReportLabel(grazing))
                                    .join(QStringLiteral("\r\n"))
                                    .toUtf8(),
                                QStringLiteral("reports/horse_group_activity") + suffix);
        ExpectMatchesGoldenFile(ListViewToHTML(GroupReportTable(paddock, c.money), GroupReportLabel(paddock))
                                        .join(QStringLiteral("\r\n"))
                                        .toUtf8()
                                    + ListViewToHTML(GroupReportTable(foals, c.money), GroupReportLabel(foals))
                                          .join(QStringLiteral("\r\n"))
                                          .toUtf8(),
                                QStringLiteral("reports/horse_group") + suffix);
    }
}

} // namespace
