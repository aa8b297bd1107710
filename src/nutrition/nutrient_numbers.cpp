#include "nutrition/nutrient_numbers.h"

#include "nutrition/nutrient_organizer.h"

#include <QHash>

#include <mutex>
#include <shared_mutex>

namespace {

// The numbers given so far, shared by every thread.
struct NutrientNumberRegistry
{
    std::shared_mutex mutex;
    QHash<QString, int> numbers;
};

NutrientNumberRegistry &nutrientNumberRegistry()
{
    static NutrientNumberRegistry registry;
    return registry;
}

// A name the table keeps owns its text: a name made on raw data lives only as long as that data.
QString ownedNutrientName(const QString &name)
{
    return QString(name.constData(), name.size());
}

int registeredNutrientNumber(const QString &name)
{
    NutrientNumberRegistry &registry = nutrientNumberRegistry();
    {
        const std::shared_lock lock(registry.mutex);
        const auto found = registry.numbers.constFind(name);
        if (found != registry.numbers.cend())
            return found.value();
    }
    const std::unique_lock lock(registry.mutex);
    const auto found = registry.numbers.constFind(name);
    if (found != registry.numbers.cend())
        return found.value();
    const int number = int(registry.numbers.size());
    registry.numbers.insert(ownedNutrientName(name), number);
    return number;
}

} // namespace

int NutrientNumberOf(const QString &name)
{
    // A number never changes once given, so each thread keeps the ones it has asked for and asks
    // the shared table (behind its lock) only for a name it meets the first time.
    thread_local QHash<QString, int> known;
    const auto found = known.constFind(name);
    if (found != known.cend())
        return found.value();
    const int number = registeredNutrientNumber(name);
    known.insert(ownedNutrientName(name), number);
    return number;
}

namespace {
TNutrientKey::Kind nutrientValueKind(const QString &name)
{
    if (name == EnergyName)
        return TNutrientKey::Kind::Energy;
    if (name == ProteinName)
        return TNutrientKey::Kind::Protein;
    return TNutrientKey::Kind::Stored;
}
} // namespace

TNutrientKey::TNutrientKey(const QString &name)
    : Name(name), Number(NutrientNumberOf(name)), ValueKind(nutrientValueKind(name))
{
}
