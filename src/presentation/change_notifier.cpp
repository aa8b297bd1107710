/*
 * Turns each announcement into the matching Qt signal. A horse or stable goes out only as the
 * number in its Serial, so a listener gets no pointer and must find the object by that number.
 */
#include "presentation/change_notifier.h"

#include "horses/horse.h"
#include "horses/stable.h"

void TChangeNotifier::AnnounceStableChanged(TStable &stable)
{
    Q_EMIT StableChanged(stable.Serial.Value());
}

void TChangeNotifier::AnnounceHorseFeedPriceShared(THorse &horse, int feedID, double price)
{
    Q_EMIT HorseFeedPriceShared(horse.Serial.Value(), feedID, price);
}

void TChangeNotifier::AnnounceHorseChanged(const THorse &horse)
{
    Q_EMIT HorseChanged(horse.Serial.Value());
}

void TChangeNotifier::AnnounceFeedListChanged(const QString &name)
{
    Q_EMIT FeedListChanged(name);
}

void TChangeNotifier::AnnounceLanguageChanged()
{
    Q_EMIT LanguageChanged();
}

void TChangeNotifier::AnnounceRequirementCountryChanged()
{
    Q_EMIT RequirementCountryChanged();
}
