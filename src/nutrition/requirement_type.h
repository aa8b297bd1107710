#pragma once

#include <QString>
#include <array>

// The requirement systems, in their fixed order. Their names are not translated: they stand as
// they are in files, lists and reports.
enum class T3RequirementType { rtnrc2007, rtnordic, rtinra, rtdutch, rtgfe2014 };

// Every requirement system, in order.
inline constexpr std::array<T3RequirementType, 5> AllRequirementTypes = {
    T3RequirementType::rtnrc2007, T3RequirementType::rtnordic, T3RequirementType::rtinra, T3RequirementType::rtdutch,
    T3RequirementType::rtgfe2014};

// "NRC2007", "NORDIC", "INRA", "CBV", "GfE2014".
QString RequirementTypeName(T3RequirementType type);
// The system whose name equals the text ignoring case; NRC2007 for any other text, the empty
// text included.
T3RequirementType RequirementTypeFromName(const QString &name);
