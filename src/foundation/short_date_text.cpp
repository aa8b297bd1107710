#include "foundation/short_date_text.h"

#include "foundation/countries.h"
#include "foundation/date_text.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"

#include <QLocale>

QString ShortDateFormat()
{
    return ShortDateFormat(QLocale());
}

QString ShortDateFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString ShortDateText(TDateTime date)
{
    if (date == NoDate)
        return TranslateKey("DateNotSetTxt");
    return QLocale().toString(DateTimeToQDate(date), ShortDateFormat());
}

QString ReportDDMMYYYYText(TDateTime date)
{
    return date == NoDate ? ShortDateText(date) : DateToDDMMYYYY(date);
}

QString LongDateText(TDateTime date)
{
    return LanguageLocale(TPreferences::ActiveCountry()).toString(DateTimeToQDate(date), QLocale::LongFormat);
}
