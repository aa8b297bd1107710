#pragma once

#include "foundation/operation_result.h"
#include "foundation/vandrel_date.h"

#include <QString>

// A dated body weight from the program's older files, kept in the textual component form with
// the properties "Dato" and "Vekt". Nothing in the program makes one any more; the class reads and
// writes that form.
class TVekt
{
public:
    static const QString ClassName;

    TDateTime Dato() const { return IntDato; }
    void SetDato(TDateTime value) { IntDato = value; }
    double Vekt() const { return IntVekt; }
    void SetVekt(double value) { IntVekt = value; }

    // Replaces the file by the textual component form.
    OperationResult writeToFile(const QString &fileName) const;
    // Reads the textual component form; a property that is missing or not a number leaves its
    // field as it was. A missing or damaged file, or one of another class, changes nothing.
    OperationResult LoadfromFile(const QString &fileName);

private:
    TDateTime IntDato = NoDate;
    double IntVekt = 0.0;
};
