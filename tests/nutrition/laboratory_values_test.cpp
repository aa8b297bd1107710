// An analysed value the program cannot use (far out of the range of any feed, or below 0) ends the
// import with a message that names the feed and the nutrient, and the feed stays as it was; a value
// the program can use comes whole, and energy is weighed in the laboratory's own unit.
#include "laboratory_test_support.h"

#include "nutrition/feed.h"
#include "support/shipped_translation.h"

namespace {

class LaboratoryValuesTest : public LaboratoryTest
{
protected:
    // The Norwegian result file with one analysed value replaced.
    QString fileWith(const QByteArray &original, const QByteArray &replacement)
    {
        QByteArray bytes = LaboratoryFixture(QStringLiteral("eurofins_norge.xml"));
        EXPECT_TRUE(bytes.contains(original));
        bytes.replace(original, replacement);
        return textFile(QStringLiteral("values.xml"), bytes);
    }

    TFeed feed = [] {
        TFeed prepared;
        prepared.FeedName = QStringLiteral("unchanged");
        return prepared;
    }();
};

const QByteArray AnalysedCalcium = R"(Name="Calcium" Value="4,5" Unit="g/kg DM")";
const QByteArray AnalysedProtein = R"(Name="Digestible protein" Value="100" Unit="g/kg DM")";
const QByteArray AnalysedEnergy = R"(Name="Energy" Value="0.80" Unit="FEh/kg DM")";

} // namespace

TEST_F(LaboratoryValuesTest, AValueTheProgramCannotUseIsRefusedNamingTheFeedAndTheNutrient)
{
    useShippedTexts();
    const struct
    {
        const QByteArray &original;
        QByteArray replacement;
        const char *nutrient;
    } cases[] = {
        {AnalysedCalcium, R"(Name="Calcium" Value="1e308" Unit="g/kg DM")", "Calcium"},
        {AnalysedCalcium, R"(Name="Calcium" Value="-1e308" Unit="g/kg DM")", "Calcium"},
        // A large number in percent overflows when it is turned into grams.
        {AnalysedCalcium, R"(Name="Calcium" Value="1e308" Unit="%")", "Calcium"},
        {AnalysedCalcium, R"(Name="Calcium" Value="-5" Unit="g/kg DM")", "Calcium"},
        // A value that is not finite, or a numeral no double holds, is no remark either.
        {AnalysedCalcium, R"(Name="Calcium" Value="INF" Unit="g/kg DM")", "Calcium"},
        {AnalysedCalcium, R"(Name="Calcium" Value="NaN" Unit="g/kg DM")", "Calcium"},
        {AnalysedCalcium, R"(Name="Calcium" Value=" -Infinity " Unit="g/kg DM")", "Calcium"},
        {AnalysedCalcium, R"(Name="Calcium" Value="1e400" Unit="g/kg DM")", "Calcium"},
        {AnalysedProtein, R"(Name="Digestible protein" Value="nan" Unit="g/kg DM")", "Digestible protein"},
        {AnalysedEnergy, R"(Name="Energy" Value="+inf" Unit="FEh/kg DM")", "Energy"},
        {AnalysedProtein, R"(Name="Digestible protein" Value="-1e308" Unit="g/kg DM")", "Digestible protein"},
        {AnalysedEnergy, R"(Name="Energy" Value="100000" Unit="FEh/kg DM")", "Energy"},
        {AnalysedEnergy, R"(Name="Energy" Value="-5" Unit="FEh/kg DM")", "Energy"},
        // More than 50 MJ in feed units of net energy.
        {AnalysedEnergy, R"(Name="Energy" Value="6" Unit="FEh/kg DM")", "Energy"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.replacement.toStdString());
        test.prompter.clearMessages();
        TFeed read = feed;
        EXPECT_FALSE(read.LoadFeedAnalysisFromXML(fileWith(c.original, c.replacement)));
        EXPECT_EQ(read.FeedName, QStringLiteral("unchanged"));
        EXPECT_EQ(read.NutrientCount(), 0);
        ASSERT_EQ(test.prompter.messages().size(), 1u);
        EXPECT_TRUE(lastMessageHas(QStringLiteral("Timothy Haylage 1st cut")))
            << test.prompter.messages().back().toStdString();
        EXPECT_TRUE(lastMessageHas(QLatin1String(c.nutrient))) << test.prompter.messages().back().toStdString();
    }
}

TEST_F(LaboratoryValuesTest, ValuesWithinTheRangeAreTakenAndARemarkIsLeftOut)
{
    const struct
    {
        const QByteArray &original;
        QByteArray replacement;
        const char *nutrient;
        std::optional<double> perKgDryMatter;
    } cases[] = {
        {AnalysedCalcium, R"(Name="Calcium" Value="0" Unit="g/kg DM")", "Calcium", 0.0},
        // A poor roughage's digestible protein below 0 is none.
        {AnalysedProtein, R"(Name="Digestible protein" Value="-4" Unit="g/kg DM")", "Protein", 0.0},
        {AnalysedCalcium, R"(Name="Calcium" Value="38.5" Unit="%")", "Calcium", 385.0},
        {AnalysedEnergy, R"(Name="Energy" Value="5" Unit="FEh/kg DM")", "Energy", 5.0},
        // Texts that hold no number are a laboratory's remarks.
        {AnalysedCalcium, R"(Name="Calcium" Value="n.d." Unit="g/kg DM")", "Calcium", std::nullopt},
        {AnalysedCalcium, R"(Name="Calcium" Value="&lt; 0,1" Unit="g/kg DM")", "Calcium", std::nullopt},
        {AnalysedCalcium, R"(Name="Calcium" Value="-" Unit="g/kg DM")", "Calcium", std::nullopt},
        {AnalysedCalcium, R"(Name="Calcium" Value="" Unit="g/kg DM")", "Calcium", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.replacement.toStdString());
        test.prompter.clearMessages();
        TFeed read = feed;
        ASSERT_TRUE(read.LoadFeedAnalysisFromXML(fileWith(c.original, c.replacement)));
        EXPECT_TRUE(test.prompter.messages().empty());
        const QString nutrient = QLatin1String(c.nutrient);
        ASSERT_EQ(read.HasNutrient(nutrient), c.perKgDryMatter.has_value());
        if (c.perKgDryMatter) {
            read.ExpressPerKGDM();
            EXPECT_NEAR(read.GetStoredValue(nutrient), *c.perKgDryMatter, 1e-9);
        }
    }
}
