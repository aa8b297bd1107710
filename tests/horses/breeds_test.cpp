/*
 * Checks TBreeds, a catalogue that holds breeds under integer keys and finds them by key, by
 * global name or by the name used in a country. Breeds made by breedNamed() are handed over as
 * unique_ptr; lookups lend a plain pointer, and removal by name and country hands ownership back.
 * The tests load the catalogue from XML and JSON, save it again, fill it to its limit and feed it
 * broken files. Loading reports through its OperationResult, where false may mean that nothing was
 * loaded or that only a part was damaged.
 */
#include "horses/breeds.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include "support/qt_test_printers.h"

#include <QFile>
#include <gtest/gtest.h>
#include <set>

namespace {
QString fixture(const char *name)
{
    // The directory is joined to the rest while compiling, so VANDREL_FIXTURES_DIR has to be
    // defined as a string literal.
    return QStringLiteral(VANDREL_FIXTURES_DIR "/horses/") + QString::fromLatin1(name);
}

// Makes the breed on the heap because AddBreed() takes over ownership. An empty global name is
// allowed, and one test relies on it.
std::unique_ptr<TBreed> breedNamed(const QString &globalName,
                                   std::initializer_list<std::pair<int, QString>> aliases = {})
{
    auto breed = std::make_unique<TBreed>();
    breed->GlobalName = globalName;
    for (const auto &[country, name] : aliases)
        breed->AddAlias(country, name);
    return breed;
}

// Both fixtures hold the same catalogue, one as the breed file, one as the JSON download.
class BreedFixtureTest : public ::testing::TestWithParam<const char *>
{
protected:
    OperationResult load(TBreeds &breeds) const
    {
        const QString file = fixture(GetParam());
        // The suffix decides: whatever doesn't end in .json is read as XML.
        return file.endsWith(QStringLiteral(".json")) ? breeds.LoadFromJSONFile(file) : breeds.LoadFromXMLFile(file);
    }

    // Googletest builds a new fixture object for each test, so the context lives for the whole
    // test body and is not shared between the two files.
    TestContext test;
};

TEST_P(BreedFixtureTest, LoadsTheCatalogueKeepingTheFirstOfTwoNames)
{
    TBreeds breeds;
    ASSERT_TRUE(load(breeds));
    EXPECT_EQ(breeds.Count(), 3);
    EXPECT_EQ(breeds.GetGlobalBreedNames(),
              (QStringList{QStringLiteral("Fjord Horse"), QStringLiteral("Shire"), QStringLiteral("Thoroughbred")}));

    const TBreed *fjord = breeds.GetBreed(QStringLiteral("Fjord Horse"));
    ASSERT_TRUE(fjord);
    EXPECT_EQ(fjord->MaleWeight, 500);
    EXPECT_EQ(fjord->FemaleWeight, 450);
    EXPECT_EQ(fjord->BloodType, TBloodType::btColdBlood);
    EXPECT_EQ(fjord->DisplayName(46), QStringLiteral("Fjordhäst"));
    // There is no special name to expect for 49, which falls back to the global name, whereas 353
    // is answered with the alias of 44.
    EXPECT_EQ(fjord->DisplayName(353), QStringLiteral("Norwegian Fjord"));
    EXPECT_EQ(fjord->DisplayName(49), QStringLiteral("Fjord Horse"));

    // Finds the breed by the name it shows in country 61, which is not its global name.
    const TBreed *shire = breeds.GetBreed(QStringLiteral("Shire & <Clydesdale>"), 61);
    ASSERT_TRUE(shire);
    EXPECT_EQ(shire->GlobalName, QStringLiteral("Shire"));
    EXPECT_EQ(shire->MaleWeight, 1234);
    EXPECT_EQ(shire->FemaleWeight, 1075.5);
    EXPECT_EQ(breeds.GetBreed(QStringLiteral("Thoroughbred"))->BloodType, TBloodType::btFullBlood);
    EXPECT_EQ(breeds.GetBreed(QStringLiteral("Thoroughbred"))->MaleWeight, 520);
    EXPECT_TRUE(breeds.GetBreed(QStringLiteral("Thoroughbred"))->Alias.isEmpty());

    EXPECT_EQ(breeds.GetBreedNames(47),
              (QStringList{QStringLiteral("Fjordhest"), QStringLiteral("Shire"), QStringLiteral("Thoroughbred")}));
}

// Runs the test above once for each file, with the same expectations. A file added here has to
// hold the same catalogue.
INSTANTIATE_TEST_SUITE_P(BreedFiles, BreedFixtureTest, ::testing::Values("Breeds.xml", "breeds.json"));

TEST(Breeds, FileRoundTripInNameOrder)
{
    TestContext test;
    TempDataRoot root;
    TBreeds breeds;
    // Added out of order, so that the positions compared below show the sorting done by
    // SaveToFile().
    breeds.AddBreed(breedNamed(QStringLiteral("shetland"), {{44, QStringLiteral("Shetland & <Pony>")}}));
    breeds.AddBreed(breedNamed(QStringLiteral("Arab")));
    breeds.AddBreed(breedNamed(QStringLiteral("Ålandshäst"), {{358, QStringLiteral("Ahvenanmaan hevonen")}}));
    breeds.AddBreed(breedNamed(QStringLiteral("Connemara")));
    const QString file = root.filePath(QStringLiteral("UserBreeds.xml"));
    ASSERT_TRUE(breeds.SaveToFile(file));

    const QByteArray bytes = root.read(QStringLiteral("UserBreeds.xml"));
    // The file starts with the UTF-8 byte order mark, and its lines end in CR LF.
    EXPECT_TRUE(
        bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Breeds>\r\n  <Breed>\r\n"));
    const qsizetype arab = bytes.indexOf("<Name>Arab<"), connemara = bytes.indexOf("<Name>Connemara<"),
                    shetland = bytes.indexOf("<Name>shetland<");
    EXPECT_LT(arab, connemara);
    EXPECT_LT(connemara, shetland);

    TBreeds read;
    ASSERT_TRUE(read.LoadFromXMLFile(file));
    EXPECT_EQ(read.Count(), 4);
    EXPECT_EQ(read.GetBreed(QStringLiteral("shetland"))->DisplayName(44), QStringLiteral("Shetland & <Pony>"));
    EXPECT_EQ(read.GetBreed(QStringLiteral("Ålandshäst"))->DisplayName(358), QStringLiteral("Ahvenanmaan hevonen"));
}

TEST(Breeds, JsonRoundTrip)
{
    TBreeds breeds;
    breeds.AddBreed(breedNamed(QStringLiteral("Fjord \"Horse\""), {{47, QStringLiteral("Fjordhest & co")}}));
    breeds.AddBreed(breedNamed(QStringLiteral("Arab")));
    TBreeds read;
    ASSERT_TRUE(read.LoadFromJson(breeds.BreedsAsJson()));
    EXPECT_EQ(read.GetGlobalBreedNames(), breeds.GetGlobalBreedNames());
    EXPECT_EQ(read.GetBreed(QStringLiteral("Fjord \"Horse\""))->DisplayName(47), QStringLiteral("Fjordhest & co"));

    // An empty catalogue must also give JSON that can be read back, with success and no breeds.
    TBreeds empty;
    TBreeds none;
    EXPECT_TRUE(none.LoadFromJson(empty.BreedsAsJson()));
    EXPECT_EQ(none.Count(), 0);
}

TEST(Breeds, UnreadableFilesLoadNothing)
{
    TestContext test;
    TempDataRoot root;
    // The first and third texts break off after a complete name, yet Arab must not be kept. The
    // second is well-formed but has the wrong document element, so the breed in it is ignored and
    // the load fails.
    const struct
    {
        const char *name;
        QByteArray content;
        bool json;
    } cases[] = {
        {"truncated XML", "<Breeds><Breed><Name>Arab</Name>", false},
        {"another document element", "<Horses><Breed><Name>Arab</Name></Breed></Horses>", false},
        {"malformed JSON", "{\"breeds\": [{\"name\": \"Arab\"},", true},
    };
    for (const auto &c : cases) {
        TBreeds breeds;
        // The same file is overwritten for each case. Its name has no suffix, so the json flag
        // chooses the loader.
        const QString file = root.write(QStringLiteral("bad"), c.content);
        EXPECT_FALSE(c.json ? breeds.LoadFromJSONFile(file) : breeds.LoadFromXMLFile(file)) << c.name;
        EXPECT_EQ(breeds.Count(), 0) << c.name;
    }
    // Failures are only returned to the caller; loading shows the user no message.
    EXPECT_TRUE(test.prompter.messages().empty());

    TBreeds breeds;
    // A missing file is not an error here: it loads as an empty catalogue. The same goes for valid
    // JSON without a "breeds" entry.
    EXPECT_TRUE(breeds.LoadFromXMLFile(root.filePath(QStringLiteral("missing.xml"))));
    EXPECT_TRUE(breeds.LoadFromJSONFile(root.filePath(QStringLiteral("missing.json"))));
    EXPECT_TRUE(breeds.LoadFromJson(QStringLiteral("{\"other\": []}")));
    EXPECT_EQ(breeds.Count(), 0);
}

TEST(Breeds, DamagedAliasIsReportedAndTheBreedKept)
{
    TBreeds breeds;
    const OperationResult result = breeds.LoadFromJson(
        QStringLiteral(R"({"breeds": [{"name": "Pony", "namealias": [{"47": "a"}, {"47": "b"}]}, {"name": "Arab"}]})"));
    // False doesn't mean that nothing was loaded. The second alias for 47 is dropped and reported,
    // but both breeds are there and Pony keeps the first alias, a.
    EXPECT_FALSE(result);
    EXPECT_EQ(breeds.Count(), 2);
    EXPECT_EQ(breeds.GetBreed(QStringLiteral("Pony"))->DisplayName(47), QStringLiteral("a"));
}

TEST(Breeds, KeysAreDistinctAndTheCatalogueEndsAtAThousand)
{
    TBreeds breeds;
    std::set<int> keys;
    // Fills the catalogue completely. Keys must lie from 0 to KeyCount - 1, and since a set drops
    // repeated values, its size equals KeyCount only if no key was given twice.
    for (int n = 0; n < TBreeds::KeyCount; ++n) {
        const int key = breeds.AddBreed(breedNamed(QStringLiteral("Breed%1").arg(n)));
        ASSERT_GE(key, 0);
        ASSERT_LT(key, TBreeds::KeyCount);
        keys.insert(key);
    }
    EXPECT_EQ(keys.size(), static_cast<size_t>(TBreeds::KeyCount));
    // A full catalogue answers -1 and takes nothing in, so callers have to check the key before
    // using it.
    EXPECT_EQ(breeds.AddBreed(breedNamed(QStringLiteral("One too many"))), -1);
    EXPECT_EQ(breeds.Count(), TBreeds::KeyCount);

    // With all other keys in use, the one just freed is the only one left for the next breed.
    const int freed = breeds.Keys().front();
    EXPECT_TRUE(breeds.RemoveBreed(freed));
    EXPECT_EQ(breeds.AddBreed(breedNamed(QStringLiteral("Late"))), freed);
}

TEST(Breeds, LookupsAndRemoval)
{
    TestContext test;
    TBreeds breeds;
    const int fjord = breeds.AddBreed(breedNamed(QStringLiteral("Fjord"), {{47, QStringLiteral("Fjordhest")}}));
    breeds.AddBreed(breedNamed(QStringLiteral("Pony1"), {{44, QStringLiteral("Pony1")}}));
    breeds.AddBreed(breedNamed(QStringLiteral("Pony2")));
    // A breed without any name, to see what the lists below show for it.
    const int unnamed = breeds.AddBreed(breedNamed(QString()));

    EXPECT_TRUE(breeds.HasBreed(fjord));
    EXPECT_TRUE(breeds.HasBreed(QStringLiteral("Fjord")));
    EXPECT_FALSE(breeds.HasBreed(QStringLiteral("fjord")));
    EXPECT_TRUE(breeds.HasBreed(QStringLiteral("Fjordhest"), 47));
    EXPECT_FALSE(breeds.HasBreed(QStringLiteral("Fjord"), 46)); // the global name, not an alias of 46
    EXPECT_EQ(breeds.GetBreed(QStringLiteral("Fjordhest"), 47), breeds.GetBreedByKey(fjord));
    // An alias counts only for its own country: in 44 this breed is not known as Fjordhest.
    EXPECT_EQ(breeds.GetBreed(QStringLiteral("Fjordhest"), 44), nullptr);

    // Pony2 has no alias for the active country 44, so its name is free there.
    EXPECT_EQ(breeds.GetFirstFreeBreedName(QStringLiteral("Pony3")), QStringLiteral("Pony2"));
    // A number is added even though no breed is called Arab, and counting starts at 1.
    EXPECT_EQ(breeds.GetFirstFreeBreedName(QStringLiteral("Arab")), QStringLiteral("Arab1"));
    // The unnamed breed gets a text made from its key, so it can still be told apart in a list.
    EXPECT_TRUE(breeds.GetBreedNames(44).contains(QStringLiteral("BreedTxt") + QString::number(unnamed)));

    // The caller's entries are kept and not repeated: 047 is already there, so only 044 is
    // appended.
    QStringList countries{QStringLiteral("047")};
    breeds.GetCountryList(countries);
    EXPECT_EQ(countries, (QStringList{QStringLiteral("047"), QStringLiteral("044")}));

    // With neither a global name nor an alias, only the equals sign remains. This pair sorts first
    // here, while the list for agent correction below puts it last.
    EXPECT_EQ(breeds.GetBreedsNameValuePairs(47).first(), QStringLiteral("="));
    EXPECT_TRUE(breeds.GetBreedNamesAndWeights(47).contains(QStringLiteral("Fjordhest   (0 kg / 0 kg)")));
    EXPECT_EQ(breeds.GetBreedNameListForAgentCorrection(47),
              (QStringList{"Breed names: UK = 47", " ", "Fjord = Fjordhest", "Pony1 = Pony1", "Pony2 = Pony2", " = "}));
    EXPECT_EQ(breeds.ReportBreedCountryStatistics(),
              (QStringList{"TBreeds report", "BreedCount = 4", "Countries", "047", "044"}));

    // The breed leaves the catalogue but lives on in the returned pointer, so its name can still
    // be read after the key has gone.
    const std::unique_ptr<TBreed> removed = breeds.RemoveBreed(QStringLiteral("Fjordhest"), 47);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->GlobalName, QStringLiteral("Fjord"));
    EXPECT_FALSE(breeds.HasBreed(fjord));
    EXPECT_FALSE(breeds.RemoveBreed(QStringLiteral("Fjord")));
    EXPECT_TRUE(breeds.RemoveBreed(QStringLiteral("Pony2")));
    // Four breeds less Fjord and Pony2 leave Pony1 and the unnamed one; the second attempt to
    // remove Fjord changed nothing.
    EXPECT_EQ(breeds.Count(), 2);
}
} // namespace
