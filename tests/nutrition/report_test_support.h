#pragma once

#include "feed_list_test_support.h"

#include "foundation/clock.h"
#include "foundation/html_fragments.h"
#include "foundation/language_organizer.h"
#include "foundation/translate_text.h"
#include "support/golden_file.h"
#include "support/scoped_locale.h"

#include <QDateTime>
#include <QLocale>

// A feed-list installation whose pages come out the same on every machine: the shipped English
// texts (country 44 active), the British locale, 5 March 2026, and a brand catalogue with the
// generic brand of 44, the user's own brand and two companies.
class ReportsTest : public FeedListsTest
{
protected:
    static constexpr int GenericBrand = 44;
    static constexpr int OatsBrand = 20;
    static constexpr int NordBrand = 21;

    ReportsTest()
        : locale(QLocale(QLocale::English, QLocale::UnitedKingdom)), clock(QDateTime(QDate(2026, 3, 5), QTime(10, 0)))
    {
        test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
        EXPECT_TRUE(test.context.LanguageOrganizer->LoadfromXMLFile(
            QStringLiteral(VANDREL_RESOURCES_DIR "/TranslationOrganizer.xml")));
        test.context.LanguageOrganizer->SetActiveCountry(44);
        addBrand(GenericBrand, "GENERIC44");
        addBrand(TBrand::MyFeedsBrandID, "MYFEED");
        addBrand(OatsBrand, "Oats & <Co>");
        addBrand(NordBrand, "Nordfor");
    }

    static void addBrand(int brandID, const char *name)
    {
        Nutrition().GBrands.AddBrand(brandID, std::make_unique<TBrand>(brandID, QString::fromUtf8(name)));
    }

    // The nutrient sources of a feed of the merged collection.
    static void setSource(int feedID, const char *nutrient, TNutrientSource source)
    {
        TFeedList::GetFeed(feedID)->GetNutrient(QString::fromUtf8(nutrient))->NutrientSource = source;
    }

    ScopedLocale locale;
    FixedClock clock;
};
