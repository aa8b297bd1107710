#pragma once

#include "nutrition/compiled_equation.h"

#include <QStringView>
#include <optional>

// The named numbers and the horse's names of the requirement equation language, as the compiler
// reads them.

// The value of a named number (work intensities, NRC2007 maintenance levels, Euler's number), or
// none for another word.
std::optional<double> EquationConstantOf(QStringView word);
// The horse's name the word stands for (yhtrained among them), or none for another word.
std::optional<TEquationName> EquationNameOf(QStringView word);
