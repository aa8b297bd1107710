#include "nutrition/requirement_type.h"

#include "foundation/enum_names.h"

namespace {
constexpr TEnumNames<5> RequirementTypeNames = {"NRC2007", "NORDIC", "INRA", "CBV", "GfE2014"};
} // namespace

QString RequirementTypeName(T3RequirementType type)
{
    return EnumName(RequirementTypeNames, type);
}

T3RequirementType RequirementTypeFromName(const QString &name)
{
    return EnumOfNameIgnoringAsciiCase(RequirementTypeNames, name, T3RequirementType::rtnrc2007);
}
