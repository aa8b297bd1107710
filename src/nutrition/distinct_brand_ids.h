#pragma once

#include <QSet>
#include <vector>

// The distinct brand IDs of a run of feeds, in the order in which each first came.
class TDistinctBrandIDs
{
public:
    void Add(int brandID)
    {
        if (!FSeen.contains(brandID)) {
            FSeen.insert(brandID);
            FInFirstOrder.push_back(brandID);
        }
    }
    const std::vector<int> &InFirstOrder() const { return FInFirstOrder; }

private:
    QSet<int> FSeen;
    std::vector<int> FInFirstOrder;
};
