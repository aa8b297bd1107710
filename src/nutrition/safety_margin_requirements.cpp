#include "nutrition/vandrel_utilities.h"

#include "foundation/convert_error.h"
#include "foundation/number_text.h"
#include "foundation/outside_numbers.h"
#include "foundation/text_encoding.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"

#include <QDir>
#include <array>
#include <optional>

// The text file of the NRC2007 safety margins: blocks of fifteen lines per nutrient.

namespace {

constexpr int BlockLines = 15;
constexpr int SafetyMarginCategoryCount = 6;

struct SafetyMarginNutrient
{
    QString name;
    double optFactor = 0.0;
    double maxFactor = 0.0;
    std::array<std::pair<TAnimalCategory, QString>, SafetyMarginCategoryCount> equations;
};

// A line that does not read; line is counted from 1.
struct SafetyMarginLineError
{
    int line;
    QString reason;
};

double factorOf(const QStringList &lines, int index)
{
    const std::optional<double> factor = CheckedNumber(lines[index], OutsideRange::NutrientFactor);
    if (!factor)
        throw SafetyMarginLineError{index + 1, RefusedNumberReason(lines[index], OutsideRange::NutrientFactor)};
    return *factor;
}

TAnimalCategory categoryOf(const QStringList &lines, int index)
{
    int number = -1;
    try {
        number = StrictIntegerOf(lines[index]);
    } catch (const EConvertError &) {
    }
    if (number < 0 || number >= SafetyMarginCategoryCount)
        throw SafetyMarginLineError{index + 1, TranslateKey("SafetyMarginNoAnimalCategoryTxt").arg(lines[index])};
    return static_cast<TAnimalCategory>(number);
}

SafetyMarginNutrient nutrientAt(const QStringList &lines, int first)
{
    SafetyMarginNutrient nutrient;
    nutrient.name = lines[first].trimmed();
    if (nutrient.name.isEmpty())
        throw SafetyMarginLineError{first + 1, TranslateKey("SafetyMarginNoNutrientNameTxt")};
    nutrient.optFactor = factorOf(lines, first + 1);
    nutrient.maxFactor = factorOf(lines, first + 2);
    for (int pair = 0; pair < SafetyMarginCategoryCount; ++pair) {
        const int line = first + 3 + 2 * pair;
        nutrient.equations[pair] = {categoryOf(lines, line), lines[line + 1]};
    }
    return nutrient;
}

// The lines of the text without the blank lines at its end.
QStringList linesOf(const QString &text)
{
    QStringList lines = SplitTextLines(text);
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

std::vector<SafetyMarginNutrient> nutrientsOf(const QStringList &lines)
{
    if (lines.size() % BlockLines != 0)
        throw SafetyMarginLineError{
            int(lines.size()),
            TranslateKey("SafetyMarginLastBlockShortTxt")
                .arg(QString::number(lines.size() % BlockLines), QString::number(BlockLines))};
    std::vector<SafetyMarginNutrient> nutrients;
    for (int first = 0; first < lines.size(); first += BlockLines)
        nutrients.push_back(nutrientAt(lines, first));
    return nutrients;
}

} // namespace

OperationResult THorseRequirement::BootNRC2007SafetyMarginRequirements(const QString &folder)
{
    const QString fileName = QDir(folder).filePath(QStringLiteral("nrc2007SafetyMargin.txt"));
    QString error;
    const std::optional<QString> text = LoadUTF8TextFile(fileName, &error);
    if (!text)
        return OperationResult::failure(QStringLiteral("%1: %2").arg(fileName, error));
    std::vector<SafetyMarginNutrient> nutrients;
    try {
        nutrients = nutrientsOf(linesOf(*text));
    } catch (const SafetyMarginLineError &damage) {
        return OperationResult::failure(
            QStringLiteral("%1, line %2: %3").arg(fileName).arg(damage.line).arg(damage.reason));
    }
    FRequirementSystemName = QStringLiteral("NRC2007SafetyMargin");
    FRequirementSystemOrigin = TRequirementSystemOrigin::roVandrelDefined;
    for (const SafetyMarginNutrient &nutrient : nutrients) {
        TNutrientRequirement *requirement = FNutrientRequirements.Add(nutrient.name);
        requirement->SetNutrientOptFactor(nutrient.optFactor);
        requirement->SetNutrientMaxFactor(nutrient.maxFactor);
        for (const auto &[category, equation] : nutrient.equations)
            requirement->NutrientEquations().Add(category, equation);
    }
    return OperationResult::success();
}
