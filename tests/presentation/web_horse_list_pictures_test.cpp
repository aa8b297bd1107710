/*
 * Checks what the web horse list shows beside the plain texts: flag pictures, translated
 * categories and the region heading, along with the rule for the unhandled-only box. The fixture
 * puts entries into a collection and points a list model at their keys, and the tests then read
 * the model through its Qt roles. The heading and box rules are plain functions, called without
 * the model.
 */
#include "presentation/web_horse_count_rules.h"
#include "presentation/web_horse_list_model.h"

#include "foundation/enum_translations.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// Rows of web horses from the countries and categories the customers gave.
class WebHorseListPicturesTest : public ::testing::Test
{
protected:
    // Puts only the entries of this call into the rows, in the order given, so row i shows pair i.
    // Calling it again replaces the rows but leaves the earlier entries in the collection.
    QList<int> addEntries(const std::vector<std::pair<const char *, const char *>> &countryAndCategory)
    {
        QList<int> keys;
        for (const auto &[country, category] : countryAndCategory) {
            TWebHorseInfo entry;
            entry.Country = QString::fromUtf8(country);
            entry.Category = QString::fromUtf8(category);
            keys.append(overview.AddWebHorseInfo(entry));
        }
        rows.SetRows(&overview, keys);
        return keys;
    }

    TestContext test;
    // Declared before the model, and so destroyed after it, because the model is given a pointer
    // to this collection.
    TWebHorseInfoCollection overview;
    TWebHorseListModel rows;
};

TEST_F(WebHorseListPicturesTest, EachRowShowsTheFlagOfItsCountryAndUnknownCountriesThatOf44)
{
    const struct
    {
        const char *country;
        // Country names must match exactly, case included: "norge" gets 3 just like "Narnia" and
        // the empty text, not the 6 of "Norge".
        int flag;
    } cases[] = {{"Norge", 6}, {"Sverige", 5}, {"France", 1}, {"Narnia", 3}, {"norge", 3}, {"", 3}};
    std::vector<std::pair<const char *, const char *>> entries;
    for (const auto &c : cases)
        entries.emplace_back(c.country, "Young");
    addEntries(entries);

    // Without flag pictures the rows have none.
    EXPECT_FALSE(rows.index(0, whcKey).data(Qt::DecorationRole).isValid());
    QList<int> drawn;
    // The picture's width encodes the flag, so Norge with flag 6 must give a picture 26 wide. The
    // list records each call, to show below how often a picture was asked for.
    rows.SetFlagPictures([&drawn](int flag) {
        drawn.append(flag);
        return QPixmap(20 + flag, 14);
    });
    for (int row = 0; row < int(std::size(cases)); ++row) {
        const auto &c = cases[row];
        EXPECT_EQ(rows.index(row, whcHorse).data(TWebHorseListModel::WebHorseFlagRole).toInt(), c.flag) << c.country;
        EXPECT_EQ(rows.index(row, whcKey).data(Qt::DecorationRole).value<QPixmap>().width(), 20 + c.flag) << c.country;
        // The picture belongs to the key column alone; the horse column offers the flag only as a
        // number.
        EXPECT_FALSE(rows.index(row, whcHorse).data(Qt::DecorationRole).isValid()) << c.country;
    }
    // Each flag is drawn once, however many rows show it.
    EXPECT_EQ(drawn, (QList<int>{6, 5, 1, 3}));
}

TEST_F(WebHorseListPicturesTest, TheCategoryShowsInTheActiveCountrysWordsAndAnUnknownOneAsReceived)
{
    TEnumNameOrganizer<TAnimalCategory> &names = EnumTranslations().AnimalCategoryNames;
    ASSERT_TRUE(names.AddTranslation(46, QStringLiteral("Training"), QStringLiteral("Träning")));
    names.SetActiveCountry(46);
    // Only "Training" was given a word for country 46. "Young" is a category that keeps its own
    // name, while "Unicorn" and the empty text are no categories and pass through unchanged.
    addEntries({{"Sverige", "Training"}, {"Sverige", "Young"}, {"Sverige", "Unicorn"}, {"Sverige", ""}});
    QStringList shown;
    for (int row = 0; row < rows.rowCount(); ++row)
        shown << rows.index(row, whcCategory).data().toString();
    EXPECT_EQ(shown, (QStringList{"Träning", "Young", "Unicorn", ""}));
}

TEST_F(WebHorseListPicturesTest, TheRegionHeadingIsTranslatedOnceAnEntryHasARegion)
{
    const TWebHorseRegionColumn untouched{QStringLiteral("Region"), 0};
    EXPECT_EQ(WebHorseRegionColumn(nullptr), untouched);
    addEntries({{"Norge", "Young"}});
    EXPECT_EQ(WebHorseRegionColumn(&overview), untouched);
    TWebHorseInfo withRegion;
    withRegion.Region = QStringLiteral("Oslo");
    // Added to the collection but not to the rows: the heading depends on what the overview holds,
    // not on what is listed.
    overview.AddWebHorseInfo(withRegion);
    EXPECT_EQ(WebHorseRegionColumn(&overview), (TWebHorseRegionColumn{QStringLiteral("RegionTxt"), 120}));
}

TEST(WebHorseCountRulesTest, TheUnhandledOnlyBoxFollowsTheNewHorsesOnceThereAreAny)
{
    const struct
    {
        int total;
        int fresh;
        // No value means the box is left as it is, which happens when the total is 0. Otherwise it
        // is checked exactly when there are new horses: 4 with 3 new gives true, 4 with none new
        // gives false.
        std::optional<bool> checked;
    } cases[] = {{0, 0, std::nullopt}, {4, 3, true}, {4, 0, false}, {1, 1, true}};
    for (const auto &c : cases)
        EXPECT_EQ(WebHorseUnhandledOnlyAfterCounts(c.total, c.fresh), c.checked) << c.total << " " << c.fresh;
}

} // namespace
