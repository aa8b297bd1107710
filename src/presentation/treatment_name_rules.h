#pragma once

#include "foundation/outside_numbers.h"

#include <QString>
#include <QStringList>

// The rules of the treatments page of the preferences window: the user's treatment names per type
// and the days ahead that treatment reports cover.

// What a name typed in the treatment-name editor amounts to.
enum class TreatmentNameVerdict {
    Accepted,
    Illegal, // empty, the default name "MyTreatmentTxt", or a name the type lists already
};
// A new name (editedName empty) or a rename of editedName, against the names the type lists.
// Letter case is ignored, as the catalogue ignores it; a rename may keep its own name.
TreatmentNameVerdict CheckTreatmentName(const QString &typedName, const QString &editedName,
                                        const QStringList &typeNames);
// The message of a refused name: "IllegalNameTxt" and the default name in double quotation marks.
QString IllegalTreatmentNameMessage();

// The days ahead of the treatment reports: 1 to 400, the range the preferences file is read with.
inline constexpr int ForwardReportingDaysMinimum = int(OutsideRange::ReportingDays.Min);
inline constexpr int ForwardReportingDaysMaximum = int(OutsideRange::ReportingDays.Max);
bool ForwardReportingDaysAcceptable(int days);
// The message of refused days: "ForwardReportingDaysTxt: 1 - 400".
QString ForwardReportingDaysRefusal();
