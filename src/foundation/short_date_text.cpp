#include "foundation/short_date_text.h"

#include <QLocale>

QString ShortDateFormat()
{
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

QString ShortDateText(TDateTime date)
{
    return QLocale().toString(DateTimeToQDate(date), ShortDateFormat());
}
