/*
 * Test doubles for the services a stable calls when its horses, names, windows or prices change.
 * The tree double keeps a small ordered model of the nodes, so a test can check the outcome as
 * well as the calls, and the calls are logged as short texts such as "add Ann" in the order they
 * came. The user-data double lends out its own collections, which a test fills before the stable
 * looks at them. A stable reaches the doubles through the pointers that attach hands it.
 */
#pragma once

#include "horses/breeds.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_list_collection.h"

#include "horse_fakes.h"

#include <QStringList>
#include <algorithm>
#include <vector>

// The stable's node with its horse nodes (texts, in tree order), and every call.
class FakeStableTree : public StableTree
{
public:
    struct HorseNode
    {
        // Identifies the node by the horse's address, so a renamed horse is still found while text
        // holds its old name.
        const THorse *horse;
        QString text;
        int image;
    };
    bool hasStableNode = true;
    QString stableNodeText;
    QString feedListNodeText;
    std::vector<HorseNode> nodes;
    QStringList calls;

    bool HasStableNode(const TStable &) const override { return hasStableNode; }
    void AddHorseNode(TStable &, THorse &horse, int imageIndex) override
    {
        nodes.push_back({&horse, horse.HorseName, imageIndex});
        calls << QStringLiteral("add ") + horse.HorseName;
    }
    void PlaceHorseNode(TStable &, THorse &horse) override
    {
        const auto it = find(horse);
        // A horse without a node leaves no "place" entry in the calls, while a removal is logged
        // whether or not a node was found.
        if (it == nodes.end())
            return;
        // Copied before the erase, which invalidates the iterator.
        HorseNode node = *it;
        node.text = horse.HorseName;
        nodes.erase(it);
        // The other nodes are taken to be in order already. With "Ann" and "Dancer" present,
        // "bella" stops at "DANCER" and goes in between; with no such node it goes last.
        const auto at = std::find_if(nodes.begin(), nodes.end(),
                                     [&](const HorseNode &n) { return n.text.toUpper() >= node.text.toUpper(); });
        nodes.insert(at, node);
        calls << QStringLiteral("place ") + horse.HorseName;
    }
    void RemoveHorseNode(THorse &horse) override
    {
        const auto it = find(horse);
        if (it != nodes.end())
            nodes.erase(it);
        calls << QStringLiteral("remove ") + horse.HorseName;
    }
    void ShowStableNames(TStable &stable) override
    {
        stableNodeText = stable.StableName();
        feedListNodeText = stable.StableFeedList ? stable.StableFeedList->FeedListName : QString();
        calls << QStringLiteral("names ") + stable.StableName();
    }
    QStringList texts() const
    {
        QStringList result;
        for (const HorseNode &node : nodes)
            result << node.text;
        return result;
    }

private:
    std::vector<HorseNode>::iterator find(const THorse &horse)
    {
        return std::find_if(nodes.begin(), nodes.end(), [&](const HorseNode &n) { return n.horse == &horse; });
    }
};

class FakeStableInfoWindows : public StableInfoWindows
{
public:
    bool open = false;
    QStringList calls;

    std::optional<QPoint> NormalStableWindowPosition(const THorseOwnerStable &) const override { return std::nullopt; }
    bool IsStableWindowOpen(const TStable &) const override { return open; }
    void OpenStableWindow(TStable &stable) override
    {
        open = true;
        calls << QStringLiteral("open ") + stable.StableName();
    }
};

// Every announcement of a changed stable.
class FakeStableChanges : public StableChangeListener
{
public:
    QStringList calls;

    void AnnounceStableChanged(TStable &stable) override { calls << QStringLiteral("changed ") + stable.StableName(); }
    void AnnounceHorseFeedPriceShared(THorse &horse, int feedID, double price) override
    {
        calls << QStringLiteral("price %1 %2 %3").arg(horse.HorseName).arg(feedID).arg(price);
    }
};

class FakeStableUserData : public StableUserData
{
public:
    TFeedListCollection quickLists;
    TBreeds userBreeds;
    TBreeds breeds;

    TFeedListCollection *UserFeedListCollection() override { return &quickLists; }
    const TBreeds *UserBreeds() const override { return &userBreeds; }
    const TBreeds *Breeds() const override { return &breeds; }
};

// All five fakes, handed to a stable.
struct FakeStableServices
{
    FakeStableTree tree;
    FakeHorseWindows horseWindows;
    FakeStableInfoWindows windows;
    FakeStableUserData userData;
    FakeStableChanges changes;

    // The stable gets bare pointers into this object, so the object must outlive the stable's use
    // of them: declare it before the stable.
    void attach(TStable &stable)
    {
        stable.Services = StableServices{&tree, &horseWindows, &windows, &userData, &changes};
    }
};
