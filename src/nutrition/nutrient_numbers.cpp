#include "nutrition/nutrient_numbers.h"

#include "nutrition/nutrient_organizer.h"

#include <QHash>

#include <array>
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

// A name asked for lately on this thread, with its number.
struct RecentNutrientName
{
    QString name;
    int number = -1;
};

// Enough slots that the few dozen names of a list made at one go, whose texts lie one after the
// other, each find a slot of their own.
constexpr quintptr RecentNutrientNameSlots = 256;

// The place of a name among the recent ones: by where its text lies.
RecentNutrientName &recentNutrientNameSlot(std::array<RecentNutrientName, RecentNutrientNameSlots> &recent,
                                           const QString &name)
{
    return recent[(quintptr(name.constData()) >> 4) % RecentNutrientNameSlots];
}

} // namespace

int NutrientNumberOf(const QString &name)
{
    // The names a caller asks for again and again (a list of nutrients walked for every horse) are
    // known by where their text lies, without hashing it: a recent name shares its text with the
    // caller's string and so keeps it alive and unchanged (a write to either copies it first), and
    // no other text can lie there while it is kept. A name on raw or static data has no block of
    // its own to keep, so it is never among the recent ones.
    thread_local std::array<RecentNutrientName, RecentNutrientNameSlots> recent;
    RecentNutrientName *slot = nullptr;
    if (name.data_ptr().isMutable()) {
        slot = &recentNutrientNameSlot(recent, name);
        if (slot->name.constData() == name.constData() && slot->name.size() == name.size())
            return slot->number;
    }
    // A number never changes once given, so each thread keeps the ones it has asked for and asks
    // the shared table (behind its lock) only for a name it meets the first time.
    thread_local QHash<QString, int> known;
    const auto found = known.constFind(name);
    const int number = found != known.cend() ? found.value() : registeredNutrientNumber(name);
    if (found == known.cend())
        known.insert(ownedNutrientName(name), number);
    if (slot)
        *slot = {name, number};
    return number;
}

namespace {
TNutrientKey::Kind nutrientValueKindOfNumber(int number)
{
    static const int energy = NutrientNumberOf(EnergyName);
    static const int protein = NutrientNumberOf(ProteinName);
    if (number == energy)
        return TNutrientKey::Kind::Energy;
    if (number == protein)
        return TNutrientKey::Kind::Protein;
    return TNutrientKey::Kind::Stored;
}
} // namespace

TNutrientKey::TNutrientKey(const QString &name)
    : Number(NutrientNumberOf(name)), ValueKind(nutrientValueKindOfNumber(Number))
{
}
