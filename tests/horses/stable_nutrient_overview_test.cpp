/*
 * Writes the nutrient overview of a stable and reads the file back the way a spreadsheet would, so
 * that quoting, column count and units are checked together with the values. A small parser turns
 * the bytes into rows of fields, and the tests compare these with the messages shown to the user
 * and with the intake the horse itself reports. Row 0 holds the column names, row 1 the units, and
 * the horses follow from row 2.
 */
#include "foundation/number_text.h"
#include "foundation/text_file.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"

#include "filled_stable.h"
#include "support/shipped_translation.h"

namespace {

// The rows of a semicolon-separated file as a spreadsheet reads them: fields in double quotes may
// hold the separator, quotes (doubled) and line breaks; every line ends with CR LF.
std::vector<QStringList> ReadSemicolonFile(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    // A byte order mark left in the text would become part of the first column name.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    std::vector<QStringList> rows;
    QStringList row;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // The doubled quote must be tried before the closing one. In "Semi;colon ""Q""" the
            // last three quotes are a literal quote followed by the closing one, and the semicolon
            // stays in the field.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(';')) {
            row << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            row << field;
            rows.push_back(row);
            row.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    // Keeps a last line that lacks CR LF. A file that ends in CR LF gets no extra row, and an
    // empty file gives no rows at all.
    if (!row.isEmpty() || !field.isEmpty())
        rows.push_back(row << field);
    return rows;
}

class StableNutrientOverviewTest : public StableTestBase
{
};

TEST_F(StableNutrientOverviewTest, TheOverviewReadsBackAsColumnsOfTheActiveFedHorses)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const auto stable = FilledStable();
    stable->AddHorse(FedHorse(QStringLiteral("Semi;colon \"Q\""), TAnimalCategory::acTraining, {{103, 10, 2}}));
    stable->AddHorse(FedHorse(QStringLiteral("Unfed"), TAnimalCategory::acMaintenance, {}));
    ASSERT_TRUE(stable->HorsesNutrientExcretion());
    const QString fileName = stable->NutrientOverviewFileName();
    // front() and back() below need at least one message to exist, so this check has to stop the
    // test first.
    ASSERT_GE(test.prompter.messages().size(), 2u);
    EXPECT_EQ(test.prompter.messages().front(),
              QStringLiteral("Creating nutrient overview for horses in stable North & <Sør>\r\n\r\n"
                             "Nutrient intake and requirement for 4 horses"));
    EXPECT_EQ(test.prompter.messages().back(),
              QStringLiteral("Saved data to: \r\n") + fileName + QStringLiteral("\r\n4 horses"));

    const QByteArray bytes = LoadFileBytes(fileName).value_or(QByteArray());
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const std::vector<QStringList> rows = ReadSemicolonFile(bytes);
    // Header, units and three horses. "Unfed" is among the 4 horses of the messages but has no
    // ration and so gets no row.
    ASSERT_EQ(rows.size(), 5u);
    const QStringList header = rows[0];
    ASSERT_EQ(header.size(), 32); // 31 fields, each followed by ";"
    EXPECT_EQ(
        header.mid(0, 8),
        (QStringList{"HorseName", "BirthDate", "BodyWeight", "Sex", "BloodType", "Category", "Exercise", "Energy"}));
    EXPECT_EQ(header[11], QStringLiteral("Phosphorous"));
    // From here to column 30 come the requirements, named like the intakes with an "R" in front.
    EXPECT_EQ(header[21], QStringLiteral("REnergy"));
    EXPECT_EQ(header[30], QStringLiteral("RCobalt"));
    EXPECT_TRUE(header[31].isEmpty());
    const QStringList units = rows[1];
    ASSERT_EQ(units.size(), 32);
    EXPECT_EQ(units.mid(0, 7), QStringList(7, QString()));
    // The energy column carries the unit the values are given in.
    EXPECT_EQ(units[7], Nutrition().UserRequirementSetup.EnergyOutput().UnitBasisDescription());
    EXPECT_EQ(units[21], units[7]);
    EXPECT_EQ(units[8], QStringLiteral("g"));
    EXPECT_EQ(units[13], QStringLiteral("mg"));

    QStringList names;
    for (std::size_t i = 2; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].size(), 32) << i;
        names << rows[i][0];
    }
    EXPECT_EQ(names, (QStringList{"Ann", "Anna", "Semi;colon \"Q\""}));
    const QStringList &ann = rows[2];
    EXPECT_EQ(ann[1], QStringLiteral("20.04.2012"));
    EXPECT_EQ(ann[2], QStringLiteral("540"));
    EXPECT_EQ(ann[6], QStringLiteral("1,00"));
    const THorse *annHorse = stable->GetHorse(QStringLiteral("Ann"));
    EXPECT_NEAR(TextToFloat(ann[7]), annHorse->GetIntake(QStringLiteral("Energy")), 0.005);
    EXPECT_NEAR(TextToFloat(ann[10]), annHorse->GetIntake(QStringLiteral("Calcium")), 0.005);
    // Two zeros would pass the comparison above, so the calcium must be shown to be there.
    EXPECT_NE(TextToFloat(ann[10]), 0);
    // Without a requirement catalogue no requirement can be computed: the cells stay empty.
    for (int column = 21; column < 31; ++column)
        EXPECT_TRUE(ann[column].isEmpty() || TextToFloatChecked(ann[column]).has_value()) << column;
}

TEST_F(StableNutrientOverviewTest, HorsesWithoutRationsGiveTheHeaderAloneAndAnEmptyStableAnEmptyFile)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TStable stable(QStringLiteral("Bare"));
    stable.AddHorse(FedHorse(QStringLiteral("A"), TAnimalCategory::acMaintenance, {}));
    stable.AddHorse(FedHorse(QStringLiteral("B"), TAnimalCategory::acMaintenance, {}));
    ASSERT_TRUE(stable.HorsesNutrientExcretion());
    EXPECT_TRUE(test.prompter.messages().back().endsWith(QStringLiteral("\r\n2 horses")));
    // The two rows are the header and the units; the message still counts both horses.
    EXPECT_EQ(ReadSemicolonFile(LoadFileBytes(stable.NutrientOverviewFileName()).value_or(QByteArray())).size(), 2u);

    TStable empty(QStringLiteral("Empty"));
    ASSERT_TRUE(empty.HorsesNutrientExcretion());
    // The fallback "x" makes a file that is missing fail the check: with an empty fallback it
    // would look like the empty file that is expected.
    EXPECT_EQ(LoadFileBytes(empty.NutrientOverviewFileName()).value_or(QByteArray("x")), QByteArray());
}

} // namespace
