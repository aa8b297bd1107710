#pragma once

#include "horses/stable_services.h"

#include <QObject>
#include <QString>

class THorse;
class TStable;

// The one place where the program's windows and the tree learn that an object changed. The shell
// makes one and hands it to whatever announces and listens; a listener connects with itself as
// the context, so that a window that is gone is not called. Objects are named by their numbers
// (TObjectSerial), feed lists by their names. The change checksums of the objects stay the
// authority for the closing questions: a notice only tells others to show the object anew.
class TChangeNotifier : public QObject, public StableChangeListener
{
    Q_OBJECT

public:
    explicit TChangeNotifier(QObject *parent = nullptr) : QObject(parent) {}

    // StableChangeListener: the stable's own announcement.
    void AnnounceStableChanged(TStable &stable) override;
    void AnnounceHorseFeedPriceShared(THorse &horse, int feedID, double price) override;
    void AnnounceHorseChanged(const THorse &horse);
    void AnnounceFeedListChanged(const QString &name);
    void AnnounceLanguageChanged();
    void AnnounceRequirementCountryChanged();

Q_SIGNALS:
    void HorseChanged(quint64 horseID);
    // The horse's feed list took the feed's price from a share made in another window.
    void HorseFeedPriceShared(quint64 horseID, int feedID, double price);
    void StableChanged(quint64 stableID);
    void FeedListChanged(const QString &name);
    // The user chose another language: captions are set again.
    void LanguageChanged();
    // The country whose requirement system computes the requirements changed.
    void RequirementCountryChanged();
};
