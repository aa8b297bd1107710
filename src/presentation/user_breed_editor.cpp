/*
 * Edits the user's own breeds as rows of text and writes them to the user's breed file.
 * StartNewBreed or StartEditing chooses the breed, Rows shows it, and Save checks the rows before
 * changing the list. A new breed lives in m_newBreed until it is saved, while an existing one
 * stays in the list and is remembered by m_editedKey, with -1 for none. Cancel drops both.
 */
#include "presentation/user_breed_editor.h"

#include "foundation/countries.h"
#include "foundation/horse_enumeration_display.h"
#include "foundation/number_text.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "horses/breeds.h"

namespace {
QString BreedEditorMaleRow()
{
    return TranslateKey("BodyWeightTxt") + QLatin1Char(' ') + TranslateKey("StallionTxt");
}

QString BreedEditorFemaleRow()
{
    return TranslateKey("BodyWeightTxt") + QLatin1Char(' ') + TranslateKey("FemaleTxt");
}

const BreedEditorRow *BreedEditorRowNamed(const std::vector<BreedEditorRow> &rows, const QString &name)
{
    for (const BreedEditorRow &row : rows) {
        // Rows are found by their translated caption, so they must be read in the same language
        // they were built in. The pointer returned points into the caller's vector.
        if (row.name.compare(name, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

std::optional<double> BreedEditorWeight(const std::vector<BreedEditorRow> &rows, const QString &name)
{
    const BreedEditorRow *row = BreedEditorRowNamed(rows, name);
    if (!row)
        return std::nullopt;
    const std::optional<double> weight = TextToFloatChecked(row->value.trimmed());
    // Unreadable text and a weight outside the range both give none; the two limits themselves are
    // accepted.
    if (!weight || *weight < TUserBreedEditor::MinimumWeight || *weight > TUserBreedEditor::MaximumWeight)
        return std::nullopt;
    return weight;
}
} // namespace

TUserBreedEditor::TUserBreedEditor(TBreeds &userBreeds, const TBreeds *standardBreeds)
    : m_userBreeds(userBreeds), m_standardBreeds(standardBreeds)
{
}

QString TUserBreedEditor::UserBreedsFile()
{
    return TPreferences::UserDataFolder() + QStringLiteral("UserBreeds.xml");
}

QStringList TUserBreedEditor::BloodTypeNames()
{
    // Save casts a position in this list to TBloodType, so the order must follow the enumeration's
    // values.
    return {BloodTypeDisplayName(TBloodType::btColdBlood), BloodTypeDisplayName(TBloodType::btWarmBlood),
            BloodTypeDisplayName(TBloodType::btFullBlood)};
}

std::vector<BreedEditorRow> TUserBreedEditor::RowsOf(const TBreed &breed)
{
    std::vector<BreedEditorRow> rows = {
        {BreedEditorMaleRow(), FormatFloatPadded(breed.MaleWeight, 5, 0).trimmed()},
        {BreedEditorFemaleRow(), FormatFloatPadded(breed.FemaleWeight, 5, 0).trimmed()},
        {TranslateKey("BloodTypeTxt"), BloodTypeDisplayName(breed.BloodType), true},
        {},
    };
    // Every valid country gets a row, even without an alias, so that one can be typed in. The
    // country number kept in the row tells Save where the alias belongs.
    for (int country : ValidCountries()) {
        const QString alias = breed.Alias.value(country);
        rows.push_back({TBreed::AliasCountryKey(country), alias, false, country});
    }
    return rows;
}

QString TUserBreedEditor::StartNewBreed()
{
    m_editedKey = -1;
    // The breed is not in the list yet, so cancelling leaves no trace there.
    m_newBreed = std::make_unique<TBreed>();
    m_newBreed->MaleWeight = 500;
    m_newBreed->FemaleWeight = 500;
    m_newBreed->BloodType = TBloodType::btWarmBlood;
    return m_userBreeds.GetFirstFreeBreedName(TranslateKey("MyBreedTxt"));
}

bool TUserBreedEditor::StartEditing(const QString &localName)
{
    m_newBreed.reset();
    m_editedKey = -1;
    // The lookup by name gives a breed but no key, so the keys are searched for the one holding
    // the same object. Without a match the key stays -1 and the result is false.
    const TBreed *breed = m_userBreeds.GetBreed(localName, TPreferences::ActiveCountry());
    for (int key : m_userBreeds.Keys()) {
        if (breed && m_userBreeds.GetBreedByKey(key) == breed)
            m_editedKey = key;
    }
    return m_editedKey >= 0;
}

std::vector<BreedEditorRow> TUserBreedEditor::Rows() const
{
    // A new breed comes first; the key is -1 while one is open.
    if (m_newBreed)
        return RowsOf(*m_newBreed);
    if (const TBreed *breed = m_userBreeds.GetBreedByKey(m_editedKey))
        return RowsOf(*breed);
    return {};
}

void TUserBreedEditor::Cancel()
{
    m_newBreed.reset();
    m_editedKey = -1;
}

std::vector<BreedEditorRow> TUserBreedEditor::RowsOfStandardBreed(const QString &localName) const
{
    const TBreed *standard =
        m_standardBreeds ? m_standardBreeds->GetBreed(localName, TPreferences::ActiveCountry()) : nullptr;
    if (!standard)
        return Rows();
    // The values pass through a temporary breed, so the rows show what SetBreedValues takes over
    // and neither the standard breed nor the edited one changes.
    TBreed values;
    values.SetBreedValues(*standard);
    return RowsOf(values);
}

std::optional<QString> TUserBreedEditor::Refusal(const QString &name, const std::vector<BreedEditorRow> &rows) const
{
    if (name.trimmed().isEmpty())
        return TranslateKey("IllegalTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("BreedNameTxt")
            + QStringLiteral(" \"") + name + QLatin1Char('"');
    // The message spells out the range as text, while the check uses MinimumWeight and
    // MaximumWeight; a change to one needs the other.
    if (!BreedEditorWeight(rows, BreedEditorMaleRow()) || !BreedEditorWeight(rows, BreedEditorFemaleRow()))
        return TranslateKey("InvalidWeightTxt") + QStringLiteral("\r\n") + TranslateKey("ValidRangeTxt")
            + QStringLiteral(": 50 <-> 1200 kg");
    return std::nullopt;
}

OperationResult TUserBreedEditor::Save(const QString &name, const std::vector<BreedEditorRow> &rows)
{
    // Must come first: the next step takes the breed out of the list, and a refusal after that
    // would lose it.
    if (const std::optional<QString> refusal = Refusal(name, rows))
        return OperationResult::failure(*refusal);
    // The edited breed leaves the list before the search for others of the same name, so it cannot
    // be removed as its own duplicate.
    std::unique_ptr<TBreed> breed = m_newBreed ? std::move(m_newBreed) : m_userBreeds.RemoveBreed(m_editedKey);
    m_editedKey = -1;
    if (!breed)
        return OperationResult::failure(TranslateKey("BreedTxt") + QLatin1Char(' ')
                                        + TranslateKeyLowerFirst("NotSelectedTxt"));
    // Both weights are present here, because Refusal has already read them from the same rows.
    breed->MaleWeight = *BreedEditorWeight(rows, BreedEditorMaleRow());
    breed->FemaleWeight = *BreedEditorWeight(rows, BreedEditorFemaleRow());
    // A text that names no blood type keeps the breed's type.
    if (const BreedEditorRow *bloodRow = BreedEditorRowNamed(rows, TranslateKey("BloodTypeTxt"))) {
        // The match is exact, including letter case, and the position found becomes the blood
        // type.
        if (const qsizetype index = BloodTypeNames().indexOf(bloodRow->value.trimmed()); index >= 0)
            breed->BloodType = static_cast<TBloodType>(index);
    }
    // The underscore goes before the typed name: "Fjord" is stored as "_Fjord".
    breed->GlobalName = QLatin1Char('_') + name;
    // Aliases are rebuilt from the rows, so emptying a country's row removes its alias.
    breed->ClearAlias();
    for (const BreedEditorRow &row : rows) {
        if (row.country != 0 && !row.value.isEmpty())
            breed->AddAlias(row.country, row.value);
    }
    // Set after the rows, so the typed name is applied last for the active country.
    breed->SetAliasName(TPreferences::ActiveCountry(), name);
    // Another breed of that name is replaced; removed by its key, so no breed is held twice.
    while (m_userBreeds.RemoveBreed(breed->GlobalName)) {
    }
    m_userBreeds.AddBreed(std::move(breed));
    return WriteFile();
}

int TUserBreedEditor::CopyStandardBreed(const QString &localName)
{
    const int country = TPreferences::ActiveCountry();
    const TBreed *standard = m_standardBreeds ? m_standardBreeds->GetBreed(localName, country) : nullptr;
    // A user breed already known by that name is never overwritten; -1 then reports that nothing
    // was copied.
    if (!standard || m_userBreeds.GetBreed(localName, country))
        return -1;
    auto copy = std::make_unique<TBreed>();
    copy->SetBreedValues(*standard);
    // Only the list in memory grows here; the file is not written.
    return m_userBreeds.AddBreed(std::move(copy));
}

OperationResult TUserBreedEditor::Delete(const QString &localName)
{
    // Nothing removed means nothing to write, and this counts as success.
    if (!m_userBreeds.RemoveBreed(localName, TPreferences::ActiveCountry()))
        return OperationResult::success();
    return WriteFile();
}

OperationResult TUserBreedEditor::WriteFile() const
{
    return m_userBreeds.SaveToFile(UserBreedsFile());
}
