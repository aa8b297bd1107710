// Damaged copies of laboratory result files: every import returns, fails on a file that does not
// parse, and a feed it fills has a usable dry matter and finite values.
#include "laboratory_test_support.h"

#include "nutrition/feed.h"
#include "nutrition/laboratory_file_converters.h"
#include "support/byte_mutations.h"

#include <cmath>

namespace {
// Answers every dry-matter question with Yes and 50 %, and counts what it was told.
class AgreeingPrompter : public LogPrompter
{
public:
    void showMessage(const QString &) override { ++messages; }
    int ask(const PromptQuestion &) override { return mrYes; }
    std::optional<QString> editString(const QString &, const QString &, const QString &) override
    {
        return QStringLiteral("50");
    }

    // It runs on over all imports of a test and is not set back, so load() compares it with its
    // value before the import.
    int messages = 0;
};

class LaboratoryRobustnessTest : public LaboratoryTest
{
protected:
    // The base constructor has already set up the context with its own prompter; from here on
    // questions and messages go to this one, which load() counts.
    LaboratoryRobustnessTest() { test.context.prompter = &prompter; }

    // Imports the bytes as a result file of the user's laboratory; a failure must be told.
    bool load(const QByteArray &bytes)
    {
        // One name serves for all variants, so each import reads the bytes written just before it.
        const QString file = root.write(QStringLiteral("lab/result.xml"), bytes);
        TFeed feed;
        const int toldBefore = prompter.messages;
        const bool loaded = feed.LoadFeedAnalysisFromXML(file);
        if (!loaded) {
            EXPECT_GT(prompter.messages, toldBefore) << "a refused file must be told";
            EXPECT_EQ(feed.NutrientCount(), 0);
            return false;
        }
        // A file can load and still bring no nutrients; the dry matter is then left unchecked.
        // With nutrients it must lie above 0 and at most at 100.
        if (feed.NutrientCount() > 0) {
            EXPECT_GT(feed.DryMatter, 0.0);
            EXPECT_LE(feed.DryMatter, 100.0);
        }
        for (const TNutrient &nutrient : feed.Nutrients())
            EXPECT_TRUE(std::isfinite(nutrient.Value)) << nutrient.Name.toStdString();
        return true;
    }

    AgreeingPrompter prompter;
};
} // namespace

TEST_F(LaboratoryRobustnessTest, DamagedResultFilesOfEveryLaboratory)
{
    const struct
    {
        const char *file;
        int country;
        unsigned seed;
    } fixtures[] = {
        {"eurofins_norge.xml", 47, 2701},    {"fkra_result.xml", 47, 2702},    {"blgg_se.xml", 46, 2703},
        {"dumea_netherlands.xml", 31, 2704}, {"vidilab_sweden.xml", 46, 2705},
    };
    for (const auto &fixture : fixtures) {
        SCOPED_TRACE(fixture.file);
        // The country must be active before the import. The base constructor has already added 47,
        // and useCountry adds a country only once, so the repeated 47 and 46 do no harm.
        useCountry(fixture.country);
        const QByteArray original = LaboratoryFixture(QLatin1String(fixture.file));
        // The undamaged file must load first: load() also accepts a refusal that is told, so a
        // fixture that is refused as it stands would otherwise go unnoticed.
        ASSERT_TRUE(load(original));
        LoadEveryVariant(
            fixture.seed, original, FixtureMutations, [this](const QByteArray &bytes) { return load(bytes); },
            UnparsedFile::XmlMustFail);
    }
}

TEST_F(LaboratoryRobustnessTest, TheConvertersTakeDamagedFilesWithoutHarm)
{
    const auto convertFKRA = [](const QByteArray &bytes) { return ConvertFKRAAnalysisText(bytes).has_value(); };
    const auto convertBLGG = [](const QByteArray &bytes) {
        QString error;
        const std::optional<QString> text = ConvertBLGGAnalysisText(bytes, &error);
        // A text is enough by itself; only a missing text needs a filled error.
        EXPECT_TRUE(text || !error.isEmpty()) << "a failed conversion says why";
        return text.has_value();
    };
    LoadEveryVariant(2711, LaboratoryFixture(QStringLiteral("fkra_result.xml")), FixtureMutations, convertFKRA,
                     UnparsedFile::XmlMustFail);
    LoadEveryVariant(2712, LaboratoryFixture(QStringLiteral("blgg_se.xml")), FixtureMutations, convertBLGG,
                     UnparsedFile::XmlMustFail);
}
