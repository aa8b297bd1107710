#pragma once

#include <QString>
#include <vector>

class TFeed;
class TFeedInfo;
class THorse;

// One line of a horse's ration with its feed, in the order the reports show a ration.
struct TRationLine
{
    int FeedID = 0;
    const TFeed *Feed = nullptr;
    const TFeedInfo *Info = nullptr;
};

// The lines of the horse's feed list whose feed the merged collection holds, by feed type and then
// name; none for a horse without a feed list.
std::vector<TRationLine> RationLines(const THorse &horse);

// Vitamin/mineral mixes are given in grams, every other feed in kilograms.
bool IsGivenInGrams(const TFeed &feed);

// The consultant's name from the user's preferences; empty without preferences.
QString ConsultantNameOfRun();

// A date and time as informational texts show them: the locale's short date, followed by the
// locale's short time when the value has a time of day.
QString ShortDateTimeText(double dateTime);
