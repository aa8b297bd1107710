/*
 * Keeps the horses of a collection under randomly drawn integer keys and owns them until they are
 * removed or taken out. Two maps work in step: HorseDict holds the horses by key and m_addedOrder
 * holds the place at which each was added, so every insertion and removal must change both.
 * Because the keys say nothing about age or name, the lists and the XML output first rebuild the
 * added order and then sort by name. Reading XML adds to the horses already held and reports what
 * was incomplete or found no key.
 */
#include "horses/horse_collection.h"

#include "foundation/translate_text.h"

#include "foundation/xml_line_writer.h"
#include "foundation/xml_text.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "horses/sorted_text_list.h"

#include <QRandomGenerator>
#include <algorithm>
#include <vector>

// Defined here, where THorse is a complete type, as destroying the owned horses requires.
THorseCollection::THorseCollection() = default;
THorseCollection::~THorseCollection() = default;

int THorseCollection::DrawFreeKey() const
{
    const int freeCount = KeyCount - TotalCount();
    if (freeCount <= 0)
        return -1;
    // The n-th free key, counting the keys in use below it. Each thread draws from a generator of
    // its own, seeded from the shared one: stables read side by side do not wait on its lock for
    // every horse.
    thread_local QRandomGenerator generator(QRandomGenerator::global()->generate());
    // n runs from 0 to freeCount - 1, so each free key is equally likely. With keys 0, 1 and 4 in
    // use, n = 1 stops at entry 4 and gives 2 + 1 = 3, while n = 2 passes it and gives 5.
    int n = generator.bounded(freeCount);
    int key = 0;
    for (const auto &entry : HorseDict) {
        if (entry.first - key > n)
            break;
        // Skips the free keys between the previous used key and this one; the walk relies on
        // ascending keys.
        n -= entry.first - key;
        key = entry.first + 1;
    }
    return key + n;
}

int THorseCollection::AddHorse(std::unique_ptr<THorse> horse)
{
    // A refused horse, null or without a free key, gives -1; the collection took ownership by
    // value, so the caller does not get it back.
    if (!horse)
        return -1;
    const int key = DrawFreeKey();
    if (key < 0)
        return -1;
    HorseDict.emplace(key, std::move(horse));
    m_addedOrder[key] = m_nextAddedOrder++;
    return key;
}

void THorseCollection::RemoveHorse(int ID)
{
    // Destroys the horse, so pointers obtained from GetHorse become invalid; an unknown ID changes
    // nothing.
    HorseDict.erase(ID);
    m_addedOrder.erase(ID);
}

std::unique_ptr<THorse> THorseCollection::TakeHorse(int ID)
{
    const auto it = HorseDict.find(ID);
    if (it == HorseDict.end())
        return nullptr;
    // Ownership must move out before the erase, which would otherwise destroy the horse.
    std::unique_ptr<THorse> horse = std::move(it->second);
    HorseDict.erase(it);
    m_addedOrder.erase(ID);
    return horse;
}

void THorseCollection::Clear()
{
    // The counter m_nextAddedOrder runs on, since only the relative order of places matters.
    HorseDict.clear();
    m_addedOrder.clear();
}

THorse *THorseCollection::GetHorse(int ID) const
{
    const auto it = HorseDict.find(ID);
    return it == HorseDict.end() ? nullptr : it->second.get();
}

THorse *THorseCollection::GetHorse(const QString &name) const
{
    const int key = GetHorseID(name);
    return key < 0 ? nullptr : GetHorse(key);
}

int THorseCollection::GetHorseID(const QString &horseName) const
{
    // The match is exact, including letter case. Among horses of the same name the lowest key
    // wins, which need not be the one added first.
    for (const auto &[key, horse] : HorseDict)
        if (horse->HorseName == horseName)
            return key;
    return -1;
}

int THorseCollection::GetHorseID(const THorse *horse) const
{
    for (const auto &[key, held] : HorseDict)
        if (held.get() == horse)
            return key;
    return -1;
}

QString THorseCollection::GetHorseName(int ID) const
{
    const THorse *horse = GetHorse(ID);
    return horse ? horse->HorseName : QString();
}

int THorseCollection::ActiveCount() const
{
    return TotalCount() - ArchivedCount();
}

int THorseCollection::ArchivedCount() const
{
    return int(std::count_if(HorseDict.begin(), HorseDict.end(),
                             [](const auto &entry) { return entry.second->IsArchived(); }));
}

namespace {
// Names that sort alike (differing only in letter case) keep the order in which their horses
// were added.
QStringList SortedHorseNames(const std::vector<THorse *> &horses, bool archived)
{
    QStringList names;
    for (const THorse *horse : horses)
        if (horse->IsArchived() == archived)
            names << horse->HorseName;
    std::stable_sort(names.begin(), names.end(), TextSortOrder());
    return names;
}
} // namespace

void THorseCollection::GetHorseList(QStringList &sl) const
{
    sl = SortedHorseNames(HorsesInAddedOrder(), false);
}

void THorseCollection::GetArchivedHorseList(QStringList &sl) const
{
    sl = SortedHorseNames(HorsesInAddedOrder(), true);
}

void THorseCollection::GetHorseIDList(QStringList &sl) const
{
    // Appends to the caller's list, whereas the two name lists replace it.
    for (const auto &entry : HorseDict)
        sl << QString::number(entry.first);
}

void THorseCollection::AppendHorseElements(XmlLineWriter &writer, int indent, bool exportForm) const
{
    writer.StartTag(indent, "HorseCollection");
    for (const auto &entry : HorsesInNameOrder()) {
        // The export mode is a flag on the horse itself, so it is set just around the writing and
        // cleared before the next horse.
        entry->FUseExportXMLFileMode = exportForm;
        HorseAsXML(*entry, writer, indent + 2);
        entry->FUseExportXMLFileMode = false;
    }
    writer.EndTag(indent, "HorseCollection");
}

void THorseCollection::HorseDictAsXML(XmlLineWriter &writer, int indent) const
{
    AppendHorseElements(writer, indent, false);
}

void THorseCollection::HorseDictAsExportXML(XmlLineWriter &writer, int indent) const
{
    AppendHorseElements(writer, indent, true);
}

int THorseCollection::LoadFromXMLNode(const pugi::xml_node &horseCollectionNode, QStringList *unread)
{
    int read = 0;
    int leftOut = 0;
    for (pugi::xml_node node = horseCollectionNode.child("Horse"); node; node = node.next_sibling("Horse")) {
        // A horse that finds no key is not read at all.
        if (TotalCount() >= KeyCount) {
            ++leftOut;
            continue;
        }
        auto horse = THorse::Create();
        // The leading :: selects the free function that reads one horse; the bare name would find
        // this member. A horse read only in part is still added, and its name is reported.
        const bool whole = ::LoadFromXMLNode(*horse, node);
        if (!whole && unread)
            *unread << TranslateKey("HorseOfCollectionNotReadInFullTxt").arg(horse->HorseName);
        if (AddHorse(std::move(horse)) >= 0)
            ++read;
    }
    // With room for 2 of 5 horses, the message gets 3 left out, 5 in all and the KeyCount limit.
    if (leftOut > 0 && unread)
        *unread << TranslateKey("HorsesLeftOutOfFullStableTxt")
                       .arg(QString::number(leftOut), QString::number(read + leftOut), QString::number(KeyCount));
    return read;
}

QString THorseCollection::Testreport() const
{
    return QStringList{QStringLiteral("TestReport THorseCollection"),
                       QStringLiteral("#Horses = ") + QString::number(TotalCount()),
                       QStringLiteral("#Active Horses = ") + QString::number(ActiveCount()),
                       QStringLiteral("#Archived Horses = ") + QString::number(ArchivedCount())}
        .join(QStringLiteral("\r\n"));
}

std::vector<THorse *> THorseCollection::HorsesInAddedOrder() const
{
    std::vector<std::pair<quint64, THorse *>> added;
    added.reserve(HorseDict.size());
    // Both maps hold the same keys in the same order: each horse's place is found by walking them
    // side by side.
    auto order = m_addedOrder.begin();
    for (const auto &[key, horse] : HorseDict) {
        // Falls back to a lookup by key if the walk is out of step; at() throws when the key has
        // no place.
        const quint64 place = order != m_addedOrder.end() && order->first == key ? order->second : m_addedOrder.at(key);
        added.emplace_back(place, horse.get());
        if (order != m_addedOrder.end())
            ++order;
    }
    // Places are unique, so the pointers never decide the order.
    std::sort(added.begin(), added.end());
    std::vector<THorse *> horses;
    for (const auto &entry : added)
        horses.push_back(entry.second);
    return horses;
}

std::vector<THorse *> THorseCollection::HorsesInNameOrder() const
{
    std::vector<THorse *> horses = HorsesInAddedOrder();
    // Compares by character code, so "Zorro" comes before "alma", unlike the lists sorted with
    // TextSortOrder. The stable sort keeps equal names in added order, which makes the XML order
    // independent of the random keys.
    std::stable_sort(horses.begin(), horses.end(),
                     [](const THorse *a, const THorse *b) { return a->HorseName < b->HorseName; });
    return horses;
}
