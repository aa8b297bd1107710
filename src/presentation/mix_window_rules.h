#pragma once

#include "foundation/feed_enumerations.h"
#include "foundation/vandrel_date.h"
#include "nutrition/feed_info.h"

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

class TFeedList;

// Which pages and header buttons of the feed-mix window a mix of that many lines and kilograms
// offers.
struct TMixPages
{
    bool MixingTab = false;
    bool SaveTab = false;
    // The "feed selection done" button shows exactly with the mixing tab.
    bool SelectionOkVisible = false;
    // Printing and saving the list need lines with a total above 0 kg.
    bool PrintAndSaveListEnabled = false;
    // Without lines the window goes back to the selection page.
    bool BackToSelection = false;

    bool operator==(const TMixPages &) const = default;
};
TMixPages UpdateMixPages(int lineCount, double totalKilo);

// The name of a copy of the mix list: the name with "_copy" and the first number from 1 whose
// name no list in names takes (nor shares a file with).
QString MixCopyName(const QString &mixName, const QStringList &names);

// What closing the feed-mix window does, given whether the list changed since the window opened
// and, when it changed, the answer to the save question (6 Yes, 7 No, anything else Cancel).
enum class TMixClosing { Close, Stay, SaveAndClose, RestoreAndClose };
TMixClosing MixClosingStep(bool changed, std::optional<int> answer);

// The mix list as the window found it: its lines with meals, selections, mix flag, feed type and
// last update. Restoring needs no file, so a missing, unreadable or damaged list file cannot stop
// the user's "No" from dropping the changes.
class TFeedListSnapshot
{
public:
    explicit TFeedListSnapshot(const TFeedList &list);
    void RestoreTo(TFeedList &list) const;

private:
    std::map<int, TFeedInfo> FLines;
    TDateTime FLastUpdated;
    TFeedType FFeedMixFeedType;
    bool FIsMixFeedList;
};
