#include "horses/horse_groups.h"

#include "foundation/base64_text.h"
#include "foundation/date_text.h"
#include "foundation/outside_numbers.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "foundation/xml_field_readers.h"
#include "foundation/xml_line_writer.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "horses/horse_xml.h"
#include "nutrition/feed_list.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {
bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// name followed by the first of 1, 2, 3, ... that is not taken.
template <typename Taken>
QString FirstFreeNumberedName(const QString &name, Taken taken)
{
    for (int i = 1;; ++i) {
        const QString candidate = name + QString::number(i);
        if (!taken(candidate))
            return candidate;
    }
}

// The last element of the list whose name matches, or none.
template <typename T, typename NameOf>
T *LastNamed(const std::vector<std::unique_ptr<T>> &list, const QString &name, NameOf nameOf)
{
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (SameName(nameOf(**it), name))
            return it->get();
    return nullptr;
}

// The whole number of the child element within the range; the field stays and the problem is noted
// when it is none (also when the element is missing or empty: an activity always has both).
void ReadCount(const pugi::xml_node &node, const char *name, const TNumberRange &range, int &field,
               const QString &owner, QStringList *problems)
{
    const QString text = XmlChildText(node, name);
    if (const std::optional<int> value = CheckedWholeNumber(text, range))
        field = *value;
    else if (problems)
        *problems << owner + QStringLiteral(": ") + RefusedWholeNumberText(QString::fromLatin1(name), text, range);
}
} // namespace

// Activity.

THorseGroupActivity::THorseGroupActivity() : ActivityHorse(THorse::Create()) {}
THorseGroupActivity::~THorseGroupActivity() = default;

QString THorseGroupActivity::HorseName() const
{
    return ActivityName + QStringLiteral(" ") + TranslateText(QStringLiteral("HorseTxt"));
}

void THorseGroupActivity::AsXML(XmlLineWriter &writer, int indent, bool exportForm) const
{
    writer.StartTag(indent, "Activity");
    writer.Element(indent + 2, "Name", EncodeBase64Text(ActivityName));
    writer.Element(indent + 2, "Description", EncodeBase64Text(Notes));
    writer.NumberElement(indent + 2, "Count", HorseCount);
    writer.DateElement(indent + 2, "StartDate", StartDate);
    writer.NumberElement(indent + 2, "Duration", Duration);
    ActivityHorse->FUseExportXMLFileMode = exportForm;
    ::HorseAsXML(*ActivityHorse, writer, indent + 2);
    ActivityHorse->FUseExportXMLFileMode = false;
    writer.EndTag(indent, "Activity");
}

void THorseGroupActivity::LoadfromXMLNode(const pugi::xml_node &activityNode, QStringList *problems)
{
    ActivityName = DecodeBase64Text(XmlChildText(activityNode, "Name"));
    Notes = DecodeBase64Text(XmlChildText(activityNode, "Description"));
    const QString owner = QStringLiteral("Activity ") + ActivityName;
    ReadCount(activityNode, "Count", OutsideRange::ActivityHorseCount, HorseCount, owner, problems);
    ReadCount(activityNode, "Duration", OutsideRange::ActivityDays, Duration, owner, problems);
    StartDate = NoDate;
    QStringList dateProblems;
    ReadXmlChildDate(activityNode, "StartDate", StartDate, &dateProblems);
    if (problems) {
        for (const QString &problem : std::as_const(dateProblems))
            *problems << owner + QStringLiteral(": ") + problem;
    }
    if (const pugi::xml_node horseNode = activityNode.child("Horse"))
        if (!::LoadFromXMLNode(*ActivityHorse, horseNode, HorseName()) && problems)
            *problems << owner + QStringLiteral(": Horse ")
                    + (ActivityHorse->HorseName.isEmpty() ? HorseName() : ActivityHorse->HorseName);
}

QString THorseGroupActivity::TestReport() const
{
    QStringList lines{ActivityName,
                      QStringLiteral("Horses = ") + QString::number(HorseCount),
                      QStringLiteral("Start = ") + ShortDateText(StartDate),
                      QStringLiteral("Duration = ") + QString::number(Duration) + QStringLiteral(" days"),
                      QString(),
                      HorseName()};
    GetStaticInformation(*ActivityHorse, lines);
    GetDynamicInformation(*ActivityHorse, lines);
    const TFeedList *feedList = ActivityHorse->FeedList();
    if (feedList && feedList->Count() > 0) {
        lines << QString();
        GetHorseFeedingInfo(*ActivityHorse, lines);
    }
    return lines.join(QStringLiteral("\r\n"));
}

// Group.

THorse *THorseGroup::GroupHorse() const
{
    return FActivityList.empty() ? nullptr : FActivityList.front()->ActivityHorse.get();
}

TDateTime THorseGroup::StartDate() const
{
    return FActivityList.empty() ? Today() : FActivityList.front()->StartDate;
}

TDateTime THorseGroup::EndDate() const
{
    return FActivityList.empty() ? Today() : FActivityList.back()->EndDate();
}

void THorseGroup::AddActivity(std::unique_ptr<THorseGroupActivity> activity)
{
    if (activity)
        FActivityList.push_back(std::move(activity));
}

THorseGroupActivity *THorseGroup::GetActivity(int index) const
{
    return index >= 0 && index < ActivityCount() ? FActivityList[index].get() : nullptr;
}

THorseGroupActivity *THorseGroup::GetActivityByName(const QString &activityName) const
{
    return LastNamed(FActivityList, activityName, [](const THorseGroupActivity &a) { return a.ActivityName; });
}

void THorseGroup::GetActivityNames(QStringList &sl) const
{
    for (const auto &activity : FActivityList)
        sl << activity->ActivityName;
}

bool THorseGroup::DeleteActivity(const QString &activityName)
{
    const THorseGroupActivity *activity = GetActivityByName(activityName);
    if (!activity)
        return false;
    std::erase_if(FActivityList, [&](const auto &a) { return a.get() == activity; });
    return true;
}

std::unique_ptr<THorseGroupActivity> THorseGroup::NewActivity(const QString &activityName) const
{
    auto activity = std::make_unique<THorseGroupActivity>();
    activity->ActivityName = activityName;
    activity->Duration = 14;
    if (FActivityList.empty()) {
        activity->HorseCount = 10;
        activity->StartDate = Today();
        return activity;
    }
    TransferValuesToClonedHorse(*GroupHorse(), *activity->ActivityHorse);
    activity->HorseCount = FActivityList.front()->HorseCount;
    activity->StartDate = FActivityList.back()->NextStartDate();
    return activity;
}

void THorseGroup::AdjustActivityStartDates()
{
    for (std::size_t i = 1; i < FActivityList.size(); ++i) {
        const TDateTime next = FActivityList[i - 1]->NextStartDate();
        if (FActivityList[i]->StartDate != next)
            FActivityList[i]->StartDate = next;
    }
}

QString THorseGroup::GetFirstFreeActivityName(const QString &activityName) const
{
    return FirstFreeNumberedName(activityName,
                                 [this](const QString &name) { return GetActivityByName(name) != nullptr; });
}

int THorseGroup::ReportingDays() const
{
    int days = 0;
    for (const auto &activity : FActivityList)
        days += activity->Duration;
    return days;
}

void THorseGroup::AsXML(XmlLineWriter &writer, int indent, bool exportForm) const
{
    writer.StartTag(indent, "HorseGroup");
    writer.Element(indent + 2, "Name", EncodeBase64Text(GroupName));
    for (const auto &activity : FActivityList)
        activity->AsXML(writer, indent + 2, exportForm);
    writer.EndTag(indent, "HorseGroup");
}

void THorseGroup::LoadfromXMLNode(const pugi::xml_node &groupNode, QStringList *problems)
{
    GroupName = DecodeBase64Text(XmlChildText(groupNode, "Name"));
    for (pugi::xml_node node = groupNode.child("Activity"); node && std::string_view(node.name()) == "Activity";
         node = node.next_sibling()) {
        auto activity = std::make_unique<THorseGroupActivity>();
        activity->LoadfromXMLNode(node, problems);
        AddActivity(std::move(activity));
    }
}

QString THorseGroup::TestReport() const
{
    QStringList lines{QStringLiteral("Name = ") + GroupName,
                      QStringLiteral("Activities = ") + QString::number(ActivityCount())};
    for (const auto &activity : FActivityList)
        lines << QString() << activity->TestReport();
    return lines.join(QStringLiteral("\r\n"));
}

// Groups.

void THorseGroups::AddGroup(std::unique_ptr<THorseGroup> group)
{
    if (group)
        FHorseGroupList.push_back(std::move(group));
}

THorseGroup *THorseGroups::GetHorseGroup(int index) const
{
    return index >= 0 && index < Count() ? FHorseGroupList[index].get() : nullptr;
}

THorseGroup *THorseGroups::GetHorseGroupByName(const QString &groupName) const
{
    return LastNamed(FHorseGroupList, groupName, [](const THorseGroup &g) { return g.GroupName; });
}

void THorseGroups::GetHorseGroupNames(QStringList &sl) const
{
    for (const auto &group : FHorseGroupList)
        sl << group->GroupName;
}

void THorseGroups::DeleteGroup(const QString &groupName)
{
    std::erase_if(FHorseGroupList, [&](const auto &group) { return SameName(group->GroupName, groupName); });
}

QString THorseGroups::GetFirstFreeHorseGroupName(const QString &aGroupName) const
{
    return FirstFreeNumberedName(aGroupName,
                                 [this](const QString &name) { return GetHorseGroupByName(name) != nullptr; });
}

void THorseGroups::AsXML(QStringList &sl, int indent, bool exportForm) const
{
    XmlLineWriter writer(sl);
    AsXML(writer, indent, exportForm);
}

void THorseGroups::AsXML(XmlLineWriter &writer, int indent, bool exportForm) const
{
    writer.StartTag(indent, "HorseGroups");
    for (const auto &group : FHorseGroupList)
        group->AsXML(writer, indent + 2, exportForm);
    writer.EndTag(indent, "HorseGroups");
}

void THorseGroups::LoadfromXMLNode(const pugi::xml_node &horseGroupsNode, QStringList *problems)
{
    for (pugi::xml_node node = horseGroupsNode.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element)
            continue;
        auto group = std::make_unique<THorseGroup>();
        group->LoadfromXMLNode(node, problems);
        AddGroup(std::move(group));
    }
}
