#pragma once

#include <QString>
#include <QStringList>

class TFeedList;
class TStable;

// What the quick feed-list box shows while no list is chosen.
QString NoWebHorseQuickListText();

// The text of the quick feed-list info: with no list chosen the number of the user's lists and
// their names; with a list chosen its name and its feeds sorted by feed type. Empty when the chosen
// list does not exist (any more).
QString WebHorseQuickListInfo(const QStringList &names, const QString &chosen, const TFeedList *chosenList);

// Makes the user's quick feed list of that name the stable's active quick feed list and hands its
// lines to the feed list of every active horse: with addRoughage (the horses bring their roughage
// from the web) only the concentrates, grains and vitamin and mineral mixes, otherwise every line.
// False, and nothing changed, when the user has no list of that name. The quick list's selections
// are left cleared.
bool GiveWebStableQuickFeedList(TStable &stable, const QString &name, bool addRoughage);
