#pragma once

#include "horses/formula_variables.h"

#include <limits>

// A horse as the formulas see it, with values a test sets directly. Every value differs from the
// others, so a name that reads the wrong quantity shows.
struct FakeFormulaVariables : FormulaVariables
{
    double bw = 500;
    double mop = 9;
    double mol = 2;
    double moage = 7;
    bool yhtrained = true;
    int ti = 2;
    double adg = 0.55;
    double milk = 16.3;
    double sweat = 5.25;
    double fetusEnergy = 1.5;
    double fetusProtein = 41;
    int maintlevel = 1;
    double er = 16.65;
    double cp = 630;
    double dmintake = 10.5;

    double FormulaBw() const override { return bw; }
    double FormulaMop() const override { return mop; }
    double FormulaMol() const override { return mol; }
    double FormulaMoage() const override { return moage; }
    bool FormulaYhtrained() const override { return yhtrained; }
    int FormulaTi() const override { return ti; }
    double FormulaAdg() const override { return adg; }
    double FormulaMilk() const override { return milk; }
    double FormulaSweat() const override { return sweat; }
    // No fetal demand is defined for any other nutrient.
    double FormulaFetus(const QString &nutrient) const override
    {
        if (nutrient == QLatin1String("Energy"))
            return fetusEnergy;
        if (nutrient == QLatin1String("Protein"))
            return fetusProtein;
        return std::numeric_limits<double>::quiet_NaN();
    }
    int FormulaMaintlevel() const override { return maintlevel; }
    double FormulaEr() const override { return er; }
    double FormulaCp() const override { return cp; }
    double FormulaDmintake() const override { return dmintake; }
};
