// A requirement system's equations found by nutrient number answer as those found by name, in
// every requirement however it was made: built, copied, moved, or read from a file on top of the
// nutrients it held.
#include "nutrition/nutrient_numbers.h"
#include "nutrition/requirement_equations.h"
#include "support/test_context.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using enum TAnimalCategory;

// Calcium and Iron are in the source, Zinc is added later, "calcium" tests the case of letters,
// and the last name is put into no requirement here.
const QStringList NumberLookupNames = {"Calcium", "Iron", "Zinc", "calcium", "NumberLookupNowhere"};

// Gives the nutrient one equation, for maintenance, which is the category the look-ups below ask
// for.
T3NutrientRequirement numberLookupNutrient(const QString &name, const QString &equation)
{
    T3NutrientRequirement nutrient(name);
    nutrient.AddEquation(acMaintenance, equation);
    return nutrient;
}

// NORDIC with Calcium and Iron.
std::unique_ptr<T3Requirement> numberLookupSource()
{
    auto requirement = std::make_unique<T3Requirement>(T3RequirementType::rtnordic);
    EXPECT_TRUE(requirement->AddNutrientRequirement(numberLookupNutrient("Calcium", "bw*0.04")));
    EXPECT_TRUE(requirement->AddNutrientRequirement(numberLookupNutrient("Iron", "bw*0.8")));
    return requirement;
}

// For every name: the same nutrient by number as by name, and the same equation text.
void expectNumberLookupAsByName(const T3Requirement &requirement)
{
    for (const QString &name : NumberLookupNames) {
        SCOPED_TRACE(name.toStdString());
        const int number = NutrientNumberOf(name);
        // Compares pointers, not contents. An index that still pointed into the source of a copy
        // would show the same text but a different address, and so fail. Two null results count as
        // equal, which covers names the requirement does not hold.
        EXPECT_EQ(requirement.FindRequirement(number), requirement.FindRequirement(name));
        const T3NutrientEquation *byNumber = requirement.FindNutrientEquation(number, acMaintenance);
        const T3NutrientEquation *byName = requirement.FindNutrientEquation(name, acMaintenance);
        EXPECT_EQ(byNumber, byName);
        // EXPECT does not stop the function, so both pointers are checked before use; for a name
        // not held both are null.
        if (byNumber && byName) {
            EXPECT_EQ(byNumber->Equation(), byName->Equation());
        }
    }
}

// One way of making a requirement from another. The name becomes part of the test name, so it must
// be unique in the suite and consist of letters, digits or underscores.
struct NumberLookupCase
{
    const char *name;
    // Makes a requirement of the source; the source is changed (Zinc added) and then destroyed
    // after it, so that the result must hold nothing of the source's.
    std::function<std::unique_ptr<T3Requirement>(T3Requirement &source)> make;
};

class RequirementNumberLookup : public ::testing::TestWithParam<NumberLookupCase>
{
};

// The source holds Calcium and Iron when the result is made. Zinc with bw*0.5 then goes to the
// source alone, which is destroyed, so the result must not know Zinc until it gets its own with
// bw*0.6. Finding bw*0.5 at the end would mean shared data.
TEST_P(RequirementNumberLookup, FindsWhatTheNameFinds)
{
    std::unique_ptr<T3Requirement> source = numberLookupSource();
    std::unique_ptr<T3Requirement> made = GetParam().make(*source);
    // In the two move cases this call reaches a moved-from requirement, which must withstand it.
    // The return value is left unchecked for that reason.
    source->AddNutrientRequirement(numberLookupNutrient("Zinc", "bw*0.5"));
    source.reset();
    ASSERT_NE(made->FindRequirement("Calcium"), nullptr);
    EXPECT_EQ(made->FindRequirement("Zinc"), nullptr);
    expectNumberLookupAsByName(*made);
    // A nutrient added to the result afterwards is found by its number too.
    ASSERT_TRUE(made->AddNutrientRequirement(numberLookupNutrient("Zinc", "bw*0.6")));
    ASSERT_NE(made->FindNutrientEquation(NutrientNumberOf("Zinc"), acMaintenance), nullptr);
    EXPECT_EQ(made->FindNutrientEquation(NutrientNumberOf("Zinc"), acMaintenance)->Equation(), "bw*0.6");
    expectNumberLookupAsByName(*made);
}

INSTANTIATE_TEST_SUITE_P(
    WaysOfMaking, RequirementNumberLookup,
    ::testing::Values(
        NumberLookupCase{"Copied", [](T3Requirement &source) { return std::make_unique<T3Requirement>(source); }},
        NumberLookupCase{"CopyAssigned",
                         [](T3Requirement &source) {
                             auto made = std::make_unique<T3Requirement>(T3RequirementType::rtinra);
                             // The target already has an Iron, in first place, while the source
                             // has it second. An index left over from before the assignment would
                             // therefore disagree with the look-up by name.
                             made->AddNutrientRequirement(numberLookupNutrient("Iron", "bw*9"));
                             *made = source;
                             return made;
                         }},
        NumberLookupCase{"Moved",
                         [](T3Requirement &source) { return std::make_unique<T3Requirement>(std::move(source)); }},
        NumberLookupCase{"MoveAssigned", [](T3Requirement &source) {
                             auto made = std::make_unique<T3Requirement>(T3RequirementType::rtinra);
                             // Same starting point as for copy assignment: the move has to replace
                             // the old index along with the old nutrients.
                             made->AddNutrientRequirement(numberLookupNutrient("Iron", "bw*9"));
                             *made = std::move(source);
                             return made;
                         }}),
    [](const ::testing::TestParamInfo<NumberLookupCase> &info) { return info.param.name; });

TEST(RequirementNumberLookupEdges, UnknownAndOutOfRangeNumbersFindNothing)
{
    const std::unique_ptr<T3Requirement> requirement = numberLookupSource();
    // The source holds two nutrients; -1 lies below any index position and 1 << 20, which is
    // 1048576, far beyond them, so the look-up has to check both ends of the range.
    for (const int number : {-1, NutrientNumberOf("NumberLookupNowhere"), 1 << 20})
        EXPECT_EQ(requirement->FindRequirement(number), nullptr) << number;
    // A requirement without nutrients has nothing to index, and a valid number must still give
    // null.
    const T3Requirement empty(T3RequirementType::rtnrc2007);
    EXPECT_EQ(empty.FindRequirement(NutrientNumberOf("Calcium")), nullptr);
}

TEST(RequirementNumberLookupEdges, CopiesAndMovesWriteTheSameElementAsTheSource)
{
    const std::unique_ptr<T3Requirement> source = numberLookupSource();
    QStringList written;
    source->AsXML(written, 2);
    // Without this, a writer that produced nothing would make the comparisons below pass with
    // empty lists.
    ASSERT_FALSE(written.isEmpty());
    const T3Requirement copied(*source);
    T3Requirement assigned(T3RequirementType::rtinra);
    assigned = *source;
    // A copy is moved from, so that the source stays whole.
    T3Requirement moveSource(*source);
    const T3Requirement moved(std::move(moveSource));
    // The cast gives the three pointers one type; a braced list with both const and non-const
    // pointers would not let the loop deduce its element type.
    for (const T3Requirement *made : {&copied, static_cast<const T3Requirement *>(&assigned), &moved}) {
        QStringList lines;
        made->AsXML(lines, 2);
        EXPECT_EQ(lines, written);
    }
}

TEST(RequirementNumberLookupEdges, AFileReadOnTopFindsOldAndNewNutrients)
{
    TestContext test;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString fileName = dir.filePath("requirement.xml");
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<RequirementSystem><Name>NORDIC</Name><Nutrients><Nutrient><Name>Zinc</Name>"
               "<Equation Key=\"Maintenance\" Value=\"bw*0.7\"/></Nutrient></Nutrients></RequirementSystem>");
    // Closing writes out the buffered bytes before the loader opens the same file by name.
    file.close();
    const std::unique_ptr<T3Requirement> requirement = numberLookupSource();
    // Zinc is in the file but not in the requirement built before, so reading has to extend the
    // number index as well as the list.
    ASSERT_TRUE(requirement->LoadFromXMLFile(fileName).ok);
    ASSERT_NE(requirement->FindNutrientEquation(NutrientNumberOf("Zinc"), acMaintenance), nullptr);
    EXPECT_EQ(requirement->FindNutrientEquation(NutrientNumberOf("Zinc"), acMaintenance)->Equation(), "bw*0.7");
    expectNumberLookupAsByName(*requirement);
}

} // namespace
