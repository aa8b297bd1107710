#pragma once

// Shows the feed's complete nutrient report in an info window of its own, titled with the feed's
// name (45 % of the active window's width); nothing for a feed the collection does not hold.
void ShowFeedReportWindow(int feedID);
