#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "support/scoped_locale.h"

#include <gtest/gtest.h>

namespace {
TEST(ShortDateText, LocaleFormWithFourDigitYear)
{
    const TDateTime date = QDateToDateTime(QDate(2021, 3, 5));
    const struct
    {
        QLocale locale;
        QString text;
    } cases[] = {
        {QLocale(QLocale::NorwegianBokmal, QLocale::Norway), QStringLiteral("05.03.2021")},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QStringLiteral("05/03/2021")},
        {QLocale(QLocale::English, QLocale::UnitedStates), QStringLiteral("3/5/2021")},
    };
    for (const auto &c : cases) {
        ScopedLocale locale(c.locale);
        EXPECT_EQ(ShortDateText(date).toStdString(), c.text.toStdString()) << c.locale.name().toStdString();
    }
}

// NoDate, a date never set, counts from 30 December 1899: it is told as not set in every locale.
TEST(ShortDateText, ADateNeverSetIsToldAsNotSet)
{
    for (const QLocale &shown :
         {QLocale(QLocale::English, QLocale::UnitedKingdom), QLocale(QLocale::German, QLocale::Germany)}) {
        ScopedLocale locale(shown);
        EXPECT_EQ(ShortDateText(NoDate), TranslateKey("DateNotSetTxt")) << shown.name().toStdString();
        EXPECT_EQ(ShortDateText(QDateToDateTime(QDate(1899, 12, 31))).right(4), QStringLiteral("1899"));
    }
}
} // namespace
