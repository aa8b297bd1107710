#include "foundation/shortened_text.h"

QString ShortenedText(const QString &text, qsizetype maxLength)
{
    if (text.size() <= maxLength)
        return text;
    const QChar ellipsis(0x2026);
    if (maxLength <= 0)
        return QString();
    qsizetype kept = maxLength - 1;
    if (kept > 0 && text.at(kept - 1).isHighSurrogate())
        --kept;
    return text.left(kept) + ellipsis;
}
