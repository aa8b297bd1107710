#pragma once

#include "foundation/vandrel_date.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <pugixml.hpp>
#include <vector>

class XmlLineWriter;

class THorse;

// One dated period of a horse group's feeding: the representative horse whose feed list feeds
// every horse of the group meanwhile, and the number of horses it stands for.
class THorseGroupActivity
{
public:
    // An activity with a new, empty horse; every other field empty or 0.
    THorseGroupActivity();
    ~THorseGroupActivity();
    THorseGroupActivity(const THorseGroupActivity &) = delete;
    THorseGroupActivity &operator=(const THorseGroupActivity &) = delete;

    std::unique_ptr<THorse> ActivityHorse;
    int HorseCount = 0;
    QString ActivityName; // unique within its group, letter case ignored
    QString Notes;
    TDateTime StartDate = NoDate;
    int Duration = 0; // days

    // StartDate + Duration days; not set (NoDate) while the start date is not set.
    TDateTime EndDate() const { return StartDate == NoDate ? NoDate : StartDate + Duration; }
    // The day after the end, where the next activity starts; not set while the end is not set.
    TDateTime NextStartDate() const { return StartDate == NoDate ? NoDate : EndDate() + 1; }
    // The activity name, a blank and the text of "HorseTxt".
    QString HorseName() const;

    // The Activity element at indent. Its horse is in the ordinary form, or in the export form (its
    // feed list with copies of its feeds) when the stable is written for another user, so that the
    // feeds of the user's own reach the other user under the IDs they get there.
    void AsXML(XmlLineWriter &writer, int indent, bool exportForm = false) const;
    // Reads an Activity element. Name and Description missing read as empty; a StartDate that is
    // missing or no date reads as no date; a Count or Duration that is no whole number within its
    // range (OutsideRange::ActivityHorseCount, ActivityDays) leaves the field as it was, and such a
    // number or a StartDate that cannot be read is added to the problems (when given).
    void LoadfromXMLNode(const pugi::xml_node &activityNode, QStringList *problems = nullptr);

    // Developer text: the name, count, start, duration, the horse's name, its fixed and changing
    // description lines and, when it has a ration, its feeding lines.
    QString TestReport() const;
};

// A number of like horses fed alike, planned as consecutive dated activities.
class THorseGroup
{
public:
    THorseGroup() = default;
    explicit THorseGroup(const QString &groupName) : GroupName(groupName) {}

    QString GroupName; // unique within the stable, letter case ignored

    int ActivityCount() const { return int(FActivityList.size()); }
    // The horse of the first activity; none without activities.
    THorse *GroupHorse() const;
    // The first activity's start and the last activity's end; today without activities.
    TDateTime StartDate() const;
    TDateTime EndDate() const;

    void AddActivity(std::unique_ptr<THorseGroupActivity> activity);
    // None outside 0 .. count - 1.
    THorseGroupActivity *GetActivity(int index) const;
    // Letter case ignored; the last match, or none.
    THorseGroupActivity *GetActivityByName(const QString &activityName) const;
    void GetActivityNames(QStringList &sl) const;
    // Removes and frees the last activity of that name (letter case ignored); true when one went.
    bool DeleteActivity(const QString &activityName);
    // A new activity, not yet added. The first of a group: 10 horses from today for 14 days with a
    // new horse. A later one: a copy of the group horse and its count, from the day after the last
    // activity's end, 14 days.
    std::unique_ptr<THorseGroupActivity> NewActivity(const QString &activityName) const;
    // Every activity after the first starts the day after the end of the one before it; durations
    // stay.
    void AdjustActivityStartDates();
    // activityName followed by the first of 1, 2, 3, ... that no activity bears (letter case
    // ignored).
    QString GetFirstFreeActivityName(const QString &activityName) const;
    // The sum of the durations.
    int ReportingDays() const;

    void AsXML(XmlLineWriter &writer, int indent, bool exportForm = false) const;
    // Reads Name and the unbroken run of Activity children from the first one; an element of
    // another name ends the run.
    void LoadfromXMLNode(const pugi::xml_node &groupNode, QStringList *problems = nullptr);

    QString TestReport() const;

    const std::vector<std::unique_ptr<THorseGroupActivity>> &Activities() const { return FActivityList; }

private:
    std::vector<std::unique_ptr<THorseGroupActivity>> FActivityList;
};

// The horse groups of a stable, in the order of creation or reading.
class THorseGroups
{
public:
    void AddGroup(std::unique_ptr<THorseGroup> group);
    int Count() const { return int(FHorseGroupList.size()); }
    // None outside 0 .. count - 1.
    THorseGroup *GetHorseGroup(int index) const;
    // Letter case ignored; the last match, or none.
    THorseGroup *GetHorseGroupByName(const QString &groupName) const;
    void GetHorseGroupNames(QStringList &sl) const;
    // Removes and frees every group of that name (letter case ignored).
    void DeleteGroup(const QString &groupName);
    // aGroupName followed by the first of 1, 2, 3, ... that no group bears (letter case ignored).
    QString GetFirstFreeHorseGroupName(const QString &aGroupName) const;
    void Clear() { FHorseGroupList.clear(); }

    // The HorseGroups element, present also without groups.
    void AsXML(QStringList &sl, int indent, bool exportForm = false) const;
    void AsXML(XmlLineWriter &writer, int indent, bool exportForm = false) const;
    // Appends a group for every child element, whatever its name. Problems (Count or Duration that
    // are no whole numbers within their ranges) are added to the list when given; the rest is read.
    void LoadfromXMLNode(const pugi::xml_node &horseGroupsNode, QStringList *problems = nullptr);

    const std::vector<std::unique_ptr<THorseGroup>> &Groups() const { return FHorseGroupList; }

private:
    std::vector<std::unique_ptr<THorseGroup>> FHorseGroupList;
};
