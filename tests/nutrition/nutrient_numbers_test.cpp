// A nutrient's number follows the text of the string asked with, however that string came about:
// asked again, changed after it was asked, made anew where a freed one lay, or laid over raw data
// that is written over.
#include "nutrition/nutrient_numbers.h"

#include <QString>
#include <gtest/gtest.h>

#include <array>

namespace {

TEST(NutrientNumbers, AStringChangedAfterItWasAskedGetsTheNumberOfItsNewText)
{
    const int calcium = NutrientNumberOf(QStringLiteral("Calcium"));
    QString name = QString::fromLatin1("Calcium");
    EXPECT_EQ(NutrientNumberOf(name), calcium);
    EXPECT_EQ(NutrientNumberOf(name), calcium);
    name[0] = QLatin1Char('X');
    EXPECT_EQ(NutrientNumberOf(name), NutrientNumberOf(QStringLiteral("Xalcium")));
    EXPECT_NE(NutrientNumberOf(name), calcium);
}

TEST(NutrientNumbers, StringsMadeAnewGetTheNumbersOfTheirTexts)
{
    const int calcium = NutrientNumberOf(QStringLiteral("Calcium"));
    const int sodium = NutrientNumberOf(QStringLiteral("Sodium_"));
    for (int round = 0; round < 500; ++round) {
        // Strings of one size, freed at once, so that new ones take the places of old ones.
        const QString name = QString::fromLatin1(round % 3 ? "Calcium" : "Sodium_");
        EXPECT_EQ(NutrientNumberOf(name), round % 3 ? calcium : sodium) << round;
    }
}

TEST(NutrientNumbers, ANameOnRawDataGetsTheNumberOfTheTextThere)
{
    const int calcium = NutrientNumberOf(QStringLiteral("Calcium"));
    const int sodium = NutrientNumberOf(QStringLiteral("Sodium_"));
    std::array<QChar, 7> buffer{};
    const auto write = [&buffer](const char *text) {
        for (size_t index = 0; index < buffer.size(); ++index)
            buffer[index] = QLatin1Char(text[index]);
    };
    write("Calcium");
    const QString raw = QString::fromRawData(buffer.data(), qsizetype(buffer.size()));
    EXPECT_EQ(NutrientNumberOf(raw), calcium);
    write("Sodium_");
    EXPECT_EQ(NutrientNumberOf(raw), sodium);
}

} // namespace
