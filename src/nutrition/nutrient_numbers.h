#pragma once

#include <QString>

// Every nutrient name met in the run has a number of its own, the same on every thread for the
// whole run: 0, 1, 2, ... in the order in which the names are first asked for. Names are told
// apart exactly as a feed tells them apart, case and all: "Calcium" and "calcium" are two names.
// Safe to call from any thread.
int NutrientNumberOf(const QString &name);

// A nutrient asked for in many feeds, looked up once: its number, and whether a feed's stored value
// is converted into the user's energy or protein output before it is read.
struct TNutrientKey
{
    enum class Kind { Stored, Energy, Protein };

    explicit TNutrientKey(const QString &name);

    int Number;
    Kind ValueKind;
};
