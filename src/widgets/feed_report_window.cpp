/*
 * Finds the feed by its ID, lets it write its own report and passes that on.
 */
#include "widgets/feed_report_window.h"

#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "platform/html_info_window.h"

void ShowFeedReportWindow(int feedID)
{
    if (const TFeed *feed = TFeedList::GetFeed(feedID))
        ShowHTMLInInfoWindow(feed->ReportComplete_NutrientValuesAsHTML(), feed->FeedName, 1, false);
}
