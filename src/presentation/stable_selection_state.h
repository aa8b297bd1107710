#pragma once

#include <QString>

// What the window that exports or deletes several stables shows for its ticks: the count label
// and which buttons may be used.
struct TStableSelectionState
{
    int Ticked = 0;
    int Total = 0;

    // "<ticked>/<total> <stables selected>"; with no stable at all "0 <stables>".
    QString CountLabel() const;
    // Export, e-mail, delete and "reset selections" need a ticked stable.
    bool CanActOnSelection() const { return Ticked > 0; }
    // "Select all" while some stable is unticked.
    bool CanSelectAll() const { return Ticked < Total; }
};
