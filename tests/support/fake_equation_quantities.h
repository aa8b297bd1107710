#pragma once

#include "nutrition/compiled_equation.h"

#include <limits>

// A horse as the requirement equations see it, with values a test sets directly. Every value differs
// from the others, so a name that reads the wrong quantity shows.
struct FakeEquationQuantities : TEquationQuantities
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

    double Quantity(TEquationName name, const QString &nutrient) const override
    {
        switch (name) {
        case TEquationName::Bw:
            return bw;
        case TEquationName::Mop:
            return mop;
        case TEquationName::Mol:
            return mol;
        case TEquationName::Moage:
            return moage;
        case TEquationName::Yhtrained:
            return yhtrained ? 1 : 0;
        case TEquationName::Ti:
            return ti;
        case TEquationName::Adg:
            return adg;
        case TEquationName::Milk:
            return milk;
        case TEquationName::Sweat:
            return sweat;
        case TEquationName::Fetus:
            return Fetus(nutrient);
        case TEquationName::Maintlevel:
            return maintlevel;
        case TEquationName::Er:
            return er;
        case TEquationName::Cp:
            return cp;
        case TEquationName::Dmintake:
            return dmintake;
        }
        return std::numeric_limits<double>::quiet_NaN();
    }

    // No fetal demand is defined for any nutrient but energy and protein.
    double Fetus(const QString &nutrient) const
    {
        if (nutrient == QLatin1String("Energy"))
            return fetusEnergy;
        if (nutrient == QLatin1String("Protein"))
            return fetusProtein;
        return std::numeric_limits<double>::quiet_NaN();
    }
};
