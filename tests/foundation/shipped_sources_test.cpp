// The files that ship in resources/: each is one the shipped-data tests load with the program's own
// readers, and resources/SOURCES.md says where its values come from. A file added to the folder
// without both fails here.
#include <QDir>
#include <QFile>
#include <QSet>

#include <gtest/gtest.h>

namespace {

struct ShippedFile
{
    const char *name;
    const char *loadedBy; // the test, under tests/, that reads it with the program's reader
};

const ShippedFile ShippedFiles[] = {
    {"BrandsCollection.xml", "nutrition/shipped_feeds_test.cpp"},
    {"Breeds.xml", "horses/shipped_breeds_and_treatments_test.cpp"},
    {"DefaultTreatments.xml", "horses/shipped_breeds_and_treatments_test.cpp"},
    {"EnumTranslations.xml", "foundation/shipped_reference_data_test.cpp"},
    {"FeedTypes.xml", "foundation/shipped_reference_data_test.cpp"},
    {"GlobalFeedCollection.xml", "nutrition/shipped_feeds_test.cpp"},
    {"NutrientOrganizer.xml", "foundation/shipped_reference_data_test.cpp"},
    {"ShippedHistory.sha256", "foundation/shared_data_seed_test.cpp"},
    {"TranslationOrganizer.json", "foundation/shipped_translations_test.cpp"},
    {"TranslationOrganizer.xml", "foundation/shipped_translations_test.cpp"},
    {"UtilityClassData.xml", "horses/shipped_requirement_data_test.cpp"},
    {"VandrelT3Requirements.xml", "horses/shipped_requirement_data_test.cpp"},
};

QString readText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(ShippedFiles, TheFolderHoldsExactlyTheFilesThatTheTestsLoad)
{
    const QDir resources(QStringLiteral(VANDREL_RESOURCES_DIR));
    QSet<QString> onDisk;
    for (const QString &name : resources.entryList(QDir::Files))
        onDisk.insert(name);
    onDisk.remove(QStringLiteral("SOURCES.md"));
    QSet<QString> known;
    for (const ShippedFile &file : ShippedFiles)
        known.insert(QString::fromLatin1(file.name));
    for (const QString &name : onDisk - known)
        ADD_FAILURE() << "resources/" << name.toStdString() << " is loaded by no shipped-data test";
    for (const QString &name : known - onDisk)
        ADD_FAILURE() << "resources/" << name.toStdString() << " is missing";
    EXPECT_TRUE(resources.exists(QStringLiteral("icons")));
}

TEST(ShippedFiles, EachIsReadByItsTestAndNamedInSources)
{
    const QString sources = readText(QStringLiteral(VANDREL_RESOURCES_DIR "/SOURCES.md"));
    ASSERT_FALSE(sources.isEmpty());
    for (const ShippedFile &file : ShippedFiles) {
        const QString name = QString::fromLatin1(file.name);
        EXPECT_TRUE(sources.contains(name)) << file.name << " is not named in resources/SOURCES.md";
        const QString test =
            readText(QStringLiteral(VANDREL_RESOURCES_DIR "/../tests/") + QLatin1String(file.loadedBy));
        EXPECT_TRUE(test.contains(name)) << file.loadedBy << " does not read " << file.name;
    }
}

} // namespace
