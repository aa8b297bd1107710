// The operations of TFeedInfo are spread over these files in src/nutrition/:
//   feed_info.cpp         the line's values, meal allocations, XML element and checksum
//   feed_list_supply.cpp  GetFeedNutrientAmount, the amount of a nutrient the line gives

#pragma once

#include "nutrition/line_feed_lookup.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>
#include <pugixml.hpp>

class XmlLineWriter;

// One line of a feed list: kilograms per day, price per kilogram, a selection flag (never stored)
// and the kilograms given in each of up to ten meals. The line refers to its feed only by the ID
// under which its list keeps it.
class TFeedInfo
{
public:
    static constexpr int MaxMeals = 10;

    TFeedInfo() = default;
    TFeedInfo(double price, double kilo) : FKilo(kilo), FPrice(price) {}

    double Kilo() const { return FKilo; }
    void SetKilo(double kilo) { FKilo = kilo; }
    double Price() const { return FPrice; }
    void SetPrice(double price) { FPrice = price; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool selected) { FSelected = selected; }

    // Kilo x Price: the line's cost per day.
    double FeedCostForAllocation() const { return FKilo * FPrice; }
    void AddKilo(double amount) { FKilo += amount; }
    // Kilograms, price, selection, meals and NotYetFed back to nothing; the meal slots keep their
    // values until the next SetTempMealAllocation.
    void ClearValues();

    // The line given out in that many meals of nothing yet: Meals becomes that many texts "0",
    // NotYetFed the kilograms, and every meal slot 0.
    void ResetMeals(int numberOfMeals);
    // The meal slots from the first ten texts of Meals (the rest are ignored); every slot is 0 first.
    void SetTempMealAllocation();
    // The slot of the meal (0 = first meal); 0 for a number outside 0..9.
    double MealAllocation(int mealNo) const;
    double TotalMealAllocation() const;
    // False without meal texts, else true when some slot is above 0.
    bool HasAllocatedMeals() const;

    // Kilo x the value per kg feed of the nutrient of the feed feedID in the merged collection;
    // 0 when the collection lacks the feed or the feed the nutrient.
    double GetFeedNutrientAmount(int feedID, const QString &nutrient) const;

    // The feed of the line's ID (the ID its list keeps it under) in the collection, or none; stamp
    // is the collection's ChangeStamp now. Found once while the collection stays as it was.
    const TFeed *FeedIn(const TFeedCollection &collection, quint64 stamp, int id) const
    {
        return FFeedLookup.FeedIn(collection, stamp, id);
    }

    // A hash of Kilo, Price and the amount of every meal that is not 0, so that any change of them
    // changes it, however small (12.30 to 12.80 included). Lines of equal values give equal sums.
    int CheckSumNow() const;

    // The FeedInfo element at indent: FeedID, Kilo, Price (10 significant digits, 5 decimals)
    // and Meals with one Item per meal text.
    void FeedInfoAsXML(XmlLineWriter &writer, int indent, int feedID) const;
    // Reads a FeedInfo element into this line. False, with the line unchanged, when FeedID is
    // missing or not a whole number. An amount or price out of its range (OutsideRange::FeedAmount,
    // OutsideRange::Price) reads as 0 and is added to the problems (when given) as
    // "FeedID <id>/<element>: <RefusedNumberText>"; a missing or blank one reads as 0.
    bool LoadFromXMLNode(const pugi::xml_node &node, int &feedID, QStringList *problems = nullptr);

    // Diagnostic forms: FeedInfo with FeedID, Kilo and Price only, as one text of lines ended by
    // CR LF (children at indent 2)...
    QString FeedInfoAsXMLString(int feedID) const;
    // ... as an Item of the XML-object layout, with ID, Kilo (5 significant digits, 3 decimals) and
    // Price (6, 3) at indent + 2 ...
    void FeedInfoAsTVandrelXMLObjectXML(QStringList &lines, int indent, int feedID) const;
    // ... and as text written to a stream: a line " ", then FeedInfo with FeedID, Kilo and Price,
    // every line ended by " " and CR.
    void SaveToStream(QString &writer, int indent, int feedID) const;

    // Kilograms of the feed in meal 1, 2, ... as decimal texts; stored.
    QStringList Meals;
    // The meal amounts parsed from Meals by SetTempMealAllocation; slot 0 is meal 1. Not stored.
    std::array<double, MaxMeals> TempMealAllocations{};
    // The kilograms not yet given out to meals, worked out by the meal planning. Not stored.
    double NotYetFed = 0.0;

private:
    double FKilo = 0.0;
    double FPrice = 0.0;
    bool FSelected = false;
    TLineFeedLookup FFeedLookup;
};

// A hash folded to the int the change checksums are kept in.
int CheckSumOfHash(std::size_t hash);
