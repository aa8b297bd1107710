#pragma once

#include <QString>

class TBreed;
class TBreeds;
class TStable;

// The settings page of the stable window: the breed the stable's new horses take, and its quick
// feed list.

// The breed of that global name, looked for in the catalogue and then in the user's breeds; none
// when the name is empty or no breed bears it.
const TBreed *PreselectedBreedOf(const QString &globalName, const TBreeds *catalogue, const TBreeds *userBreeds);

// "<stable>\n<PreselectedBreedTxt>: \n<the breed's name in the country>", "-----" without a breed.
QString PreselectedBreedLabel(const QString &stableName, const TBreed *breed, int country);

// Makes the breed shown under that name in the country (in the list it was chosen from) the
// stable's preselected breed. False, the stable's stored breed kept, when the list holds no such
// breed.
bool ChoosePreselectedBreed(TStable &stable, const TBreeds *breeds, const QString &displayName, int country);

// The stable's quick feed list made anew from the user's collection as the window opens: copied
// again while the collection holds a list of its name, cleared (list and name) otherwise.
void RenewStableQuickFeedList(TStable &stable);

// The label and buttons of the quick-list sub page.
struct TQuickFeedListState
{
    QString Label;
    QString SelectedName; // the list name selected in the list of names; empty: none
    bool SelectEnabled = false;
    bool DeselectEnabled = false;
    bool EditEnabled = false;
    bool PricesEnabled = false;
};

// The state for the stable, the number of lists the collection holds and the name the user has
// selected in the list of names (which the stable's own quick list overrides).
TQuickFeedListState QuickFeedListStateFor(const TStable &stable, int collectionCount, const QString &selectedName);
