// The nutrients of the requirement set in use found by number answer what a look-up by name answers,
// after every kind of change of the set in use and of its nutrients: the index by number never
// shows a nutrient as it was before an edit.
#include "nutrition/nutrient_numbers.h"
#include "nutrition/requirement_set_in_use.h"
#include "nutrition/vandrel_utilities.h"
#include "support/test_context.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

namespace {

// The first four are used by the sets or by the changes below, "calcium" tests the case of
// letters, and the last name is given to no item.
const QStringList SetLookupNames = {"Calcium", "Iron", "Zinc", "Sodium", "calcium", "SetLookupNowhere"};

// Two sets: "A" with Calcium and Iron, "B" with Calcium and Zinc.
class RequirementSetLookupData
{
public:
    // The four factors differ, so a factor tells which item was found, and none is 1.0, which is
    // what OptimumFactor answers when nothing is found.
    RequirementSetLookupData()
    {
        THorseRequirement *a = sets.Add(std::make_unique<THorseRequirement>(QStringLiteral("A")));
        a->NutrientRequirements().Add(QStringLiteral("Calcium"))->SetNutrientOptFactor(1.1);
        a->NutrientRequirements().Add(QStringLiteral("Iron"))->SetNutrientOptFactor(1.2);
        THorseRequirement *b = sets.Add(std::make_unique<THorseRequirement>(QStringLiteral("B")));
        b->NutrientRequirements().Add(QStringLiteral("Calcium"))->SetNutrientOptFactor(1.5);
        b->NutrientRequirements().Add(QStringLiteral("Zinc"))->SetNutrientOptFactor(1.6);
        EXPECT_TRUE(inUse.Choose(sets, QStringLiteral("A")));
    }
    // A was added first and so is item 0. It is the set in use at the start, so a change made
    // through this reference must show in the look-ups of inUse.
    TNutrientRequirements &a() { return sets.Items(0)->NutrientRequirements(); }

    THorseRequirements sets;
    // Declared after the sets and therefore destroyed before them, while the chosen set still
    // exists.
    TRequirementSetInUse inUse;
};

// For every name: the same item by number as by name in the set in use, and the same optimum factor.
void expectSetLookupAsByName(const TRequirementSetInUse &inUse)
{
    // Null when no set is in use. Look-ups must then give null and the factor 1.0, which the
    // NoSetInUse case relies on.
    const THorseRequirement *set = inUse.HorseRequirement();
    for (const QString &name : SetLookupNames) {
        SCOPED_TRACE(name.toStdString());
        const TNutrientRequirement *byName = set ? set->NutrientRequirements().FindName(name) : nullptr;
        // The expected item comes from a search by name in the set itself, and the addresses must
        // match, so an index that kept a copy or an item of another set would be noticed.
        EXPECT_EQ(inUse.FindNutrientRequirement(NutrientNumberOf(name)), byName);
        EXPECT_EQ(inUse.FindNutrientRequirement(name), byName);
        if (set) {
            EXPECT_EQ(set->NutrientRequirements().FindNumber(NutrientNumberOf(name)), byName);
        }
        EXPECT_DOUBLE_EQ(inUse.OptimumFactor(name), byName ? byName->NutrientOptFactor() : 1.0);
    }
}

// A set's nutrient list as the utility document writes it, with the items given.
QByteArray nutrientListXml(const QByteArray &items)
{
    return "<Item><NutrientRequirements>" + items + "</NutrientRequirements></Item>";
}

// An empty optFactor gives an empty element, which is how the damaged item further down is made.
// The maximum factor is fixed, as no test looks at it.
QByteArray nutrientItemXml(const QByteArray &name, const QByteArray &optFactor)
{
    return "<Item><NutrientName>" + name + "</NutrientName><NutrientOptFactor>" + optFactor
        + "</NutrientOptFactor><NutrientMaxFactor>2.0</NutrientMaxFactor></Item>";
}

// One change to the data together with what must hold afterwards. The held and gone names are
// needed beside the comparison by name, which would also pass if both look-ups were wrong in the
// same way.
struct SetChangeCase
{
    const char *name;
    std::function<void(RequirementSetLookupData &data)> change;
    // Names the set in use holds after the change, with the optimum factor of the first item of
    // each, and names it no longer holds.
    std::vector<std::pair<QString, double>> held;
    QStringList gone;
};

// gtest finds this function by the type of its argument and uses it to show the parameter; without
// it, it would print the bytes of the struct.
void PrintTo(const SetChangeCase &change, std::ostream *out)
{
    *out << change.name;
}

class RequirementSetNumberLookup : public ::testing::TestWithParam<SetChangeCase>
{
};

// The order matters: a look-up before the change fills whatever is remembered, then comes the
// change, then the same look-ups must follow it. The held and gone names are checked last, by
// number.
TEST_P(RequirementSetNumberLookup, FindsWhatTheNameFindsAfterTheChange)
{
    TestContext test;
    RequirementSetLookupData data;
    // Every name looked up once before the change, so that nothing found then may be kept.
    expectSetLookupAsByName(data.inUse);
    GetParam().change(data);
    expectSetLookupAsByName(data.inUse);
    for (const auto &[name, optFactor] : GetParam().held) {
        const TNutrientRequirement *found = data.inUse.FindNutrientRequirement(NutrientNumberOf(name));
        // An ASSERT, since the next lines use the pointer.
        ASSERT_NE(found, nullptr) << name.toStdString();
        EXPECT_EQ(found->NutrientNameRef(), name);
        EXPECT_DOUBLE_EQ(found->NutrientOptFactor(), optFactor) << name.toStdString();
    }
    for (const QString &name : GetParam().gone)
        EXPECT_EQ(data.inUse.FindNutrientRequirement(NutrientNumberOf(name)), nullptr) << name.toStdString();
}

// The cases start with A in use, holding Calcium 1.1 and Iron 1.2. Some change the list, some an
// item behind the list's back, and some the choice of set; choosing "b" must find the set named
// "B", so case does not count there.
INSTANTIATE_TEST_SUITE_P(
    Changes, RequirementSetNumberLookup,
    ::testing::Values(
        SetChangeCase{
            "AddedByName",
            [](RequirementSetLookupData &data) { data.a().Add(QStringLiteral("Zinc"))->SetNutrientOptFactor(1.3); },
            {{"Zinc", 1.3}, {"Iron", 1.2}},
            {}},
        SetChangeCase{"AddedAsItem",
                      [](RequirementSetLookupData &data) {
                          // Adds a finished item instead of a name, so the other overload of Add
                          // has to keep the index right as well.
                          auto item = std::make_unique<TNutrientRequirement>(QStringLiteral("Sodium"));
                          item->SetNutrientOptFactor(1.4);
                          data.a().Add(std::move(item));
                      },
                      {{"Sodium", 1.4}},
                      {}},
        SetChangeCase{
            "Deleted", [](RequirementSetLookupData &data) { data.a().Delete(1); }, {{"Calcium", 1.1}}, {"Iron"}},
        SetChangeCase{"FirstOfTwoOfOneNameDeleted",
                      [](RequirementSetLookupData &data) {
                          // The list becomes Calcium 1.1, Iron 1.2, Calcium 1.9. Deleting item 0
                          // must not make Calcium unknown: the number has to lead to the second
                          // one, with 1.9, and Iron moves up one place.
                          auto second = std::make_unique<TNutrientRequirement>(QStringLiteral("Calcium"));
                          second->SetNutrientOptFactor(1.9);
                          data.a().Add(std::move(second));
                          data.a().Delete(0);
                      },
                      {{"Calcium", 1.9}, {"Iron", 1.2}},
                      {}},
        SetChangeCase{"Cleared", [](RequirementSetLookupData &data) { data.a().Clear(); }, {}, {"Calcium", "Iron"}},
        SetChangeCase{"Renamed",
                      [](RequirementSetLookupData &data) {
                          // The name is changed on the item, with no call to the list, so the
                          // index has to learn of it by itself. The item keeps its factor 1.2 and
                          // is now found as Zinc.
                          data.a().FindName(QStringLiteral("Iron"))->SetNutrientName(QStringLiteral("Zinc"));
                      },
                      {{"Zinc", 1.2}, {"Calcium", 1.1}},
                      {"Iron"}},
        SetChangeCase{"RenamedToAnEarlierNameThenThatRenamed",
                      [](RequirementSetLookupData &data) {
                          // After this step both items are called Calcium, and the first, with
                          // 1.1, is the one to find. The next step renames that one to Sodium, so
                          // Calcium must now lead to item 1 with 1.2, which a simple removal of
                          // the old entry would lose.
                          data.a().Items(1)->SetNutrientName(QStringLiteral("Calcium"));
                          data.a().Items(0)->SetNutrientName(QStringLiteral("Sodium"));
                      },
                      {{"Calcium", 1.2}, {"Sodium", 1.1}},
                      {"Iron"}},
        SetChangeCase{"ItemAssigned",
                      [](RequirementSetLookupData &data) {
                          TNutrientRequirement other(QStringLiteral("Zinc"));
                          other.SetNutrientOptFactor(1.7);
                          // Assign replaces name and factor together, so Iron 1.2 becomes Zinc 1.7
                          // in the same place and its old number must find nothing.
                          data.a().Items(1)->Assign(other);
                      },
                      {{"Zinc", 1.7}},
                      {"Iron"}},
        SetChangeCase{"ListRead",
                      [](RequirementSetLookupData &data) {
                          pugi::xml_document document;
                          const QByteArray xml = nutrientListXml(nutrientItemXml("Zinc", "1.8"));
                          // An ASSERT here leaves the lambda only; the test body goes on and the
                          // checks after the change then fail as well.
                          ASSERT_TRUE(document.load_string(xml.constData()));
                          // Reading replaces the list and does not add to it: Calcium and Iron
                          // must be gone and Zinc 1.8 is what remains.
                          data.a().FromXMLNode(document.first_child(), 1);
                      },
                      {{"Zinc", 1.8}},
                      {"Calcium", "Iron"}},
        SetChangeCase{"ListReadEndingInADamagedItem",
                      [](RequirementSetLookupData &data) {
                          pugi::xml_document document;
                          // The first item is complete and the second has an empty factor, so
                          // reading fails after one item has been taken.
                          const QByteArray xml =
                              nutrientListXml(nutrientItemXml("Sodium", "1.8") + nutrientItemXml("Zinc", ""));
                          ASSERT_TRUE(document.load_string(xml.constData()));
                          // Catching the exception here lets the test go on to the state it
                          // leaves: the old items are gone, Sodium 1.8 is kept and the damaged
                          // Zinc is not in the list. The index must match this half-read list.
                          EXPECT_ANY_THROW(data.a().FromXMLNode(document.first_child(), 1));
                      },
                      {{"Sodium", 1.8}},
                      {"Calcium", "Iron", "Zinc"}},
        SetChangeCase{"WholeSetRead",
                      [](RequirementSetLookupData &data) {
                          pugi::xml_document document;
                          // The element describes a whole set and keeps the name A, but brings a
                          // single nutrient, Iron with 2.1.
                          const QByteArray xml = "<Item><RequirementSystemName>A</RequirementSystemName>"
                                                 "<RequirementSystemOrigin>1</RequirementSystemOrigin>"
                                                 "<NutrientRequirements>"
                              + nutrientItemXml("Iron", "2.1") + "</NutrientRequirements></Item>";
                          ASSERT_TRUE(document.load_string(xml.constData()));
                          // The set is read in place while it is in use, with no new call of
                          // Choose, so inUse has to show the new Iron and must no longer find
                          // Calcium.
                          data.sets.Items(0)->FromXMLNode(document.first_child(), 1);
                      },
                      {{"Iron", 2.1}},
                      {"Calcium"}},
        SetChangeCase{
            "OtherSetChosen",
            [](RequirementSetLookupData &data) { ASSERT_TRUE(data.inUse.Choose(data.sets, QStringLiteral("b"))); },
            {{"Calcium", 1.5}, {"Zinc", 1.6}},
            {"Iron"}},
        SetChangeCase{
            "NoSetInUse", [](RequirementSetLookupData &data) { data.inUse.Clear(); }, {}, {"Calcium", "Iron"}},
        SetChangeCase{"FactorEdited",
                      [](RequirementSetLookupData &data) {
                          // Here the names stay as they are and just a value changes; the look-up
                          // must give the live item with 3.5, not one remembered with 1.1.
                          data.a().FindName(QStringLiteral("Calcium"))->SetNutrientOptFactor(3.5);
                      },
                      {{"Calcium", 3.5}},
                      {}}),
    [](const ::testing::TestParamInfo<SetChangeCase> &info) { return info.param.name; });

TEST(RequirementSetNumberLookupEdges, NumbersNoItemHasFindNothing)
{
    TestContext test;
    RequirementSetLookupData data;
    // A has two items, so -1 and 1048576 lie outside on either side, and the name in between
    // belongs to no item.
    for (const int number : {-1, NutrientNumberOf("SetLookupNowhere"), 1 << 20})
        EXPECT_EQ(data.a().FindNumber(number), nullptr) << number;
    // Never filled and const, so the look-up has to cope with an index for which there is nothing
    // to build.
    const TNutrientRequirements empty;
    EXPECT_EQ(empty.FindNumber(NutrientNumberOf("Calcium")), nullptr);
}

} // namespace
