/*
 * Checks that a TBehovsListe and its TBehovsobj items survive being written as text and read back,
 * can be looked up by position or by name, and keep their old content when a load fails. item()
 * and sampleList() build the data, and expectSameItem() compares an item that was read with the
 * one it came from. Files are written below a TempDataRoot, while one test reads a fixture
 * instead. The tests that compare error wording first install the shipped translation in their
 * TestContext, because the message fragments they look for depend on it.
 */
#include "foundation/vandrel_date.h"
#include "horses/behovs_liste.h"
#include "support/temp_data_root.h"

#include "support/qt_test_printers.h"
#include "support/shipped_translation.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
TBehovsobj item(const QString &name, int number, const QStringList &rules)
{
    TBehovsobj result;
    result.intGlobalNutrientName = name;
    result.intNutrientNo = number;
    result.intBehovsStrenger = rules;
    return result;
}

// Takes a pointer because GetBehov() gives null for a position or name it doesn't find. The ASSERT
// leaves only this helper, before the pointer is used; the calling test carries on after it.
void expectSameItem(const TBehovsobj *read, const TBehovsobj &written)
{
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->intGlobalNutrientName, written.intGlobalNutrientName);
    EXPECT_EQ(read->intNutrientNo, written.intNutrientNo);
    EXPECT_EQ(read->intBehovsStrenger, written.intBehovsStrenger);
}

TBehovsListe sampleList()
{
    TBehovsListe list;
    // The quotes are part of the name, so the file has to escape them. The two fractions below,
    // 2.25 and 44197.5, are exact in binary, which lets the tests compare them with EXPECT_EQ
    // after a trip through text.
    list.IntBehovsListeNavn = QStringLiteral("Hestenes behov 'NRC'");
    list.SpraakNr = 3;
    list.Versjon = 2.25;
    list.EndretDato = 44197.5;
    list.DyreartNr = -1;
    // Each rule strains the text form in its own way: an empty line, both kinds of quotes, letters
    // outside ASCII with a euro sign, and a tab. They have to come back in the same order, the
    // empty one included.
    list.add(item(QStringLiteral("Energy"), 1,
                  {QStringLiteral("bw*0.0333"), QStringLiteral("if yhtrained then er*1.1 else er"), QString(),
                   QStringLiteral("'quoted' and \"double\""), QStringLiteral("Fôr til hest: æøå ÆØÅ €"),
                   QStringLiteral("tab\there")}));
    // An item without rules must come back with an empty list, not with one empty rule.
    list.add(item(QStringLiteral("Crude_protein"), 2, {}));
    list.add(item(QStringLiteral("Kalsium ø"), 17, {QStringLiteral("bw*0.04")}));
    return list;
}

TEST(BehovsListe, StartsAsAnEmptyTestListOfToday)
{
    const TBehovsListe list;
    EXPECT_EQ(list.IntBehovsListeNavn, QStringLiteral("Test-liste"));
    EXPECT_EQ(list.DyreartNr, 0);
    EXPECT_EQ(list.EndretDato, Today());
    EXPECT_EQ(list.AntallBehovsobjekter(), 0);
    // With nothing added, position 0 is already past the end.
    EXPECT_EQ(list.GetBehov(0), nullptr);
    EXPECT_EQ(list.NutrientNames(), QStringList());
}

TEST(BehovsListe, FileRoundTripKeepsEveryItemAndProperty)
{
    TempDataRoot root;
    const TBehovsListe written = sampleList();
    const QString file = root.filePath(QStringLiteral("behovsliste.txt"));
    ASSERT_TRUE(written.writeToFile(file));
    const QByteArray text = root.read(QStringLiteral("behovsliste.txt"));
    // A quote inside a text is doubled, so 'NRC' becomes ''NRC'', and the third quote at the end
    // closes the whole text. The line ends are CR LF.
    EXPECT_TRUE(text.startsWith("object TBehovsListe\r\n  BehovslisteNavn = 'Hestenes behov ''NRC'''\r\n"))
        << text.constData();
    // Items are nested two blanks deeper than the list's own properties, and rules stand one to a
    // line inside the parentheses.
    EXPECT_TRUE(text.contains("\r\n  object TBehovsobj\r\n    Behovsstrenger.Strings = (\r\n      'bw*0.0333'\r\n"))
        << text.constData();
    // The indented end closes the last item, the other one the list.
    EXPECT_TRUE(text.endsWith("\r\n  end\r\nend\r\n")) << text.constData();

    TBehovsListe read;
    // Gives the load something to replace: if it appended instead, the count below would be 4
    // rather than 3.
    read.add(item(QStringLiteral("left over"), 9, {}));
    ASSERT_TRUE(read.LoadFromFile(file));
    EXPECT_EQ(read.IntBehovsListeNavn, written.IntBehovsListeNavn);
    EXPECT_EQ(read.SpraakNr, 3);
    EXPECT_EQ(read.Versjon, 2.25);
    EXPECT_EQ(read.EndretDato, 44197.5);
    EXPECT_EQ(read.DyreartNr, -1);
    ASSERT_EQ(read.AntallBehovsobjekter(), 3);
    for (int index = 0; index < 3; ++index)
        expectSameItem(read.GetBehov(index), *written.GetBehov(index));
}

TEST(BehovsListe, OneItemRoundTripsAlone)
{
    TempDataRoot root;
    const TBehovsobj written = item(QStringLiteral("Sodium"), 8, {QStringLiteral("sweat*3.1"), QStringLiteral("Ål")});
    const QString file = root.filePath(QStringLiteral("item.txt"));
    ASSERT_TRUE(written.writeToFile(file));
    TBehovsobj read;
    ASSERT_TRUE(read.LoadFromFile(file));
    expectSameItem(&read, written);

    // A list is not accepted where a single item is expected, even an empty one. The failed load
    // must leave the Sodium item as it was read before.
    TBehovsListe list;
    ASSERT_TRUE(list.writeToFile(root.filePath(QStringLiteral("list.txt"))));
    EXPECT_FALSE(read.LoadFromFile(root.filePath(QStringLiteral("list.txt"))));
    expectSameItem(&read, written);
}

TEST(BehovsListe, ReadsAHandWrittenRuleFile)
{
    TBehovsListe list;
    // Differs from the starting value, so the 0 expected below shows that loading resets
    // properties the file doesn't mention.
    list.DyreartNr = 4;
    const OperationResult result =
        list.LoadFromFile(QStringLiteral(VANDREL_FIXTURES_DIR "/horses/behovsliste_sample.txt"));
    ASSERT_TRUE(result) << result.message.toStdString();
    EXPECT_EQ(list.IntBehovsListeNavn, QStringLiteral("NRC 2007 regler"));
    EXPECT_EQ(list.SpraakNr, 2);
    EXPECT_EQ(list.Versjon, 1.5);
    EXPECT_EQ(list.EndretDato, 39448.0);
    EXPECT_EQ(list.DyreartNr, 0); // not in the file: the starting value
    EXPECT_EQ(list.NutrientNames(), (QStringList{"Energy", "Calcium"}));
    expectSameItem(list.GetBehov(0),
                   item(QStringLiteral("Energy"), 1,
                        {QStringLiteral("bw*0.0303"), QStringLiteral("if mop gt 8 then bw*0.0363 else bw*0.0303"),
                         QString(), QStringLiteral("Mønster")}));
    expectSameItem(list.GetBehov(1), item(QStringLiteral("Calcium"), 0, {}));
}

TEST(BehovsListe, LookupsAndReplacing)
{
    TBehovsListe list = sampleList();
    // A second item of the same name is added beside the first, not merged with it, and lands at
    // position 3.
    list.add(item(QStringLiteral("Energy"), 99, {}));
    EXPECT_EQ(list.AntallBehovsobjekter(), 4);
    EXPECT_EQ(list.NutrientNames(), (QStringList{"Energy", "Crude_protein", "Kalsium ø", "Energy"}));
    // The four items have positions 0 to 3; a position on either side of that range gives null,
    // not an error.
    EXPECT_EQ(list.GetBehov(-1), nullptr);
    EXPECT_EQ(list.GetBehov(4), nullptr);
    EXPECT_EQ(list.GetBehov(2)->intNutrientNo, 17);
    ASSERT_NE(list.GetBehov(QStringLiteral("Energy")), nullptr);
    EXPECT_EQ(list.GetBehov(QStringLiteral("Energy"))->intNutrientNo, 99); // the last of that name
    // Names are matched with regard to case.
    EXPECT_EQ(list.GetBehov(QStringLiteral("energy")), nullptr);
    EXPECT_EQ(list.GetBehov(QStringLiteral("Zinc")), nullptr);

    // Position 1 turns Crude_protein into Zinc. Position 10 lies beyond the end, so Copper is
    // appended as position 4, without filling the gap. Position -1 adds nothing, and after the
    // call by name both Energy entries are still there and Iodine isn't.
    list.Setbehov(1, item(QStringLiteral("Zinc"), 30, {}));
    list.Setbehov(10, item(QStringLiteral("Copper"), 31, {}));
    list.Setbehov(-1, item(QStringLiteral("Iron"), 32, {}));
    list.Setbehov(QStringLiteral("Energy"), item(QStringLiteral("Iodine"), 33, {}));
    EXPECT_EQ(list.NutrientNames(), (QStringList{"Energy", "Zinc", "Kalsium ø", "Energy", "Copper"}));
    // The pointer leads into the list itself: a change made through it is seen by the next lookup
    // by name.
    list.GetBehov(4)->intNutrientNo = 41;
    EXPECT_EQ(list.GetBehov(QStringLiteral("Copper"))->intNutrientNo, 41);
}

TEST(BehovsListe, MissingOrDamagedFileFailsAndChangesNothing)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    // Each content breaks one rule of the format. In "unended item" the only end closes the item,
    // so the text stops while the list is still open; in "unended list of rules" an end stands
    // where the closing parenthesis should be. "number too large" has a value that doesn't fit in
    // 32 bits.
    const struct
    {
        const char *name;
        QByteArray content;
        // A part of the expected message; the reader may add details such as the file around it.
        const char *why;
    } cases[] = {
        {"another class", "object TVekt\r\nend\r\n", "is no TBehovsListe"},
        {"not the form", "<xml/>", "\"object\" expected"},
        {"empty", "", "\"object\" expected"},
        {"unended item", "object TBehovsListe\r\n  object TBehovsobj\r\n    NutrientNo = 1\r\nend\r\n",
         "property name or \"end\" expected"},
        {"unended list of rules",
         "object TBehovsListe\r\n  object TBehovsobj\r\n    Behovsstrenger.Strings = (\r\n 'a'\r\n  end\r\nend\r\n",
         "text or \")\" expected in list"},
        {"number in the rules",
         "object TBehovsListe\r\n  object TBehovsobj\r\n    Behovsstrenger.Strings = ('a' 12)\r\n  end\r\nend\r\n",
         "text or \")\" expected in list"},
        {"foreign item", "object TBehovsListe\r\n  object TVekt\r\n  end\r\nend\r\n", "TVekt is no TBehovsobj"},
        {"nested item",
         "object TBehovsListe\r\n  object TBehovsobj\r\n    object TBehovsobj\r\n    end\r\n  end\r\nend\r\n",
         "holds no objects"},
        {"text as number", "object TBehovsListe\r\n  object TBehovsobj\r\n    NutrientNo = 'ten'\r\n  end\r\nend\r\n",
         "NutrientNo is not a whole number"},
        {"number too large", "object TBehovsListe\r\n  SpraakNr = 99999999999\r\nend\r\n",
         "SpraakNr is not a whole number"},
        {"rules as text",
         "object TBehovsListe\r\n  object TBehovsobj\r\n    Behovsstrenger.Strings = 'a'\r\n  end\r\nend\r\n",
         "Behovsstrenger.Strings is not a list of texts"},
        {"name as number", "object TBehovsListe\r\n  BehovslisteNavn = 3\r\nend\r\n", "BehovslisteNavn is not a text"},
        {"date as text", "object TBehovsListe\r\n  EndretDato = 'i dag'\r\nend\r\n", "EndretDato is not a number"},
    };
    for (const auto &c : cases) {
        // Filled anew for each case, so that the three items and the name checked below prove that
        // the failed load changed nothing. That matters for damage late in the text, as in
        // "unended item", where NutrientNo has already been read.
        TBehovsListe list = sampleList();
        const QString file = root.write(QStringLiteral("bad.txt"), c.content);
        const OperationResult result = list.LoadFromFile(file);
        EXPECT_FALSE(result) << c.name;
        EXPECT_TRUE(result.message.contains(file)) << c.name << ": " << result.message.toStdString();
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.why)))
            << c.name << ": " << result.message.toStdString();
        EXPECT_EQ(list.AntallBehovsobjekter(), 3) << c.name;
        EXPECT_EQ(list.IntBehovsListeNavn, QStringLiteral("Hestenes behov 'NRC'")) << c.name;
    }

    // A missing file is a failure here, and the message has to name it.
    TBehovsListe list;
    const OperationResult missing = list.LoadFromFile(root.filePath(QStringLiteral("missing.txt")));
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.message.contains(QStringLiteral("missing.txt"))) << missing.message.toStdString();
    EXPECT_EQ(list.AntallBehovsobjekter(), 0);
}

TEST(BehovsListe, DeeplyNestedObjectsAreRefusedNotFollowed)
{
    TestContext test;
    ASSERT_TRUE(UseShippedTranslation(test.context));
    TempDataRoot root;
    QByteArray text;
    // Makes 100000 objects, each opened inside the one before and none closed. A reader that
    // called itself for each level without a limit could exhaust the stack, so the message must
    // come from a depth limit, not from the missing ends.
    for (int depth = 0; depth < 100000; ++depth)
        text += "object TBehovsListe\n";
    TBehovsListe list;
    const OperationResult result = list.LoadFromFile(root.write(QStringLiteral("deep.txt"), text));
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.message.contains(QStringLiteral("nested too deeply"))) << result.message.toStdString();
}
} // namespace
