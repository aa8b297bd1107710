#pragma once

#include "foundation/operation_result.h"
#include "horses/breed.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class TBreeds;

// One row of the breed editor: a property and its value as text.
struct BreedEditorRow
{
    QString name;
    QString value;
    bool bloodTypePick = false; // the value is one of BloodTypeNames()
    int country = 0;            // the row of an alias: its country, else 0
};

// The rows of the user-breed editor and the user's breeds they edit: the weights of stallions and
// mares, the blood type, a blank row, then one alias row per valid country.
class TUserBreedEditor
{
public:
    static constexpr double MinimumWeight = 50.0;
    static constexpr double MaximumWeight = 1200.0;

    // The user's breeds are written to "UserBreeds.xml" in the user-data folder of the moment.
    TUserBreedEditor(TBreeds &userBreeds, const TBreeds *standardBreeds);
    static QString UserBreedsFile();

    // The display names of the three blood types, in their order.
    static QStringList BloodTypeNames();
    static std::vector<BreedEditorRow> RowsOf(const TBreed &breed);

    // Starts editing a new breed (500 kg, warm blood) and returns its proposed name.
    QString StartNewBreed();
    // Starts editing the user breed of that local name in the active country; false when there is
    // none.
    bool StartEditing(const QString &localName);
    // The rows of the breed being edited; empty when none is.
    std::vector<BreedEditorRow> Rows() const;
    bool Editing() const { return m_newBreed || m_editedKey >= 0; }
    void Cancel();

    // The rows with the values of the standard breed of that local name (the breed being edited
    // and its name stay as they are).
    std::vector<BreedEditorRow> RowsOfStandardBreed(const QString &localName) const;

    // Stores the rows under the name: "_" + name becomes the global name, the active country's
    // alias the name. A name that is blank, or a weight outside 50 to 1200 kg, is refused with the
    // message to show, and nothing changes. A breed of that name that is another breed is replaced.
    // The user breeds are then written to their file (the result tells a failed write).
    std::optional<QString> Refusal(const QString &name, const std::vector<BreedEditorRow> &rows) const;
    OperationResult Save(const QString &name, const std::vector<BreedEditorRow> &rows);

    // Copies the standard breed of that local name into the user breeds, unless a user breed shows
    // that name in the active country already; the key of the copy, or -1.
    int CopyStandardBreed(const QString &localName);
    // Removes the user breed of that local name and writes the file.
    OperationResult Delete(const QString &localName);
    OperationResult WriteFile() const;

    const TBreeds &UserBreeds() const { return m_userBreeds; }
    const TBreeds *StandardBreeds() const { return m_standardBreeds; }

private:
    TBreeds &m_userBreeds;
    const TBreeds *m_standardBreeds;
    std::unique_ptr<TBreed> m_newBreed;
    int m_editedKey = -1;
};
