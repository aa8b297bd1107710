#pragma once

#include <QString>

// The success of one formula evaluation. The first error ends it; unless the evaluation is
// silent, that error (and no later one) is shown to the user with the part of the formula read
// so far.
class FormulaErrorReport
{
public:
    FormulaErrorReport(const QString &input, bool silent);

    // Records an error at a 1-based position of the input. Only the first error is shown.
    void Report(const QString &message, int position);
    bool Succeeded() const { return m_success; }

private:
    const QString &m_input;
    bool m_silent;
    bool m_success = true;
};

// "Error: <message>, Pos = <position>", a carriage return, the first `position` characters of
// the input and "[error in preceeding symbols]".
QString FormulaErrorText(const QString &message, int position, const QString &input);
