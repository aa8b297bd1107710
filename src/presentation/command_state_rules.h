#pragma once

#include <QString>

// What is selected in the navigation tree, as the main window's commands see it.
enum class TSelectedNode {
    None,           // no node is selected
    Stable,         // a stable of the normal kind
    SpecialStable,  // a model, web or archive stable
    StableFeedList, // the feed list of a stable
    GuarantyList,   // the guaranty feed list
    OtherFeedList,  // any other feed list (own feeds, mix, ordinary)
    Horse,
};

// The enabled state of the commands that depend on the selection.
struct TSelectionCommandStates
{
    bool DeleteStable = false;          // miMainDeleteStable
    bool NewHorse = false;              // btnNewHorse
    bool NewFeed = false;               // btnNewFeed
    bool ResetObjectProperties = false; // popResetObjectProperties
};

// A new horse goes into a selected stable or the stable of a selected stable feed list. A stable
// is deleted from the File menu only while its own node is selected. A new feed goes into a
// selected feed list other than the guaranty list, or into a selected stable's feed list. The
// properties of a stable that is not a normal one can be reset. Without a selection every one of
// these commands is disabled.
TSelectionCommandStates SelectionCommandStates(TSelectedNode selected);

// The hint of the web-horse button: "<WebHorsesTxt>: <TotalTxt> <total>, <new_nTxt> <new>".
QString WebHorseHint(int total, int newHorses);
// The picture of the web-horse button: 88 while new web horses wait, else 87.
int WebHorseIcon(int newHorses);
