/*
 * Runs a TTreatmentList through its queries for pending and done treatments, its sorting, editing,
 * XML, tree and report. The tests fill their lists through the fixture's add(), which places
 * planned and done dates relative to one fixed day, and several read the outcome back with
 * names(), which gives the list in its present order. The day must stay fixed because done, due
 * soon and overdue are worked out against the clock, and the literal dates expected here belong to
 * 10 June 2021. The list does not stay in the order of adding, so the sequence of calls inside a
 * test matters.
 */
#include "foundation/clock.h"
#include "foundation/xml_reader.h"
#include "horses/treatment_list.h"
#include "support/scoped_locale.h"

#include "support/qt_test_printers.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"
#include "test_calendar.h"

#include <gtest/gtest.h>

namespace {

class TreatmentListTest : public ::testing::Test
{
protected:
    TDateTime today() const { return QDateToDateTime(TodayDate); }

    // A treatment planned `plannedIn` days from today; done `doneIn` days from today, or not done.
    TTreatment *add(TTreatmentList &list, const QString &name, TTreatmentType type, int plannedIn,
                    std::optional<int> doneIn = std::nullopt)
    {
        auto treatment = std::make_unique<TTreatment>();
        treatment->TreatmentName = name;
        treatment->TreatmentType = type;
        treatment->PlannedDate = today() + plannedIn;
        // With no done date given, DoneDate keeps the value a new treatment starts with, the
        // not-done mark 5000 days ahead, so the treatment counts as pending.
        if (doneIn)
            treatment->DoneDate = today() + *doneIn;
        // The list takes ownership. The returned pointer lets a test change the treatment
        // afterwards, and it must not be used to reach the treatment once that has left the list.
        return list.AddTreatment(std::move(treatment));
    }

    static QStringList names(const TTreatmentList &list)
    {
        QStringList result;
        for (int i = 0; i < list.Count(); ++i)
            result << list.GetTreatment(i)->TreatmentName;
        return result;
    }

    // New treatments and lists take their starting dates from the clock, so it has to be in place
    // before a test makes one. It belongs to the fixture and is therefore ready when the test body
    // starts.
    FixedClock clock{QDateTime(TodayDate, QTime(8, 0))};
};

// A treatment whose planned date is not set is planned on no day: it is neither overdue nor due by
// any date, and comes after those planned on a day, in the list, the tree (latest first) and the
// report.
TEST_F(TreatmentListTest, APlannedDateNotSetIsNoDayInOrdersOrDueDates)
{
    TTreatmentList list;
    TTreatment *unplanned = add(list, QStringLiteral("Unplanned"), TTreatmentType::ttWorm, 0);
    // The date is cleared after adding because add() can only plan on a real day.
    unplanned->PlannedDate = NoDate;
    add(list, QStringLiteral("Later"), TTreatmentType::ttWorm, 30);
    EXPECT_EQ(unplanned->GetColorCode(), TTreatment::StatusLater);
    // Later is planned 30 days ahead, outside the 10 days asked about, so a true answer could come
    // only from the cleared date being read as a very early day.
    EXPECT_FALSE(list.TreatmentPlannedBeforeDate(TTreatmentType::ttWorm, today() + 10));
    list.HorseOKToStartDate = today() - 1;
    // The day asked about lies before the horse's own start date and before Later, which leaves
    // the cleared date as the one thing that could wrongly count.
    EXPECT_FALSE(list.TreatmentActivityPlannedBeforeDate(today() - 2));
    EXPECT_EQ(list.FirstPendingTreatment()->TreatmentName, QStringLiteral("Later"));
    // Unplanned was added first, so this order shows that the list has been sorted and that the
    // cleared date went last.
    EXPECT_EQ(names(list), (QStringList{QStringLiteral("Later"), QStringLiteral("Unplanned")}));
    const TTreatmentTreeNode tree = list.Generate_tvTreatments(true);
    // With grouping by type, the children of the root are indexed by the numeric value of the
    // type.
    const auto &worming = tree.Children[static_cast<std::size_t>(TTreatmentType::ttWorm)].Children;
    ASSERT_EQ(worming.size(), 2u);
    EXPECT_EQ(worming.back().Treatment->TreatmentName, QStringLiteral("Unplanned"));
    const QString report = list.TreatmentReport(QString());
    EXPECT_LT(report.indexOf(QStringLiteral("Later")), report.indexOf(QStringLiteral("Unplanned")));
}

TEST_F(TreatmentListTest, ATreatmentNeverDoneStaysPending)
{
    TTreatmentList list;
    // Planned and done on the same day ten days ago, so nothing in the list is pending yet and the
    // search for a pending treatment gives null.
    add(list, QStringLiteral("Shoeing"), TTreatmentType::ttShoe, -10, -10);
    EXPECT_FALSE(list.TreatmentPending());
    EXPECT_EQ(list.FirstPendingTreatment(), nullptr);

    // Made three years ago and never done: its not-done mark now lies only 3905 days ahead.
    TTreatment *old = add(list, QStringLiteral("Vaccination"), TTreatmentType::ttVacc, -1095);
    // With a mark of 5000 days, -1095 + 5000 = 3905 days ahead. The mark must be recognised by
    // lying far ahead, not by being exactly 5000 days from today, since it comes closer every day
    // the treatment is left undone.
    old->DoneDate = today() - 1095 + TTreatment::NotDoneMarkDays;
    EXPECT_FALSE(old->HasDoneDate());
    EXPECT_TRUE(list.TreatmentPending());
    EXPECT_EQ(list.FirstPendingTreatment(), old);
    EXPECT_EQ(list.FirstPendingTreatment(TTreatmentType::ttVacc), old);
    EXPECT_EQ(list.FirstPendingTreatment(TTreatmentType::ttShoe), nullptr);
    EXPECT_TRUE(list.HasPlannedTreatmentType(TTreatmentType::ttVacc));
    EXPECT_TRUE(list.HasDoneTreatmentType(TTreatmentType::ttShoe));
    EXPECT_FALSE(list.HasDoneTreatmentType(TTreatmentType::ttVacc));
    EXPECT_FALSE(list.HasTreatmentType(TTreatmentType::ttWorm));
    EXPECT_TRUE(list.TreatmentPlannedBeforeDate(TTreatmentType::ttVacc, today()));
    // The shoeing was planned ten days ago, yet it does not count here because it is done. The
    // vaccination above counts because it is still open.
    EXPECT_FALSE(list.TreatmentPlannedBeforeDate(TTreatmentType::ttShoe, today()));
}

TEST_F(TreatmentListTest, PlannedActivityAndQuarantine)
{
    TTreatmentList list;
    // A new list lets the horse start today, so the date has to be moved before a later start can
    // be tested.
    EXPECT_EQ(list.HorseOKToStartDate, today());
    list.HorseOKToStartDate = today() + 20;
    add(list, QStringLiteral("Worming"), TTreatmentType::ttWorm, 10);
    // Planned for day 2 but done yesterday: if done treatments counted, the answer for day 2 would
    // turn true. It has to stay false until day 10, when the worming is due.
    add(list, QStringLiteral("Done early"), TTreatmentType::ttVet, 2, -1);
    // The day asked about is itself included: day 9 gives false and day 10, the day of the
    // worming, gives true.
    const struct
    {
        int before;
        bool planned;
    } cases[] = {{1, false}, {2, false}, {9, false}, {10, true}, {19, true}, {20, true}};
    for (const auto &c : cases)
        EXPECT_EQ(list.TreatmentActivityPlannedBeforeDate(today() + c.before), c.planned) << c.before;
}

TEST_F(TreatmentListTest, Sorting)
{
    TTreatmentList list;
    // The two done treatments have opposite orders by planned and by done date: this one was
    // planned first (-20) but done last (-2), the other planned at -10 and done at -9. A sort that
    // used the wrong date would show.
    add(list, QStringLiteral("done late"), TTreatmentType::ttVet, -20, -2);
    add(list, QStringLiteral("pending later"), TTreatmentType::ttVet, 30);
    add(list, QStringLiteral("done early"), TTreatmentType::ttVet, -10, -9);
    add(list, QStringLiteral("pending soon"), TTreatmentType::ttVet, 3);
    // Planned on the same day as the one before it, so the sorts below must keep such equals in
    // the order they were added.
    add(list, QStringLiteral("pending soon too"), TTreatmentType::ttVet, 3);
    list.SortAllPlannedBeforeDone();
    EXPECT_EQ(names(list),
              (QStringList{"pending soon", "pending soon too", "pending later", "done early", "done late"}));
    list.SortByPlannedDate();
    EXPECT_EQ(names(list),
              (QStringList{"done late", "done early", "pending soon", "pending soon too", "pending later"}));
    // The pending ones share the same not-done mark, which lies after both real done dates, so
    // they come last and stay in planned order.
    list.SortByDoneDate();
    EXPECT_EQ(names(list),
              (QStringList{"done early", "done late", "pending soon", "pending soon too", "pending later"}));
}

TEST_F(TreatmentListTest, AddReplaceRemove)
{
    TestContext test;
    // The text for an empty list is compared in its translated wording, so the translation has to
    // be loaded first.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TTreatmentList list;
    TTreatment *a = add(list, QStringLiteral("a"), TTreatmentType::ttVet, 0);
    add(list, QStringLiteral("b"), TTreatmentType::ttVet, 0);
    list.SelectedTreatment = a;
    // Removal gives the index the treatment had, and clears SelectedTreatment when that was the
    // one removed, so the selection never points at a treatment that has left the list. A second
    // removal finds nothing and gives -1.
    EXPECT_EQ(list.RemoveTreatment(a), 0);
    EXPECT_EQ(list.SelectedTreatment, nullptr);
    EXPECT_EQ(list.RemoveTreatment(a), -1);
    auto c = std::make_unique<TTreatment>();
    c->TreatmentName = QStringLiteral("c");
    list.SetTreatment(0, std::move(c));
    auto d = std::make_unique<TTreatment>();
    d->TreatmentName = QStringLiteral("d");
    // Index 5 is past the end of a list that holds one treatment, so d is appended at index 1 and
    // no gap is made. Index 0 above replaced b instead.
    list.SetTreatment(5, std::move(d));
    EXPECT_EQ(names(list), (QStringList{"c", "d"}));
    EXPECT_EQ(list.GetTreatment(2), nullptr);
    EXPECT_EQ(list.CheckSum(), list.GetTreatment(0)->CheckSum() + list.GetTreatment(1)->CheckSum());
    EXPECT_TRUE(list.TreatmentsShortReport().startsWith(QStringLiteral("Node 0  Name = c\r\n")));
    EXPECT_TRUE(list.TreatmentsShortReport().contains(QStringLiteral("Node 1  Name = d\r\n")));
    list.Clear();
    EXPECT_EQ(list.TreatmentsShortReport(), QStringLiteral("No treatments registered"));
}

TEST_F(TreatmentListTest, XmlRoundTripAndReplacement)
{
    TTreatmentList list;
    list.TreatmentListName = QStringLiteral("Bella & <Rose> – behandlinger");
    list.HorseOKToStartDate = today() + 14;
    add(list, QStringLiteral("Ormekur «Equest»"), TTreatmentType::ttWorm, 5);
    add(list, QStringLiteral("Hov & sko"), TTreatmentType::ttShoe, -3, -3);
    QStringList lines;
    list.Asxml(lines, 2);
    EXPECT_EQ(lines.at(0), QStringLiteral("  <TreatmentList>"));
    EXPECT_EQ(lines.at(1), QStringLiteral("    <Name>Bella &amp; &lt;Rose&gt; – behandlinger</Name>"));
    // 10 June plus 14 days. The file uses slashes between the parts of a date, whatever the form
    // shown on screen.
    EXPECT_EQ(lines.at(2), QStringLiteral("    <OKToStartDate>24/06/2021</OKToStartDate>"));
    EXPECT_EQ(lines.at(3), QStringLiteral("    <Treatment>"));

    XmlDocument document;
    ASSERT_TRUE(document.loadText(lines.join(QStringLiteral("\r\n")).toUtf8()));
    TTreatmentList read;
    // Loading must drop this treatment, because the element brings treatments of its own.
    add(read, QStringLiteral("replaced"), TTreatmentType::ttVet, 0);
    read.LoadFromXMLNode(document.documentElement());
    EXPECT_EQ(read.TreatmentListName, list.TreatmentListName);
    EXPECT_EQ(read.HorseOKToStartDate, list.HorseOKToStartDate);
    EXPECT_EQ(names(read), names(list));
    EXPECT_EQ(read.CheckSum(), list.CheckSum());
}

TEST_F(TreatmentListTest, ElementWithoutTreatmentsKeepsTheList)
{
    const struct
    {
        const char *name;
        QByteArray xml;
        QString listName;
    } cases[] = {
        {"no children", "<TreatmentList/>", QStringLiteral("kept")},
        {"no Treatment child", "<TreatmentList><Name>New</Name><OKToStartDate>bad</OKToStartDate></TreatmentList>",
         QStringLiteral("New")},
    };
    for (const auto &c : cases) {
        XmlDocument document;
        ASSERT_TRUE(document.loadText(c.xml));
        TTreatmentList list;
        list.TreatmentListName = QStringLiteral("kept");
        list.HorseOKToStartDate = today() + 3;
        add(list, QStringLiteral("one"), TTreatmentType::ttVet, 0);
        list.LoadFromXMLNode(document.documentElement());
        EXPECT_EQ(names(list), QStringList{QStringLiteral("one")}) << c.name;
        EXPECT_EQ(list.TreatmentListName, c.listName) << c.name;
        EXPECT_EQ(list.HorseOKToStartDate, today() + 3) << c.name;
    }
}

TEST_F(TreatmentListTest, TreeByTypeLatestPlannedFirst)
{
    // The node texts hold dates in the form of the current locale, so it is fixed to get
    // 20.06.2021.
    ScopedLocale locale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    TTreatmentList list;
    add(list, QStringLiteral("w1"), TTreatmentType::ttWorm, -5, -5);
    add(list, QStringLiteral("w2"), TTreatmentType::ttWorm, 10);
    add(list, QStringLiteral("v1"), TTreatmentType::ttVet, -1);
    add(list, QStringLiteral("w3"), TTreatmentType::ttWorm, 2);

    const TTreatmentTreeNode byType = list.Generate_tvTreatments(true);
    EXPECT_EQ(byType.Icon, 26);
    EXPECT_TRUE(byType.Text.isEmpty());
    // Each of the six types has a group node, even when it holds no treatment, which keeps the
    // index of a group equal to its type.
    ASSERT_EQ(byType.Children.size(), 6u);
    const TTreatmentTreeNode &worming = byType.Children[1];
    EXPECT_EQ(worming.Text, QStringLiteral("WormingTxt"));
    EXPECT_EQ(worming.Icon, 54);
    EXPECT_EQ(worming.Type, TTreatmentType::ttWorm);
    ASSERT_EQ(worming.Children.size(), 3u);
    EXPECT_EQ(worming.Children[0].Text, QStringLiteral("20.06.2021: w2"));
    EXPECT_EQ(worming.Children[0].Icon, 60);
    EXPECT_EQ(worming.Children[1].Text, QStringLiteral("12.06.2021: w3"));
    EXPECT_EQ(worming.Children[1].Icon, 62);
    EXPECT_EQ(worming.Children[2].Text, QStringLiteral("05.06.2021: w1"));
    // Icons of treatments follow their status: w2 in 10 days is later (60), w3 in 2 days is due
    // soon (62), w1 is done (3), and v1 from yesterday is overdue (59).
    EXPECT_EQ(worming.Children[2].Icon, 3);
    EXPECT_EQ(byType.Children[0].Children.at(0).Icon, 59);
    EXPECT_TRUE(byType.Children[5].Children.empty());

    const TTreatmentTreeNode flat = list.Generate_tvTreatments(false);
    QStringList flatTexts;
    for (const TTreatmentTreeNode &node : flat.Children)
        flatTexts << node.Treatment->TreatmentName;
    // Without groups the pending treatments come first by planned day (-1, 2, 10) and the done one
    // last, unlike the latest-first order inside a group. The list itself is left in this order
    // too.
    EXPECT_EQ(flatTexts, (QStringList{"v1", "w3", "w2", "w1"}));
    EXPECT_EQ(names(list), flatTexts);
}
} // namespace
