#include "foundation/enum_name_organizer.h"
#include "foundation/horse_enumerations.h"
#include "foundation/xml_reader.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
TEnumNameOrganizer<TAnimalCategory> categoriesWithDanishAndSwedish()
{
    TEnumNameOrganizer<TAnimalCategory> names(QStringLiteral("AnimalCategory"), AnimalCategoryGlobalNames);
    names.AddTranslation(45, QStringLiteral("Young"), QStringLiteral("Føl"));
    names.AddTranslation(45, TAnimalCategory::acMaintenance, QStringLiteral("Vedligehold"));
    names.AddTranslation(46, QStringLiteral("Young"), QStringLiteral("Föl"));
    return names;
}

QString loadNode(TEnumNameOrganizerBase &names, const char *xml)
{
    XmlDocument document;
    EXPECT_TRUE(document.loadText(xml)) << document.errorMessage().toStdString();
    return names.LoadFromXMLNode(document.documentElement()).message;
}
} // namespace

TEST(EnumNameOrganizer, DisplayNamesFollowTheActiveCountryWithTheGlobalNameAsFallback)
{
    TEnumNameOrganizer<TAnimalCategory> names = categoriesWithDanishAndSwedish();
    EXPECT_EQ(names.ActiveCountry(), 0);
    EXPECT_EQ(names.DisplayName(QStringLiteral("Young")), QStringLiteral("Young"));

    const struct
    {
        int country;
        TAnimalCategory value;
        const char *expected;
    } cases[] = {{46, TAnimalCategory::acYoung, "Föl"},
                 {46, TAnimalCategory::acMaintenance, "Maintenance"}, // 46 lacks the name
                 {45, TAnimalCategory::acMaintenance, "Vedligehold"},
                 {47, TAnimalCategory::acYoung, "Young"}, // 47 has no names at all
                 {45, TAnimalCategory::acBreedingMale, "Stallion"}};
    for (const auto &row : cases) {
        names.SetActiveCountry(row.country);
        EXPECT_EQ(names.DisplayName(row.value), QString::fromUtf8(row.expected)) << row.country;
        EXPECT_EQ(names.DisplayNameForCountry(row.country, names.GlobalItemName(row.value)),
                  QString::fromUtf8(row.expected));
    }
    EXPECT_EQ(names.DisplayName(QStringLiteral("NoSuchName")), QStringLiteral("NoSuchName"));
}

TEST(EnumNameOrganizer, GlobalNamesAndValues)
{
    TEnumNameOrganizer<TAnimalCategory> names = categoriesWithDanishAndSwedish();
    EXPECT_EQ(names.GetGlobalName(45, QStringLiteral("Vedligehold")), QStringLiteral("Maintenance"));
    EXPECT_EQ(names.GetGlobalName(45, QStringLiteral("Föl")), QString());
    EXPECT_EQ(names.GetGlobalName(47, QStringLiteral("Young")), QString());
    EXPECT_EQ(names.GlobalItemType(QStringLiteral("Lactating")), TAnimalCategory::acLactating);
    EXPECT_EQ(names.GlobalItemType(QStringLiteral("lactating")), TAnimalCategory::acYoung);
    EXPECT_EQ(names.GlobalItemName(TAnimalCategory::acBreedingMale), QStringLiteral("Stallion"));

    // An organizer that was never given the global names knows no value.
    TEnumNameOrganizer<TSex> empty(QStringLiteral("Sex"));
    EXPECT_EQ(empty.DisplayName(TSex::seFemale), QString());
    EXPECT_EQ(empty.GlobalItemName(TSex::seFemale), QString());
    EXPECT_FALSE(empty.AddTranslation(45, TSex::seFemale, QStringLiteral("Hoppe")));
    EXPECT_EQ(empty.CountCountries(), 0);
}

TEST(EnumNameOrganizer, DuplicatesAreRefused)
{
    TEnumNameOrganizer<TAnimalCategory> names = categoriesWithDanishAndSwedish();
    EXPECT_FALSE(names.AddGlobalItemName(TAnimalCategory::acYoung, QStringLiteral("Foal")));
    EXPECT_EQ(names.GlobalItemName(TAnimalCategory::acYoung), QStringLiteral("Young"));
    EXPECT_FALSE(names.AddTranslation(45, QStringLiteral("Young"), QStringLiteral("Plag")));
    EXPECT_EQ(names.DisplayNameForCountry(45, QStringLiteral("Young")), QStringLiteral("Føl"));
}

TEST(EnumNameOrganizer, CountriesInAscendingOrder)
{
    TEnumNameOrganizer<TAnimalCategory> names = categoriesWithDanishAndSwedish();
    names.AddCountry(1);
    names.AddCountry(45);
    EXPECT_EQ(names.CountCountries(), 3);
    EXPECT_EQ(names.CountryList(), QStringLiteral("1\r\n45\r\n46\r\n"));
}

TEST(EnumNameOrganizer, LoadsCountriesFromItsElement)
{
    TEnumNameOrganizer<TBodyCondition> names(QStringLiteral("BodyCondition"), BodyConditionGlobalNames);
    EXPECT_EQ(loadNode(names, R"(<BodyCondition>
        <Country CountryCode="45">
          <Name Global="Thin" Value="Tynd"/>
          <!-- a comment between names is no name -->
          <Name Global="Fat" Value="Fed &amp; tung"/>
          <Name Global="Unknown" Value="Ukendt"/>
        </Country>
        <Country CountryCode="46"/>
      </BodyCondition>)"),
              QString());
    EXPECT_EQ(names.CountCountries(), 2);
    EXPECT_EQ(names.DisplayNameForCountry(45, QStringLiteral("Fat")), QStringLiteral("Fed & tung"));
    EXPECT_EQ(names.DisplayNameForCountry(45, QStringLiteral("Average")), QStringLiteral("Average"));
    EXPECT_EQ(names.DisplayNameForCountry(46, QStringLiteral("Thin")), QStringLiteral("Thin"));
}

TEST(EnumNameOrganizer, DamagedElementLeavesTheNamesAsTheyWere)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const struct
    {
        const char *xml;
        const char *problem;
    } cases[] = {
        {R"(<Sex><Country><Name Global="Male" Value="Hingst"/></Country></Sex>)", "CountryCode"},
        {R"(<Sex><Country CountryCode="4x5"><Name Global="Male" Value="Hingst"/></Country></Sex>)", "CountryCode"},
        {R"(<Sex><Country CountryCode="45"><Name Global="Male"/></Country></Sex>)", "Global or Value"},
        {R"(<Sex><Country CountryCode="45"><Name Value="Hingst"/></Country></Sex>)", "Global or Value"},
        {R"(<Sex><Country CountryCode="45"><Name Global="Male" Value="Hingst"/>
             <Name Global="Male" Value="Hest"/></Country></Sex>)",
         "named twice"},
    };
    for (const auto &row : cases) {
        TEnumNameOrganizer<TSex> names(QStringLiteral("Sex"), SexGlobalNames);
        names.AddTranslation(47, TSex::seMale, QStringLiteral("Hingst"));
        const QString problem = loadNode(names, row.xml);
        EXPECT_TRUE(problem.contains(QLatin1String(row.problem))) << problem.toStdString();
        EXPECT_TRUE(problem.startsWith(QLatin1String("Sex"))) << problem.toStdString();
        EXPECT_EQ(names.CountryList(), QStringLiteral("47\r\n")) << row.xml;
        EXPECT_EQ(names.DisplayNameForCountry(45, QStringLiteral("Male")), QStringLiteral("Male"));
    }
}

TEST(EnumNameOrganizer, CountryAsJsonEscapesItsTexts)
{
    TEnumNameOrganizer<TSex> names(QStringLiteral("Sex"), SexGlobalNames);
    names.AddTranslation(45, TSex::seMale, QStringLiteral("Hingst \"H\""));
    names.AddTranslation(45, TSex::seFemale, QStringLiteral("Hoppe's"));
    EXPECT_EQ(names.AsCountryJson(46), QString());
    EXPECT_EQ(names.AsCountryJson(45),
              QStringLiteral(R"({"45": {"Male": "Hingst \"H\"", "Female": "Hoppe's", "Castrate": "Castrate"}})"));
}

TEST(EnumNameOrganizer, WritesItsElementWithEveryCountry)
{
    TEnumNameOrganizer<TDisease> names(QStringLiteral("Disease"), DiseaseGlobalNames, QStringLiteral("Diseases"));
    names.AddTranslation(46, TDisease::diColic, QStringLiteral("Kolik"));
    names.AddTranslation(45, TDisease::diLaminitis, QStringLiteral("Forfangenhed & <hov> \"x\""));
    QStringList lines;
    names.AsXML(lines, 2);
    EXPECT_EQ(lines,
              QStringList({
                  "  <Diseases>",
                  "    <Country CountryCode=\"45\">",
                  "      <Name Global=\"Laminitis\" Value=\"Forfangenhed &amp; &lt;hov&gt; &quot;x&quot;\"/>",
                  "      <Name Global=\"Colic\" Value=\"Colic\"/>",
                  "      <Name Global=\"Cushing\" Value=\"Cushing\"/>",
                  "      <Name Global=\"FeedAllergy\" Value=\"FeedAllergy\"/>",
                  "    </Country>",
                  "    <Country CountryCode=\"46\">",
                  "      <Name Global=\"Laminitis\" Value=\"Laminitis\"/>",
                  "      <Name Global=\"Colic\" Value=\"Kolik\"/>",
                  "      <Name Global=\"Cushing\" Value=\"Cushing\"/>",
                  "      <Name Global=\"FeedAllergy\" Value=\"FeedAllergy\"/>",
                  "    </Country>",
                  "  </Diseases>",
              }));
    QStringList one;
    names.AsCountryXML(46, 0, one);
    EXPECT_EQ(one.size(), 8);
    EXPECT_EQ(one[3], QStringLiteral("    <Name Global=\"Colic\" Value=\"Kolik\"/>"));
    QStringList none;
    names.AsCountryXML(47, 0, none);
    EXPECT_EQ(none, QStringList({"<Diseases>", "</Diseases>"}));
}

TEST(EnumNameOrganizer, SavedFileReadsBackWithSpecialCharacters)
{
    TestContext test;
    TempDataRoot root;
    TEnumNameOrganizer<TSex> names(QStringLiteral("Sex"), SexGlobalNames);
    names.AddTranslation(36, TSex::seFemale, QStringLiteral("Kanca & <csikó> \"ő\""));
    names.AddTranslation(45, TSex::seMale, QStringLiteral("Hingst"));
    const QString file = root.filePath(QStringLiteral("Sex.xml"));
    ASSERT_TRUE(names.SaveToXMLFile(file));
    EXPECT_TRUE(root.read(QStringLiteral("Sex.xml")).startsWith("\xEF\xBB\xBF    <Sex>\r\n"));

    TEnumNameOrganizer<TSex> read(QStringLiteral("Sex"), SexGlobalNames);
    ASSERT_TRUE(read.LoadFromXMLFile(file));
    EXPECT_EQ(read.CountryList(), names.CountryList());
    EXPECT_EQ(read.DisplayNameForCountry(36, QStringLiteral("Female")), QStringLiteral("Kanca & <csikó> \"ő\""));
    EXPECT_EQ(read.DisplayNameForCountry(45, QStringLiteral("Male")), QStringLiteral("Hingst"));
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(EnumNameOrganizer, TemplateFileRepeatsTheElement)
{
    TempDataRoot root;
    TEnumNameOrganizer<TSex> names(QStringLiteral("Sex"), SexGlobalNames);
    names.AddCountry(45);
    ASSERT_TRUE(names.SaveTemplateFile(root.filePath(QStringLiteral("Template.xml")), 3));
    EXPECT_EQ(root.read(QStringLiteral("Template.xml")).count("    <Sex>\r\n"), 3);
}

TEST(EnumNameOrganizer, FileReaderTakesTheTypeOrTheFileElementName)
{
    TestContext test;
    TempDataRoot root;
    const char *files[] = {
        R"(<Disease><Country CountryCode="45"><Name Global="Colic" Value="Kolik"/></Country></Disease>)",
        R"(<Diseases><Country CountryCode="45"><Name Global="Colic" Value="Kolik"/></Country></Diseases>)",
        R"(<EnumTranslations><Diseases><Country CountryCode="45"><Name Global="Colic" Value="Kolik"/></Country>
           </Diseases></EnumTranslations>)",
    };
    for (const char *content : files) {
        TEnumNameOrganizer<TDisease> names(QStringLiteral("Disease"), DiseaseGlobalNames, QStringLiteral("Diseases"));
        ASSERT_TRUE(names.LoadFromXMLFile(root.write(QStringLiteral("Disease.xml"), content))) << content;
        EXPECT_EQ(names.DisplayNameForCountry(45, QStringLiteral("Colic")), QStringLiteral("Kolik")) << content;
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(EnumNameOrganizer, FileReaderReportsOtherAndDamagedFiles)
{
    const struct
    {
        const char *content;
        const char *told;
    } cases[] = {
        {"<BloodType><Country CountryCode=\"45\"/></BloodType>", ": Not valid xml TypeNames-file"},
        {"<Sex><Country CountryCode=\"x\"/></Sex>", "CountryCode"},
        {"<Sex><Country", "Sex.xml_Error"},
    };
    for (const auto &row : cases) {
        TestContext test;
        ASSERT_TRUE(UseShippedTranslation(test.context));
        TempDataRoot root;
        TEnumNameOrganizer<TSex> names(QStringLiteral("Sex"), SexGlobalNames);
        names.AddTranslation(45, TSex::seMale, QStringLiteral("Hingst"));
        const QString file = root.write(QStringLiteral("Sex.xml"), row.content);
        EXPECT_FALSE(names.LoadFromXMLFile(file)) << row.content;
        ASSERT_EQ(test.prompter.messages().size(), 1u) << row.content;
        EXPECT_TRUE(test.prompter.toldUser(QLatin1String(row.told))) << test.prompter.messages()[0].toStdString();
        EXPECT_EQ(names.DisplayNameForCountry(45, QStringLiteral("Male")), QStringLiteral("Hingst"));
    }
}

TEST(EnumNameOrganizer, BootFromCodeFillsOnlyTheMissingGlobalNames)
{
    TEnumNameOrganizer<TSex> names(QStringLiteral("Sex"));
    ASSERT_TRUE(names.AddGlobalItemName(TSex::seFemale, QStringLiteral("Mare")));
    names.BootFromCode(SexGlobalNames);
    EXPECT_EQ(names.GlobalItemName(TSex::seMale), QStringLiteral("Male"));
    EXPECT_EQ(names.GlobalItemName(TSex::seFemale), QStringLiteral("Mare")) << "a name already given is kept";
    EXPECT_EQ(names.GlobalItemName(TSex::seCastrate), QStringLiteral("Castrate"));
    EXPECT_EQ(names.GlobalItemType(QStringLiteral("Castrate")), TSex::seCastrate);

    TEnumNameOrganizer<TSex> fromTable(QStringLiteral("Sex"), SexGlobalNames);
    fromTable.BootFromCode(SexGlobalNames);
    EXPECT_EQ(fromTable.GlobalItemName(TSex::seFemale), QStringLiteral("Female"));
    EXPECT_EQ(fromTable.GlobalItemType(QStringLiteral("Female")), TSex::seFemale);
}
