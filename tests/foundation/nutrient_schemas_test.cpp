/*
 * Checks how TNutrientSchemas reads schemas made of groups of nutrients, gives their display
 * order, fills in for missing schemas and writes them back as XML. Both load helpers return the
 * problems found, and an empty string means there were none. A problem does not void the load:
 * what could be read stays usable, and AllNutrients is built from the other schemas if it is
 * absent. Messages to the user go to the prompter of the TestContext, so tests that look at them
 * create the context before the schemas.
 */
#include "foundation/nutrient_schemas.h"
#include "foundation/xml_reader.h"
#include "support/test_context.h"

#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
// The same organizer that the nutrient info tests read; only its NutrientSchemas child is used
// here.
const QString SchemasOrganizerFile = QStringLiteral(VANDREL_FIXTURES_DIR "/nutrients/NutrientOrganizer.xml");

// Returns text, so it has to use EXPECT_TRUE: the ASSERT macros need a function that returns void.
// If the file cannot be read, the load still runs, on whatever node the document then gives.
QString loadFixture(TNutrientSchemas &schemas)
{
    XmlDocument document;
    EXPECT_TRUE(document.loadFile(SchemasOrganizerFile)) << document.errorMessage().toStdString();
    return schemas.LoadFromSchemasNode(document.documentElement().child("NutrientSchemas")).message;
}

// Here the root of the XML is the NutrientSchemas element itself, not its parent as in the
// organizer.
QString loadText(TNutrientSchemas &schemas, const char *xml)
{
    XmlDocument document;
    EXPECT_TRUE(document.loadText(xml));
    return schemas.LoadFromSchemasNode(document.documentElement()).message;
}

// Starts from an empty list, so that the result holds the names of this schema alone.
QStringList sequenceOf(const TNutrientSchema &schema)
{
    QStringList list;
    schema.GetNutrientSequence(list);
    return list;
}

// Splits at spaces and drops empty parts, so it cannot express an empty nutrient name. Tests that
// expect one spell out the QStringList instead.
QStringList split(const char *names)
{
    return QString::fromLatin1(names).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
} // namespace

// GroupedNutrients gives the same sequence as AllNutrients, so its groups follow each other in
// display order. Group names are matched by exact case, and an unknown group gives a null pointer.
TEST(NutrientSchemas, TheOrganizersSchemasInDisplayOrder)
{
    TestContext test;
    TNutrientSchemas schemas;
    EXPECT_EQ(loadFixture(schemas), QString());
    EXPECT_EQ(schemas.Count(), 3);
    EXPECT_EQ(sequenceOf(schemas.GetNutrientSchema(QStringLiteral("Requirementlist"))),
              split("Energy Protein Calcium Phosphorus Selenium"));

    const TNutrientSchema &grouped = schemas.GetNutrientSchema(QStringLiteral("GroupedNutrients"));
    EXPECT_EQ(grouped.Count(), 5);
    EXPECT_EQ(sequenceOf(grouped), sequenceOf(schemas.GetNutrientSchema(QStringLiteral("AllNutrients"))));
    const TNutrientGroup *minerals = grouped.GetGroup(QStringLiteral("Microminerals"));
    ASSERT_NE(minerals, nullptr);
    // The entry put in beforehand shows that GetNutrientSequence appends. A caller that wants only
    // the names of one group has to pass an empty list.
    QStringList list{QStringLiteral("kept")};
    minerals->GetNutrientSequence(list);
    EXPECT_EQ(list, split("kept Copper Zinc Selenium"));
    EXPECT_EQ(grouped.GetGroup(QStringLiteral("microminerals")), nullptr);
    EXPECT_FALSE(grouped.HasGroup(QStringLiteral("Trace")));
    EXPECT_TRUE(grouped.HasGroup(QStringLiteral("Vitamins")));
    EXPECT_TRUE(test.prompter.messages().empty());
}

// Position in the tree decides what an element is, not its tag, so Schema, Group and Other are
// read like the usual names. Comments are skipped, but a Nutrient without a Value still takes a
// place with an empty name: group A gives Energy, Zinc and "", then group B gives Iron.
TEST(NutrientSchemas, EveryChildElementCountsWhateverItsName)
{
    TestContext test;
    TNutrientSchemas schemas;
    EXPECT_EQ(loadText(schemas, R"(<NutrientSchemas>
        <Schema Name="AllNutrients"><Group Name="A"><Nutrient Value="Energy"/><Other Value="Zinc"/>
          <!-- comment --><Nutrient/></Group><Group Name="B"><Nutrient Value="Iron"/></Group></Schema>
        <NutrientSchema Name="Requirementlist"/></NutrientSchemas>)"),
              QString());
    EXPECT_EQ(sequenceOf(schemas.GetNutrientSchema(QStringLiteral("AllNutrients"))),
              QStringList({QStringLiteral("Energy"), QStringLiteral("Zinc"), QString(), QStringLiteral("Iron")}));
    // An empty Requirementlist counts as present, which is why the load above reports no problem.
    EXPECT_EQ(schemas.GetNutrientSchema(QStringLiteral("Requirementlist")).Count(), 0);
}

// A schema that is absent can still be asked for: the result is an empty one that carries the
// requested name, so callers need no null check. HasSchema is the way to find out whether it was
// really loaded.
TEST(NutrientSchemas, AMissingRequirementListIsReportedAndReadsEmpty)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TNutrientSchemas schemas;
    const QString problems = loadText(schemas, R"(<NutrientSchemas><NutrientSchema Name="AllNutrients">
        <NutrientGroup Name="All"><Nutrient Value="Energy"/></NutrientGroup></NutrientSchema></NutrientSchemas>)");
    EXPECT_TRUE(problems.contains(QLatin1String("NutrientSchema \"Requirementlist\" is missing")))
        << problems.toStdString();
    EXPECT_FALSE(schemas.HasSchema(QStringLiteral("Requirementlist")));
    // Asking twice shows that the user is told once and not at each request.
    for (int ask = 0; ask < 2; ++ask) {
        const TNutrientSchema &missing = schemas.GetNutrientSchema(QStringLiteral("Requirementlist"));
        EXPECT_EQ(missing.SchemaName(), QStringLiteral("Requirementlist"));
        EXPECT_EQ(sequenceOf(missing), QStringList());
    }
    EXPECT_EQ(test.prompter.messages(),
              std::vector<QString>({QStringLiteral("Error: NutrientSchema \"Requirementlist\" is missing")}));
}

// The replacement takes each nutrient once, at its first appearance. Requirementlist gives Energy
// and Calcium, then GroupedNutrients adds Protein and Biotin while its own Energy is skipped.
// Taking the schemas in name order would give Energy, Protein, Biotin, Calcium instead. The
// problem is returned to the caller, and the user gets no message.
TEST(NutrientSchemas, AMissingAllNutrientsIsMadeFromTheOtherSchemas)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TNutrientSchemas schemas;
    const QString problems = loadText(schemas, R"(<NutrientSchemas>
        <NutrientSchema Name="Requirementlist"><NutrientGroup Name="R"><Nutrient Value="Energy"/>
          <Nutrient Value="Calcium"/></NutrientGroup></NutrientSchema>
        <NutrientSchema Name="GroupedNutrients"><NutrientGroup Name="EnergyProtein"><Nutrient Value="Energy"/>
          <Nutrient Value="Protein"/></NutrientGroup><NutrientGroup Name="Vitamins"><Nutrient Value="Biotin"/>
          </NutrientGroup></NutrientSchema></NutrientSchemas>)");
    EXPECT_TRUE(problems.contains(QLatin1String("NutrientSchema \"AllNutrients\" is missing")))
        << problems.toStdString();
    ASSERT_TRUE(schemas.HasSchema(QStringLiteral("AllNutrients")));
    EXPECT_EQ(sequenceOf(schemas.GetNutrientSchema(QStringLiteral("AllNutrients"))),
              split("Energy Calcium Protein Biotin"));
    EXPECT_TRUE(test.prompter.messages().empty());
}

// An active name without a schema does not fail but falls back to AllNutrients, and the user is
// told which name is missing.
TEST(NutrientSchemas, AMissingActiveSchemaReadsAsAllNutrients)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TNutrientSchemas schemas;
    loadFixture(schemas);
    schemas.SetActiveSchema(QStringLiteral("AllNutrients"));
    EXPECT_EQ(schemas.GetActiveNutrientSchema().SchemaName(), QStringLiteral("AllNutrients"));
    EXPECT_TRUE(test.prompter.messages().empty());

    schemas.SetActiveSchema(QStringLiteral("FeedTable"));
    EXPECT_EQ(schemas.GetActiveNutrientSchema().SchemaName(), QStringLiteral("AllNutrients"));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("\"FeedTable\" is missing")));

    // With nothing loaded there is no AllNutrients to fall back to either, and the active schema
    // reads as an empty one.
    TNutrientSchemas empty;
    EXPECT_EQ(empty.GetActiveNutrientSchema().Count(), 0);
}

// The second AllNutrients is reported and dropped as a whole, not merged: Zinc from its group B
// does not show up. Of the three schema elements two remain.
TEST(NutrientSchemas, ASchemaNameGivenTwiceKeepsTheFirst)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TNutrientSchemas schemas;
    const QString problems = loadText(schemas, R"(<NutrientSchemas>
        <NutrientSchema Name="AllNutrients"><NutrientGroup Name="A"><Nutrient Value="Energy"/></NutrientGroup>
        </NutrientSchema><NutrientSchema Name="Requirementlist"/>
        <NutrientSchema Name="AllNutrients"><NutrientGroup Name="B"><Nutrient Value="Zinc"/></NutrientGroup>
        </NutrientSchema></NutrientSchemas>)");
    EXPECT_TRUE(problems.contains(QLatin1String("\"AllNutrients\" given twice"))) << problems.toStdString();
    EXPECT_EQ(schemas.Count(), 2);
    EXPECT_EQ(sequenceOf(schemas.GetNutrientSchema(QStringLiteral("AllNutrients"))), split("Energy"));
}

// Two nutrients were added, so the sequence has two entries, for positions 0 and 1. Position 1 was
// never filled and reads as an empty name, while Zinc at 2 is not reached. Positions therefore
// have to run from 0 without gaps.
TEST(NutrientSchemas, GroupPositionsThatAreNotPresentReadEmpty)
{
    TNutrientGroup group(QStringLiteral("G"));
    group.AddNutrient(0, QStringLiteral("Energy"));
    group.AddNutrient(2, QStringLiteral("Zinc"));
    QStringList list;
    group.GetNutrientSequence(list);
    EXPECT_EQ(list, QStringList({QStringLiteral("Energy"), QString()}));
}

// Each level is indented by two more than its parent, here from 2 for NutrientSchemas to 8 for
// Nutrient. Groups and schemas without content still get an opening and a closing tag, and names
// are escaped.
TEST(NutrientSchemas, WritesOneTagALine)
{
    TestContext test;
    TNutrientSchemas schemas;
    loadText(schemas, R"(<NutrientSchemas><NutrientSchema Name="AllNutrients">
        <NutrientGroup Name="Energy &amp; protein"><Nutrient Value="Energy"/><Nutrient Value="Protein"/></NutrientGroup>
        <NutrientGroup Name="Rest"/></NutrientSchema><NutrientSchema Name="Requirementlist"/></NutrientSchemas>)");
    QStringList lines;
    schemas.GetNutrientSchemasAsXML(lines, 2);
    EXPECT_EQ(lines,
              QStringList({
                  "  <NutrientSchemas>",
                  "    <NutrientSchema Name=\"AllNutrients\">",
                  "      <NutrientGroup Name=\"Energy &amp; protein\">",
                  "        <Nutrient Value=\"Energy\"/>",
                  "        <Nutrient Value=\"Protein\"/>",
                  "      </NutrientGroup>",
                  "      <NutrientGroup Name=\"Rest\">",
                  "      </NutrientGroup>",
                  "    </NutrientSchema>",
                  "    <NutrientSchema Name=\"Requirementlist\">",
                  "    </NutrientSchema>",
                  "  </NutrientSchemas>",
              }));
}

TEST(NutrientSchemas, TheOrganizersSchemasReadBackFromWhatIsWritten)
{
    TestContext test;
    TNutrientSchemas schemas;
    loadFixture(schemas);
    QStringList lines;
    schemas.GetNutrientSchemasAsXML(lines, 0);
    TNutrientSchemas read;
    // The byte array from toUtf8() is a temporary that lives until the end of this full statement,
    // so the pointer stays valid while loadText runs. It must not be stored in a variable for
    // later use.
    EXPECT_EQ(loadText(read, lines.join(QLatin1Char('\n')).toUtf8().constData()), QString());
    ASSERT_EQ(read.Count(), schemas.Count());
    for (const char *name : {"AllNutrients", "Requirementlist", "GroupedNutrients"}) {
        const TNutrientSchema &written = schemas.GetNutrientSchema(QLatin1String(name));
        const TNutrientSchema &back = read.GetNutrientSchema(QLatin1String(name));
        EXPECT_EQ(sequenceOf(back), sequenceOf(written)) << name;
        EXPECT_EQ(back.Count(), written.Count()) << name;
    }
    // Sequences and counts do not show group names, so one of them is looked up separately.
    EXPECT_TRUE(read.GetNutrientSchema(QStringLiteral("GroupedNutrients")).HasGroup(QStringLiteral("Macrominerals")));
    // Asking for a schema that was lost on the way would have told the user, so silence confirms
    // that the three were really read back.
    EXPECT_TRUE(test.prompter.messages().empty());
}

// The schemas are taken by name, not by their place in the XML: AllNutrients gives Zinc and Iron
// before Requirementlist gives Energy, although Requirementlist comes first in the text. Within a
// schema the order of the groups is kept, and the names are appended to what the list already
// holds.
TEST(NutrientSchemas, SequenceOfAllSchemasTakesTheSchemasInNameOrder)
{
    TestContext test;
    TNutrientSchemas schemas;
    EXPECT_EQ(loadText(schemas, R"(<NutrientSchemas>
        <NutrientSchema Name="Requirementlist"><NutrientGroup Name="R"><Nutrient Value="Energy"/></NutrientGroup></NutrientSchema>
        <NutrientSchema Name="AllNutrients"><NutrientGroup Name="A"><Nutrient Value="Zinc"/></NutrientGroup>
          <NutrientGroup Name="B"><Nutrient Value="Iron"/></NutrientGroup></NutrientSchema></NutrientSchemas>)"),
              QString());
    QStringList list{QStringLiteral("kept")};
    schemas.GetNutrientSequence(list);
    EXPECT_EQ(list, split("kept Zinc Iron Energy"));
}
