/*
 * Checks the manual address and the caption that belong to each help button of the feed list
 * window. The address is the manual's root path plus a page path, and for one button it also
 * depends on whether the feed is the user's own, while the caption depends on the button alone.
 */
#include "presentation/feed_list_help.h"
#include "support/feed_list_world.h"

#include "foundation/preferences.h"

namespace {
class FeedListHelpTest : public FeedListWorld
{
};

TEST_F(FeedListHelpTest, EachHelpButtonLeadsToItsManualPage)
{
    struct Case
    {
        const char *button;
        bool ownFeed;
        const char *path;
        const char *caption;
    } cases[] = {
        {"btnFeedListHelp", false, "/3feed-lists", "HelpTxt: FeedListTxt"},
        {"btntsFeedHelp", false, "/3feed-lists/3change-feed", "HelpTxt: FeedTxt"},
        {"btntsFeedHelp", true, "/3feed-lists/3nutritioncolors", "HelpTxt: FeedTxt"},
        {"btnFeedColorsHelp", false, "/3feed-lists/3nutritioncolors", "HelpTxt: FeedTxt"},
        {"btnFeedAnalysisPDFHelp", false, "/3feed-lists/3analyze", "HelpTxt: PDF-reportTxt"},
        {"btnSelectionHelp", false, "/3feed-lists/3compare-feed", "CompareTxt feedsTxt"},
    };
    for (const Case &c : cases) {
        const QString button = QString::fromLatin1(c.button);
        EXPECT_EQ(FeedListHelpAddress(button, c.ownFeed), TPreferences::TiskelManualPath() + QLatin1String(c.path))
            << c.button;
        EXPECT_EQ(FeedListHelpCaption(button), QString::fromLatin1(c.caption)) << c.button;
    }
    // An unknown button gives an empty address, not the bare root path of the manual.
    EXPECT_EQ(FeedListHelpAddress(QStringLiteral("btnNothing")), QString());
}
} // namespace
