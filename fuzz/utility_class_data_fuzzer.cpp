// The requirement utility document ("UtilityClassData.xml": the named requirement sets with the
// factors and equations of their nutrients), read at start, here by a document that holds sets
// already. What must hold:
// - a file the reader refuses leaves the sets as they were and is kept as it was;
// - the sets read are written, read and written again with the same bytes;
// - the start-up's reading of the file in the resources folder leaves only finite factors, and
//   takes the file's "NRC-Safety" as the set in use when the user has chosen none.
#include "fuzz_environment.h"
#include "fuzz_horses.h"
#include "fuzz_user_files.h"

#include "nutrition/nutrition_boot.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/vandrel_utilities.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace {

const QString ShippedSetName = QStringLiteral("NRC-Safety");

// The sets held before the file is read: one set of one nutrient.
const QString HeldSets = QStringLiteral(
    "<Vandrel DataVersion=\"1\"><RequirementSystem><HorseRequirements><Item>"
    "<RequirementSystemName>Held</RequirementSystemName><RequirementSystemOrigin>1</RequirementSystemOrigin>"
    "<NutrientRequirements><Item><NutrientName>Energy</NutrientName><NutrientOptFactor>10.0</NutrientOptFactor>"
    "<NutrientMaxFactor>12.0</NutrientMaxFactor><NutrientEquations><Item><AnimalCategory>1</AnimalCategory>"
    "<Equation>bw*0.033</Equation></Item></NutrientEquations></Item></NutrientRequirements></Item>"
    "</HorseRequirements></RequirementSystem></Vandrel>");

// The start-up's reading of the file in the folder, into a nutrition context of its own.
void CheckBootOf(const QString &folder, bool fileRead)
{
    NutritionContext nutrition;
    InitializeVandrelUtilitiesObject(nutrition, folder, QString());
    THorseRequirements &sets = nutrition.VandrelUtilities.RequirementSystem().HorseRequirements();
    for (int index = 0; index < sets.Count(); ++index) {
        const TNutrientRequirements &nutrients = sets.Items(index)->NutrientRequirements();
        for (int nutrient = 0; nutrient < nutrients.Count(); ++nutrient) {
            const TNutrientRequirement &factors = *nutrients.Items(nutrient);
            RequireFuzz(std::isfinite(factors.NutrientOptFactor()) && std::isfinite(factors.NutrientMaxFactor()),
                        "a requirement factor that is not finite");
        }
    }
    // The user has chosen no set: the set in use is the file's "NRC-Safety" when it holds one.
    const THorseRequirement *inUse = nutrition.HorseRequirement.HorseRequirement();
    const THorseRequirement *expected = fileRead ? sets.FindHorseRequirement(ShippedSetName) : nullptr;
    RequireFuzz(inUse == expected, "the set in use is not the file's \"NRC-Safety\"");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment &environment = FuzzEnvironment::Get();
    const QByteArray input = FuzzBytes(data, size);
    const QString path = environment.Write(QStringLiteral("Resources/UtilityClassData.xml"), data, size);

    TVandrelUtilities utilities;
    RequireFuzz(utilities.FromText(HeldSets), "the sets held before do not read");
    const QString held = utilities.ToText(true);
    const bool read = bool(utilities.LoadFromFile(path));
    if (!read) {
        RequireFuzz(utilities.ToText(true) == held, "a refused requirement utility document changed the sets");
        RequireKeptAsItWas("requirement utility document", path, input);
        RemoveFilesSetAside(path);
        environment.WriteAt(path, data, size);
    } else {
        const QString again = environment.FilePath(QStringLiteral("Resources/UtilityClassDataAgain.xml"));
        RequireSameRoundTrip(
            "requirement utility document", again,
            [&utilities](const QString &file) { return bool(utilities.SaveToFile(file, true)); },
            [](const QString &file) {
                TVandrelUtilities again;
                return again.LoadFromFile(file) && again.SaveToFile(file, true);
            });
    }
    CheckBootOf(QFileInfo(path).absolutePath(), read);
    RemoveFilesSetAside(path);
    QFile::remove(path);
    return 0;
}
