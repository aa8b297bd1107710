#pragma once

#include "foundation/vandrel_date.h"

#include <QString>
#include <QStringList>
#include <pugixml.hpp>

class XmlLineWriter;

// One entry of a horse's body-weight log: the day, the weight in kg, and whether the weight was
// registered (weighed or entered by the user, 1) or estimated by the program (0).
class TWeight
{
public:
    static constexpr int Estimated = 0;
    static constexpr int Registered = 1;

    TWeight() = default;
    TWeight(double weight, TDateTime date) : Date(date), Weight(weight) {}
    TWeight(int registration, double weight, TDateTime date)
        : Date(date), Weight(weight), WeightRegistration(registration)
    {
    }

    TDateTime Date = NoDate;
    double Weight = 0.0;
    int WeightRegistration = Estimated;

    bool IsRegistered() const { return WeightRegistration == Registered; }

    // Appends indent + 2 blanks and <Weight Date="dd/mm/yyyy" Kg="n" RegBW="r" />, the weight in
    // whole kilograms.
    void AsXML(QStringList &lines, int indent) const;
    void AsXML(XmlLineWriter &writer, int indent) const;
    QString AsXML() const;
    // Reads the attributes Date, Kg and RegBW, each on its own. The date is a day that has come
    // (ReadOutsideUtf8Date, PastDay). The registration is 0 or 1; a weight without one, or with
    // another, is a weight the file holds, not one the program estimated: it reads as registered,
    // so that no fix-up drops it as an estimate. What could not be read is added to the problems
    // (when given): "Date: not set" for a date missing, empty or zero, "Date: <reason>" for one
    // refused, "RegBW \"yes\"", and a weight out of the range of a body weight
    // (OutsideRange::BodyWeight) as RefusedNumberText words it. False for a weight without its day
    // or its kilograms: such an entry is none.
    bool LoadFromXMLNode(const pugi::xml_node &node, QStringList *problems = nullptr);

    // "<short date>, <whole kg> kg"
    QString DateKgText() const;
    // "Date = <short date>   Weight = <whole kg> kg   RegBW = <registration>"
    QString ReportValues() const;
    // The weight in whole kilograms (at most 4 significant digits), as the log shows it.
    QString KgText() const;
};
