#pragma once

#include "foundation/vandrel_object_list.h"
#include "foundation/vandrel_xml_document.h"

#include <QStringList>

class TNutrientOrganizer;

// Which nutrients the user sees in the ration reports and in the ration graphs ("UserSettings.xml").
//
// Layout: Vandrel DataVersion="1" / UserNutrientSettings / UserNutrients / Item (Nutrient,
// ShowInReports, ShowInGraphs), the states stored as 0, 1 and 2.

// Never offered, offered but hidden, shown.
enum class TNutrientVisibility { nvUnavailable, nvNonVisible, nvVisible };
enum class TOutputUsageType { ouReporting, ouGraphing };

// The two states of one nutrient.
class TUserNutrientInfo : public TVandrelXMLObject
{
public:
    TUserNutrientInfo() = default;
    explicit TUserNutrientInfo(const QString &name) : FNutrientName(name) {}

    QString NutrientName() const { return FNutrientName; }
    void SetNutrientName(const QString &name) { FNutrientName = name; }
    TNutrientVisibility ShowInRationReports() const { return FShowInRationReports; }
    void SetShowInRationReports(TNutrientVisibility state) { FShowInRationReports = state; }
    TNutrientVisibility ShowInRationGraphs() const { return FShowInRationGraphs; }
    void SetShowInRationGraphs(TNutrientVisibility state) { FShowInRationGraphs = state; }
    // The state for reports or for graphs.
    TNutrientVisibility Visibility(TOutputUsageType usage) const;

    void ToXMLNode(pugi::xml_node node) const override;
    // A state that is missing, not a whole number or outside 0-2 throws EVandrelException.
    void FromXMLNode(const pugi::xml_node &node, int DataVersion) override;
    QString GetDescription() const override { return {}; }

private:
    QString FNutrientName;
    TNutrientVisibility FShowInRationReports = TNutrientVisibility::nvUnavailable;
    TNutrientVisibility FShowInRationGraphs = TNutrientVisibility::nvUnavailable;
};

// The nutrients' states in list order; an item matches a key when its name equals it.
class TUserNutrientInfos : public TVandrelObjectList<TUserNutrientInfo>
{
public:
    TUserNutrientInfos() : TVandrelObjectList(QStringLiteral("UserNutrientInfos")) {}
    // The item of the name, appended (unavailable for both) when there is none.
    TUserNutrientInfo *Add(const QString &name);
    using TVandrelObjectList::Add;
    // True when an item has the name, ignoring case.
    bool UserNutrientInfoExists(const QString &name) const;

protected:
    TKeyMatch CompareItemAndValue(const TUserNutrientInfo &item, const QVariant &value) const override;
};

class TUserNutrients : public TVandrelXMLObject
{
public:
    TUserNutrientInfos &UserNutrientInfos() { return FUserNutrientInfos; }
    const TUserNutrientInfos &UserNutrientInfos() const { return FUserNutrientInfos; }
    int Count() const { return FUserNutrientInfos.Count(); }

    // Appends, in list order, the nutrients offered for the usage (state not unavailable).
    void GetAvailableNutrientList(TOutputUsageType usage, QStringList &list) const;
    // Appends, in list order, the nutrients shown in reports / in graphs.
    void GetSelectedNutrientReportingList(QStringList &list) const;
    void GetSelectedNutrientGraphingList(QStringList &list) const;
    // True when the nutrient is listed and shown in reports / in graphs.
    bool Reporting(const QString &name) const;
    bool Graphing(const QString &name) const;

    // The defaults: every nutrient of the organizer's active schema but "Sulphur", in order, shown
    // in reports; shown in graphs when the schema "Requirementlist" holds it, else unavailable.
    void InitializeDefault(const TNutrientOrganizer &organizer);

    // Appends one line per item: the name right-aligned in 20 characters, "ShowInRationReport = "
    // and the report state's word right-aligned in 30, then "ShowInRationGraph  = " and the graph
    // state's word. The words are "UnAvailable", "NonVisible" and "Visible".
    void ReportValues(QStringList &lines) const;

    // The list under the name UserNutrients.
    void ToXMLNode(pugi::xml_node node) const override;
    void FromXMLNode(const pugi::xml_node &node, int DataVersion) override;
    QString GetDescription() const override { return {}; }

private:
    void appendWithState(TOutputUsageType usage, TNutrientVisibility state, QStringList &list) const;
    bool hasState(const QString &name, TOutputUsageType usage, TNutrientVisibility state) const;

    TUserNutrientInfos FUserNutrientInfos;
};

// The document; loading and saving come from the base.
class TUserSettings : public TBaseVandrelAgregateXMLObject
{
public:
    TUserNutrients &UserNutrients() { return FUserNutrients; }
    const TUserNutrients &UserNutrients() const { return FUserNutrients; }

protected:
    void DoToXMLDocument(pugi::xml_node documentElement) const override;
    // A missing UserNutrientSettings or UserNutrients element reads as an empty list.
    void DoFromXMLDocument(const pugi::xml_node &documentElement, int DataVersion) override;

private:
    TUserNutrients FUserNutrients;
};
