/*
 * Checks the names and numbers typed for horse groups and their activities, carries an activity to
 * and from its input controls, and readies or closes the horses behind activities. The asking
 * functions put a box around the same name checks that can be called directly, and repeat it until
 * the verdict lets them leave. On the way back from the controls every field is checked before the
 * first is written, so a refusal leaves the activity as it was.
 */
#include "presentation/horse_group_rules.h"

#include "foundation/app_context.h"
#include "foundation/outside_numbers.h"
#include "foundation/prompter.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_groups.h"
#include "horses/stable.h"
#include "presentation/stable_archive.h"

namespace {

// The name box until the check accepts the answer or finds it unchanged; Cancel answers the default.
template <typename Check>
std::optional<QString> AskGroupPageName(const QString &defaultName, Check check)
{
    for (;;) {
        const std::optional<QString> typed = UserPrompter().editString(TranslateKey("RenameTxt") + QStringLiteral(" \"")
                                                                           + defaultName + QLatin1Char('"'),
                                                                       TranslateKey("NameTxt"), defaultName);
        // Cancel sends the default through the same check as a typed name. The default must
        // therefore be a name the check accepts or finds unchanged, or else Cancel opens the box
        // again.
        const QString answer = typed ? typed->trimmed() : defaultName;
        switch (check(answer)) {
        case TGroupNameVerdict::Accepted:
            return answer;
        case TGroupNameVerdict::Unchanged:
            return std::nullopt;
        case TGroupNameVerdict::Empty:
        case TGroupNameVerdict::Taken:
            break;
        }
    }
}

// The whole number the field holds within the range; none with the message why not. The ranges are
// those the stable's file is read with, so that what is typed is what the next start reads.
std::optional<int> GroupPageWholeNumber(const QString &text, const TNumberRange &range, QString &message)
{
    // The message is written only on refusal; on success it keeps what the caller had in it.
    const std::optional<int> value = CheckedWholeNumber(text, range);
    if (!value)
        message = RefusedWholeNumberReason(text, range);
    return value;
}

// An activity feeds one horse at least.
constexpr TNumberRange TypedActivityHorseCount{1.0, OutsideRange::ActivityHorseCount.Max};

} // namespace

TGroupNameVerdict CheckHorseGroupName(const THorseGroups &groups, const QString &currentName, const QString &answer)
{
    if (answer.isEmpty())
        return TGroupNameVerdict::Empty;
    // Tested before the lookup, which would find the group itself under its own name and answer
    // Taken. An empty current name means there is nothing to compare with, so this step is
    // skipped.
    if (!currentName.isEmpty() && answer == currentName)
        return TGroupNameVerdict::Unchanged;
    return groups.GetHorseGroupByName(answer) ? TGroupNameVerdict::Taken : TGroupNameVerdict::Accepted;
}

TGroupNameVerdict CheckActivityName(const THorseGroup &group, const QString &answer, const THorseGroupActivity *renamed)
{
    if (answer.trimmed().isEmpty())
        return TGroupNameVerdict::Empty;
    // The renamed activity is recognised by its address, so it may keep its name or change only
    // the letter case. For another activity "Spring" and "spring" are the same name. Blanks around
    // the answer are not removed here; the callers in these rules trim first.
    for (const auto &activity : group.Activities())
        if (activity.get() != renamed && activity->ActivityName.compare(answer, Qt::CaseInsensitive) == 0)
            return TGroupNameVerdict::Taken;
    return TGroupNameVerdict::Accepted;
}

std::optional<QString> AskHorseGroupName(const THorseGroups &groups, const QString &defaultName,
                                         const QString &currentName)
{
    return AskGroupPageName(defaultName,
                            [&](const QString &answer) { return CheckHorseGroupName(groups, currentName, answer); });
}

QString AskActivityName(const THorseGroup &group, const QString &defaultName)
{
    // CheckActivityName never answers Unchanged, so the box always yields a name and the fallback
    // only turns the optional into a plain text.
    return AskGroupPageName(defaultName, [&](const QString &answer) { return CheckActivityName(group, answer); })
        .value_or(defaultName);
}

QString ActivityNodeText(const THorseGroupActivity &activity)
{
    return activity.ActivityName + QLatin1Char(' ') + ShortDateText(activity.StartDate) + QStringLiteral(" - ")
        + ShortDateText(activity.EndDate());
}

void PrepareActivityHorse(TStable &stable, THorseGroupActivity &activity)
{
    // The activity must already have its horse; it is used here without a test.
    activity.ActivityHorse->HorseName = activity.HorseName();
    activity.ActivityHorse->OwnerStablePtr = &stable;
}

void PrepareFirstActivityHorse(TStable &stable, THorseGroupActivity &activity)
{
    THorse &horse = *activity.ActivityHorse;
    // Without user data the horse is initialised with null for both breed lists. Name and stable
    // are set last, so they stand whatever the initialising put there.
    const StableUserData *data = stable.Services.UserData;
    horse.InitializeNewHorse(data ? data->UserBreeds() : nullptr, data ? data->Breeds() : nullptr);
    horse.CreatedNowByUser = true;
    PrepareActivityHorse(stable, activity);
}

TActivityControls ActivityToControls(const THorseGroupActivity &activity)
{
    return {activity.ActivityName, activity.Notes, QString::number(activity.HorseCount), activity.StartDate,
            QString::number(activity.Duration)};
}

OperationResult ControlsToActivity(THorseGroup *group, THorseGroupActivity &activity, const TActivityControls &controls)
{
    QString message;
    const std::optional<int> count = GroupPageWholeNumber(controls.CountText, TypedActivityHorseCount, message);
    if (!count)
        return OperationResult::failure(message);
    const std::optional<int> duration =
        GroupPageWholeNumber(controls.DurationText, OutsideRange::ActivityDays, message);
    if (!duration)
        return OperationResult::failure(message);
    const QString name = controls.Name.trimmed();
    // The activity passes itself as the renamed one, so its own name is not taken. Without a group
    // only an empty name is refused.
    if (name.isEmpty() || (group && CheckActivityName(*group, name, &activity) != TGroupNameVerdict::Accepted))
        return OperationResult::failure(TranslateKey("NameTxt") + QStringLiteral(": \"") + name + QLatin1Char('"'));
    // Compared before the fields are overwritten, since afterwards old and new would be equal. The
    // group moves its start dates only when the start or the duration really changed.
    const bool datesChanged = controls.Start != activity.StartDate || *duration != activity.Duration;
    activity.ActivityName = name;
    activity.ActivityHorse->HorseName = activity.HorseName();
    activity.Notes = controls.Notes;
    activity.HorseCount = *count;
    activity.StartDate = controls.Start;
    activity.Duration = *duration;
    if (datesChanged && group)
        group->AdjustActivityStartDates();
    return OperationResult::success();
}

void CloseActivityHorseWindow(TStable &stable, THorseGroupActivity &activity)
{
    // An activity without a horse has no window to close and is passed over.
    if (activity.ActivityHorse)
        CloseHorseWindowQuietly(stable, *activity.ActivityHorse);
}

void CloseGroupHorseWindows(TStable &stable, const THorseGroup &group)
{
    // The group is const, but its activities are held by pointer, so each can still be handed on
    // as changeable.
    for (const auto &activity : group.Activities())
        CloseActivityHorseWindow(stable, *activity);
}
