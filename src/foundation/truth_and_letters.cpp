#include "foundation/truth_and_letters.h"

QString BoolToTrueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

bool IsTrueText(const QString &text)
{
    return text.trimmed().compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

std::optional<bool> StoredBoolean(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const int number = trimmed.toInt(&ok);
    return ok ? std::optional<bool>(number != 0) : std::nullopt;
}

QString UpperCaseFirstLetter(const QString &text)
{
    QString result = text;
    if (!result.isEmpty() && result[0] >= QLatin1Char('a') && result[0] <= QLatin1Char('z'))
        result[0] = QChar(result[0].unicode() - u'a' + u'A');
    return result;
}

QString LowerCaseFirstLetter(const QString &text)
{
    QString result = text;
    if (!result.isEmpty() && result[0] >= QLatin1Char('A') && result[0] <= QLatin1Char('Z'))
        result[0] = QChar(result[0].unicode() - u'A' + u'a');
    return result;
}

QString Blanks(int count)
{
    return count > 0 ? QString(count, QLatin1Char(' ')) : QString();
}

void AppendLineBreaks(QString &text, int count)
{
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("\r\n");
}

qint64 CharCodeSum(const QString &text)
{
    qint64 sum = 0;
    for (const QChar c : text)
        sum += c.unicode();
    return sum;
}
