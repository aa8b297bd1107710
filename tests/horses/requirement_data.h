#pragma once

#include "foundation/clock.h"
#include "nutrition/nutrition_boot.h"
#include "nutrition/nutrition_context.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include "horse_builders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// A test on a fixed day with requirement data booted through the start-up steps from a copy of a
// folder ("VandrelT3Requirements.xml", "UtilityClassData.xml" and, when present,
// "NutrientOrganizer.xml"): a file that fails to load is moved aside by its loader, which must never
// happen to the source tree. The user works under NRC2007 with DE Mcal and CP as outputs until a
// test says otherwise.
class RequirementDataTest : public ::testing::Test
{
protected:
    explicit RequirementDataTest(const QString &folder) : m_folder(folder) {}

    void SetUp() override
    {
        for (const char *fileName : {"VandrelT3Requirements.xml", "UtilityClassData.xml", "NutrientOrganizer.xml"}) {
            QFile file(QDir(m_folder).filePath(QLatin1String(fileName)));
            if (file.open(QIODevice::ReadOnly))
                root.write(QStringLiteral("resources/") + QLatin1String(fileName), file.readAll());
        }
        root.write(QStringLiteral("Temp/.keep"), "");
        root.write(QStringLiteral("UserData/.keep"), "");
        if (root.exists(QStringLiteral("resources/NutrientOrganizer.xml")))
            InitializeNutrientOrganizer(Nutrition(), root.filePath("resources"), root.filePath("UserData"));
        ASSERT_TRUE(BootT3Requirementsystem(Nutrition(), 44, root.filePath("resources"), root.filePath("Temp")));
        // The start-up names the equations that do not compile (only the test folder has them).
        bootMessages = test.prompter.messages();
        test.prompter.clearMessages();
        InitializeVandrelUtilitiesObject(Nutrition(), root.filePath("resources"), DefaultRequirementSetName);
        ASSERT_TRUE(test.prompter.messages().empty()) << test.prompter.messages().front().toStdString();
        useOutputs(QStringLiteral("DE MCAL 1 CP"));
        useSystem(T3RequirementType::rtnrc2007);
    }

    // The user's energy and protein outputs, as an EP text ("NE MCAL 1 DCP").
    void useOutputs(const QString &epText)
    {
        Nutrition().UserRequirementSetup.SetEnergyOutput(T3EnergyObject(epText));
        Nutrition().UserRequirementSetup.SetProteinOutput(T3ProteinObject(epText));
    }
    void useSystem(T3RequirementType type) { Nutrition().UserRequirementSetup.SetRequirementType(type); }

    // The requirement of a nutrient, or -1000 when it is unavailable (never a real requirement).
    static double requirement(const THorse &horse, const char *nutrient)
    {
        return horse.GetRequirement(QString::fromLatin1(nutrient)).value_or(-1000);
    }

    TestContext test;
    FixedClock clock{FixedToday};
    std::vector<QString> bootMessages; // what the requirement catalogue's start-up told the user
    TempDataRoot root;

private:
    QString m_folder;
};

// The requirement data that ships in resources/.
class ShippedRequirementDataTest : public RequirementDataTest
{
protected:
    ShippedRequirementDataTest() : RequirementDataTest(QStringLiteral(VANDREL_RESOURCES_DIR)) {}
    void SetUp() override
    {
        RequirementDataTest::SetUp();
        EXPECT_TRUE(bootMessages.empty()) << bootMessages.front().toStdString();
    }
};

// The five requirement systems, in the order of their type.
inline constexpr T3RequirementType AllRequirementSystems[] = {T3RequirementType::rtnrc2007, T3RequirementType::rtnordic,
                                                              T3RequirementType::rtinra, T3RequirementType::rtdutch,
                                                              T3RequirementType::rtgfe2014};
