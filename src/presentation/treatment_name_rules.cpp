/*
 * Checks typed treatment names and the number of days ahead, and builds the matching refusal
 * messages. The checks only return a verdict and store nothing.
 */
#include "presentation/treatment_name_rules.h"

#include "foundation/translate_text.h"

TreatmentNameVerdict CheckTreatmentName(const QString &typedName, const QString &editedName,
                                        const QStringList &typeNames)
{
    const QString name = typedName.trimmed();
    if (name.isEmpty() || name.compare(TranslateKey("MyTreatmentTxt"), Qt::CaseInsensitive) == 0)
        return TreatmentNameVerdict::Illegal;
    // Has to come before the list check: when "Massage" is renamed to "massage", the type's list
    // still holds the old name and would refuse it.
    if (!editedName.isEmpty() && name.compare(editedName, Qt::CaseInsensitive) == 0)
        return TreatmentNameVerdict::Accepted;
    return typeNames.contains(name, Qt::CaseInsensitive) ? TreatmentNameVerdict::Illegal
                                                         : TreatmentNameVerdict::Accepted;
}

QString IllegalTreatmentNameMessage()
{
    return TranslateKey("IllegalNameTxt") + QStringLiteral(" \"") + TranslateKey("MyTreatmentTxt") + QLatin1Char('"');
}

QString ForwardReportingDaysRefusal()
{
    // Uses the same constants as ForwardReportingDaysAcceptable, which accepts both limits.
    return TranslateKey("ForwardReportingDaysTxt")
        + QStringLiteral(": %1 - %2").arg(ForwardReportingDaysMinimum).arg(ForwardReportingDaysMaximum);
}

bool ForwardReportingDaysAcceptable(int days)
{
    return days >= ForwardReportingDaysMinimum && days <= ForwardReportingDaysMaximum;
}
