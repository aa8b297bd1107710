/*
 * These tests follow the lookup of a nutrient guide: a flag becomes a sign, the sign, country
 * number and nutrient become a file name, and that name is sought on the web or in the guides
 * folder. The web is replaced by a probe function and the browser by a recorder, so nothing leaves
 * the test.
 */
#include "presentation/nutrient_guides.h"

#include "foundation/preferences.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"
#include "support/url_recorder.h"

#include <QUrl>
#include <gtest/gtest.h>

TEST(NutrientGuides, SignAndFileNameFollowTheFlag)
{
    // The second argument switches the signs on; without it even a red flag gives 0.
    EXPECT_EQ(NutrientGuideSign(fcRed, true), "-");
    EXPECT_EQ(NutrientGuideSign(fcYellow, true), "+");
    EXPECT_EQ(NutrientGuideSign(fcGreen, true), "0");
    EXPECT_EQ(NutrientGuideSign(fcRed, false), "0");
    EXPECT_EQ(NutrientGuideFileName(47, "Calcium", "-"), "47calcium-.html");
}

class NutrientGuidesLookup : public ::testing::Test
{
protected:
    // Moves the known folders below the temporary root before each test, so guide files are
    // written there.
    void SetUp() override { UseTempKnownFolders(test.context.folders, root); }

    TestContext test;
    TempDataRoot root;
};

TEST_F(NutrientGuidesLookup, OnLineTriesTheCountryThen44ThenGivesUp)
{
    QStringList asked;
    // Builds a probe that notes each address and accepts only those with the given ending. The
    // ending is captured by value because the returned lambda outlives the call.
    const auto answerFor = [&](const QString &accepted) {
        return [&asked, accepted](const QString &url) {
            asked << url;
            return url.endsWith(accepted);
        };
    };
    EXPECT_TRUE(FindNutrientGuide("Calcium", "-", 47, true, answerFor("47calcium-.html"))
                    .endsWith("guides/calcium/47calcium-.html"));
    // The country's own guide was found, so 44 is not asked.
    EXPECT_EQ(asked.size(), 1);
    asked.clear();
    EXPECT_TRUE(FindNutrientGuide("Calcium", "-", 47, true, answerFor("44calcium-.html")).endsWith("44calcium-.html"));
    EXPECT_EQ(asked.size(), 2);
    asked.clear();
    EXPECT_TRUE(FindNutrientGuide("Calcium", "+", 47, true, answerFor("nothing")).isEmpty());
    EXPECT_EQ(asked.size(), 2);
    asked.clear();
    // Sign 0 has no guide, and the lookup ends without a single request.
    EXPECT_TRUE(FindNutrientGuide("Calcium", "0", 47, true, answerFor("")).isEmpty());
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(NutrientGuidesLookup, OffLineUsesTheGuidesFolderAndOpensInTheBrowser)
{
    const UrlProbe never = [](const QString &) {
        ADD_FAILURE() << "no web request off line";
        return false;
    };
    EXPECT_TRUE(FindNutrientGuide("Zinc", "+", 47, false, never).isEmpty());
    // Asserted before the file is written, so the test cannot write into a real folder.
    ASSERT_TRUE(TPreferences::GuidesFolder().startsWith(root.path()));
    QFile file(TPreferences::GuidesFolder("Zinc") + "47zinc+.html");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html>zinc</html>");
    // Closed first, so the content is on disk when the lookup runs.
    file.close();
    const QString url = FindNutrientGuide("Zinc", "+", 47, false, never);
    EXPECT_EQ(url, QUrl::fromLocalFile(file.fileName()).toString());

    // Catches addresses with the file scheme, so no browser starts.
    UrlRecorder browser({QStringLiteral("file")});
    EXPECT_TRUE(OpenNutrientGuide(url));
    EXPECT_EQ(browser.opened, QList<QUrl>{QUrl(url)});
    EXPECT_FALSE(OpenNutrientGuide(QString()));
    EXPECT_TRUE(MissingGuideText("Zinc").contains("Zinc"));
}
