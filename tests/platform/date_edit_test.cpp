#include "platform/date_edit.h"
#include "support/scoped_locale.h"

#include <QDateEdit>
#include <gtest/gtest.h>
#include <memory>

namespace {
// A date picker shows the year in four digits in every locale, as the windows and reports do.
TEST(DateEdit, ShowsTheLocalesShortDateWithAFourDigitYear)
{
    const struct
    {
        QLocale locale;
        const char *shown;
    } cases[] = {
        {QLocale(QLocale::German, QLocale::Germany), "16.12.2025"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "16/12/2025"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "12/16/2025"},
        {QLocale(QLocale::NorwegianBokmal, QLocale::Norway), "16.12.2025"},
    };
    for (const auto &c : cases) {
        ScopedLocale locale(c.locale);
        const std::unique_ptr<QDateEdit> picker(NewDateEdit(nullptr));
        picker->setDate(QDate(2025, 12, 16));
        EXPECT_EQ(picker->text().toStdString(), c.shown) << c.locale.name().toStdString();
    }
}
} // namespace
