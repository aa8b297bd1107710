#pragma once

#include <QString>
#include <QStringList>

// What a horse reads of the stable it belongs to. The stable provides it; tests use a fake.
class THorseOwnerStable
{
public:
    virtual ~THorseOwnerStable() = default;

    // The stable is a model-horse stable.
    virtual bool IsModelHorseStable() const = 0;
    // The stable's meals per day and their clock times.
    virtual int NumberOfMeals() const = 0;
    virtual QStringList MealHours() const = 0;
    // The global name of the breed new horses of the stable get; empty for none.
    virtual QString PreselectedBreedName() const = 0;
    // The stable's name, as its files are named after it; empty for a stable without one.
    virtual QString StableName() const { return QString(); }
    // The folder of the stable's reports and of its horses' reports, made when missing; empty for a
    // stable that keeps no reports.
    virtual QString ReportFolder() const { return QString(); }
    // The names of every horse of the stable, archived ones included.
    virtual QStringList HorseNames() const { return {}; }
    // How many horse windows of the stable's horses are open.
    virtual int VisibleHorseWindowCount() const = 0;
};
