#include "nutrition/feed_csv_fields.h"

QString CSVField(const QString &text)
{
    static const QString special = QStringLiteral(";\"\r\n");
    bool quoted = false;
    for (QChar c : text)
        quoted = quoted || special.contains(c);
    if (!quoted)
        return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

QStringList SplitCSVLine(const QString &line)
{
    QStringList fields;
    QString field;
    bool inQuotes = false;
    for (qsizetype index = 0; index < line.size(); ++index) {
        const QChar c = line.at(index);
        if (inQuotes) {
            if (c == QLatin1Char('"') && index + 1 < line.size() && line.at(index + 1) == QLatin1Char('"')) {
                field += c;
                ++index;
            } else if (c == QLatin1Char('"')) {
                inQuotes = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && field.trimmed().isEmpty()) {
            field.clear();
            inQuotes = true;
        } else if (c == QLatin1Char(';')) {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}
