// The translation files that ship in resources/: both forms must load, hold the same texts, leave
// no text empty, and give a text to every key that the program's code looks up.
#include "foundation/base64_text.h"
#include "foundation/xml_reader.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace {

const char *const FallbackCountry = "44";

// One country's texts under the upper-cased key (the organizer compares keys that way), plus
// everything that was wrong while reading them.
struct TextTable
{
    QMap<QString, QString> texts;
    QStringList problems;

    void add(const QString &key, const QString &text)
    {
        const QString storedKey = key.toUpper();
        if (texts.contains(storedKey))
            problems << QStringLiteral("key %1 occurs twice (keys compare without letter case)").arg(key);
        if (text.trimmed().isEmpty())
            problems << QStringLiteral("key %1 has an empty text").arg(key);
        texts.insert(storedKey, text);
    }
};

QString resourcePath(const QString &fileName)
{
    return QDir(QStringLiteral(VANDREL_RESOURCES_DIR)).filePath(fileName);
}

TextTable readJsonTable(const QString &path)
{
    TextTable table;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        table.problems << path + QStringLiteral(": ") + file.errorString();
        return table;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        table.problems << path + QStringLiteral(": not a JSON object: ") + error.errorString();
        return table;
    }
    const QJsonValue country = document.object().value(QLatin1String(FallbackCountry));
    if (!country.isObject()) {
        table.problems << path + QStringLiteral(": no object for country ") + FallbackCountry;
        return table;
    }
    const QJsonObject texts = country.toObject();
    for (auto entry = texts.begin(); entry != texts.end(); ++entry) {
        if (!entry.value().isString())
            table.problems << QStringLiteral("key %1 does not hold a string").arg(entry.key());
        table.add(entry.key(), entry.value().toString());
    }
    return table;
}

TextTable readXmlTable(const QString &path)
{
    TextTable table;
    XmlDocument document;
    if (!document.loadFile(path)) {
        table.problems << path + QStringLiteral(": ") + document.errorMessage();
        return table;
    }
    if (!document.hasDocumentElement("LanguageOrganizer")) {
        table.problems << path + QStringLiteral(": the document element is not LanguageOrganizer");
        return table;
    }
    int countries = 0;
    for (const pugi::xml_node language : document.documentElement().children("Language")) {
        if (XmlChildText(language, "Country").trimmed() != QLatin1String(FallbackCountry))
            continue;
        ++countries;
        for (const pugi::xml_node name : language.child("LanguageTranslation").children("Name")) {
            const QString key = XmlAttributeText(name, "Key");
            if (key.isEmpty() || !name.attribute("Value"))
                table.problems << QStringLiteral("a Name element lacks its Key or Value (key \"%1\")").arg(key);
            if (key != key.toUpper())
                table.problems << QStringLiteral("key %1 is not stored upper-cased").arg(key);
            table.add(key, DecodeBase64Text(XmlAttributeText(name, "Value")));
        }
    }
    if (countries != 1)
        table.problems << QStringLiteral("country %1 occurs %2 times").arg(FallbackCountry).arg(countries);
    return table;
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

// Every text key named in the program's code, with the file that names it first.
QMap<QString, QString> textKeysInProgramSource()
{
    const QString sourceDir = QDir::cleanPath(resourcePath(QStringLiteral("../src")));
    QMap<QString, QString> keys;
    QDirIterator files(sourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        for (const QString &key : textKeyLiterals(QString::fromUtf8(file.readAll())))
            keys.insert(key, QDir(sourceDir).relativeFilePath(path));
    }
    return keys;
}

class ShippedTranslations : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        json = std::make_unique<TextTable>(readJsonTable(resourcePath(QStringLiteral("TranslationOrganizer.json"))));
        xml = std::make_unique<TextTable>(readXmlTable(resourcePath(QStringLiteral("TranslationOrganizer.xml"))));
    }
    static void TearDownTestSuite()
    {
        json.reset();
        xml.reset();
    }

    static inline std::unique_ptr<TextTable> json;
    static inline std::unique_ptr<TextTable> xml;
};

TEST_F(ShippedTranslations, BothFilesLoadWithoutEmptyOrRepeatedTexts)
{
    EXPECT_TRUE(json->problems.isEmpty()) << "JSON: " << json->problems.join(QStringLiteral("\n")).toStdString();
    EXPECT_TRUE(xml->problems.isEmpty()) << "XML: " << xml->problems.join(QStringLiteral("\n")).toStdString();
    EXPECT_FALSE(json->texts.isEmpty());
}

TEST_F(ShippedTranslations, XmlHoldsExactlyTheTextsOfTheJsonFile)
{
    QStringList differences;
    for (auto entry = json->texts.cbegin(); entry != json->texts.cend(); ++entry) {
        if (!xml->texts.contains(entry.key()))
            differences << entry.key() + QStringLiteral(": missing in the XML file");
        else if (xml->texts.value(entry.key()) != entry.value())
            differences << entry.key() + QStringLiteral(": \"%1\" in JSON, \"%2\" in XML")
                                             .arg(entry.value(), xml->texts.value(entry.key()));
    }
    for (auto entry = xml->texts.cbegin(); entry != xml->texts.cend(); ++entry) {
        if (!json->texts.contains(entry.key()))
            differences << entry.key() + QStringLiteral(": missing in the JSON file");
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
        {"WarningTxt", "Warning"},
        {"Country44Txt", "United Kingdom"},
        {"UnknownTxt", "Unknown"},
        {"CancelTxt", "Cancel"},
        {"DateMaskTxt", "dd/mm/yyyy"},
    };
    for (const Case &c : cases) {
        const QString key = QString::fromLatin1(c.key).toUpper();
        EXPECT_EQ(json->texts.value(key), QString::fromUtf8(c.text)) << c.key << " (JSON)";
        EXPECT_EQ(xml->texts.value(key), QString::fromUtf8(c.text)) << c.key << " (XML)";
    }
}

TEST_F(ShippedTranslations, EveryKeyInTheProgramSourceHasAText)
{
    const QMap<QString, QString> used = textKeysInProgramSource();
    QStringList missing;
    for (auto entry = used.cbegin(); entry != used.cend(); ++entry) {
        if (!json->texts.contains(entry.key().toUpper()))
            missing << entry.key() + QStringLiteral(" (") + entry.value() + QStringLiteral(")");
    }
    EXPECT_TRUE(missing.isEmpty()) << "add these keys to resources/TranslationOrganizer.json:\n"
                                   << missing.join(QStringLiteral("\n")).toStdString();
}

TEST(TextKeyLiterals, FindsQuotedKeysInEveryLiteralForm)
{
    const QString code = QStringLiteral(
        "T(\"CouldNotOpenTxt\") + QStringLiteral(\"WarningTxt\") + u\"Help_CreateNewFeeds_Txt\"_s;\n"
        "QString plain = \"Txt\"; // \"Some text\" \"ErrorTxt is\" Country44Txt\n"
        "TranslateText(QLatin1String(\"Country353Txt\"));");
    EXPECT_EQ(textKeyLiterals(code),
              QStringList({QStringLiteral("CouldNotOpenTxt"), QStringLiteral("WarningTxt"),
                           QStringLiteral("Help_CreateNewFeeds_Txt"), QStringLiteral("Country353Txt")}));
}

} // namespace
