// The reference files that ship in resources/: the nutrient organizer, the feed-type names and the
// enumeration names load with the program's own readers without a word to the user, name every
// nutrient, feed type and enumeration value in English, and hold every nutrient the code names.
#include "foundation/enum_translations.h"
#include "foundation/feed_type_name_organizer.h"
#include "foundation/horse_enumerations.h"
#include "foundation/nutrient_info.h"
#include "foundation/nutrient_schemas.h"
#include "foundation/xml_reader.h"
#include "support/test_context.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include "support/fixture_files.h"
#include "support/program_source_scan.h"

#include <gtest/gtest.h>

namespace {

// The countries whose users read English: each has names of its own in the shipped files.
constexpr int EnglishCountries[] = {44, 353, 1};

std::string joined(const QStringList &list)
{
    return list.join(QStringLiteral(", ")).toStdString();
}

QStringList shippedSequenceOf(const TNutrientSchema &schema)
{
    QStringList list;
    schema.GetNutrientSequence(list);
    return list;
}

QStringList duplicatesIn(const QStringList &list)
{
    QSet<QString> seen;
    QStringList twice;
    for (const QString &name : list) {
        if (seen.contains(name))
            twice << name;
        seen.insert(name);
    }
    return twice;
}

// The global names of nutrients that a piece of code passes to a nutrient lookup
// (GetNutrientValue(u"Calcium"_s), GetDec("Selenium") ...) or compares with a nutrient name
// (nutrient == QLatin1String("Energy")).
QStringList nutrientNameLiterals(const QString &code)
{
    static const QString literal = QStringLiteral(
        R"((?:QStringLiteral|QLatin1String|QLatin1StringView|QString::fromLatin1|QString::fromUtf8|QString)?)"
        R"re(\s*\(?\s*u?"([A-Za-z][A-Za-z0-9_]*)")re");
    static const QRegularExpression lookup(
        QStringLiteral(R"(\b(?:GetNutrientValue|GetNutrientDMValue|GetNutrientValueText|GetNutrientDMValueText|)"
                       R"(GetNutrientUnitText|GetNutrient|HasNutrient|HasNutrientElement|HasNutrientelement|)"
                       R"(GetNutrientElement|GetRequirement|GetIntake|GetFlag|GetDec|GetUserDecimals|GetPrecision|)"
                       R"(GetFeedDisplayDecimals|GetUnit|NutrientValueString|)"
                       R"(TotalAmountOfNutrient\w*)\s*\(\s*)")
        + literal);
    static const QRegularExpression comparedAfter(QStringLiteral(R"(\b\w*[Nn]utrient\w*\s*[!=]=\s*)") + literal);
    static const QRegularExpression comparedBefore(
        literal + QStringLiteral(R"((?:_s|_L1)?\s*\)?\s*[!=]=\s*\w*[Nn]utrient\w*\b)"));
    QMap<qsizetype, QString> byPosition;
    for (const QRegularExpression *pattern : {&lookup, &comparedAfter, &comparedBefore}) {
        for (const QRegularExpressionMatch &match : pattern->globalMatch(code))
            byPosition.insert(match.capturedStart(1), match.captured(1));
    }
    return byPosition.values();
}

// Every nutrient name that the program's code names, with the file that names it.
QMap<QString, QString> nutrientNamesInProgramSource()
{
    return LiteralsInProgramSource(nutrientNameLiterals);
}

// The shipped nutrient organizer file, read part by part with the readers of the nutrient
// information and the schemas.
class ShippedNutrientOrganizer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        XmlDocument document;
        if (!document.loadFile(ResourcePath(QStringLiteral("NutrientOrganizer.xml")))) {
            problems << document.errorMessage();
            return;
        }
        if (!document.hasDocumentElement("NutrientOrganizer"))
            problems << QStringLiteral("another document element");
        const pugi::xml_node root = document.documentElement();
        const auto read = [&](const char *part, const auto &load) {
            const pugi::xml_node node = root.child(part);
            if (!node) {
                problems << QString::fromLatin1(part) + QStringLiteral(" missing");
                return;
            }
            if (const OperationResult result = load(node); !result)
                problems << result.message;
        };
        read("NutrientInfo", [this](const pugi::xml_node &node) { return info.LoadNutrientElementsFromXMLNode(node); });
        read("NutrientNames",
             [this](const pugi::xml_node &node) { return info.LoadCountryNutrientNamesFromXMLNode(node); });
        read("NutrientSchemas", [this](const pugi::xml_node &node) { return schemas.LoadFromSchemasNode(node); });
    }

    QStringList allNutrients() const
    {
        return shippedSequenceOf(schemas.GetNutrientSchema(TNutrientSchemas::AllNutrientsName));
    }

    // The display names of one country as the information writes them out, by global name.
    QMap<QString, QString> namesWritten(int country) const
    {
        QStringList lines{QStringLiteral("<Written>")};
        info.GetNutrientInfoAsXML(lines, 2);
        lines << QStringLiteral("</Written>");
        XmlDocument written;
        EXPECT_TRUE(written.loadText(lines.join(QLatin1Char('\n')).toUtf8())) << written.errorMessage().toStdString();
        QMap<QString, QString> names;
        for (const pugi::xml_node &countryNode : written.documentElement().child("NutrientNames").children("Country")) {
            if (XmlAttributeText(countryNode, "CountryCode") != QString::number(country))
                continue;
            for (const pugi::xml_node &name : countryNode.children("Name"))
                names.insert(XmlAttributeText(name, "Global"), XmlAttributeText(name, "Value"));
        }
        return names;
    }

    TestContext test;
    TNutrientInfo info;
    TNutrientSchemas schemas;
    QStringList problems;
};

TEST_F(ShippedNutrientOrganizer, LoadsEveryPartWithoutAMessage)
{
    EXPECT_TRUE(problems.isEmpty()) << joined(problems);
    EXPECT_TRUE(test.prompter.messages().empty());
    EXPECT_GT(info.NutrientElementCount(), 0);
    for (int country : EnglishCountries)
        EXPECT_TRUE(info.HasCountryInfo(country)) << country;
}

TEST_F(ShippedNutrientOrganizer, HoldsTheThreeSchemasAndTheFiveGroups)
{
    for (const QString &name : {TNutrientSchemas::AllNutrientsName, TNutrientSchemas::RequirementlistName,
                                QStringLiteral("GroupedNutrients")})
        EXPECT_TRUE(schemas.HasSchema(name)) << name.toStdString();
    const TNutrientSchema &grouped = schemas.GetNutrientSchema(QStringLiteral("GroupedNutrients"));
    EXPECT_EQ(grouped.Count(), 5);
    for (const char *group : {"EnergyProtein", "Constituents", "Macrominerals", "Microminerals", "Vitamins"}) {
        const TNutrientGroup *found = grouped.GetGroup(QLatin1String(group));
        ASSERT_NE(found, nullptr) << group;
        EXPECT_GT(found->Count(), 0) << group;
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(ShippedNutrientOrganizer, EveryNutrientOfEverySchemaHasAUnitDecimalsAndAnEnglishName)
{
    QStringList problemsFound;
    QStringList every;
    schemas.GetNutrientSequence(every);
    ASSERT_FALSE(every.isEmpty());
    every.removeDuplicates();
    for (int country : EnglishCountries) {
        const QMap<QString, QString> names = namesWritten(country);
        for (const QString &nutrient : std::as_const(every)) {
            if (names.value(nutrient).trimmed().isEmpty())
                problemsFound << QStringLiteral("%1 has no name for %2").arg(nutrient).arg(country);
        }
    }
    for (const QString &nutrient : std::as_const(every)) {
        const TNutrientElement *element = info.GetNutrientElement(nutrient);
        if (!element) {
            problemsFound << nutrient + QStringLiteral(" has no element");
            continue;
        }
        if (element->Units().trimmed().isEmpty())
            problemsFound << nutrient + QStringLiteral(" has no unit");
        if (element->Dec() < 0 || element->Dec() > 3)
            problemsFound << nutrient + QStringLiteral(" shows %1 decimals").arg(element->Dec());
    }
    EXPECT_TRUE(problemsFound.isEmpty()) << joined(problemsFound);
}

TEST_F(ShippedNutrientOrganizer, AllNutrientsHoldsEveryNutrientOnceAndTheOtherSchemasOnlyThose)
{
    const QStringList all = allNutrients();
    EXPECT_TRUE(duplicatesIn(all).isEmpty()) << joined(duplicatesIn(all));
    EXPECT_EQ(all.size(), info.NutrientElementCount()) << "a nutrient element is missing from AllNutrients";

    const QStringList grouped = shippedSequenceOf(schemas.GetNutrientSchema(QStringLiteral("GroupedNutrients")));
    EXPECT_TRUE(duplicatesIn(grouped).isEmpty()) << joined(duplicatesIn(grouped));
    EXPECT_EQ(QSet<QString>(grouped.cbegin(), grouped.cend()), QSet<QString>(all.cbegin(), all.cend()));

    const QStringList required = shippedSequenceOf(schemas.GetNutrientSchema(TNutrientSchemas::RequirementlistName));
    EXPECT_TRUE(duplicatesIn(required).isEmpty()) << joined(duplicatesIn(required));
    QStringList unknown;
    for (const QString &nutrient : required) {
        if (!all.contains(nutrient))
            unknown << nutrient;
    }
    EXPECT_TRUE(unknown.isEmpty()) << joined(unknown);
}

TEST_F(ShippedNutrientOrganizer, EveryDisplayNameLeadsBackToItsNutrient)
{
    // A display name given twice, or one that reads as protein, would send a laboratory value or
    // a user's choice to another nutrient.
    for (int country : EnglishCountries) {
        info.SetActiveCountry(country);
        for (const QString &nutrient : allNutrients()) {
            EXPECT_EQ(info.GetGlobalNutrientName(info.GetDisplayName(nutrient)), nutrient)
                << nutrient.toStdString() << " in " << country << " is shown as "
                << info.GetDisplayName(nutrient).toStdString();
        }
    }
}

TEST_F(ShippedNutrientOrganizer, HoldsTheNutrientsOfTheProgramsFixedLists)
{
    struct Case
    {
        const char *list;
        const char *nutrients;
        bool requirement; // the nutrients also need a place in "Requirementlist"
    };
    const Case cases[] = {
        {"requirement equations",
         "Energy Protein Lysine Calcium Phosphorus Magnesium Sodium Chlor Potassium Iron "
         "Copper Manganese Zinc Selenium Cobalt Iodine Vitamin_A Vitamin_D Vitamin_E "
         "Vitamin_B1 Vitamin_B2 Vitamin_B6 Vitamin_B12 Niacin Folic_acid",
         false},
        {"short requirement table", "Energy Protein Calcium Phosphorus Selenium", true},
        {"stable overview requirements",
         "Energy Protein Lysine Calcium Phosphorus Magnesium Copper Zinc Manganese Cobalt", true},
        {"stable overview intake", "Fat Starch Sugar Fibre", false},
        {"laboratory analyses",
         "Fibre Protein Lysine Energy Sugar Copper Zinc Sodium Iron Calcium Phosphorus Magnesium "
         "Potassium Cobalt Selenium Iodine Manganese Sulphur Fat Chlor",
         false},
        {"ration components", "Fibre Starch Sugar Fat Biotin Vitamin_C", false},
        {"feed-table decimals",
         "Lysine Potassium Sulphur Copper Vitamin_B1 Vitamin_B2 Vitamin_B6 Folic_acid Biotin "
         "Vitamin_C Calcium Phosphorus Magnesium Sodium Chlor Cobalt Iodine Vitamin_B12 Selenium",
         false},
    };
    const QStringList required = shippedSequenceOf(schemas.GetNutrientSchema(TNutrientSchemas::RequirementlistName));
    for (const Case &c : cases) {
        for (const QString &nutrient : QString::fromLatin1(c.nutrients).split(QLatin1Char(' '))) {
            EXPECT_TRUE(info.HasNutrientelement(nutrient)) << c.list << ": " << nutrient.toStdString();
            if (c.requirement) {
                EXPECT_TRUE(required.contains(nutrient)) << c.list << ": " << nutrient.toStdString();
            }
        }
    }
}

TEST_F(ShippedNutrientOrganizer, UnitsAgreeWithTheValuesThatArriveWithoutConversion)
{
    // Laboratory files give macro-minerals in g/kg DM and trace minerals in mg/kg DM, and the
    // import takes the numbers as they stand; the ration report writes biotin and vitamin C in mg
    // and the constituents in g.
    struct Case
    {
        const char *unit;
        const char *nutrients;
    };
    const Case cases[] = {
        {"g", "Protein Fibre Sugar Starch Fat Calcium Phosphorus Magnesium Sodium Potassium Sulphur Chlor"},
        {"mg", "Copper Zinc Manganese Iron Biotin Vitamin_C"},
    };
    for (const Case &c : cases) {
        for (const QString &nutrient : QString::fromLatin1(c.nutrients).split(QLatin1Char(' '))) {
            const TNutrientElement *element = info.GetNutrientElement(nutrient);
            ASSERT_NE(element, nullptr) << nutrient.toStdString();
            EXPECT_EQ(element->Units(), QLatin1String(c.unit)) << nutrient.toStdString();
        }
    }
}

TEST_F(ShippedNutrientOrganizer, EveryNutrientNamedInTheProgramSourceHasAnElement)
{
    const QMap<QString, QString> used = nutrientNamesInProgramSource();
    QStringList missing;
    for (auto entry = used.cbegin(); entry != used.cend(); ++entry) {
        if (!info.HasNutrientelement(entry.key()))
            missing << entry.key() + QStringLiteral(" (") + entry.value() + QStringLiteral(")");
    }
    EXPECT_TRUE(missing.isEmpty()) << "add these nutrients to resources/NutrientOrganizer.xml:\n"
                                   << missing.join(QStringLiteral("\n")).toStdString();
}

TEST(NutrientNameLiterals, FindsLookupArgumentsAndComparisonsOnly)
{
    const QString code = QStringLiteral(
        "feed.GetNutrientValue(QStringLiteral(\"Calcium\")); organizer.GetDec(\"Vitamin_B12\");\n"
        "if (nutrient == QLatin1String(\"Selenium\")) {}\n"
        "if (u\"Energy\"_s != Nutrient) {}\n"
        "GetNutrientSchema(QStringLiteral(\"AllNutrients\")); TranslateText(\"CalciumTxt\"); name == \"Young\";\n"
        "total.GetFeedDisplayDecimals(QString::fromLatin1(\"Iodine\")); GetUnit(\"Crude fiber\");");
    EXPECT_EQ(nutrientNameLiterals(code).join(QLatin1Char(' ')).toStdString(),
              "Calcium Vitamin_B12 Selenium Energy Iodine");
}

TEST(ShippedFeedTypes, NameEveryFeedTypeForTheFallbackCountry)
{
    TestContext test;
    TFeedTypeNameOrganizer names;
    const OperationResult loaded = names.LoadOrganizerFromXMLFile(ResourcePath(QStringLiteral("FeedTypes.xml")));
    ASSERT_TRUE(loaded) << loaded.message.toStdString();
    EXPECT_TRUE(test.prompter.messages().empty());
    ASSERT_TRUE(names.HasCountry(44));

    QSet<QString> shown;
    for (std::size_t index = 0; index < FeedTypeStoredNames.size(); ++index) {
        const auto type = static_cast<TFeedType>(index);
        const QString name = names.GetNameForCountry(44, type);
        EXPECT_NE(name, QStringLiteral("FeedType: Name missing")) << FeedTypeStoredNames[index];
        EXPECT_FALSE(name.trimmed().isEmpty()) << FeedTypeStoredNames[index];
        EXPECT_FALSE(shown.contains(name)) << "two feed types are both shown as " << name.toStdString();
        shown.insert(name);
    }
}

// The global names of one translator that have no display name of their own in the country.
template <typename T, std::size_t N>
QStringList unnamedValues(const TEnumNameOrganizer<T> &translator, const TEnumNames<N> &globalNames, int country)
{
    QStringList unnamed;
    for (const char *globalName : globalNames) {
        const QString global = QLatin1String(globalName);
        const QString shown = translator.DisplayNameForCountry(country, global);
        if (shown.trimmed().isEmpty() || translator.GetGlobalName(country, shown) != global)
            unnamed << QStringLiteral("%1 %2 in %3").arg(translator.TypeName(), global).arg(country);
    }
    return unnamed;
}

TEST(ShippedEnumTranslations, NameEveryValueOfTheTenEnumerationsInEnglish)
{
    TestContext test;
    const OperationResult loaded = LoadEnumTranslations(ResourcePath(QStringLiteral("EnumTranslations.xml")), 44);
    ASSERT_TRUE(loaded) << loaded.message.toStdString();
    EXPECT_TRUE(test.prompter.messages().empty());

    TEnumTranslations &names = EnumTranslations();
    QStringList unnamed;
    for (int country : EnglishCountries) {
        unnamed << unnamedValues(names.AnimalCategoryNames, AnimalCategoryGlobalNames, country)
                << unnamedValues(names.WeightGainRateNames, WeightGainRateGlobalNames, country)
                << unnamedValues(names.SexNames, SexGlobalNames, country)
                << unnamedValues(names.BloodTypeNames, BloodTypeGlobalNames, country)
                << unnamedValues(names.WorkIntensityNames, WorkIntensityGlobalNames, country)
                << unnamedValues(names.YoungWorkIntensityNames, YoungWorkIntensityGlobalNames, country)
                << unnamedValues(names.BodyConditionNames, BodyConditionGlobalNames, country)
                << unnamedValues(names.RoughageTypeNames, RoughageTypeGlobalNames, country)
                << unnamedValues(names.PastureQualityNames, PastureQualityGlobalNames, country)
                << unnamedValues(names.DiseaseNames, DiseaseGlobalNames, country);
    }
    EXPECT_TRUE(unnamed.isEmpty()) << joined(unnamed);
    EXPECT_EQ(names.AnimalCategoryNames.DisplayName(TAnimalCategory::acBreedingMale),
              QStringLiteral("Breeding stallion"));
}

} // namespace
