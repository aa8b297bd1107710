#include "foundation/vandrel_object_list.h"
#include "foundation/vandrel_xml_document.h"
#include "support/scoped_locale.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <optional>

namespace {
// A small model family of the kind the program's documents are built from.
class TSampleItem : public TVandrelXMLObject
{
public:
    QString Name;
    int Count = 0;

    void ToXMLNode(pugi::xml_node node) const override
    {
        AddXmlChildText(node, "Name", Name);
        AddXmlChildInteger(node, "Count", Count);
    }
    void FromXMLNode(const pugi::xml_node &node, int) override
    {
        Name = XmlChildText(node, "Name");
        Count = XmlChildInteger(node, "Count");
    }
};

// An item matches a text key equal to its name exactly and one its name contains partly; an integer
// key matches its count.
class TSampleItems : public TVandrelObjectList<TSampleItem>
{
public:
    TSampleItems() : TVandrelObjectList(QStringLiteral("SampleItem")) {}

    TSampleItem *Add(const QString &name, int count)
    {
        auto item = std::make_unique<TSampleItem>();
        item->Name = name;
        item->Count = count;
        return TVandrelObjectList::Add(std::move(item));
    }

protected:
    TKeyMatch CompareItemAndValue(const TSampleItem &item, const QVariant &value) const override
    {
        if (value.typeId() == QMetaType::Int)
            return item.Count == value.toInt() ? TKeyMatch::Exact : TKeyMatch::None;
        if (item.Name == value.toString())
            return TKeyMatch::Exact;
        return item.Name.contains(value.toString()) ? TKeyMatch::Partial : TKeyMatch::None;
    }
};

class TSampleDocument : public TBaseVandrelAgregateXMLObject
{
public:
    explicit TSampleDocument(ChangeTracking tracking = ChangeTracking::Kept) : TBaseVandrelAgregateXMLObject(tracking)
    {
    }

    TSampleItems Items;
    // How often the content has been written to XML.
    mutable int Writes = 0;

protected:
    void DoToXMLDocument(pugi::xml_node documentElement) const override
    {
        ++Writes;
        Items.ToXMLNode(documentElement.append_child("Samples"), QStringLiteral("Items"));
    }
    void DoFromXMLDocument(const pugi::xml_node &documentElement, int DataVersion) override
    {
        Items.FromXMLNode(documentElement.child("Samples"), DataVersion, QStringLiteral("Items"));
    }
};

QStringList namesOf(const TSampleItems &items)
{
    QStringList names;
    for (int index = 0; index < items.Count(); ++index)
        names << items.Items(index)->Name;
    return names;
}
} // namespace

TEST(VandrelXmlDocument, ThreeItemsWriteInListOrderAndReadBack)
{
    TSampleDocument document;
    document.Items.Add(QStringLiteral("NRC-Safety"), 1);
    document.Items.Add(QStringLiteral("Salt & <Pepper> \"Blåbær\""), 2);
    document.Items.Add(QStringLiteral("Øko"), 3);
    const QString text = document.ToText(false);
    EXPECT_TRUE(text.startsWith(QLatin1String("<Vandrel DataVersion=\"1\"><Samples><Items><Item><Name>NRC-Safety"
                                              "</Name><Count>1</Count></Item>")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Salt &amp; &lt;Pepper&gt;"))) << text.toStdString();

    TSampleDocument copy;
    ASSERT_TRUE(copy.FromText(text));
    EXPECT_EQ(namesOf(copy.Items), namesOf(document.Items));
    EXPECT_EQ(copy.Items.Items(2)->Count, 3);
    EXPECT_EQ(copy.ToText(true), document.ToText(true));
}

TEST(VandrelXmlDocument, FormattedTextPutsOneElementOnALine)
{
    TSampleDocument document;
    document.Items.Add(QStringLiteral("A"), 1);
    EXPECT_EQ(document.ToText(true),
              QStringLiteral("<Vandrel DataVersion=\"1\">\n"
                             "  <Samples>\n"
                             "    <Items>\n"
                             "      <Item>\n"
                             "        <Name>A</Name>\n"
                             "        <Count>1</Count>\n"
                             "      </Item>\n"
                             "    </Items>\n"
                             "  </Samples>\n"
                             "</Vandrel>\n"));
}

TEST(VandrelXmlDocument, ChangedOnlyAfterAnEdit)
{
    TSampleDocument document;
    ASSERT_TRUE(document.FromText(
        QStringLiteral("<Vandrel DataVersion=\"1\"><Samples><Items><Item><Name>A</Name><Count>1</Count></Item>"
                       "</Items></Samples></Vandrel>")));
    EXPECT_FALSE(document.Changed());
    document.Items.Items(0)->Count = 2;
    EXPECT_TRUE(document.Changed());
}

TEST(VandrelXmlDocument, ADocumentThatKeepsNoTextIsNotWrittenByItsLoadAndNeverCountsAsUnchanged)
{
    const QString text = QStringLiteral(
        "<Vandrel DataVersion=\"1\"><Samples><Items><Item><Name>A</Name><Count>1</Count></Item></Items></Samples>"
        "</Vandrel>");
    TSampleDocument kept(TBaseVandrelAgregateXMLObject::ChangeTracking::Kept);
    TSampleDocument notKept(TBaseVandrelAgregateXMLObject::ChangeTracking::NotKept);
    ASSERT_TRUE(kept.FromText(text));
    ASSERT_TRUE(notKept.FromText(text));
    // Both set aside what they held before the load; only the tracking one writes what it read.
    EXPECT_EQ(kept.Writes, 2);
    EXPECT_EQ(notKept.Writes, 1);

    EXPECT_EQ(namesOf(notKept.Items), QStringList{QStringLiteral("A")});
    EXPECT_EQ(notKept.ToText(true), kept.ToText(true));
    EXPECT_FALSE(kept.Changed());
    EXPECT_TRUE(notKept.Changed());
}

TEST(VandrelXmlDocument, ListReadsEveryChildElementAndAMissingListAsEmpty)
{
    TSampleDocument document;
    document.Items.Add(QStringLiteral("old"), 9);
    ASSERT_TRUE(document.FromText(
        QStringLiteral("<Vandrel DataVersion=\"1\"><Samples><Items><Item><Name>A</Name><Count>1</Count></Item>"
                       "<!-- note --><Other><Name>B</Name><Count>2</Count></Other></Items></Samples></Vandrel>")));
    EXPECT_EQ(namesOf(document.Items), QStringList({QStringLiteral("A"), QStringLiteral("B")}));

    ASSERT_TRUE(document.FromText(QStringLiteral("<Vandrel DataVersion=\"1\"/>")));
    EXPECT_EQ(document.Items.Count(), 0);
}

TEST(VandrelXmlDocument, FindPrefersAnExactMatchOverAPartialOne)
{
    TSampleItems items;
    items.Add(QStringLiteral("NRC-Safety"), 1);
    items.Add(QStringLiteral("NRC"), 2);
    items.Add(QStringLiteral("NRC"), 3);
    EXPECT_EQ(items.Find(QStringLiteral("NRC"))->Count, 2); // the first exact one, not the first partial one
    EXPECT_EQ(items.Find(QStringLiteral("Safety"))->Count, 1);
    EXPECT_EQ(items.Find(3)->Name, QStringLiteral("NRC"));
    EXPECT_EQ(items.Find(QStringLiteral("GfE")), nullptr);
    EXPECT_FALSE(items.Exists(4));
    EXPECT_EQ(TSampleItems().Find(QStringLiteral("NRC")), nullptr);
}

TEST(VandrelXmlDocument, ListAsXmlUnderItsDefaultName)
{
    TSampleItems items;
    items.Add(QStringLiteral("A"), 1);
    EXPECT_EQ(
        items.AsXML(false),
        QStringLiteral("<Vandrel><SampleItem><Item><Name>A</Name><Count>1</Count></Item></SampleItem></Vandrel>"));
}

TEST(VandrelXmlDocument, AssignCopiesThroughAScratchDocument)
{
    TSampleItem source;
    source.Name = QStringLiteral("Ærø & co");
    source.Count = 7;
    TSampleItem target;
    target.Assign(source);
    EXPECT_EQ(target.Name, source.Name);
    EXPECT_EQ(target.Count, 7);
    EXPECT_EQ(target.GetDescription(), QStringLiteral("No Description"));
}

TEST(VandrelXmlDocument, DamagedTextKeepsTheContentAndSaysWhy)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const struct
    {
        const char *text;
        const char *problem;
    } cases[] = {
        {"<Vandrel DataVersion=\"1\"><Samples>", "offset"},
        {"<Settings DataVersion=\"1\"/>", "Wrong DocumentElement Settings"},
        {"<Vandrel/>", "DataVersion"},
        {"<Vandrel DataVersion=\"one\"/>", "DataVersion"},
        {"<Vandrel DataVersion=\"1\"><Samples><Items><Item><Name>A</Name><Count>1</Count></Item>"
         "<Item><Name>B</Name><Count>x</Count></Item></Items></Samples></Vandrel>",
         "Count: \"x\" is not a valid integer value"},
        {"<Vandrel DataVersion=\"1\"><Samples><Items><Item><Name>A</Name></Item></Items></Samples></Vandrel>", "Count"},
    };
    for (const auto &row : cases) {
        TSampleDocument document;
        document.Items.Add(QStringLiteral("kept"), 5);
        const QString before = document.ToText(true);
        QString problem;
        EXPECT_FALSE(document.FromText(QString::fromUtf8(row.text), &problem)) << row.text;
        EXPECT_TRUE(problem.contains(QLatin1String(row.problem))) << row.text << " -> " << problem.toStdString();
        EXPECT_EQ(document.ToText(true), before) << row.text;
    }
}

TEST(VandrelXmlDocument, SavedFileReadsBackWithSpecialCharacters)
{
    TestContext test;
    TempDataRoot root;
    TSampleDocument document;
    document.Items.Add(QStringLiteral("Salt & <Pepper> \"Blåbær\" 'ő'"), 1);
    document.Items.Add(QStringLiteral("Øko"), 2);
    const QString file = root.filePath(QStringLiteral("UserSettings.xml"));
    for (bool formatted : {true, false}) {
        ASSERT_TRUE(document.SaveToFile(file, formatted));
        EXPECT_TRUE(
            root.read(QStringLiteral("UserSettings.xml"))
                .startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Vandrel DataVersion=\"1\">"));
        TSampleDocument read;
        ASSERT_TRUE(read.LoadFromFile(file));
        EXPECT_EQ(namesOf(read.Items), namesOf(document.Items));
        EXPECT_FALSE(read.Changed());
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(VandrelXmlDocument, MissingFileLoadsNothingAndTellsNobody)
{
    TestContext test;
    TSampleDocument document;
    document.Items.Add(QStringLiteral("kept"), 1);
    EXPECT_FALSE(document.LoadFromFile(QStringLiteral("/nonexistent/UserSettings.xml")));
    EXPECT_EQ(document.Items.Count(), 1);
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST(VandrelXmlDocument, DamagedFileIsMovedAsideReportedAndLoadsNothing)
{
    const char *contents[] = {
        "<Vandrel DataVersion=\"1\"><Samples><Items><Item>",
        "<?xml version=\"1.0\"?><UserSettings DataVersion=\"1\"/>",
        "<Vandrel DataVersion=\"1\"><Samples><Items><Item><Name>A</Name><Count>many</Count></Item></Items>"
        "</Samples></Vandrel>",
    };
    for (const char *content : contents) {
        TestContext test;
        TempDataRoot root;
        TSampleDocument document;
        document.Items.Add(QStringLiteral("kept"), 1);
        const QString file = root.write(QStringLiteral("UserSettings.xml"), content);
        EXPECT_FALSE(document.LoadFromFile(file)) << content;
        EXPECT_EQ(namesOf(document.Items), QStringList{QStringLiteral("kept")}) << content;
        ASSERT_EQ(test.prompter.messages().size(), 1u) << content;
        EXPECT_TRUE(test.prompter.toldUser(file + QStringLiteral("_Error"))) << content;
        EXPECT_FALSE(root.exists(QStringLiteral("UserSettings.xml"))) << content;
        EXPECT_EQ(root.read(QStringLiteral("UserSettings.xml_Error")), QByteArray(content));
    }
}

TEST(VandrelXmlDocument, DecimalFieldsFollowTheLocaleAndReadEitherSeparator)
{
    pugi::xml_document document;
    pugi::xml_node root = NewVandrelXMLDocument(document);
    {
        ScopedLocale danish(QLocale(QLocale::Danish, QLocale::Denmark));
        AddXmlChildFloat(root, "NutrientOptFactor", 11.04, 3, 1);
    }
    AddXmlChildFloat(root, "NutrientMaxFactor", 25, 3, 1);
    EXPECT_EQ(XmlDocumentText(document, false),
              QStringLiteral("<Vandrel><NutrientOptFactor>11,0</NutrientOptFactor>"
                             "<NutrientMaxFactor>25.0</NutrientMaxFactor></Vandrel>"));
    EXPECT_DOUBLE_EQ(XmlChildFloat(root, "NutrientOptFactor"), 11.0);
    EXPECT_DOUBLE_EQ(XmlChildFloat(root, "NutrientMaxFactor"), 25.0);
    EXPECT_THROW(XmlChildFloat(root, "Missing"), EVandrelException);
}

TEST(VandrelXmlDocument, ADecimalFieldWithoutANumberIsAnErrorNotZero)
{
    struct Case
    {
        const char *text;
        std::optional<double> expected; // none: the read throws
    };
    const Case cases[] = {{"0", 0.0},
                          {"1,1", 1.1},
                          {"-2.5", -2.5},
                          {"abc", std::nullopt},
                          {"1.1x", std::nullopt},
                          {"1e999", std::nullopt},
                          {" ", std::nullopt}};
    for (const Case &c : cases) {
        pugi::xml_document document;
        pugi::xml_node root = NewVandrelXMLDocument(document);
        root.append_child("NutrientOptFactor").text().set(c.text);
        if (c.expected)
            EXPECT_DOUBLE_EQ(XmlChildFloat(root, "NutrientOptFactor"), *c.expected) << c.text;
        else
            EXPECT_THROW(XmlChildFloat(root, "NutrientOptFactor"), EVandrelException) << c.text;
    }
}
