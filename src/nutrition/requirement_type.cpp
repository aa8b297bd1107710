#include "nutrition/requirement_type.h"

namespace {
constexpr std::array<const char *, 5> RequirementTypeNames = {"NRC2007", "NORDIC", "INRA", "CBV", "GfE2014"};

// The position of the name among the systems, or -1.
int indexOfName(const QString &name)
{
    for (std::size_t index = 0; index < RequirementTypeNames.size(); ++index) {
        if (name.compare(QLatin1String(RequirementTypeNames[index]), Qt::CaseInsensitive) == 0)
            return static_cast<int>(index);
    }
    return -1;
}
} // namespace

QString RequirementTypeName(T3RequirementType type)
{
    const auto index = static_cast<std::size_t>(type);
    return index < RequirementTypeNames.size() ? QString::fromLatin1(RequirementTypeNames[index]) : QString();
}

T3RequirementType RequirementTypeFromName(const QString &name)
{
    const int index = indexOfName(name);
    return index < 0 ? T3RequirementType::rtnrc2007 : static_cast<T3RequirementType>(index);
}

bool IsRequirementTypeName(const QString &name)
{
    return indexOfName(name) >= 0;
}
