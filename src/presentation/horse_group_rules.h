#pragma once

#include "foundation/operation_result.h"
#include "foundation/vandrel_date.h"

#include <QString>
#include <optional>

class THorseGroup;
class THorseGroupActivity;
class THorseGroups;
class TStable;

// The rules of the stable window's horse-group page: names of groups and activities (letter case
// ignored), the activity's edit fields and what deleting a group or an activity must do first.

enum class TGroupNameVerdict { Accepted, Unchanged, Empty, Taken };

// A name typed for a group: Unchanged when it is the current name exactly, Taken when another
// group (or the group itself in another letter case) bears it.
TGroupNameVerdict CheckHorseGroupName(const THorseGroups &groups, const QString &currentName, const QString &answer);
// A name typed for an activity of the group, the activity's own name (when renamed) excepted.
TGroupNameVerdict CheckActivityName(const THorseGroup &group, const QString &answer,
                                    const THorseGroupActivity *renamed = nullptr);

// The name box ("Rename "<name>"", prompt "Name") asked until the answer is a name the check
// accepts; Cancel answers the default. None when the answer leaves the name unchanged.
std::optional<QString> AskHorseGroupName(const THorseGroups &groups, const QString &defaultName,
                                         const QString &currentName);
QString AskActivityName(const THorseGroup &group, const QString &defaultName);

// The tree's text of an activity: "<name> <start> - <end>", short dates.
QString ActivityNodeText(const THorseGroupActivity &activity);
// The group's first activity was just created: its horse is a new horse named after it.
void PrepareFirstActivityHorse(TStable &stable, THorseGroupActivity &activity);
// A further activity was just created: its horse bears its name and belongs to the stable.
void PrepareActivityHorse(TStable &stable, THorseGroupActivity &activity);

// The edit panel's fields.
struct TActivityControls
{
    QString Name;
    QString Notes;
    QString CountText;
    TDateTime Start = NoDate;
    QString DurationText;
};
TActivityControls ActivityToControls(const THorseGroupActivity &activity);
// Stores the fields in the activity, all or none: a count or duration that is no whole number
// of at least 1 (count) or 0 (days), or a name that is empty or borne by another activity of the
// group, fails with its message and changes nothing. The horse takes "<name> Horse"; when the
// start or duration changed, the group's later activities move to follow on (group given).
OperationResult ControlsToActivity(THorseGroup *group, THorseGroupActivity &activity,
                                   const TActivityControls &controls);

// Closes, without a question, the windows of the horses that deleting the group (or its
// activity) frees.
void CloseGroupHorseWindows(TStable &stable, const THorseGroup &group);
void CloseActivityHorseWindow(TStable &stable, THorseGroupActivity &activity);
