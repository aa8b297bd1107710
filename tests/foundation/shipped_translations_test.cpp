// The translation files that ship in resources/: both forms must load into the organizer, hold the
// same texts, leave no text empty, and give a text to every key that the program's code looks up.
#include "foundation/language_organizer.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "support/fixture_files.h"
#include "support/program_source_scan.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The "KEY=text" lines of the fallback country's translation, empty when the country is missing.
QStringList fallbackLines(const TLanguageOrganizer &organizer)
{
    const TLanguageTranslation *translation = organizer.GetCountryTranslation(TranslationFallbackCountry);
    return translation ? translation->KeyValueStrings() : QStringList();
}

// The number of members of the fallback country in the JSON file, counted before the organizer
// folds keys that differ only in letter case into one.
int jsonMemberCount(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QJsonObject countries = QJsonDocument::fromJson(file.readAll()).object();
    return int(countries.value(QString::number(TranslationFallbackCountry)).toObject().size());
}

// The text keys that a piece of code names in string literals ("WarningTxt", u"ErrorTxt"_s ...).
QStringList textKeyLiterals(const QString &code)
{
    static const QRegularExpression literal(QStringLiteral("\"([A-Za-z0-9_]+Txt)\""));
    QStringList keys;
    for (const QRegularExpressionMatch &match : literal.globalMatch(code))
        keys << match.captured(1);
    return keys;
}

// Every text key named in the program's code, with the file that names it.
QMap<QString, QString> textKeysInProgramSource()
{
    return LiteralsInProgramSource(textKeyLiterals);
}

class ShippedTranslations : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        json = std::make_unique<TLanguageOrganizer>();
        jsonLoaded = json->LoadFromJSonFile(ResourcePath(QStringLiteral("TranslationOrganizer.json")));
        xml = std::make_unique<TLanguageOrganizer>();
        xmlLoaded = xml->LoadfromXMLFile(ResourcePath(QStringLiteral("TranslationOrganizer.xml")));
    }
    static void TearDownTestSuite()
    {
        json.reset();
        xml.reset();
    }

    static inline std::unique_ptr<TLanguageOrganizer> json;
    static inline std::unique_ptr<TLanguageOrganizer> xml;
    static inline OperationResult jsonLoaded;
    static inline OperationResult xmlLoaded;
};

TEST_F(ShippedTranslations, BothFilesLoadWithTheFallbackCountry)
{
    EXPECT_TRUE(jsonLoaded) << jsonLoaded.message.toStdString();
    EXPECT_TRUE(xmlLoaded) << xmlLoaded.message.toStdString();
    EXPECT_TRUE(json->HasCountry(TranslationFallbackCountry));
    EXPECT_TRUE(xml->HasCountry(TranslationFallbackCountry));
}

TEST_F(ShippedTranslations, NoTextIsEmptyAndNoKeyRepeatsInAnotherLetterCase)
{
    const QStringList lines = fallbackLines(*json);
    ASSERT_FALSE(lines.isEmpty());
    QStringList empty;
    for (const QString &line : lines) {
        const qsizetype separator = line.indexOf(u'=');
        if (line.mid(separator + 1).trimmed().isEmpty())
            empty << line.left(separator);
    }
    EXPECT_TRUE(empty.isEmpty()) << "empty texts: " << empty.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(jsonMemberCount(ResourcePath(QStringLiteral("TranslationOrganizer.json"))), lines.size())
        << "two keys of the JSON file differ only in letter case";
}

TEST_F(ShippedTranslations, XmlHoldsExactlyTheTextsOfTheJsonFile)
{
    const QStringList fromJson = fallbackLines(*json);
    const QStringList fromXml = fallbackLines(*xml);
    const QSet<QString> jsonLines(fromJson.cbegin(), fromJson.cend());
    const QSet<QString> xmlLines(fromXml.cbegin(), fromXml.cend());
    QStringList differences;
    for (const QString &line : fromJson) {
        if (!xmlLines.contains(line))
            differences << QStringLiteral("JSON only: ") + line;
    }
    for (const QString &line : fromXml) {
        if (!jsonLines.contains(line))
            differences << QStringLiteral("XML only:  ") + line;
    }
    EXPECT_TRUE(differences.isEmpty()) << "run scripts/make-translation-xml after editing the JSON file\n"
                                       << differences.join(QStringLiteral("\n")).toStdString();
}

TEST_F(ShippedTranslations, FixedTextsReadAsTheProgramShowsThem)
{
    struct Case
    {
        const char *key;
        const char *text;
    };
    const Case cases[] = {
        {"WarningTxt", "Warning"}, {"Country44Txt", "United Kingdom"}, {"UnknownTxt", "Unknown"},
        {"CancelTxt", "Cancel"},   {"DateMaskTxt", "dd/mm/yyyy"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(json->GTCountry(QString::fromLatin1(c.key), TranslationFallbackCountry), QString::fromUtf8(c.text))
            << c.key << " (JSON)";
        EXPECT_EQ(xml->GTCountry(QString::fromLatin1(c.key), TranslationFallbackCountry), QString::fromUtf8(c.text))
            << c.key << " (XML)";
    }
}

TEST_F(ShippedTranslations, EveryKeyInTheProgramSourceHasAText)
{
    const QMap<QString, QString> used = textKeysInProgramSource();
    QStringList missing;
    for (auto entry = used.cbegin(); entry != used.cend(); ++entry) {
        if (json->GTCountry(entry.key(), TranslationFallbackCountry).isEmpty())
            missing << entry.key() + QStringLiteral(" (") + entry.value() + QStringLiteral(")");
    }
    EXPECT_TRUE(missing.isEmpty()) << "add these keys to resources/TranslationOrganizer.json:\n"
                                   << missing.join(QStringLiteral("\n")).toStdString();
}

TEST(TextKeyLiterals, FindsQuotedKeysInEveryLiteralForm)
{
    const QString code =
        QStringLiteral("T(\"CouldNotOpenTxt\") + QStringLiteral(\"WarningTxt\") + u\"Help_CreateNewFeeds_Txt\"_s;\n"
                       "QString plain = \"Txt\"; // \"Some text\" \"ErrorTxt is\" Country44Txt\n"
                       "TranslateText(QLatin1String(\"Country353Txt\"));");
    EXPECT_EQ(textKeyLiterals(code),
              QStringList({QStringLiteral("CouldNotOpenTxt"), QStringLiteral("WarningTxt"),
                           QStringLiteral("Help_CreateNewFeeds_Txt"), QStringLiteral("Country353Txt")}));
}

} // namespace
