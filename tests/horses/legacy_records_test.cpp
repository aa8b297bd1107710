/*
 * Checks a list of numbers that grows on demand, a record of two numbers, and a table that maps
 * names to slots and back. The first two are written as text that opens with "object" and the
 * class name, and are read back into a second object, so writer and reader are tested as a pair.
 * Files with another class in the header must be refused by both. The table is fixed data, so its
 * tests only look up names and slots in both directions.
 */
#include "horses/analyse_array.h"
#include "horses/old_analyse_support.h"
#include "horses/vekt.h"
#include "support/scoped_locale.h"
#include "support/temp_data_root.h"

#include "support/qt_test_printers.h"
#include <QBuffer>

#include <gtest/gtest.h>

namespace {
TEST(AnalyseArray, GrowsOnWritingOnly)
{
    // Reading outside the range gives 0.0 and leaves the count alone. Writing to index 5 of an
    // empty array makes six entries, the gap filled with zeros, while a negative index is ignored.
    TAnalyseArray array;
    EXPECT_EQ(array.GetAnalyse(100), 0.0);
    EXPECT_EQ(array.GetAnalyse(-1), 0.0);
    EXPECT_EQ(array.count(), 0);
    array.SetAnalyse(5, 1.5);
    EXPECT_EQ(array.count(), 6);
    EXPECT_EQ(array.Liste(), (QList<double>{0, 0, 0, 0, 0, 1.5}));
    array.SetAnalyse(-2, 9.0);
    EXPECT_EQ(array.count(), 6);

    // The copy owns its own values: the later write to index 0 of the source must not show in it.
    const std::unique_ptr<TAnalyseArray> copy = array.Autokopier();
    array.SetAnalyse(0, 7.0);
    EXPECT_EQ(copy->Liste(), (QList<double>{0, 0, 0, 0, 0, 1.5}));
}

TEST(AnalyseArray, StreamLinesUseEitherSeparator)
{
    // The Norwegian locale has a decimal comma, which the writer follows: each value takes ten
    // characters with three decimals, then CRLF.
    ScopedLocale locale(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    TAnalyseArray written;
    written.SetAnalyse(0, 1.5);
    written.SetAnalyse(1, 2.25);
    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    ASSERT_TRUE(written.WriteAnalyser(stream));
    EXPECT_EQ(stream.data(), QByteArray("     1,500\r\n     2,250\r\n"));

    // The reader takes comma and point alike, whatever the locale. Text that is no number counts
    // as 0.0 and still uses up its line, so "none" replaces the 8.0 at index 2.
    QByteArray lines("1,5\r\n2.25\r\nnone\r\n");
    QBuffer input(&lines);
    input.open(QIODevice::ReadOnly);
    TAnalyseArray read;
    read.SetAnalyse(2, 8.0);
    read.ReadAnalyser(input);
    EXPECT_EQ(read.Liste(), (QList<double>{1.5, 2.25, 0.0}));
}

TEST(AnalyseArray, FileKeepsTheValues)
{
    TempDataRoot root;
    const QString file = root.filePath(QStringLiteral("analyse.txt"));
    TAnalyseArray written;
    // Multiples of 10.125 are exact in binary, so the lists can be compared without a tolerance.
    for (int index = 0; index < 20; ++index)
        written.SetAnalyse(index, index * 10.125);
    ASSERT_TRUE(written.WriteToFile(file));
    EXPECT_TRUE(root.read(QStringLiteral("analyse.txt")).startsWith("object TAnalyseArray\r\n  Analyser = {\r\n"));

    TAnalyseArray read;
    // Index 30 makes the target longer than the 20 stored values. Equal lists afterwards prove
    // that loading replaces the whole content and leaves no old tail.
    read.SetAnalyse(30, 1.0);
    ASSERT_TRUE(read.LoadFromFile(file));
    EXPECT_EQ(read.Liste(), written.Liste());
}

TEST(AnalyseArray, ForeignOrDamagedFileChangesNothing)
{
    TempDataRoot root;
    // The damaged case has the right header but its data block is never closed, so the fault shows
    // only after reading has begun. The old values must survive that too.
    const struct
    {
        const char *name;
        QByteArray content;
    } cases[] = {
        {"other class", "object TVekt\r\nend\r\n"},
        {"damaged", "object TAnalyseArray\r\n  Analyser = {0A\r\n"},
        {"not the form", "<xml/>"},
    };
    for (const auto &c : cases) {
        TAnalyseArray array;
        array.SetAnalyse(1, 4.0);
        EXPECT_FALSE(array.LoadFromFile(root.write(QStringLiteral("bad.txt"), c.content))) << c.name;
        EXPECT_EQ(array.Liste(), (QList<double>{0.0, 4.0})) << c.name;
    }
    TAnalyseArray array;
    EXPECT_FALSE(array.LoadFromFile(root.filePath(QStringLiteral("missing.txt"))));
}

TEST(Vekt, FileRoundTripAndOlderFiles)
{
    TempDataRoot root;
    TVekt written;
    written.SetDato(44197.0);
    written.SetVekt(512.5);
    const QString file = root.filePath(QStringLiteral("vekt.txt"));
    ASSERT_TRUE(written.writeToFile(file));
    // Compared byte for byte: 18 decimals, a decimal point and CRLF line ends.
    EXPECT_EQ(root.read(QStringLiteral("vekt.txt")),
              QByteArray("object TVekt\r\n"
                         "  Dato = 44197.000000000000000000\r\n"
                         "  Vekt = 512.500000000000000000\r\n"
                         "end\r\n"));
    TVekt read;
    ASSERT_TRUE(read.LoadfromFile(file));
    EXPECT_EQ(read.Dato(), 44197.0);
    EXPECT_EQ(read.Vekt(), 512.5);

    // The header may carry an object name before the class, and a number may lack decimals. A
    // value of the wrong kind is skipped: the load succeeds and 3.0 stays.
    TVekt older;
    older.SetVekt(3.0);
    ASSERT_TRUE(older.LoadfromFile(
        root.write(QStringLiteral("old.txt"), "object Vekt1: TVekt\r\n  Dato = 40000\r\n  Vekt = 'x'\r\nend\r\n")));
    EXPECT_EQ(older.Dato(), 40000.0);
    EXPECT_EQ(older.Vekt(), 3.0);
    EXPECT_FALSE(older.LoadfromFile(root.write(QStringLiteral("other.txt"), "object TAnalyseArray\r\nend\r\n")));
}

TEST(OldAnalyseSupport, SlotTables)
{
    const TOldAnalyseSupport support;
    // Both spellings lead to slot 4, but slot 4 gives back only "Phosphorus". Case matters, and
    // unknown names give -1.
    const struct
    {
        QString name;
        int slot;
    } cases[] = {
        {QStringLiteral("Energy"), 0},           {QStringLiteral("Phosphorus"), 4}, {QStringLiteral("Phosporus"), 4},
        {QStringLiteral("CalciumPhosporus"), 6}, {QStringLiteral("Vitamin_C"), 32}, {QStringLiteral("energy"), -1},
        {QStringLiteral("Chloride"), -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(support.GetOldAnalysisIndex(c.name), c.slot) << c.name.toStdString();
    EXPECT_EQ(support.GetNutrientNameFromIndex(4), QStringLiteral("Phosphorus"));
    EXPECT_EQ(support.GetNutrientNameFromIndex(33), QString());
    EXPECT_EQ(support.GetNutrientNameFromIndex(-1), QString());
    // The extended names have their own numbering from 0 to 8: Vitamin_C is 8 here but 32 in the
    // full table.
    EXPECT_EQ(support.GetExtendedNutrientNameFromIndex(0), QStringLiteral("Biotin"));
    EXPECT_EQ(support.GetExtendedNutrientNameFromIndex(8), QStringLiteral("Vitamin_C"));
    EXPECT_EQ(support.GetExtendedNutrientNameFromIndex(9), QString());
    // Stops the test on a wrong size, since at() in the loop must not go past the end.
    ASSERT_EQ(support.GetNameList().size(), 33);
    for (int slot = 0; slot < 33; ++slot)
        EXPECT_EQ(support.GetOldAnalysisIndex(support.GetNameList().at(slot)), slot);
}
} // namespace
