#include "presentation/horse_group_rules.h"

#include "foundation/app_context.h"
#include "foundation/convert_error.h"
#include "foundation/number_text.h"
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

// The whole number the field holds, at least minimum; none with the message why not.
std::optional<int> GroupPageWholeNumber(const QString &text, int minimum, QString &message)
{
    try {
        const int value = StrictIntegerOf(text);
        if (value >= minimum)
            return value;
        message = QStringLiteral("'%1' < %2").arg(text.trimmed()).arg(minimum);
    } catch (const EConvertError &error) {
        message = error.message();
    }
    return std::nullopt;
}

} // namespace

TGroupNameVerdict CheckHorseGroupName(const THorseGroups &groups, const QString &currentName, const QString &answer)
{
    if (answer.isEmpty())
        return TGroupNameVerdict::Empty;
    if (!currentName.isEmpty() && answer == currentName)
        return TGroupNameVerdict::Unchanged;
    return groups.GetHorseGroupByName(answer) ? TGroupNameVerdict::Taken : TGroupNameVerdict::Accepted;
}

TGroupNameVerdict CheckActivityName(const THorseGroup &group, const QString &answer, const THorseGroupActivity *renamed)
{
    if (answer.trimmed().isEmpty())
        return TGroupNameVerdict::Empty;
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
    activity.ActivityHorse->HorseName = activity.HorseName();
    activity.ActivityHorse->OwnerStablePtr = &stable;
}

void PrepareFirstActivityHorse(TStable &stable, THorseGroupActivity &activity)
{
    THorse &horse = *activity.ActivityHorse;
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
    const std::optional<int> count = GroupPageWholeNumber(controls.CountText, 1, message);
    if (!count)
        return OperationResult::failure(message);
    const std::optional<int> duration = GroupPageWholeNumber(controls.DurationText, 0, message);
    if (!duration)
        return OperationResult::failure(message);
    const QString name = controls.Name.trimmed();
    if (name.isEmpty() || (group && CheckActivityName(*group, name, &activity) != TGroupNameVerdict::Accepted))
        return OperationResult::failure(TranslateKey("NameTxt") + QStringLiteral(": \"") + name + QLatin1Char('"'));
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
    if (activity.ActivityHorse)
        CloseHorseWindowQuietly(stable, *activity.ActivityHorse);
}

void CloseGroupHorseWindows(TStable &stable, const THorseGroup &group)
{
    for (const auto &activity : group.Activities())
        CloseActivityHorseWindow(stable, *activity);
}
