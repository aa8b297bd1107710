#include "foundation/short_date_text.h"

#include <QLocale>

QString ShortDateText(TDateTime date)
{
    const QLocale locale;
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale.toString(DateTimeToQDate(date), format);
}
