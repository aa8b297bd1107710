#include "nutrition/outside_feed_texts.h"

#include "foundation/line_end.h"
#include "foundation/shortened_text.h"
#include "foundation/translate_text.h"
#include "nutrition/feed.h"

#include <QDir>

namespace {
// Cuts the text to the length; true when it was cut.
bool HoldToLength(QString &text, int maxLength)
{
    if (text.size() <= maxLength)
        return false;
    text = ShortenedText(text, maxLength);
    return true;
}
} // namespace

bool HoldFeedTextsToLimits(TFeed &feed)
{
    const bool nameCut = HoldToLength(feed.FeedName, FeedNameMaxLength);
    const bool descriptionCut = HoldToLength(feed.UserText, FeedDescriptionMaxLength);
    return nameCut || descriptionCut;
}

QString ShortenedFeedTextsMessage(const QString &fileName)
{
    return (fileName.isEmpty() ? QString() : QDir::toNativeSeparators(fileName) + CRLF + CRLF)
        + TranslateKey("FeedTextsShortenedTxt")
              .arg(QString::number(FeedNameMaxLength), QString::number(FeedDescriptionMaxLength));
}
