#include "nutrition/user_settings.h"

#include "foundation/xml_reader.h"
#include "nutrition/nutrient_organizer.h"

#include <array>

namespace {
// The word of a state in the settings report.
QString visibilityWord(TNutrientVisibility state)
{
    static const std::array<const char *, 3> words = {"UnAvailable", "NonVisible", "Visible"};
    return QString::fromLatin1(words[static_cast<std::size_t>(state)]);
}
} // namespace

TNutrientVisibility TUserNutrientInfo::Visibility(TOutputUsageType usage) const
{
    return usage == TOutputUsageType::ouReporting ? FShowInRationReports : FShowInRationGraphs;
}

void TUserNutrientInfo::ToXMLNode(pugi::xml_node node) const
{
    AddXmlChildText(node, "Nutrient", FNutrientName);
    AddXmlChildInteger(node, "ShowInReports", static_cast<int>(FShowInRationReports));
    AddXmlChildInteger(node, "ShowInGraphs", static_cast<int>(FShowInRationGraphs));
}

void TUserNutrientInfo::FromXMLNode(const pugi::xml_node &node, int DataVersion)
{
    FNutrientName = XmlChildText(node, "Nutrient");
    FShowInRationReports = XmlChildEnum(node, "ShowInReports", TNutrientVisibility::nvVisible);
    FShowInRationGraphs = XmlChildEnum(node, "ShowInGraphs", TNutrientVisibility::nvVisible);
}

TUserNutrientInfo *TUserNutrientInfos::Add(const QString &name)
{
    TUserNutrientInfo *item = Find(name);
    return item ? item : Add(std::make_unique<TUserNutrientInfo>(name));
}

bool TUserNutrientInfos::UserNutrientInfoExists(const QString &name) const
{
    for (int index = 0; index < Count(); ++index) {
        if (Items(index)->NutrientName().compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

TKeyMatch TUserNutrientInfos::CompareItemAndValue(const TUserNutrientInfo &item, const QVariant &value) const
{
    return item.NutrientName() == value.toString() ? TKeyMatch::Exact : TKeyMatch::None;
}

void TUserNutrients::appendWithState(TOutputUsageType usage, TNutrientVisibility state, QStringList &list) const
{
    for (int index = 0; index < Count(); ++index) {
        const TUserNutrientInfo *item = FUserNutrientInfos.Items(index);
        if (item->Visibility(usage) == state)
            list.append(item->NutrientName());
    }
}

bool TUserNutrients::hasState(const QString &name, TOutputUsageType usage, TNutrientVisibility state) const
{
    const TUserNutrientInfo *item = FUserNutrientInfos.Find(name);
    return item && item->Visibility(usage) == state;
}

void TUserNutrients::GetAvailableNutrientList(TOutputUsageType usage, QStringList &list) const
{
    for (int index = 0; index < Count(); ++index) {
        const TUserNutrientInfo *item = FUserNutrientInfos.Items(index);
        if (item->Visibility(usage) != TNutrientVisibility::nvUnavailable)
            list.append(item->NutrientName());
    }
}

void TUserNutrients::GetSelectedNutrientReportingList(QStringList &list) const
{
    appendWithState(TOutputUsageType::ouReporting, TNutrientVisibility::nvVisible, list);
}

void TUserNutrients::GetSelectedNutrientGraphingList(QStringList &list) const
{
    appendWithState(TOutputUsageType::ouGraphing, TNutrientVisibility::nvVisible, list);
}

bool TUserNutrients::Reporting(const QString &name) const
{
    return hasState(name, TOutputUsageType::ouReporting, TNutrientVisibility::nvVisible);
}

bool TUserNutrients::Graphing(const QString &name) const
{
    return hasState(name, TOutputUsageType::ouGraphing, TNutrientVisibility::nvVisible);
}

void TUserNutrients::InitializeDefault(const TNutrientOrganizer &organizer)
{
    FUserNutrientInfos.Clear();
    QStringList order;
    organizer.GetNutrientSequence(order);
    QStringList requirementList;
    if (const TNutrientSchema *schema =
            organizer.NutrientSchemas.FindNutrientSchema(TNutrientSchemas::RequirementlistName))
        schema->GetNutrientSequence(requirementList);
    for (const QString &nutrient : order) {
        if (nutrient == QLatin1String("Sulphur"))
            continue;
        TUserNutrientInfo *item = FUserNutrientInfos.Add(nutrient);
        item->SetShowInRationReports(TNutrientVisibility::nvVisible);
        item->SetShowInRationGraphs(requirementList.contains(nutrient) ? TNutrientVisibility::nvVisible
                                                                       : TNutrientVisibility::nvUnavailable);
    }
}

void TUserNutrients::ToXMLNode(pugi::xml_node node) const
{
    FUserNutrientInfos.ToXMLNode(node, QStringLiteral("UserNutrients"));
}

void TUserNutrients::FromXMLNode(const pugi::xml_node &node, int DataVersion)
{
    FUserNutrientInfos.FromXMLNode(node, DataVersion, QStringLiteral("UserNutrients"));
}

void TUserSettings::DoToXMLDocument(pugi::xml_node documentElement) const
{
    FUserNutrients.ToXMLNode(documentElement.append_child("UserNutrientSettings"));
}

void TUserSettings::DoFromXMLDocument(const pugi::xml_node &documentElement, int DataVersion)
{
    FUserNutrients.FromXMLNode(documentElement.child("UserNutrientSettings"), DataVersion);
}

void TUserNutrients::ReportValues(QStringList &lines) const
{
    for (int index = 0; index < Count(); ++index) {
        const TUserNutrientInfo *item = FUserNutrientInfos.Items(index);
        lines.append(
            item->NutrientName().rightJustified(20)
            + (QStringLiteral("ShowInRationReport = ") + visibilityWord(item->ShowInRationReports())).rightJustified(30)
            + QStringLiteral("ShowInRationGraph  = ") + visibilityWord(item->ShowInRationGraphs()));
    }
}
