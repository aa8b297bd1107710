// The semicolon-separated nutrient overview of a stable's horses.
#include "horses/stable.h"

#include "foundation/translate_text.h"

#include "foundation/horse_enumeration_display.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/short_date_text.h"
#include "foundation/text_file.h"
#include "horses/horse.h"
#include "horses/horse_nutrient_values.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

namespace {
// The order sets the columns of the overview: names, units and values are matched by position
// alone. A change here needs the same change in HeaderLines.
const QStringList IntakeNutrients{QStringLiteral("Energy"),  QStringLiteral("Protein"),    QStringLiteral("Lysine"),
                                  QStringLiteral("Calcium"), QStringLiteral("Phosphorus"), QStringLiteral("Magnesium"),
                                  QStringLiteral("Copper"),  QStringLiteral("Zinc"),       QStringLiteral("Manganese"),
                                  QStringLiteral("Cobalt"),  QStringLiteral("Fat"),        QStringLiteral("Starch"),
                                  QStringLiteral("Sugar"),   QStringLiteral("Fibre")};
// The first ten nutrients, Energy to Cobalt, also get a requirement column; Fat, Starch, Sugar and
// Fibre have intake alone. New nutrients with a requirement must therefore stand before Fat.
constexpr int RequirementNutrientCount = 10;

// A field as a spreadsheet reads it back: in double quotes, quotes doubled, when it holds the
// separator, a quote or a line break.
QString CsvField(const QString &text)
{
    // Plain text goes out unchanged, while a;b becomes "a;b" and Big "Red" becomes "Big ""Red""".
    if (!text.contains(QLatin1Char(';')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString Amount(double value)
{
    // Trimmed, so that no padding from the fixed width of 7 ends up in the cell.
    return FloatToFixedText(value, 7, 2).trimmed();
}

// The header lines. The energy unit is the user's energy output, in which the values are given.
QStringList HeaderLines()
{
    QString names = QStringLiteral("HorseName;BirthDate;BodyWeight;Sex;BloodType;Category;Exercise;");
    QStringList spelled = IntakeNutrients;
    // Index 4 is Phosphorus in IntakeNutrients. The other spelling is used for the headers alone;
    // the names the calculation is asked for stay as they are.
    spelled.replace(4, QStringLiteral("Phosphorous"));
    for (const QString &nutrient : spelled)
        names += nutrient + QLatin1Char(';');
    for (int i = 0; i < RequirementNutrientCount; ++i)
        names += QLatin1Char('R') + spelled[i] + QLatin1Char(';');
    const QString energy = Nutrition().UserRequirementSetup.EnergyOutput().UnitBasisDescription();
    const QString minerals = QStringLiteral("g;g;g;g;g;mg;mg;mg;mg;");
    // Seven blank cells stand over the horse's own data, then come 1 + 9 + 4 units for the intakes
    // and 1 + 9 for the requirements: 31 columns, as in the line of names.
    QString units = QString(7, QLatin1Char(';')) + energy + QLatin1Char(';') + minerals + QStringLiteral("g;g;g;g;");
    units += energy + QLatin1Char(';') + minerals;
    return {names, units};
}
} // namespace

QStringList TStable::NutrientOverviewLines() const
{
    // No active horses gives no lines at all, not even the headers; active horses that all lack
    // feed lines give the headers alone.
    if (ActiveHorseCount() == 0)
        return {};
    QStringList lines = HeaderLines();
    // Every horse's nutrients in one calculation each, on the one date.
    TNutrientSelection selection(IntakeNutrients);
    const TDateTime today = Today();
    for (const THorse *horse : ActiveHorses()) {
        if (!horse->FeedList() || horse->FeedList()->Count() == 0)
            continue;
        // These seven fields must keep the order of the first seven names in HeaderLines.
        QStringList fields{horse->HorseName,
                           ShortDateText(horse->Data.BirthDate),
                           FloatToFixedText(horse->GetLastBW(), 4, 0),
                           SexDisplayName(horse->Data.Sex),
                           BloodTypeDisplayName(horse->Breed.BloodType),
                           AnimalCategoryDisplayName(horse->Data.AnimalCategory),
                           FloatToFixedText(horse->Data.UserDefWorkFactor + 1, 4, 2)};
        // The values are taken to be in the order of the selection, and at least
        // RequirementNutrientCount of them are needed, since the loop below indexes them without a
        // check.
        const std::vector<TNutrientValues> values = HorseNutrientValues(*horse, selection, today);
        for (const TNutrientValues &value : values)
            fields << Amount(value.Supply);
        // A requirement that cannot be computed stays an empty cell, never a number.
        for (int i = 0; i < RequirementNutrientCount; ++i) {
            const std::optional<double> requirement = values[size_t(i)].Requirement;
            fields << (requirement ? Amount(*requirement) : QString());
        }
        QString line;
        // A semicolon follows the last field too, as in the header lines, so the column counts
        // agree.
        for (const QString &field : fields)
            line += CsvField(field) + QLatin1Char(';');
        lines << line;
    }
    return lines;
}

OperationResult TStable::HorsesNutrientExcretion()
{
    const QString count = QString::number(ActiveHorseCount());
    ShowClassicMessage(TranslateKey("CreatingStableNutrientOverviewTxt").arg(FStableName, count));
    const QString fileName = NutrientOverviewFileName();
    const QStringList lines = NutrientOverviewLines();
    // Without lines an empty file is still written, so the name shown to the user afterwards
    // refers to a file that exists.
    const OperationResult saved =
        lines.isEmpty() ? SaveBytesToFile(fileName, QByteArray()) : SaveTextLines(fileName, lines);
    if (saved)
        ShowClassicMessage(TranslateKey("StableNutrientOverviewSavedTxt").arg(fileName, count));
    else
        ShowClassicMessage(saved.message);
    return saved;
}
