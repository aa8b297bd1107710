#pragma once

#include <QString>

// The values that the names of a requirement formula stand for, taken from one horse at the
// moment the formula reads the name. The horse implements this; the formula evaluator only reads.
// A number that is not finite (NaN for "not defined for this horse") makes the evaluation
// unsuccessful.
class FormulaVariables
{
public:
    virtual ~FormulaVariables() = default;

    // bw: the last logged body weight in kg, 0 when the log is empty.
    virtual double FormulaBw() const = 0;
    // mop: the pregnancy month number.
    virtual double FormulaMop() const = 0;
    // mol: the lactation month number.
    virtual double FormulaMol() const = 0;
    // moage: the age in months of a young horse (the evaluator reads month 0 as 1).
    virtual double FormulaMoage() const = 0;
    // yhtrained: the young-horse work intensity is above no training.
    virtual bool FormulaYhtrained() const = 0;
    // ti: the ordinal of the work intensity, 0 light to 3 intense, for an adult horse; of the
    // young-horse work intensity, 0 no training to 3 maximum, for a young horse.
    virtual int FormulaTi() const = 0;
    // adg: the daily gain in kg: the horse's own gain when its gain rate is the advanced one,
    // else the theoretical daily gain of today.
    virtual double FormulaAdg() const = 0;
    // milk: the daily milk yield in kg.
    virtual double FormulaMilk() const = 0;
    // sweat: the daily sweat loss in kg.
    virtual double FormulaSweat() const = 0;
    // fetus: the fetal demand for the nutrient of that global name ("Energy", "Protein").
    virtual double FormulaFetus(const QString &nutrient) const = 0;
    // maintlevel: the NRC2007 maintenance level, 0 min, 1 average, 2 elevated.
    virtual int FormulaMaintlevel() const = 0;
    // er: the NRC2007 energy requirement (DE).
    virtual double FormulaEr() const = 0;
    // cp: the NRC2007 crude-protein requirement.
    virtual double FormulaCp() const = 0;
    // dmintake: the NRC2007 dry-matter intake in kg per day.
    virtual double FormulaDmintake() const = 0;
};
