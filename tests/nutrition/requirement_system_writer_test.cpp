/*
 * Checks the way out of the requirement catalogue and the members of its parts. Catalogue, system,
 * nutrient and equation each write themselves as indented lines with AsXML and read themselves
 * from a node with FromXMLNode; the tests run both and compare, so a change to one side must be
 * matched in the other. Further tests cover saving to a file, replacing a system, reading
 * single-system files, value lists and taking equations over from a THorseRequirement. Saving
 * tells the user about success and failure, while a failed load is only returned.
 */
#include "foundation/enum_translations.h"
#include "foundation/horse_enumeration_display.h"
#include "nutrition/requirement_system.h"
#include "nutrition/vandrel_utilities.h"
#include "support/test_context.h"
#include "support/shipped_translation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

using enum TAnimalCategory;
using enum T3RequirementType;

const QString WriterRequirementsFile = QStringLiteral(VANDREL_FIXTURES_DIR "/nutrition/VandrelT3Requirements.xml");

// A catalogue whose equations need escaping, so that the writer is shown to mirror the reader.
const QByteArray EscapedCatalogue = R"(<RequirementSystem><Name>A &amp; B</Name><Requirements>
  <Requirement><Name>GfE2014</Name><Nutrients>
    <Nutrient><Name>Zinc</Name><Equation Key="Stallion" Value="if bw &lt; 400 then &quot;a&quot; &amp; 2 else 3"/>
      <Equation Key="Young" Value="bw*0.4"/></Nutrient>
  </Nutrients></Requirement>
</Requirements></RequirementSystem>)";

QStringList catalogueLines(const T3RequirementSystem &system)
{
    QStringList lines;
    system.AsXML(lines, 0);
    return lines;
}

// Returns void because ASSERT_TRUE needs it. A failed open ends only this helper, not the test
// that called it. The file is closed, and so flushed, when QFile goes out of scope.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

TEST(RequirementSystemWriter, WritesTheFileLayoutLineByLine)
{
    TestContext test;
    T3RequirementSystem system;
    ASSERT_TRUE(system.LoadFromXMLText(EscapedCatalogue, QStringLiteral("mem")).ok);
    // The source lists Stallion before Young, but the writer uses its own category order. It also
    // puts the entities back: the "<" held in memory becomes &lt; again, and a quote becomes
    // &quot;.
    const QStringList expected = {
        "<RequirementSystem>",
        "  <Name>A &amp; B</Name>",
        "  <Requirements>",
        "    <Requirement>",
        "      <Name>GfE2014</Name>",
        "      <Nutrients>",
        "        <Nutrient>",
        "          <Name>Zinc</Name>",
        "          <Equation Key=\"Young\" Value=\"bw*0.4\" />",
        "          <Equation Key=\"Stallion\" Value=\"if bw &lt; 400 then &quot;a&quot; &amp; 2 else 3\" />",
        "        </Nutrient>",
        "      </Nutrients>",
        "    </Requirement>",
        "  </Requirements>",
        "</RequirementSystem>",
    };
    EXPECT_EQ(catalogueLines(system), expected);
    QStringList indented;
    // The second argument is the number of spaces before the outermost line. The Young equation at
    // index 8 has 10 spaces when it is 0, and so 12 here.
    system.AsXML(indented, 2);
    EXPECT_EQ(indented.first(), "  <RequirementSystem>");
    EXPECT_EQ(indented[8], "            <Equation Key=\"Young\" Value=\"bw*0.4\" />");
}

TEST(RequirementSystemWriter, EquationsComeOutYoungToStallionOneForEachCategory)
{
    // Read in the reverse order, with a second Pregnant equation that replaces the first, an empty
    // one that is not kept and an unknown key that counts as Young (replacing Young's own).
    TestContext test;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<Nutrient><Name>Copper</Name>
        <Equation Key="Stallion" Value="6"/><Equation Key="Lactating" Value="5"/>
        <Equation Key="Pregnant" Value="old"/><Equation Key="Pregnant" Value="4"/>
        <Equation Key="Training" Value=""/><Equation Key="Maintenance" Value="2"/>
        <Equation Key="Young" Value="1"/><Equation Key="Foal" Value="unknown"/></Nutrient>)"));
    // QString{} with braces is needed: with parentheses the line would declare a function. The
    // nutrient gets its name from the node that is read next.
    T3NutrientRequirement copper(QString{});
    copper.FromXMLNode(document.child("Nutrient"));
    QStringList lines;
    copper.AsXML(lines, 0);
    // Training has no line, since its only equation was empty. Young shows "unknown" because the
    // Foal equation comes after Young's own "1" and the later one wins.
    const QStringList expected = {
        "<Nutrient>",
        "  <Name>Copper</Name>",
        "  <Equation Key=\"Young\" Value=\"unknown\" />",
        "  <Equation Key=\"Maintenance\" Value=\"2\" />",
        "  <Equation Key=\"Pregnant\" Value=\"4\" />",
        "  <Equation Key=\"Lactating\" Value=\"5\" />",
        "  <Equation Key=\"Stallion\" Value=\"6\" />",
        "</Nutrient>",
    };
    EXPECT_EQ(lines, expected);
    // The same six categories seen through the lookups. Training checks that an equation that was
    // not kept is answered alike by each of them: empty text, no category, null pointer.
    const struct
    {
        TAnimalCategory category;
        const char *equation;
    } cases[] = {{acYoung, "unknown"}, {acMaintenance, "2"}, {acTraining, ""},
                 {acPregnant, "4"},    {acLactating, "5"},   {acBreedingMale, "6"}};
    for (const auto &entry : cases) {
        SCOPED_TRACE(int(entry.category));
        EXPECT_EQ(copper.FindEquation(entry.category), QString::fromUtf8(entry.equation));
        EXPECT_EQ(copper.HasCategory(entry.category), *entry.equation != '\0');
        EXPECT_EQ(copper.FindNutrientEquation(entry.category) != nullptr, *entry.equation != '\0');
    }
    // Numbers on either side of the six categories must be answered with false or null, not used
    // to reach stored equations.
    EXPECT_FALSE(copper.HasCategory(TAnimalCategory(6)));
    EXPECT_EQ(copper.FindNutrientEquation(TAnimalCategory(-1)), nullptr);
}

TEST(RequirementSystemWriter, SavedFileLoadsBackAsItWasAndTellsTheUser)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    QTemporaryDir folder;
    // The empty array stands for the fixture file. EscapedCatalogue has to come last: both rounds
    // save to the same path, and the checks after the loop read what the last one left there.
    for (const QByteArray &source : {QByteArray(), EscapedCatalogue}) {
        T3RequirementSystem original;
        if (source.isEmpty())
            ASSERT_TRUE(original.LoadFromXMLFile(WriterRequirementsFile).ok);
        else
            ASSERT_TRUE(original.LoadFromXMLText(source, QStringLiteral("mem")).ok);
        const QString path = folder.filePath(QStringLiteral("saved.xml"));
        // Drops what earlier steps and the previous round told, so that the count below is that of
        // the save alone.
        test.prompter.clearMessages();
        ASSERT_TRUE(original.SaveToXMLFile(path).ok);
        ASSERT_EQ(test.prompter.messages().size(), 1u);
        EXPECT_EQ(test.prompter.messages()[0], "Saved " + original.RequirementSystemName() + "\r\n" + path);

        // Needs a new catalogue, because loading the file into the original would clash with the
        // systems it already holds.
        T3RequirementSystem reloaded;
        ASSERT_TRUE(reloaded.LoadFromXMLFile(path).ok);
        EXPECT_EQ(reloaded.RequirementSystemName(), original.RequirementSystemName());
        EXPECT_EQ(reloaded.RequirementCount(), original.RequirementCount());
        // Compares the written lines, which covers the names, nutrients and equations that the
        // count above cannot.
        EXPECT_EQ(catalogueLines(reloaded), catalogueLines(original));
    }
    T3RequirementSystem escaped;
    ASSERT_TRUE(escaped.LoadFromXMLFile(folder.filePath(QStringLiteral("saved.xml"))).ok);
    EXPECT_EQ(escaped.RequirementSystemName(), "A & B");
    // Looks at the decoded text itself. Comparing two written forms would not notice an error made
    // alike in both of them.
    EXPECT_EQ(escaped.FindRequirement(rtgfe2014)->GetNutrientEquation("Zinc", acBreedingMale),
              "if bw < 400 then \"a\" & 2 else 3");
}

TEST(RequirementSystemWriter, FailedSaveIsToldAndReturned)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    T3RequirementSystem system(QStringLiteral("Empty"));
    // The folder does not exist, so the file cannot be created.
    const QString path = QStringLiteral("/nonexistent-folder/x/saved.xml");
    // The failure is both returned and told. A caller that also shows the result would tell the
    // user twice.
    EXPECT_FALSE(system.SaveToXMLFile(path).ok);
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_EQ(test.prompter.messages()[0], "Error saving\r\n" + path);
}

TEST(RequirementSystemMembers, DescriptionNamesTheCatalogueAndItsSystems)
{
    TestContext test;
    T3RequirementSystem system;
    ASSERT_TRUE(system.LoadFromXMLFile(WriterRequirementsFile).ok);
    // The first line holds the catalogue name, followed by the systems in type order, joined with
    // CR LF.
    EXPECT_EQ(system.GetDescription(),
              "RequirementSystem VandrelT3Requirements test catalogue\r\nNRC2007\r\nNORDIC\r\nCBV");
    // The type rtdutch goes by the name CBV in texts and files.
    EXPECT_EQ(system.FindRequirement(rtdutch)->GetDescription(), "CBV");
}

TEST(RequirementSystemMembers, AddRequirementReplacesTheSystemOfItsTypeAndKeepsTheActiveOne)
{
    TestContext test;
    T3RequirementSystem system;
    ASSERT_TRUE(system.LoadFromXMLFile(WriterRequirementsFile).ok);
    system.SetActiveRequirement(rtnordic);

    auto replacement = std::make_unique<T3Requirement>(rtnordic);
    T3NutrientRequirement iron(QStringLiteral("Iron"));
    iron.AddEquation(acMaintenance, QStringLiteral("bw*0.4"));
    ASSERT_TRUE(replacement->AddNutrientRequirement(iron));
    // Taken before the move, since replacement is null afterwards and the catalogue owns the
    // object.
    const T3Requirement *added = replacement.get();
    system.AddRequirement(rtnordic, std::move(replacement));

    EXPECT_EQ(system.RequirementCount(), 3);
    EXPECT_EQ(system.FindRequirement(rtnordic), added);
    // The active choice follows the type: NORDIC was active, so its replacement is active now.
    // Pointers to the old NORDIC system must be fetched anew after such a call.
    EXPECT_EQ(system.ActiveRequirement(), added);
    // The new system takes the place of the old one and is not merged with it, so the old Calcium
    // equations are gone.
    EXPECT_FALSE(added->HasNutrient("Calcium"));
    EXPECT_EQ(system.GetEquationWithFallback("Iron", acMaintenance), "bw*0.4");

    auto inra = std::make_unique<T3Requirement>(rtinra);
    const T3Requirement *addedInra = inra.get();
    system.AddRequirement(rtinra, std::move(inra));
    // A type that was not there is added, 3 becoming 4, and the active system stays as it was.
    EXPECT_EQ(system.RequirementCount(), 4);
    EXPECT_EQ(system.ActiveRequirement(), added);
    EXPECT_EQ(system.FindRequirement(rtinra), addedInra);
    EXPECT_EQ(system.FindRequirement(rtgfe2014), nullptr);
}

TEST(RequirementSystemMembers, FromXMLNodeReadsEachHolderAsNrc2007)
{
    TestContext test;
    pugi::xml_document document;
    // The holder has no Name and carries its Nutrient elements directly, so there is nothing to
    // tell its system; it is read as NRC2007. The Other element is passed over.
    ASSERT_TRUE(document.load_string(R"(<Root><Other/><Requirements>
        <Nutrient><Name>Iron</Name><Equation Key="Young" Value="bw*0.5"/></Nutrient></Requirements></Root>)"));
    T3RequirementSystem system;
    ASSERT_TRUE(system.FromXMLNode(document.document_element(), 1).ok);
    EXPECT_EQ(system.RequirementCount(), 1);
    EXPECT_EQ(system.GetNrcFallback("Iron", acYoung), "bw*0.5");
    // Unlike the file loader, this reader tells what it loaded.
    EXPECT_EQ(test.prompter.messages(), std::vector<QString>{"Loaded NRC2007"});

    // A second holder is a second NRC2007 and clashes; so does one read into a catalogue that has it.
    pugi::xml_document twice;
    ASSERT_TRUE(twice.load_string("<Root><Requirements/><Requirements/></Root>"));
    T3RequirementSystem empty;
    // Removes the "Loaded NRC2007" message, so that the last check can show that the refused reads
    // told nothing.
    test.prompter.clearMessages();
    EXPECT_FALSE(empty.FromXMLNode(twice.document_element(), 1).ok);
    // The first holder could have been taken on its own, but the clash with the second undoes the
    // whole read.
    EXPECT_EQ(empty.RequirementCount(), 0);
    EXPECT_FALSE(system.FromXMLNode(document.document_element(), 1).ok);
    EXPECT_EQ(system.GetNrcFallback("Iron", acYoung), "bw*0.5");
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(RequirementMembers, EquationPairsListNutrientsAndTranslatedCategories)
{
    TestContext test;
    // The category texts expected further down depend on the translations loaded here.
    ASSERT_TRUE(LoadEnumTranslations(QStringLiteral(VANDREL_FIXTURES_DIR "/enumerations/EnumTranslations.xml"), 46));
    T3RequirementSystem system;
    ASSERT_TRUE(system.LoadFromXMLFile(WriterRequirementsFile).ok);
    const T3Requirement &nrc = *system.FindRequirement(rtnrc2007);

    QStringList pairs{"kept"};
    nrc.GetNutrientEquationValuePairs(acMaintenance, {"Calcium", "Iron", "Phosphorus"}, pairs);
    // The pairs are appended in the order asked for. Iron has no equation for this category and is
    // still listed, with nothing after the equals sign.
    EXPECT_EQ(pairs, QStringList({"kept", "Calcium = bw*0.04", "Iron = ", "Phosphorus = bw*0.028"}));

    QStringList categories;
    nrc.GetCategoryEquationValuePairs("Calcium", categories);
    // Each category has its entry, whether it has an equation or not. The check is fatal because
    // the entries are read by index next.
    ASSERT_EQ(categories.size(), 6);
    EXPECT_EQ(categories[0], "Unghäst = bw*0.072");
    EXPECT_EQ(categories[2], "Training = if ti = light then bw*0.06 else bw*0.08");
    EXPECT_EQ(categories[5], AnimalCategoryDisplayName(acBreedingMale) + " = ");
}

TEST(RequirementMembers, LoadFromXMLFileReadsOneSystemAndRefusesOtherFiles)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    QTemporaryDir folder;
    const QString good = folder.filePath(QStringLiteral("one.xml"));
    // The form of a file for one system: the Nutrients stand directly under the document element,
    // without Requirements around them.
    writeFile(good, R"(<RequirementSystem><Name>inra</Name><Nutrients>
        <Nutrient><Name>Copper</Name><Equation Key="Lactating" Value="dmi*10"/></Nutrient>
        <Nutrient><Name>Zinc</Name><Equation Key="Young" Value="dmi*40"/></Nutrient></Nutrients></RequirementSystem>)");
    // Starts as NRC2007 to show that the Name in the file decides the type, again whatever its
    // case.
    T3Requirement requirement(rtnrc2007);
    ASSERT_TRUE(requirement.LoadFromXMLFile(good).ok);
    EXPECT_EQ(requirement.RequirementType(), rtinra);
    EXPECT_EQ(requirement.NutrientCount(), 2);
    EXPECT_EQ(requirement.GetNutrientEquation("Copper", acLactating), "dmi*10");

    // Loading it again clashes with the nutrients there; nothing changes.
    EXPECT_FALSE(requirement.LoadFromXMLFile(good).ok);
    // Still Copper and Zinc: a load adds to the nutrients present and refuses one that is there
    // already.
    EXPECT_EQ(requirement.NutrientCount(), 2);

    const QString wrong = folder.filePath(QStringLiteral("wrong.xml"));
    writeFile(wrong, "<Requirements/>");
    T3Requirement other(rtnordic);
    // As with the catalogue, a wrong document element gives ok together with a message.
    EXPECT_TRUE(other.LoadFromXMLFile(wrong).ok);
    // The list holds this one message, so the refused second load before it told nothing.
    EXPECT_EQ(test.prompter.messages(), std::vector<QString>{wrong + ": Not valid file RequirementSystem"});
    EXPECT_EQ(other.RequirementType(), rtnordic);
    EXPECT_EQ(other.NutrientCount(), 0);

    const QString damaged = folder.filePath(QStringLiteral("damaged.xml"));
    // Breaks off after a valid Name and inside the first Nutrient, so there is something readable
    // before the damage.
    writeFile(damaged, "<RequirementSystem><Name>CBV</Name><Nutrients><Nutrient>");
    EXPECT_FALSE(other.LoadFromXMLFile(damaged).ok);
    EXPECT_FALSE(other.LoadFromXMLFile(folder.filePath(QStringLiteral("missing.xml"))).ok);
    EXPECT_EQ(other.NutrientCount(), 0);
}

TEST(RequirementMembers, RequirementElementReadsBackThroughItsNutrients)
{
    TestContext test;
    T3RequirementSystem system;
    ASSERT_TRUE(system.LoadFromXMLFile(WriterRequirementsFile).ok);
    const T3Requirement &nrc = *system.FindRequirement(rtnrc2007);
    QStringList lines;
    nrc.AsXML(lines, 0);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(lines.join("\n").toUtf8().constData()));
    const pugi::xml_node element = document.document_element();
    EXPECT_STREQ(element.name(), "Requirement");
    EXPECT_STREQ(element.child("Name").text().get(), "NRC2007");

    // The Nutrients element does not tell the system, so the type must be given here. With another
    // type the Name line would differ from the original.
    T3Requirement copy(rtnrc2007);
    // FromXMLNode takes the Nutrients child, not the Requirement element that AsXML writes.
    ASSERT_TRUE(copy.FromXMLNode(element.child("Nutrients")).ok);
    QStringList copied;
    copy.AsXML(copied, 0);
    EXPECT_EQ(copied, lines);
    EXPECT_EQ(copy.GetNutrientEquation("Phosphorus", acLactating), "bw*0.056");
}

TEST(RequirementMembers, EquationLineReadsBack)
{
    const T3NutrientEquation equation(QStringLiteral("if a < b then \"x\" & y"));
    QStringList lines;
    equation.AsXML(lines, 4);
    // An equation on its own is written as element text, whereas inside a Nutrient it becomes the
    // Value of a keyed Equation element.
    EXPECT_EQ(lines, QStringList({"    <Equation>if a &lt; b then &quot;x&quot; &amp; y</Equation>"}));
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(lines[0].toUtf8().constData()));
    T3NutrientEquation read(QString{});
    read.FromXMLNode(document.document_element());
    EXPECT_EQ(read.Equation(), equation.Equation());
}

TEST(RequirementMembers, BootFromARequirementSetTakesTheListedNutrientsWithEquations)
{
    TestContext test;
    THorseRequirement set(QStringLiteral("NRC-Safety"));
    set.NutrientRequirements().Add("Calcium")->NutrientEquations().Add(acYoung, "bw*0.07");
    set.NutrientRequirements().Find("Calcium")->NutrientEquations().Add(acPregnant, "");
    set.NutrientRequirements().Add("Folic_acid")->NutrientEquations().Add(acBreedingMale, "bw*0.01");
    set.NutrientRequirements().Add("Sulphur")->NutrientEquations().Add(acYoung, "bw*0.15");
    set.NutrientRequirements().Add("Iron");

    // Calcium is there beforehand with two equations, one that the set also has and one that it
    // lacks, to tell merging from replacing.
    T3Requirement requirement(rtnordic);
    T3NutrientRequirement calcium(QStringLiteral("Calcium"));
    calcium.AddEquation(acYoung, "old");
    calcium.AddEquation(acMaintenance, "bw*0.04");
    ASSERT_TRUE(requirement.AddNutrientRequirement(calcium));
    requirement.BootFromVandrelXMLObject(set);

    // The set's equation takes the place of "old", while Maintenance, which the set does not
    // mention, keeps its bw*0.04.
    EXPECT_EQ(requirement.GetNutrientEquation("Calcium", acYoung), "bw*0.07");
    EXPECT_EQ(requirement.GetNutrientEquation("Calcium", acMaintenance), "bw*0.04");
    // An empty equation in the set adds no category.
    EXPECT_FALSE(requirement.FindRequirement("Calcium")->HasCategory(acPregnant));
    EXPECT_EQ(requirement.GetNutrientEquation("Folic_acid", acBreedingMale), "bw*0.01");
    EXPECT_FALSE(requirement.HasNutrient("Sulphur")); // not among the nutrients taken over
    EXPECT_FALSE(requirement.HasNutrient("Iron"));    // listed, but without an equation
    // Calcium and Folic_acid.
    EXPECT_EQ(requirement.NutrientCount(), 2);
}

} // namespace
