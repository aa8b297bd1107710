#pragma once

#include "foundation/vandrel_xml_object.h"

#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

// How well a list item matches a key.
enum class TKeyMatch { None, Partial, Exact };

// An owning list of model objects of class T, written as one Item element per object under a list
// element. Each list class says how an item matches a key; a lookup prefers an exact match.
template <typename T>
class TVandrelObjectList
{
public:
    // defaultNodeName names the list element when the caller gives no name (the item class's name
    // without its leading "T").
    explicit TVandrelObjectList(const QString &defaultNodeName) : FDefaultNodeName(defaultNodeName) {}
    TVandrelObjectList(const TVandrelObjectList &) = delete;
    TVandrelObjectList &operator=(const TVandrelObjectList &) = delete;
    virtual ~TVandrelObjectList() = default;

    int Count() const { return int(FItems.size()); }
    T *Items(int index) const { return FItems.at(std::size_t(index)).get(); }
    T *Add(std::unique_ptr<T> item)
    {
        FItems.push_back(std::move(item));
        return FItems.back().get();
    }
    void Delete(int index) { FItems.erase(FItems.begin() + index); }
    void Clear() { FItems.clear(); }

    // The first item that matches the key exactly, else the first that matches it partly; none when
    // no item matches.
    T *Find(const QVariant &value) const
    {
        T *partial = nullptr;
        for (const std::unique_ptr<T> &item : FItems) {
            const TKeyMatch match = CompareItemAndValue(*item, value);
            if (match == TKeyMatch::Exact)
                return item.get();
            if (match == TKeyMatch::Partial && !partial)
                partial = item.get();
        }
        return partial;
    }
    bool Exists(const QVariant &value) const { return Find(value) != nullptr; }

    // Adds the list element (NodeName, or the default name) under the node, with one Item per object.
    void ToXMLNode(pugi::xml_node node, const QString &NodeName = {}) const
    {
        pugi::xml_node list = node.append_child(listName(NodeName).constData());
        for (const std::unique_ptr<T> &item : FItems)
            item->ToXMLNode(list.append_child("Item"));
    }
    // Empties the list and reads every child element of the list element as an object, whatever its
    // name. A missing list element reads as an empty list.
    void FromXMLNode(const pugi::xml_node &node, int DataVersion, const QString &NodeName = {})
    {
        Clear();
        const pugi::xml_node list = node.child(listName(NodeName).constData());
        for (pugi::xml_node child = list.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            auto item = std::make_unique<T>();
            item->FromXMLNode(child, DataVersion);
            Add(std::move(item));
        }
    }
    // The list under its default name in a new Vandrel document, as text.
    QString AsXML(bool Formatted) const
    {
        pugi::xml_document document;
        ToXMLNode(NewVandrelXMLDocument(document));
        return XmlDocumentText(document, Formatted);
    }

protected:
    virtual TKeyMatch CompareItemAndValue(const T &item, const QVariant &value) const = 0;

private:
    QByteArray listName(const QString &NodeName) const
    {
        return (NodeName.isEmpty() ? FDefaultNodeName : NodeName).toUtf8();
    }

    QString FDefaultNodeName;
    std::vector<std::unique_ptr<T>> FItems;
};
