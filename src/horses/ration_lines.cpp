/*
 * Turns a horse's feed list into lines that the report pages can walk, and supplies the unit
 * choice, consultant name and date text those pages share.
 */
#include "horses/ration_lines.h"

#include "foundation/app_context.h"
#include "foundation/short_date_text.h"
#include "foundation/user_preferences.h"
#include "horses/horse.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"

#include <QLocale>

std::vector<TRationLine> RationLines(const THorse &horse)
{
    std::vector<TRationLine> lines;
    const TFeedList *list = horse.FeedList();
    if (!list)
        return lines;
    // Each ID needs both a feed and this list's own entry, otherwise it is skipped, so readers may
    // use both pointers unchecked. A line owns neither.
    for (int ID : list->TypeSortedFeedIDs()) {
        const TFeed *feed = TFeedList::GetFeed(ID);
        const TFeedInfo *info = list->GetInfo(ID);
        if (feed && info)
            lines.push_back(TRationLine{ID, feed, info});
    }
    return lines;
}

bool IsGivenInGrams(const TFeed &feed)
{
    return SupplementFeeds.contains(feed.FeedType);
}

QString ConsultantNameOfRun()
{
    const AppContext *context = AppContext::current();
    return context && context->UserPreferences ? context->UserPreferences->ConsultantName : QString();
}

QString ShortDateTimeText(double dateTime)
{
    const QString date = ShortDateText(dateTime);
    const QTime time = DateTimeToQTime(dateTime);
    // Midnight counts as no time of day, so a value at exactly 00:00 reads as a bare date.
    if (!time.isValid() || time == QTime(0, 0))
        return date;
    return date + QLatin1Char(' ') + QLocale().toString(time, QLocale::ShortFormat);
}
