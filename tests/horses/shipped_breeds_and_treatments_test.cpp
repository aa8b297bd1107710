// The breed catalogue ("Breeds.xml") and the treatment names ("DefaultTreatments.xml") that ship in
// resources/: both load with the program's own readers without a word to the user, every breed has
// plausible adult weights and a blood type the program knows, every treatment type offers names to
// users of country 44, and both survive a save and reload with the program's writers. The files
// are read from a copy in a temporary data root: the treatment reader moves a damaged file aside,
// which must never happen to the source tree.
#include "foundation/countries.h"
#include "foundation/enum_names.h"
#include "foundation/file_names.h"
#include "foundation/horse_enumerations.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/xml_reader.h"
#include "horses/breeds.h"
#include "horses/treatment_descriptors_organizer.h"
#include "support/scoped_locale.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include "support/qt_test_printers.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>

#include <cmath>

namespace {

struct WeightRange
{
    double low;
    double high;
};

constexpr WeightRange PonyWeights{100, 450};
constexpr WeightRange HorseWeights{350, 1100};

// The shipped breeds of pony size; every other breed is weighed as a horse.
const QStringList PonyBreeds = {"Shetland Pony",          "Welsh Mountain Pony (Section A)",
                                "Welsh Pony (Section B)", "Welsh Pony of Cob Type (Section C)",
                                "Dartmoor Pony",          "Exmoor Pony",
                                "New Forest Pony",        "Connemara Pony",
                                "Highland Pony",          "Fell Pony",
                                "Gotland Pony",           "Icelandic Horse",
                                "Nordland Horse",         "German Riding Pony"};

// Countries that show the alias of country 44, so that an alias of their own is never seen.
constexpr int CountriesShowingTheUkAlias[] = {31, 61, 353};

std::string stdText(const QString &value)
{
    return value.toStdString();
}

// The values of one Breed element as the file spells them.
struct BreedText
{
    QString maleWeight;
    QString femaleWeight;
    QString bloodType;
};

class ShippedBreedsAndTreatments : public ::testing::Test
{
protected:
    ShippedBreedsAndTreatments() { UseTempKnownFolders(test.context.folders, root); }

    // Copies the shipped file into the resources folder of the temporary data root.
    QString shippedCopy(const QString &fileName)
    {
        QFile source(QStringLiteral(VANDREL_RESOURCES_DIR "/") + fileName);
        EXPECT_TRUE(source.open(QIODevice::ReadOnly)) << stdText(fileName);
        const QString copy = TPreferences::ResourcesFolder() + fileName;
        EXPECT_TRUE(SaveBytesToFile(copy, source.readAll())) << stdText(copy);
        return copy;
    }

    TBreeds loadedBreeds(const QString &fileName)
    {
        TBreeds breeds;
        const OperationResult result = breeds.LoadFromXMLFile(fileName);
        EXPECT_TRUE(result) << stdText(result.message);
        return breeds;
    }

    void expectNoMessage() const
    {
        EXPECT_TRUE(test.prompter.messages().empty()) << stdText(test.prompter.messages().front());
    }

    TestContext test;
    TempDataRoot root;
    ScopedLocale locale{QLocale(QLocale::German, QLocale::Germany)};
};

// Every Breed element of the file, by global name, as written (a name met twice keeps its first).
QMap<QString, BreedText> breedTexts(const QString &fileName, int &elementCount)
{
    XmlDocument document;
    EXPECT_TRUE(document.loadFile(fileName)) << stdText(document.errorMessage());
    QMap<QString, BreedText> texts;
    elementCount = 0;
    for (const pugi::xml_node &breed : document.documentElement().children("Breed")) {
        ++elementCount;
        const QString name = XmlChildText(breed, "Name");
        if (!texts.contains(name))
            texts.insert(name,
                         {XmlChildText(breed, "MaleWeight"), XmlChildText(breed, "FemaleWeight"),
                          XmlChildText(breed, "BloodType")});
    }
    return texts;
}

// The names of each treatment group of country 44 as the file lists them.
QMap<TTreatmentType, QStringList> treatmentItems(const QString &fileName)
{
    XmlDocument document;
    EXPECT_TRUE(document.loadFile(fileName)) << stdText(document.errorMessage());
    QMap<TTreatmentType, QStringList> items;
    for (const pugi::xml_node &country : document.documentElement().children("Country")) {
        if (XmlChildText(country, "id").trimmed() != QStringLiteral("44"))
            continue;
        for (TTreatmentType type : AllTreatmentTypes) {
            const QByteArray group = TreatmentGroupElementName(type).toLatin1();
            for (const pugi::xml_node &item : country.child(group.constData()).child("Treatment").children())
                if (item.type() == pugi::node_element)
                    items[type] << XmlText(item);
        }
    }
    return items;
}

TEST_F(ShippedBreedsAndTreatments, BreedsLoadSilentlyWithoutLosingADuplicateName)
{
    const QString file = shippedCopy(QStringLiteral("Breeds.xml"));
    const TBreeds breeds = loadedBreeds(file);
    expectNoMessage();

    int elementCount = 0;
    breedTexts(file, elementCount);
    EXPECT_GT(breeds.Count(), 0);
    // The reader keeps the first of two breeds with one name: each element must be a breed.
    EXPECT_EQ(breeds.Count(), elementCount);
    QSet<QString> folded;
    for (const QString &name : breeds.GetGlobalBreedNames()) {
        EXPECT_FALSE(folded.contains(name.toCaseFolded())) << "twice apart from letter case: " << stdText(name);
        folded.insert(name.toCaseFolded());
    }
    for (const QString &pony : PonyBreeds)
        EXPECT_TRUE(breeds.HasBreed(pony)) << "the pony table names a breed the file lacks: " << stdText(pony);
}

TEST_F(ShippedBreedsAndTreatments, EveryBreedHasPlausibleWeightsAndAKnownBloodType)
{
    const QString file = shippedCopy(QStringLiteral("Breeds.xml"));
    const TBreeds breeds = loadedBreeds(file);
    int elementCount = 0;
    const QMap<QString, BreedText> texts = breedTexts(file, elementCount);

    for (int key : breeds.Keys()) {
        const TBreed &breed = *breeds.GetBreedByKey(key);
        const std::string name = stdText(breed.GlobalName);
        const WeightRange range = PonyBreeds.contains(breed.GlobalName) ? PonyWeights : HorseWeights;
        for (double weight : {breed.MaleWeight, breed.FemaleWeight}) {
            EXPECT_GE(weight, range.low) << name;
            EXPECT_LE(weight, range.high) << name;
            // The breed file stores whole kilograms.
            EXPECT_EQ(weight, std::floor(weight)) << name;
        }
        EXPECT_LE(breed.FemaleWeight, breed.MaleWeight) << name;
        EXPECT_GE(breed.FemaleWeight, 0.8 * breed.MaleWeight) << name << ": mares are rarely 20 % lighter";
        // An unknown name would silently read as the first blood type.
        const QString bloodType = texts.value(breed.GlobalName).bloodType;
        EXPECT_EQ(bloodType, EnumName(BloodTypeGlobalNames, breed.BloodType)) << name << ": " << stdText(bloodType);
    }
}

TEST_F(ShippedBreedsAndTreatments, BreedNamesMakePictureFileNamesAndEveryAliasCanBeSeen)
{
    const TBreeds breeds = loadedBreeds(shippedCopy(QStringLiteral("Breeds.xml")));
    for (int key : breeds.Keys()) {
        const TBreed &breed = *breeds.GetBreedByKey(key);
        const std::string name = stdText(breed.GlobalName);
        EXPECT_FALSE(breed.GlobalName.trimmed().isEmpty());
        EXPECT_EQ(breed.GlobalName, breed.GlobalName.trimmed()) << name;
        for (QChar c : breed.GlobalName)
            EXPECT_FALSE(IsIllegalFileNameChar(c)) << name << ": the picture file name would hold " << stdText(QString(c));
        for (auto alias = breed.Alias.constBegin(); alias != breed.Alias.constEnd(); ++alias) {
            EXPECT_TRUE(IsValidCountry(alias.key())) << name << " " << alias.key();
            for (int country : CountriesShowingTheUkAlias)
                EXPECT_NE(alias.key(), country) << name;
            EXPECT_FALSE(alias.value().trimmed().isEmpty()) << name << " " << alias.key();
            EXPECT_NE(alias.value(), breed.GlobalName) << name << " " << alias.key();
            EXPECT_EQ(breed.DisplayName(alias.key()), alias.value()) << name << " " << alias.key();
        }
    }
}

TEST_F(ShippedBreedsAndTreatments, BreedsKeepEveryValueThroughSaveAndReload)
{
    const QString file = shippedCopy(QStringLiteral("Breeds.xml"));
    const TBreeds shipped = loadedBreeds(file);
    int elementCount = 0;
    const QMap<QString, BreedText> texts = breedTexts(file, elementCount);

    // Where the program keeps the user's own breeds.
    const QString saved = TPreferences::UserDataFolder() + QStringLiteral("UserBreeds.xml");
    ASSERT_TRUE(shipped.SaveToFile(saved));
    const TBreeds reloaded = loadedBreeds(saved);
    expectNoMessage();
    ASSERT_EQ(reloaded.Count(), shipped.Count());
    for (int key : shipped.Keys()) {
        const TBreed &breed = *shipped.GetBreedByKey(key);
        const std::string name = stdText(breed.GlobalName);
        const TBreed *again = reloaded.GetBreed(breed.GlobalName);
        ASSERT_NE(again, nullptr) << name;
        EXPECT_EQ(again->MaleWeight, breed.MaleWeight) << name;
        EXPECT_EQ(again->FemaleWeight, breed.FemaleWeight) << name;
        EXPECT_EQ(again->BloodType, breed.BloodType) << name;
        EXPECT_EQ(again->Alias, breed.Alias) << name;
        // Every digit the shipped file spells is written back.
        EXPECT_EQ(again->MaleWeightText(), texts.value(breed.GlobalName).maleWeight) << name;
        EXPECT_EQ(again->FemaleWeightText(), texts.value(breed.GlobalName).femaleWeight) << name;
    }
}

TEST_F(ShippedBreedsAndTreatments, StartUpOffersNamesOfEveryTreatmentTypeToCountry44)
{
    const QString file = shippedCopy(QStringLiteral("DefaultTreatments.xml"));
    const QMap<TTreatmentType, QStringList> items = treatmentItems(file);
    test.shell.defaultCountryCode = 44;

    TTreatmentDescriptorsOrganizer catalogue;
    ASSERT_TRUE(InitTreatments(catalogue));
    expectNoMessage();
    EXPECT_TRUE(QFile::exists(file)) << "the default file was moved aside";
    EXPECT_EQ(catalogue.ActiveCountry(), 44);
    EXPECT_EQ(catalogue.GetCountryList(), QStringList{"44"});
    for (TTreatmentType type : AllTreatmentTypes) {
        const std::string group = stdText(TreatmentGroupElementName(type));
        const QStringList names = catalogue.GetTreatmentNames(type);
        EXPECT_FALSE(names.isEmpty()) << group;
        // The reader drops a name met twice (letter case aside): each listed name must arrive.
        EXPECT_EQ(names, items.value(type)) << group;
        for (const QString &name : names)
            EXPECT_TRUE(!name.isEmpty() && name == name.trimmed()) << group << ": \"" << stdText(name) << "\"";
    }
}

TEST_F(ShippedBreedsAndTreatments, TreatmentNamesKeepThroughSaveAndReload)
{
    shippedCopy(QStringLiteral("DefaultTreatments.xml"));
    test.shell.defaultCountryCode = 44;
    TTreatmentDescriptorsOrganizer catalogue;
    ASSERT_TRUE(InitTreatments(catalogue));
    ASSERT_TRUE(CloseTreatments(catalogue));

    TTreatmentDescriptorsOrganizer reloaded;
    ASSERT_TRUE(reloaded.LoadfromXMLFile(TPreferences::UserDataFolder() + QStringLiteral("UserTreatments.xml")));
    expectNoMessage();
    reloaded.SetActiveCountry(44);
    for (TTreatmentType type : AllTreatmentTypes)
        EXPECT_EQ(reloaded.GetTreatmentNames(type), catalogue.GetTreatmentNames(type))
            << stdText(TreatmentGroupElementName(type));
}

} // namespace
