#include "foundation/enum_translations.h"
#include "foundation/feed_type_name_organizer.h"
#include "foundation/horse_enumeration_display.h"
#include "foundation/text_file.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <QFile>
#include <functional>
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
const QString TranslationsFile = QStringLiteral(VANDREL_FIXTURES_DIR "/enumerations/EnumTranslations.xml");

QByteArray fixtureText()
{
    QFile file(TranslationsFile);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The fixture with one enumeration element taken out (or replaced).
QByteArray fixtureWith(const QByteArray &element, const QByteArray &replacement)
{
    QByteArray text = fixtureText();
    const qsizetype start = text.indexOf("<" + element + ">");
    const QByteArray endTag = "</" + element + ">";
    const qsizetype end = text.indexOf(endTag);
    EXPECT_TRUE(start > 0 && end > start);
    return text.replace(start, end + endTag.size() - start, replacement);
}

struct DisplayCase
{
    const char *translator;
    std::function<QString()> displayName;
    const char *danish;
    const char *global;
};

// One value of each of the ten translators, with its Danish name in the fixture and its global name.
std::vector<DisplayCase> oneValueOfEachTranslator()
{
    return {
        {"AnimalCategory", [] { return AnimalCategoryDisplayName(TAnimalCategory::acTraining); }, "Træning",
         "Training"},
        {"WeightGainRate", [] { return WeightGainRateDisplayName(TYoungHorseWeightGainRate::wgFast); }, "Hurtig",
         "Fast"},
        {"Sex", [] { return SexDisplayName(TSex::seCastrate); }, "Vallak", "Castrate"},
        {"BloodType", [] { return BloodTypeDisplayName(TBloodType::btWarmBlood); }, "Varmblod", "Warmblood"},
        {"WorkIntensity", [] { return WorkIntensityDisplayName(TWorkIntensity::wiHard); }, "Hårdt arbejde", "Hard"},
        {"YoungWorkIntensity",
         [] { return YoungWorkIntensityDisplayName(TYoungHorseWorkIntensity::wiYoungMaxTraining); }, "Maksimal træning",
         "Max"},
        {"BodyCondition", [] { return BodyConditionDisplayName(TBodyCondition::bcFat); }, "Fed", "Fat"},
        {"RoughageType", [] { return EnumTranslations().RoughageTypeNames.DisplayName(TRoughageType::rnSilage); },
         "Wrap", "Silage"},
        {"PastureQuality", [] { return PastureQualityDisplayName(TPastureQuality::pqPlenty); }, "Meget græs", "Plenty"},
        {"Disease", [] { return EnumTranslations().DiseaseNames.DisplayName(TDisease::diColic); }, "Kolik", "Colic"},
    };
}

void expectAllGlobal(const char *context)
{
    for (const DisplayCase &row : oneValueOfEachTranslator())
        EXPECT_EQ(row.displayName(), QLatin1String(row.global)) << context << ": " << row.translator;
}
} // namespace

TEST(EnumTranslations, WithoutTheFileEveryTranslatorGivesTheGlobalNames)
{
    TestContext test;
    expectAllGlobal("fresh context");
    SetEnumTranslationCountry(45);
    expectAllGlobal("country set, nothing loaded");
    EXPECT_FALSE(LoadEnumTranslations(QStringLiteral("/nonexistent/EnumTranslations.xml"), 45));
    expectAllGlobal("missing file");
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(EnumTranslations, WithoutAnyContextTheGlobalNamesAnswer)
{
    EXPECT_EQ(AnimalCategoryDisplayName(TAnimalCategory::acBreedingMale), QStringLiteral("Stallion"));
}

TEST(EnumTranslations, LoadedNamesAnswerPerCountryWithFallbacks)
{
    TestContext test;
    ASSERT_TRUE(LoadEnumTranslations(TranslationsFile, 46));
    EXPECT_EQ(AnimalCategoryDisplayName(TAnimalCategory::acYoung), QStringLiteral("Unghäst"));
    EXPECT_EQ(AnimalCategoryDisplayName(TAnimalCategory::acTraining), QStringLiteral("Training"));
    EXPECT_EQ(SexDisplayName(TSex::seFemale), QStringLiteral("Sto"));
    EXPECT_EQ(BodyConditionDisplayName(TBodyCondition::bcThin), QStringLiteral("Thin"));   // 46 without names
    EXPECT_EQ(BloodTypeDisplayName(TBloodType::btColdBlood), QStringLiteral("Coldblood")); // 46 missing
    EXPECT_EQ(EnumTranslations().AnimalCategoryNames.GetGlobalName(45, QStringLiteral("Vedligehold")),
              QStringLiteral("Maintenance"));
    EXPECT_EQ(EnumTranslations().SexNames.CountryList(), QStringLiteral("45\r\n46\r\n"));
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(EnumTranslations, CountrySwitchReachesEveryTranslatorAndTheFeedTypes)
{
    TestContext test;
    ASSERT_TRUE(LoadEnumTranslations(TranslationsFile, 47));
    expectAllGlobal("country 47");
    SetEnumTranslationCountry(45);
    for (const DisplayCase &row : oneValueOfEachTranslator())
        EXPECT_EQ(row.displayName(), QString::fromUtf8(row.danish)) << row.translator;
    for (TEnumNameOrganizerBase *translator : EnumTranslations().All())
        EXPECT_EQ(translator->ActiveCountry(), 45) << translator->TypeName().toStdString();
    EXPECT_EQ(FeedTypeNames().ActiveCountry(), 45);
    SetEnumTranslationCountry(1);
    expectAllGlobal("country 1");
}

TEST(EnumTranslations, WorkIntensityLevelBelowTheMinimumIsMinimal)
{
    TestContext test;
    ASSERT_TRUE(LoadEnumTranslations(TranslationsFile, 45));
    EXPECT_EQ(WorkIntensityLevelDisplayName(TWorkIntensity::wiModerate, 0.05), QStringLiteral("MinimalTxt"));
    EXPECT_EQ(WorkIntensityLevelDisplayName(TWorkIntensity::wiModerate, 0.06), QStringLiteral("Moderat arbejde"));
}

TEST(EnumTranslations, MissingElementLeavesOnlyThatTranslatorWithGlobalNames)
{
    TestContext test;
    TempDataRoot root;
    const QString file = root.write(QStringLiteral("EnumTranslations.xml"), fixtureWith("Diseases", ""));
    ASSERT_TRUE(LoadEnumTranslations(file, 45));
    EXPECT_EQ(EnumTranslations().DiseaseNames.DisplayName(TDisease::diColic), QStringLiteral("Colic"));
    EXPECT_EQ(EnumTranslations().DiseaseNames.CountCountries(), 0);
    EXPECT_EQ(SexDisplayName(TSex::seMale), QStringLiteral("Hingst"));
    EXPECT_EQ(EnumTranslations().RoughageTypeNames.DisplayName(TRoughageType::rnHay), QStringLiteral("Hø"));
}

TEST(EnumTranslations, DamagedElementIsReportedAndKeepsItsGlobalNames)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    const QString file =
        root.write(QStringLiteral("EnumTranslations.xml"),
                   fixtureWith("Sex", R"(<Sex><Country CountryCode="45"><Name Global="Male" Value="Hingst"/>
                                <Name Global="Male" Value="Hest"/></Country></Sex>)"));
    EXPECT_FALSE(LoadEnumTranslations(file, 45));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.toldUser(file + QStringLiteral(": Not valid xml TypeNames-file")));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("named twice")));
    EXPECT_EQ(SexDisplayName(TSex::seMale), QStringLiteral("Male"));
    EXPECT_EQ(AnimalCategoryDisplayName(TAnimalCategory::acTraining), QStringLiteral("Træning"));
}

TEST(EnumTranslations, WrongDocumentElementIsReportedAndKeepsTheGlobalNames)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    QByteArray text = fixtureText();
    text.replace("EnumTranslations>", "Translations>");
    const QString file = root.write(QStringLiteral("EnumTranslations.xml"), text);
    EXPECT_FALSE(LoadEnumTranslations(file, 45));
    EXPECT_TRUE(test.prompter.toldUser(file + QStringLiteral(": Not valid xml TypeNames-file")));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Wrong DocumentElement Translations")));
    expectAllGlobal("wrong document element");
}

TEST(EnumTranslations, UnreadableFileIsReportedAndKeepsTheGlobalNames)
{
    TestContext test;
    TempDataRoot root;
    const QString file = root.write(QStringLiteral("EnumTranslations.xml"), fixtureText().left(400));
    EXPECT_FALSE(LoadEnumTranslations(file, 45));
    EXPECT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("EnumTranslations.xml")));
    expectAllGlobal("unreadable file");
}

TEST(EnumTranslations, WrittenElementsMakeATranslationFileThatReadsBack)
{
    TestContext test;
    TempDataRoot root;
    ASSERT_TRUE(LoadEnumTranslations(TranslationsFile, 45));
    EnumTranslations().SexNames.AddTranslation(36, TSex::seFemale, QStringLiteral("Kanca & <ló> \"ő\""));
    QStringList lines{QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"),
                      QStringLiteral("<EnumTranslations>")};
    for (TEnumNameOrganizerBase *translator : EnumTranslations().All())
        translator->AsXML(lines, 2);
    lines << QStringLiteral("</EnumTranslations>");
    const QString file = root.filePath(QStringLiteral("EnumTranslations.xml"));
    ASSERT_TRUE(SaveTextLines(file, lines));

    TestContext other;
    ASSERT_TRUE(LoadEnumTranslations(file, 45));
    for (const DisplayCase &row : oneValueOfEachTranslator())
        EXPECT_EQ(row.displayName(), QString::fromUtf8(row.danish)) << row.translator;
    EXPECT_EQ(EnumTranslations().SexNames.DisplayNameForCountry(36, QStringLiteral("Female")),
              QStringLiteral("Kanca & <ló> \"ő\""));
    // Names that country 46 lacked were written as their global names.
    EXPECT_EQ(EnumTranslations().AnimalCategoryNames.DisplayNameForCountry(46, QStringLiteral("Training")),
              QStringLiteral("Training"));
    EXPECT_TRUE(other.prompter.messages().empty());
}
