/*
 * Proposes and checks names for quick feed lists and builds the label with a list's roughage
 * count. Both name rules compare whole names with letter case, so a proposed name also passes the
 * check against the same collection.
 */
#include "presentation/quick_feed_list_rules.h"

#include "foundation/feed_enumerations.h"
#include "foundation/line_end.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_list.h"

QString ProposedQuickFeedListName(const QStringList &quickListNames)
{
    const QString base = TranslateKey("MyQuickFeedListTxt");
    // Gaps are filled first: with numbers 1 and 3 taken, the proposal ends in 2.
    for (int number = 1;; ++number) {
        const QString name = base + QString::number(number);
        if (!quickListNames.contains(name))
            return name;
    }
}

bool QuickFeedListNameAcceptable(const QString &name, const QStringList &quickListNames)
{
    return !name.isEmpty() && !quickListNames.contains(name);
}

QString QuickFeedListRoughageLine(const TFeedList &list)
{
    const int roughages = list.GetFeedCount(RoughageFeeds);
    const QString count = roughages > 0 ? QString::number(roughages) + QLatin1Char(' ') + TranslateKey("RoughageTxt")
                                        : TranslateKey("RoughageMissingTxt");
    return list.FeedListName + CRLF + count;
}
