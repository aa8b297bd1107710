/*
 * Checks the editing of one horse's treatments, together with the button states, the tree layouts,
 * the quarantine status and the search address that go with it. The editor works on a copy:
 * opening fills it, saving checks the control values and writes them to the list, and cancelling
 * drops it. One copy can be open at a time, so each test ends an edit with a save or a cancel
 * before it opens the next. Dates are counted from a fixed today that the clock shares.
 */
#include "foundation/clock.h"
#include "foundation/short_date_text.h"
#include "presentation/treatment_editor.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

const QDate TreatmentToday(2024, 5, 15);

class TreatmentEditorTest : public ::testing::Test
{
protected:
    static TDateTime inDays(int days) { return QDateToDateTime(TreatmentToday) + days; }

    // The list takes ownership and hands back a plain pointer to the stored treatment. Tests keep
    // it to see whether that very object changes.
    TTreatment *add(TTreatmentType type, const QString &name, int plannedIn, std::optional<int> doneIn = {})
    {
        auto treatment = std::make_unique<TTreatment>();
        treatment->TreatmentType = type;
        treatment->TreatmentName = name;
        treatment->PlannedDate = inDays(plannedIn);
        if (doneIn)
            treatment->DoneDate = inDays(*doneIn);
        return list.AddTreatment(std::move(treatment));
    }

    // Stands for what the user has entered when saving. Notes and cost are fixed, so a test can
    // check that they reach the list, while type, name and planned day vary.
    static TTreatmentControls controls(std::optional<TTreatmentType> type, const QString &name, int plannedIn)
    {
        return TTreatmentControls{type, name, inDays(plannedIn), QStringLiteral("notes"), 120.5};
    }

    TestContext test;
    // The overdue and due soon icons and the quarantine status depend on the current day, so the
    // clock is held at the day that inDays counts from.
    FixedClock clock{QDateTime(TreatmentToday, QTime(9, 0))};
    TTreatmentList list;
    // The editor works on the list above, so the list has to be declared first: members are
    // constructed in that order and destroyed in reverse.
    TTreatmentEditor editor{list};
};

TEST_F(TreatmentEditorTest, ButtonStates)
{
    // An open editor takes away options even when treatments exist and one is selected. With no
    // treatments and no open editor one state is still on, and with an open editor none is.
    const struct
    {
        bool has, selected, open;
        TTreatmentButtonStates expected;
    } cases[] = {
        {false, false, false, {false, false, false, false, true}},
        {true, false, false, {true, false, true, true, true}},
        {true, true, false, {true, true, true, true, true}},
        {true, true, true, {true, true, false, false, false}},
        {false, false, true, {false, false, false, false, false}},
    };
    for (const auto &c : cases) {
        const TTreatmentButtonStates s = TreatmentButtonStates(c.has, c.selected, c.open);
        // Names the failing row by its flags, which GoogleTest writes as words run together, such
        // as truetruefalse.
        SCOPED_TRACE(testing::Message() << c.has << c.selected << c.open);
        EXPECT_EQ(s.report, c.expected.report);
        EXPECT_EQ(s.remove, c.expected.remove);
        EXPECT_EQ(s.sort, c.expected.sort);
        EXPECT_EQ(s.removeAll, c.expected.removeAll);
        EXPECT_EQ(s.add, c.expected.add);
    }
}

TEST_F(TreatmentEditorTest, NewTreatmentIsAppendedOnlyOnSave)
{
    // No treatment but a type means a new treatment of that type. The type is already set on the
    // copy, which starts out as not done.
    ASSERT_EQ(editor.Open(nullptr, TTreatmentType::ttWorm), TTreatmentEditor::TOpenResult::Opened);
    EXPECT_TRUE(editor.IsNew());
    EXPECT_EQ(editor.Copy().TreatmentType, TTreatmentType::ttWorm);
    EXPECT_FALSE(editor.Copy().TreatmentDone());
    EXPECT_EQ(list.Count(), 0) << "the copy is not in the list while it is edited";
    // A second opening is turned away while a copy is being edited, whatever type it asks for. The
    // save that follows still has to add exactly one treatment.
    EXPECT_EQ(editor.Open(nullptr, TTreatmentType::ttVet), TTreatmentEditor::TOpenResult::EditorBusy);

    // Save returns a warning text when it refuses, so no value means success. After that the
    // editor is closed and can be opened again.
    EXPECT_EQ(editor.Save(controls(TTreatmentType::ttWorm, QStringLiteral("Ivermectin"), 3)), std::nullopt);
    EXPECT_FALSE(editor.IsOpen());
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetTreatment(0)->TreatmentName, QStringLiteral("Ivermectin"));
    EXPECT_EQ(list.GetTreatment(0)->PlannedDate, inDays(3));
    EXPECT_EQ(list.GetTreatment(0)->Cost, 120.5);
    EXPECT_EQ(list.SelectedTreatment, nullptr);
}

TEST_F(TreatmentEditorTest, ExistingTreatmentChangesOnSaveAndNotOnCancel)
{
    TTreatment *shoeing = add(TTreatmentType::ttShoe, QStringLiteral("Front shoes"), -2);
    // With an existing treatment the type is not needed, as it comes from the treatment. Opening
    // also marks the treatment as selected in the list, and closing clears the mark.
    ASSERT_EQ(editor.Open(shoeing, std::nullopt), TTreatmentEditor::TOpenResult::Opened);
    EXPECT_FALSE(editor.IsNew());
    EXPECT_EQ(list.SelectedTreatment, shoeing);
    EXPECT_EQ(editor.Copy().TreatmentName, QStringLiteral("Front shoes"));

    // The name is changed directly on the copy. If the editor handed out the list's own treatment,
    // the cancel could not bring the old name back.
    editor.Copy().TreatmentName = QStringLiteral("changed on the copy");
    editor.Cancel();
    EXPECT_EQ(shoeing->TreatmentName, QStringLiteral("Front shoes"));
    EXPECT_EQ(list.SelectedTreatment, nullptr);

    // Opening the same treatment again also shows that the cancel has freed the editor.
    ASSERT_EQ(editor.Open(shoeing, std::nullopt), TTreatmentEditor::TOpenResult::Opened);
    EXPECT_EQ(editor.Save(controls(TTreatmentType::ttShoe, QStringLiteral("All four"), -2)), std::nullopt);
    // The values are written into the treatment already in the list, not added as another one, so
    // the count stays at 1 and the pointer taken at the start is still good.
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(shoeing->TreatmentName, QStringLiteral("All four"));
    EXPECT_EQ(shoeing->Notes, QStringLiteral("notes"));
}

TEST_F(TreatmentEditorTest, NodeWithoutTreatmentOrTypeOpensNothing)
{
    // With neither a treatment nor a type there is nothing to edit. That is a result of its own,
    // distinct from the busy editor, and leaves the editor closed.
    EXPECT_EQ(editor.Open(nullptr, std::nullopt), TTreatmentEditor::TOpenResult::Nothing);
    EXPECT_FALSE(editor.IsOpen());
}

TEST_F(TreatmentEditorTest, SaveWithoutTypeOrNameKeepsTheEditorOpenAndAddsNothing)
{
    // A name made of blanks counts as missing. The warning says which of the two entries is
    // lacking.
    const struct
    {
        const char *name;
        TTreatmentControls controls;
        QString warning;
    } cases[] = {
        {"no type", controls(std::nullopt, QStringLiteral("Ivermectin"), 0),
         QStringLiteral("TreatmentTypeTxt notSelectedTxt")},
        {"no name", controls(TTreatmentType::ttVet, QString(), 0), QStringLiteral("TreatmentNameTxt notSelectedTxt")},
        {"blank name", controls(TTreatmentType::ttVet, QStringLiteral("  "), 0),
         QStringLiteral("TreatmentNameTxt notSelectedTxt")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(editor.Open(nullptr, TTreatmentType::ttVacc), TTreatmentEditor::TOpenResult::Opened);
        // A mark on the copy that differs from the values in the controls. If Save wrote any field
        // before checking them all, the name or the type below would have changed.
        editor.Copy().TreatmentName = QStringLiteral("former");
        EXPECT_EQ(editor.Save(c.controls), std::optional<QString>(c.warning));
        EXPECT_TRUE(editor.IsOpen());
        EXPECT_EQ(editor.Copy().TreatmentName, QStringLiteral("former")) << "the copy keeps its values";
        EXPECT_EQ(editor.Copy().TreatmentType, TTreatmentType::ttVacc);
        EXPECT_EQ(list.Count(), 0);
        // The refused save leaves the editor open, so without the cancel the next row would get
        // EditorBusy and stop at its ASSERT.
        editor.Cancel();
    }
}

TEST_F(TreatmentEditorTest, DoneDateBeforePlannedDatePullsThePlannedDateBack)
{
    ASSERT_EQ(editor.Open(nullptr, TTreatmentType::ttVet), TTreatmentEditor::TOpenResult::Opened);
    // The done date is set on the copy before saving, while the controls still say planned on day
    // 10. As day -4 is earlier, the saved planned date becomes day -4 as well, so a treatment is
    // not done before it was planned.
    editor.SetDoneDate(inDays(-4));
    EXPECT_EQ(editor.Save(controls(TTreatmentType::ttVet, QStringLiteral("Teeth"), 10)), std::nullopt);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.GetTreatment(0)->PlannedDate, inDays(-4));
    EXPECT_TRUE(list.GetTreatment(0)->TreatmentDone());
}

TEST_F(TreatmentEditorTest, DoneDisplayFollowsTheDoneDate)
{
    // A done date slightly in the future still counts: 5 days ahead is done, 8 days ahead is not,
    // and then the icon follows the planned date instead. For pending treatments the border lies
    // between 6 days, due soon, and 7 days, later.
    const struct
    {
        const char *name;
        int plannedIn;
        std::optional<int> doneIn;
        bool enabled;
        int icon;
    } cases[] = {
        {"done 5 days ahead counts as done", 0, 5, false, TTreatment::StatusDone},
        {"done 8 days ahead does not", 0, 8, true, TTreatment::StatusDueSoon},
        {"planned yesterday, overdue", -1, std::nullopt, true, TTreatment::StatusOverdue},
        {"planned in 6 days, due soon", 6, std::nullopt, true, TTreatment::StatusDueSoon},
        {"planned in 7 days, later", 7, std::nullopt, true, TTreatment::StatusLater},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(editor.Open(nullptr, TTreatmentType::ttVet), TTreatmentEditor::TOpenResult::Opened);
        // The dates are set on the copy, not through the controls, because the display is read
        // while the editor is still open and nothing has been saved.
        editor.Copy().PlannedDate = inDays(c.plannedIn);
        if (c.doneIn)
            editor.SetDoneDate(inDays(*c.doneIn));
        const TTreatmentDoneDisplay display = editor.DoneDisplay();
        EXPECT_EQ(display.Enabled, c.enabled);
        // A disabled display shows the done date, so a row that expects it must have a done day:
        // the value is read here without a check.
        if (!c.enabled)
            EXPECT_EQ(display.Caption, QStringLiteral("DoneDateTxt ") + ShortDateText(inDays(*c.doneIn)));
        else
            EXPECT_EQ(display.Caption, QStringLiteral("TreatmentTxt nowTxt"));
        EXPECT_EQ(display.Icon, c.icon);
        editor.Cancel();
    }
}

TEST_F(TreatmentEditorTest, ResetDoneDateMakesTheCopyPendingAgain)
{
    TTreatment *done = add(TTreatmentType::ttVet, QStringLiteral("Teeth"), -3, -3);
    ASSERT_EQ(editor.Open(done, std::nullopt), TTreatmentEditor::TOpenResult::Opened);
    ASSERT_TRUE(editor.Copy().TreatmentDone());
    // Clears the done date of the copy alone. The treatment in the list stays done, so cancelling
    // after a reset would lose nothing.
    editor.ResetDoneDate();
    EXPECT_FALSE(editor.Copy().TreatmentDone());
    EXPECT_FALSE(editor.Copy().HasDoneDate());
    EXPECT_TRUE(done->TreatmentDone()) << "the list's treatment changes only on save";
}

TEST_F(TreatmentEditorTest, LayoutAlternatesWhileTheHorseHasTreatments)
{
    // The six nodes are the treatment types, shown even when no treatment exists. The second call
    // gives six again, so calls on an empty list do not use up a turn of the layouts.
    TTreatmentTreeNode empty = editor.NextTree(QStringLiteral("Bella"));
    EXPECT_EQ(empty.Children.size(), 6u) << "without treatments: by type";
    EXPECT_TRUE(empty.Text.isEmpty()) << "and the root stays without text";
    EXPECT_EQ(editor.NextTree(QStringLiteral("Bella")).Children.size(), 6u) << "and the layout does not flip";

    add(TTreatmentType::ttVet, QStringLiteral("Teeth"), -20, -20);
    add(TTreatmentType::ttWorm, QStringLiteral("Ivermectin"), 30);
    add(TTreatmentType::ttShoe, QStringLiteral("Shoes"), 2);
    // The first tree with treatments is by type and gives six nodes, the next is by date and gives
    // one node for each of the three treatments. The node count is therefore enough to tell the
    // layouts apart.
    const TTreatmentTreeNode byType = editor.NextTree(QStringLiteral("Bella"));
    EXPECT_EQ(byType.Text, QStringLiteral("Bella"));
    ASSERT_EQ(byType.Children.size(), 6u);
    EXPECT_TRUE(byType.Children[0].Type.has_value());

    const TTreatmentTreeNode byDate = editor.NextTree(QStringLiteral("Bella"));
    ASSERT_EQ(byDate.Children.size(), 3u);
    QStringList names;
    for (const TTreatmentTreeNode &node : byDate.Children)
        names << node.Treatment->TreatmentName;
    // Planned on day 2, Shoes come before Ivermectin on day 30. Teeth of day -20 would be first by
    // date alone, but done ones go to the end.
    EXPECT_EQ(names, (QStringList{QStringLiteral("Shoes"), QStringLiteral("Ivermectin"), QStringLiteral("Teeth")}))
        << "pending ones first, by planned date, then the done ones";
    // SameTree builds the layout used last and does not count as a turn, so the NextTree after it
    // moves from date to type.
    EXPECT_EQ(editor.SameTree(QStringLiteral("Bella")).Children.size(), 3u) << "a delete keeps the layout";
    EXPECT_EQ(editor.NextTree(QStringLiteral("Bella")).Children.size(), 6u) << "the third build is by type again";
    // TypeTree asks for the layout by type outright, whichever one is due.
    EXPECT_EQ(editor.TypeTree(QStringLiteral("Bella")).Children.size(), 6u);
}

TEST_F(TreatmentEditorTest, QuarantineStatus)
{
    // The end day itself is already free: ending on day 0 is no quarantine. The picker does not go
    // back before today, so an end 30 days ago gives day 0 while an end ten days ahead is kept.
    const struct
    {
        const char *name;
        int okToStartIn;
        bool inQuarantine;
        int pickerIn;
    } cases[] = {
        {"ends in ten days", 10, true, 10},
        {"ends today", 0, false, 0},
        {"ended long ago", -30, false, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        list.HorseOKToStartDate = inDays(c.okToStartIn);
        const TQuarantineStatus status = QuarantineStatus(list);
        EXPECT_EQ(status.InQuarantine, c.inQuarantine);
        EXPECT_EQ(status.PickerDate, inDays(c.pickerIn));
        // The end date is part of the label just while the quarantine lasts. A past date is not
        // shown, as the label then says that there is none.
        EXPECT_EQ(status.Label,
                  c.inQuarantine ? QStringLiteral("QuarantineTxt --> ") + ShortDateText(inDays(c.okToStartIn))
                                 : QStringLiteral("NoQuarantineTxt"));
    }
}

TEST_F(TreatmentEditorTest, SearchAddressPercentEncodesTheName)
{
    // The name holds characters with a meaning of their own in an address: & would begin another
    // parameter and # a fragment. The letter ø becomes the two bytes of its UTF-8 form, C3 and B8.
    const QUrl url = TreatmentSearchUrl(QStringLiteral("Tetanus & flu/ø #2"));
    EXPECT_TRUE(url.isValid());
    // The fully encoded form is compared because other forms may show some characters decoded.
    // Blanks in the name become %20, while the plus signs that join the added words stay as they
    // are.
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
              QStringLiteral("https://www.google.com/search?q=Tetanus%20%26%20flu%2F%C3%B8%20%232+HorseTxt+Horse"));
    EXPECT_EQ(url.host(), QStringLiteral("www.google.com"));
    EXPECT_TRUE(url.fragment().isEmpty()) << "a # in the name must not cut the query";
}

} // namespace
