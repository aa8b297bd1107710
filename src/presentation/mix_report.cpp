#include "presentation/mix_report.h"

#include "foundation/html_fragments.h"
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
    return HTMLPageHead() + mix.FeedMixRecipeAndFeedAnalysisAsHTML(feedName);
}

OperationResult WriteMixReport(const QString &html)
{
    return SaveUTF8TextFile(MixReportFileName(), html);
}
