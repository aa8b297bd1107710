#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <vector>

class THorse;
class XmlLineWriter;

// The horses of one stable, active and archived together, under whole-number keys from 0 to 9999
// that exist only in memory: every load draws new ones. The collection owns its horses; the stable
// finds them by name (exactly, case-sensitively) and walks them by key.
class THorseCollection
{
public:
    static constexpr int KeyCount = 10000;

    THorseCollection();
    ~THorseCollection();
    THorseCollection(const THorseCollection &) = delete;
    THorseCollection &operator=(const THorseCollection &) = delete;

    // Adds the horse under a key drawn at random among the free ones and returns the key; -1 (the
    // horse is dropped) when all 10000 keys are taken.
    int AddHorse(std::unique_ptr<THorse> horse);
    // Frees the horse of the key; nothing for a key that is not there (-1 among them).
    void RemoveHorse(int ID);
    // Hands the horse of the key to the caller; none for a key that is not there.
    std::unique_ptr<THorse> TakeHorse(int ID);
    // Removes and frees every horse.
    void Clear();

    THorse *GetHorse(int ID) const;
    // The horse of exactly that name; the first in key order when two share it.
    THorse *GetHorse(const QString &name) const;
    bool HasHorse(int ID) const { return HorseDict.count(ID) != 0; }
    bool HasHorse(const QString &name) const { return GetHorse(name) != nullptr; }
    // The key of the horse of that name; -1 when none.
    int GetHorseID(const QString &horseName) const;
    // The key of exactly this horse; -1 when it is not in the collection.
    int GetHorseID(const THorse *horse) const;
    // Empty when the key is not there.
    QString GetHorseName(int ID) const;

    int TotalCount() const { return int(HorseDict.size()); }
    int ActiveCount() const;
    int ArchivedCount() const;

    // Empties the list, then the names of the non-archived (archived) horses in the program's
    // sorted order (letter case ignored), every horse once: a name borne twice stands twice.
    void GetHorseList(QStringList &sl) const;
    void GetArchivedHorseList(QStringList &sl) const;
    // Appends every key as decimal text, in key order.
    void GetHorseIDList(QStringList &sl) const;

    // The horses in key order.
    const std::map<int, std::unique_ptr<THorse>> &Horses() const { return HorseDict; }
    // The horses by name (exact comparison), horses of one name in the order they were added: the
    // order in which the files hold them, so that a stable written twice, or read and written
    // again, gives the same file.
    std::vector<THorse *> HorsesInNameOrder() const;
    // The horses in the order they were added (a file's horses in the file's order).
    std::vector<THorse *> HorsesInAddedOrder() const;

    // "<HorseCollection>" at indent, every horse's Horse element at indent + 2 in name order (in
    // its export form for the export variant), "</HorseCollection>".
    void HorseDictAsXML(XmlLineWriter &writer, int indent) const;
    void HorseDictAsExportXML(XmlLineWriter &writer, int indent) const;
    // Reads every Horse child element, from the first one on, into a new horse under a new key.
    // Children of other names are passed over. Returns the number of horses read. What could not be
    // read is added to unread (when given): each horse of which a part could not be read, and the
    // number of horses left out because every key was taken.
    int LoadFromXMLNode(const pugi::xml_node &horseCollectionNode, QStringList *unread = nullptr);

    // "TestReport THorseCollection", "#Horses = ", "#Active Horses = ", "#Archived Horses = ",
    // one line each, joined by CR LF.
    QString Testreport() const;

private:
    // A key not in use, drawn at random among the free ones; -1 when none is left.
    int DrawFreeKey() const;
    void AppendHorseElements(XmlLineWriter &writer, int indent, bool exportForm) const;

    std::map<int, std::unique_ptr<THorse>> HorseDict;
    // key -> when the horse of the key was added, counted from 0; keys are drawn at random.
    std::map<int, quint64> m_addedOrder;
    quint64 m_nextAddedOrder = 0;
};
