/*
 * Checks how a TBreed chooses its name for a country, gives its weights by sex and as text, takes
 * over the values of another breed, and is written to and read from XML and JSON.
 * breedWithAliases() builds breeds with a fixed global name and aliases keyed by country number,
 * and readBreed() turns XML text into a breed. Both readers return whether everything was read,
 * and the tests for damaged input show that false still leaves the usable parts in the breed. Some
 * tests therefore set fields before loading, to tell a value that was kept from one that was
 * reset.
 */
#include "foundation/countries.h"
#include "foundation/xml_reader.h"
#include "horses/breed.h"
#include "support/scoped_locale.h"

#include "support/qt_test_printers.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {
// The fixed global name is what the tests expect wherever no alias applies.
TBreed breedWithAliases(std::initializer_list<std::pair<int, QString>> aliases)
{
    TBreed breed;
    breed.GlobalName = QStringLiteral("Fjord Horse");
    for (const auto &[country, name] : aliases)
        breed.AddAlias(country, name);
    return breed;
}

TEST(Breed, DisplayNameFallsBackAsTheCountriesShare)
{
    const TBreed ukOnly = breedWithAliases({{44, QStringLiteral("Fjord UK")}});
    const TBreed dutchAndUk =
        breedWithAliases({{31, QStringLiteral("Fjordenpaard")}, {44, QStringLiteral("Fjord UK")}});
    const TBreed norwegian = breedWithAliases({{47, QStringLiteral("Fjordhest")}});
    // Countries 31, 61 and 353 are answered with the alias of 44. For 31 this holds even when it
    // has an alias of its own: dutchAndUk gives Fjord UK, not Fjordenpaard. Without an alias for
    // 44 the global name is used, as it is for 46, which borrows from no one here.
    const struct
    {
        const char *name;
        // Refers to the breeds above instead of copying them, so they have to be declared before
        // the table and outlive it.
        const TBreed &breed;
        int country;
        QString expected;
    } cases[] = {
        {"own alias", norwegian, 47, QStringLiteral("Fjordhest")},
        {"no alias: global name", norwegian, 46, QStringLiteral("Fjord Horse")},
        {"31 reads 44", ukOnly, 31, QStringLiteral("Fjord UK")},
        {"61 reads 44", ukOnly, 61, QStringLiteral("Fjord UK")},
        {"353 reads 44", ukOnly, 353, QStringLiteral("Fjord UK")},
        {"31 reads 44 even with its own", dutchAndUk, 31, QStringLiteral("Fjord UK")},
        {"31 without 44: global name", norwegian, 31, QStringLiteral("Fjord Horse")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.breed.DisplayName(c.country), c.expected) << c.name;
}

TEST(Breed, AliasPairsForTheBreedEditor)
{
    // The alias of 46 is the same as the global name on purpose, and 47 is added before 46 to show
    // that the country list comes out sorted.
    const TBreed breed = breedWithAliases({{47, QStringLiteral("Fjordhest")}, {46, QStringLiteral("Fjord Horse")}});
    // The number is padded to three digits, 44 to 044 and 1 to 001, so that sorting the keys as
    // text also sorts them by number.
    EXPECT_EQ(TBreed::AliasCountryKey(44), QStringLiteral("[044] ") + CountryName(44));
    EXPECT_EQ(TBreed::AliasCountryKey(1), QStringLiteral("[001] ") + CountryName(1));
    EXPECT_EQ(breed.AliasNameValuePair(47), TBreed::AliasCountryKey(47) + QStringLiteral("=Fjordhest"));
    EXPECT_EQ(breed.AliasNameValuePair(45), TBreed::AliasCountryKey(45) + QStringLiteral("="));
    // An alias equal to the global name is shown as empty, just like the missing one of 45. It is
    // still stored, though: GetAliasCountries() below lists 046.
    EXPECT_EQ(breed.AliasNameValuePair(46), TBreed::AliasCountryKey(46) + QStringLiteral("="));

    const QStringList pairs = breed.GetAliasNameValuePairs();
    // There is a pair for each valid country, with or without an alias, so an editor can offer
    // them all.
    ASSERT_EQ(pairs.size(), static_cast<qsizetype>(ValidCountries().size()));
    EXPECT_TRUE(pairs.first().startsWith(QStringLiteral("[001] ")));
    EXPECT_TRUE(pairs.last().startsWith(QStringLiteral("[358] ")));
    EXPECT_TRUE(pairs.contains(breed.AliasNameValuePair(47)));
    EXPECT_EQ(breed.GetAliasCountries(), (QStringList{QStringLiteral("046"), QStringLiteral("047")}));
}

TEST(Breed, AdultWeightBySex)
{
    TBreed breed;
    breed.MaleWeight = 600;
    breed.FemaleWeight = 540;
    EXPECT_EQ(breed.GetAdultWeight(TSex::seMale), 600);
    EXPECT_EQ(breed.GetAdultWeight(TSex::seFemale), 540);
    // A gelding is weighed like a stallion: no adult horse gets the weight 0.
    EXPECT_EQ(breed.GetAdultWeight(TSex::seCastrate), 600);
}

TEST(Breed, WeightTextsKeepEveryDigit)
{
    // Weights are shown as whole numbers without a grouping mark: 12345 stays 12345, and 567.5 is
    // rounded up to 568.
    const struct
    {
        double weight;
        QString text;
    } cases[] = {{1000, QStringLiteral("1000")},
                 {1234, QStringLiteral("1234")},
                 {567.5, QStringLiteral("568")},
                 {12345, QStringLiteral("12345")},
                 {0, QStringLiteral("0")}};
    for (const auto &c : cases) {
        TBreed breed;
        breed.MaleWeight = c.weight;
        breed.FemaleWeight = c.weight;
        EXPECT_EQ(breed.MaleWeightText(), c.text) << c.weight;
        EXPECT_EQ(breed.FemaleWeightText(), c.text) << c.weight;
    }
}

TEST(Breed, SetBreedValuesTakesTheSourcesDisplayNames)
{
    TBreed source = breedWithAliases(
        {{31, QStringLiteral("Fjordenpaard")}, {44, QStringLiteral("Fjord UK")}, {47, QStringLiteral("Fjordhest")}});
    source.MaleWeight = 510;
    source.FemaleWeight = 470;
    source.BloodType = TBloodType::btWarmBlood;
    // Starts with an alias the source lacks; it has to be gone afterwards, as the aliases are
    // replaced and not merged.
    TBreed copy = breedWithAliases({{46, QStringLiteral("old")}});
    copy.SetBreedValues(source);
    EXPECT_EQ(copy.GlobalName, source.GlobalName);
    EXPECT_EQ(copy.MaleWeight, 510);
    EXPECT_EQ(copy.FemaleWeight, 470);
    EXPECT_EQ(copy.BloodType, TBloodType::btWarmBlood);
    // The copy stores what the source displays for a country, not the alias stored there. For 31
    // DisplayName() reads the alias of 44, so Fjordenpaard becomes Fjord UK in the copy, while 47
    // keeps its own name.
    const QMap<int, QString> expected{
        {31, QStringLiteral("Fjord UK")}, {44, QStringLiteral("Fjord UK")}, {47, QStringLiteral("Fjordhest")}};
    EXPECT_EQ(copy.Alias, expected);
}

// XML that can't be parsed is recorded as a failure, but the function goes on and still returns a
// breed. Pass complete to learn whether LoadFromXMLNode() could read everything.
TBreed readBreed(const QByteArray &xml, bool *complete = nullptr)
{
    XmlDocument document;
    EXPECT_TRUE(document.loadText(xml)) << document.errorMessage().toStdString();
    TBreed breed;
    const bool allRead = breed.LoadFromXMLNode(document.documentElement());
    if (complete)
        *complete = allRead;
    return breed;
}

TEST(Breed, XmlRoundTripWithMarkupAndNonAsciiText)
{
    // German writes 1234 as 1.234 when it groups digits. The plain 1234 expected below shows that
    // the file doesn't follow the user's locale.
    ScopedLocale locale(QLocale(QLocale::German, QLocale::Germany));
    TBreed breed;
    breed.GlobalName = QStringLiteral("Shire & <Clyde> \"heavy\"");
    breed.MaleWeight = 1234;
    breed.FemaleWeight = 1075;
    breed.BloodType = TBloodType::btFullBlood;
    breed.AddAlias(47, QStringLiteral("Fjordhest & Dølahest <N>"));
    breed.AddAlias(1, QStringLiteral("\"American\" Shire"));
    breed.AddAlias(353, QStringLiteral("Capall Éireannach"));
    QStringList lines;
    // The 2 is the indentation of the outer element; each inner level adds two blanks more.
    breed.AsXML(lines, 2);
    // Markup characters are escaped both in element text and in attribute values. The aliases were
    // added as 47, 1, 353 but are written by rising country number.
    EXPECT_EQ(lines,
              (QStringList{
                  QStringLiteral("  <Breed>"),
                  QStringLiteral("    <Name>Shire &amp; &lt;Clyde&gt; &quot;heavy&quot;</Name>"),
                  QStringLiteral("    <MaleWeight>1234</MaleWeight>"),
                  QStringLiteral("    <FemaleWeight>1075</FemaleWeight>"),
                  QStringLiteral("    <BloodType>Fullblood</BloodType>"),
                  QStringLiteral("    <NameAlias>"),
                  QStringLiteral("      <Alias Key=\"1\" Value=\"&quot;American&quot; Shire\" />"),
                  QStringLiteral("      <Alias Key=\"47\" Value=\"Fjordhest &amp; Dølahest &lt;N&gt;\" />"),
                  QStringLiteral("      <Alias Key=\"353\" Value=\"Capall Éireannach\" />"),
                  QStringLiteral("    </NameAlias>"),
                  QStringLiteral("  </Breed>"),
              }));
    // Starts as the opposite of the expected answer, so the check can't pass unless readBreed()
    // sets it.
    bool complete = false;
    const TBreed read = readBreed(lines.join(QStringLiteral("\r\n")).toUtf8(), &complete);
    EXPECT_TRUE(complete);
    EXPECT_EQ(read.GlobalName, breed.GlobalName);
    EXPECT_EQ(read.MaleWeight, 1234);
    EXPECT_EQ(read.FemaleWeight, 1075);
    EXPECT_EQ(read.BloodType, TBloodType::btFullBlood);
    EXPECT_EQ(read.Alias, breed.Alias);
}

TEST(Breed, DamagedAliasesAreLeftOutAndTheRestIsRead)
{
    bool complete = true;
    // A decimal comma is accepted: 300,5 is read as 300.5. The key "forty" is no number and the
    // second 47 is a duplicate, so both are left out and the result is false. Reading goes on
    // after them, which is why the alias of 46 and the blood type behind the list still arrive.
    const TBreed read = readBreed("<Breed><Name>Pony</Name><MaleWeight>300,5</MaleWeight>"
                                  "<NameAlias><Alias Key=\"47\" Value=\"Ponni\"/><Alias Key=\"forty\" Value=\"x\"/>"
                                  "<Alias Key=\"47\" Value=\"Second\"/><Alias Key=\"46\" Value=\"Ponny\"/></NameAlias>"
                                  "<BloodType>Warmblood</BloodType></Breed>",
                                  &complete);
    EXPECT_FALSE(complete);
    EXPECT_EQ(read.GlobalName, QStringLiteral("Pony"));
    EXPECT_EQ(read.MaleWeight, 300.5);
    EXPECT_EQ(read.FemaleWeight, 0.0);
    EXPECT_EQ(read.BloodType, TBloodType::btWarmBlood);
    EXPECT_EQ(read.Alias, (QMap<int, QString>{{46, QStringLiteral("Ponny")}, {47, QStringLiteral("Ponni")}}));
}

TEST(Breed, NameAliasWithoutChildrenKeepsTheAliases)
{
    XmlDocument document;
    ASSERT_TRUE(document.loadText("<Breed><Name>Pony</Name><NameAlias/><BloodType>Nonsense</BloodType></Breed>"));
    TBreed breed = breedWithAliases({{47, QStringLiteral("Ponni")}});
    // Must differ from the cold blood expected below, to show that an unknown word in the XML
    // resets the blood type. That alone doesn't count as damage, and an empty NameAlias leaves the
    // aliases in place.
    breed.BloodType = TBloodType::btFullBlood;
    EXPECT_TRUE(breed.LoadFromXMLNode(document.documentElement()));
    EXPECT_EQ(breed.Alias.value(47), QStringLiteral("Ponni"));
    EXPECT_EQ(breed.BloodType, TBloodType::btColdBlood);
}

TEST(Breed, JsonRoundTrip)
{
    TBreed breed = breedWithAliases({{44, QStringLiteral("Fjord \"UK\" & <co>")}, {47, QStringLiteral("Fjordhest")}});
    breed.MaleWeight = 1234;
    breed.FemaleWeight = 450;
    breed.BloodType = TBloodType::btFullBlood;
    const QJsonObject json = breed.AsJson();
    // toString() gives an empty text for a JSON number, so these checks also prove that weight and
    // blood type are stored as strings.
    EXPECT_EQ(json.value(QStringLiteral("maleweight")).toString(), QStringLiteral("1234"));
    EXPECT_EQ(json.value(QStringLiteral("bloodtype")).toString(), QStringLiteral("2"));
    EXPECT_EQ(json.value(QStringLiteral("imagefilename")).toString(), QStringLiteral("Fjord Horse.jpg"));

    // Goes through real JSON text, so the escaping of quotes in the names is tested as well.
    const QByteArray text = QJsonDocument(json).toJson();
    TBreed read;
    EXPECT_TRUE(read.LoadFromJson(QJsonDocument::fromJson(text).object()));
    EXPECT_EQ(read.GlobalName, breed.GlobalName);
    EXPECT_EQ(read.MaleWeight, 1234);
    EXPECT_EQ(read.FemaleWeight, 450);
    EXPECT_EQ(read.BloodType, TBloodType::btFullBlood);
    EXPECT_EQ(read.Alias, breed.Alias);
}

TEST(Breed, JsonReaderToleratesDamage)
{
    // The upper-case NAME is still recognised. Of the aliases only the first 47 is usable: "x" is
    // no country number, the second 47 is a duplicate, {} is empty and "text" is not an object.
    const QJsonObject json = QJsonDocument::fromJson(R"({"NAME": "Pony", "bloodtype": 7, "maleweight": "abc",
        "namealias": [{"47": "Ponni"}, {"x": "bad"}, {"47": "again"}, {}, "text"]})")
                                 .object();
    TBreed breed;
    breed.BloodType = TBloodType::btWarmBlood;
    breed.FemaleWeight = 400;
    EXPECT_FALSE(breed.LoadFromJson(json));
    EXPECT_EQ(breed.GlobalName, QStringLiteral("Pony"));
    // Unlike an unknown word in the XML, the unusable 7 leaves the earlier blood type alone. The
    // female weight isn't in the text and stays 400 too.
    EXPECT_EQ(breed.BloodType, TBloodType::btWarmBlood);
    EXPECT_EQ(breed.MaleWeight, 0.0);
    EXPECT_EQ(breed.FemaleWeight, 400);
    EXPECT_EQ(breed.Alias, (QMap<int, QString>{{47, QStringLiteral("Ponni")}}));
}
} // namespace
