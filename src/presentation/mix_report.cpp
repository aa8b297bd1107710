#include "presentation/mix_report.h"

#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "nutrition/feed_list.h"

QString MixReportFileName()
{
    return TPreferences::TempFolder() + QStringLiteral("tempmix.htm");
}

QString MixAnalysisPage(TFeedList &mix, const QString &feedName)
{
    if (mix.TotalKiloFeed() == 0.0)
        return {};
    // The recipe page opens with the report page head itself: a second head before it would make
    // the file two documents in one.
    return mix.FeedMixRecipeAndFeedAnalysisAsHTML(feedName);
}

OperationResult WriteMixReport(const QString &html)
{
    return SaveUTF8TextFile(MixReportFileName(), html);
}
