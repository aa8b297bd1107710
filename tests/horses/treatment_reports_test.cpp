/*
 * Compares the HTML that treatments and their list produce with literal markup and with the shared
 * page fragments. The fixture fixes the day, the locale and the application context, then builds
 * treatments that are either rendered alone or moved into a list for a whole page. No translation
 * is loaded, so texts appear as their keys, such as WormingTxt. Rows, the list page and the page
 * of one treatment are tested apart, so a change to the row markup shows in the first test and a
 * change to the page frame in the other two.
 */
#include "foundation/clock.h"
#include "foundation/html_fragments.h"
#include "horses/report_header.h"
#include "horses/treatment_list.h"
#include "support/scoped_locale.h"
#include "support/test_context.h"

#include "support/qt_test_printers.h"
#include "test_calendar.h"

#include <gtest/gtest.h>

namespace {

class TreatmentReportsTest : public ::testing::Test
{
protected:
    TreatmentReportsTest()
    {
        test.shell.homeCountry = 47;
        test.shell.defaultCountryCode = 47;
    }

    TDateTime today() const { return QDateToDateTime(TodayDate); }

    // The caller owns the result and can render it directly or hand it to a list. Without doneIn
    // the treatment keeps its not-done mark and is reported as pending.
    std::unique_ptr<TTreatment> treatment(const QString &name, int plannedIn, std::optional<int> doneIn,
                                          const QString &notes = QString(), double cost = 0)
    {
        auto t = std::make_unique<TTreatment>();
        t->TreatmentName = name;
        t->TreatmentType = TTreatmentType::ttWorm;
        t->PlannedDate = today() + plannedIn;
        if (doneIn)
            t->DoneDate = today() + *doneIn;
        t->Notes = notes;
        t->Cost = cost;
        return t;
    }

    // Members are built in this order, so the day and the locale are already fixed when the
    // context is created and when the constructor body fills in its shell.
    FixedClock clock{QDateTime(TodayDate, QTime(8, 0))};
    ScopedLocale locale{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
    TestContext test;
};

TEST_F(TreatmentReportsTest, LineColoursByStatusAndOkForDoneWithoutNotes)
{
    // The part of the row that does not depend on status: type, escaped name, cost and notes. %1
    // takes the cost and %2 the notes. The name holds markup on purpose, so an unescaped name
    // would fail every case.
    const QString rest =
        QStringLiteral("<td bgColor=\"#FFFFFF\">WormingTxt</td><td bgColor=\"#FFFFFF\">Equest &amp; "
                       "&lt;b&gt;</td><td bgColor=\"#FFFFFF\">%1</td><td bgColor=\"#FFFFFF\">%2</td></tr>");
    const struct
    {
        const char *name;
        int plannedIn;
        std::optional<int> doneIn;
        QString notes;
        QString expected;
    } cases[] = {
        {"done without notes", -3, -2, QString(),
         QStringLiteral("<tr><td bgColor=\"#FFFFFF\">08.06.2021</td>\r")
             + rest.arg(QStringLiteral("1234,50"), QStringLiteral("OK"))},
        {"overdue", -1, std::nullopt, QStringLiteral("x < y"),
         QStringLiteral("<tr><td bgcolor=\"#FF6633\">09.06.2021</td>\r")
             + rest.arg(QStringLiteral("1234,50"), QStringLiteral("x &lt; y"))},
        {"later", 7, std::nullopt, QStringLiteral("n"),
         QStringLiteral("<tr><td bgcolor=\"#99FF00\">17.06.2021</td>\r")
             + rest.arg(QStringLiteral("1234,50"), QStringLiteral("n"))},
        {"due soon", 6, std::nullopt, QStringLiteral("n"),
         QStringLiteral("<tr><td bgcolor=\"#FFFF66\">16.06.2021</td>\r")
             + rest.arg(QStringLiteral("1234,50"), QStringLiteral("n"))},
    };
    for (const auto &c : cases)
        EXPECT_EQ(treatment(QStringLiteral("Equest & <b>"), c.plannedIn, c.doneIn, c.notes, 1234.5)
                      ->ReportTreatmentLineAsHTML(),
                  c.expected)
            << c.name;
}

TEST_F(TreatmentReportsTest, ListPagePendingFirstThenDoneLatestFirst)
{
    TTreatmentList list;
    // The treatments are added in mixed order, so the order on the page must come from the report
    // and not from the list as it was filled.
    list.AddTreatment(treatment(QStringLiteral("done early"), -30, -30));
    list.AddTreatment(treatment(QStringLiteral("pending later"), 20, std::nullopt));
    list.AddTreatment(treatment(QStringLiteral("done late"), -5, -4));
    list.AddTreatment(treatment(QStringLiteral("pending soon"), 1, std::nullopt));
    const QString page = list.TreatmentReport(QStringLiteral("Bella & Rose: behandlinger"));

    // The title is escaped before it goes into the title bar, and the day of the report stands
    // beside it.
    EXPECT_TRUE(page.startsWith(HTMLHeadText
                                + HTMLTitleBarWithRule(QStringLiteral("Bella &amp; Rose: behandlinger"),
                                                       QStringLiteral("TreatmentsTxt 10.06.2021"))));
    EXPECT_TRUE(page.contains(
        HTMLFrameTableStart() + HTMLHeaderRowStart()
        + QStringLiteral("<td>DateTxt</td><td>TypeTxt</td><td>NameTxt</td><td>kr</td><td>NotesTxt</td></tr>")));
    // The first position of each name in the page stands for the position of its row. Expected are
    // days 1 and 20 for the pending ones, then the done ones from day -4 back to day -30.
    const qsizetype soon = page.indexOf(QStringLiteral("pending soon")),
                    later = page.indexOf(QStringLiteral("pending later")),
                    late = page.indexOf(QStringLiteral("done late")),
                    early = page.indexOf(QStringLiteral("done early"));
    EXPECT_LT(soon, later);
    EXPECT_LT(later, late);
    EXPECT_LT(late, early);
    EXPECT_TRUE(page.endsWith(HTMLFrameTableEnd() + QStringLiteral("<br>") + ReportHeaderHTML()
                              + QStringLiteral("</body></html>")));
    // With no title given, the page falls back to the general word for a horse, here its key.
    EXPECT_TRUE(TTreatmentList().TreatmentReport(QString()).contains(QStringLiteral("<b>HorseTxt</td>")));
}

TEST_F(TreatmentReportsTest, PageOfOneTreatment)
{
    const auto pending =
        treatment(QStringLiteral("Ormekur <A>"), 3, std::nullopt, QStringLiteral("Etter fôring & hvile"), 250);
    const QString page = pending->ReportTreatmentObjectAsHTML();
    // In the title the word before the date starts with a small letter, plannedTxt, because it
    // stands inside a sentence. The column heading further down keeps its capital.
    EXPECT_TRUE(page.startsWith(
        HTMLHeadText
        + HTMLTitleBarWithRule(QStringLiteral("HorseTxt"),
                               QStringLiteral("WormingTxt (Ormekur &lt;A&gt;), plannedTxt 13.06.2021"))));
    EXPECT_TRUE(page.contains(
        QStringLiteral("<br><font font face=\"Arial\" size=\"2\"><strong>CostTxt 250,00 kr</strong></font><br>")));
    EXPECT_TRUE(page.contains(
        QStringLiteral("<td>PlannedTxt</td><td>NotesTxt</td></tr><tr bgColor=\"#FFFFFF\"><td>13.06.2021</td>"
                       "<td>Etter fôring &amp; hvile</td></tr>")));
    EXPECT_TRUE(page.endsWith(QStringLiteral("<br>") + ReportHeaderHTML() + QStringLiteral("</body></html>")));

    // For a done treatment both the title and the column heading switch to the done date, which is
    // 10 June minus 2 days.
    const auto done = treatment(QStringLiteral("Ormekur"), -3, -2);
    EXPECT_TRUE(done->ReportTreatmentObjectAsHTML().contains(QStringLiteral("(Ormekur), doneDateTxt 08.06.2021")));
    EXPECT_TRUE(done->ReportTreatmentObjectAsHTML().contains(QStringLiteral("<td>DoneDateTxt</td>")));
}
} // namespace
