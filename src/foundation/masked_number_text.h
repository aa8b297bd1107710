#pragma once

#include <QLocale>
#include <QString>

#include <optional>

// The numeric cells of the grids take their input through a picture mask: "#" is a digit and one
// "." stands for the decimal separator, so "####.##" takes up to four digits before the separator
// and two after it, and "####" a whole number of up to four digits. The separator may be typed as
// the locale's or as ".". No sign, no group separators, no unit.

enum class TMaskedNumberState { Invalid, Intermediate, Acceptable };

// How a text that is being typed stands against the mask: Acceptable when the mask takes it (an
// empty text too: the cell then holds 0), Intermediate for a lone separator that digits may
// follow, Invalid otherwise. Blanks around the text are allowed.
TMaskedNumberState MaskedNumberState(const QString &text, const QString &mask, const QLocale &locale = QLocale());

// The number of a text the mask takes (an empty one is 0); none for any other text.
std::optional<double> MaskedNumberOf(const QString &text, const QString &mask, const QLocale &locale = QLocale());
