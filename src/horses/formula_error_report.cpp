#include "horses/formula_error_report.h"

#include "foundation/message_dialogs.h"

FormulaErrorReport::FormulaErrorReport(const QString &input, bool silent) : m_input(input), m_silent(silent) {}

void FormulaErrorReport::Report(const QString &message, int position)
{
    if (m_success && !m_silent)
        ShowClassicMessage(FormulaErrorText(message, position, m_input));
    m_success = false;
}

QString FormulaErrorText(const QString &message, int position, const QString &input)
{
    return QStringLiteral("Error: ") + message + QStringLiteral(", Pos = ") + QString::number(position)
        + QLatin1Char('\r') + input.left(position) + QStringLiteral("[error in preceeding symbols]");
}
