#include "foundation/preferences.h"
#include "foundation/shared_data_seed.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

TEST(SharedDataSeed, CopiesTheShippedFilesTheResourcesFolderLacks)
{
    TempDataRoot root;
    TestContext test;
    UseTempKnownFolders(test.context.folders, root);
    root.write(QStringLiteral("installed/resources/NutrientOrganizer.xml"), "<NutrientInfo/>");
    root.write(QStringLiteral("installed/resources/VandrelT3Requirements.xml"), "<shipped/>");
    root.write(QStringLiteral("installed/resources/guides/readme.txt"), "guides");
    const QString resources = QStringLiteral("Common Documents/Vandrel3/vandrel_data3/resources/");
    root.write(resources + QStringLiteral("VandrelT3Requirements.xml"), "<downloaded/>");

    EXPECT_TRUE(SeedSharedDataFolder());

    EXPECT_EQ(root.read(resources + QStringLiteral("NutrientOrganizer.xml")), "<NutrientInfo/>");
    EXPECT_EQ(root.read(resources + QStringLiteral("guides/readme.txt")), "guides");
    EXPECT_EQ(root.read(resources + QStringLiteral("VandrelT3Requirements.xml")), "<downloaded/>");
    EXPECT_TRUE(root.exists(QStringLiteral("installed/resources/NutrientOrganizer.xml")));
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(SharedDataSeed, WithoutShippedFilesNothingIsCopied)
{
    TempDataRoot root;
    TestContext test;
    UseTempKnownFolders(test.context.folders, root);

    EXPECT_FALSE(SeedSharedDataFolder());
    EXPECT_FALSE(root.exists(QStringLiteral("Common Documents/Vandrel3/vandrel_data3/resources")));
}
