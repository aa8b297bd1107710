#pragma once

#include "foundation/horse_enumerations.h"

#include <QString>
#include <QStringList>

class TBreed;

// The rules of the breed editor, without its window: the four rows it shows for a breed and what
// the breed takes from the rows on save.

// The rows as the editor shows and edits them.
struct TBreedEditorRows
{
    QString Name;
    QString MaleWeight;   // whole kilograms, padded to five characters
    QString FemaleWeight; // likewise
    QString BloodType;    // the blood type's display name
    bool operator==(const TBreedEditorRows &) const = default;
};

// The adult weights a breed takes: 100 to 1200 kg, both included.
constexpr double LightestBreedWeight = 100;
constexpr double HeaviestBreedWeight = 1200;

// The row keys in the user's language: name, male weight and female weight (with the range
// " (100 - 1200 kg)") and blood type.
QStringList BreedEditorRowKeys();
// The choices of the blood-type row: the display names in blood-type order (cold, warm, full).
QStringList BreedEditorBloodTypeChoices();

// The rows for the breed: its display name in the country, its weights, its blood type.
TBreedEditorRows BreedEditorRowsOf(const TBreed &breed, int country);

// The blood type the row names: the one whose display name or global name is the text (without
// regard to letter case or surrounding blanks); cold blood when none is.
TBloodType BreedEditorBloodTypeOf(const QString &text);

// Checks the rows; on success the breed takes them: the name without leading "_" becomes the
// country's alias and, with a "_" before it, the global name; the weights and the blood type.
// On failure the breed is left as it was and the answer is the message to show: an empty name (also
// one of "_" alone), or a weight that is no number from 100 to 1200 kg.
struct TBreedEditorOutcome
{
    bool Saved = false;
    QString Message;
};
TBreedEditorOutcome ApplyBreedEditorRows(const TBreedEditorRows &rows, int country, TBreed &breed);
