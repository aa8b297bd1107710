#pragma once

#include "foundation/text_file.h"

#include <QString>
#include <vector>

// Makes one step of the program's saves fail, as a full disk or an I/O error would, for the
// lifetime of the guard. Every step that the saves, moves and copies of files take is recorded in
// order; the step of the given number (from 0) fails with the cause, the others are taken. With
// AndEveryStepAfter the disk sees no step from that one on, as when the program is killed there.
class FileFaultInjection
{
public:
    enum TSpan { OneStep, AndEveryStepAfter };

    struct Step
    {
        TFileStep kind;
        QString fileName;
    };

    explicit FileFaultInjection(int failingStep = -1, QString cause = QStringLiteral("No space left on device"),
                                TSpan span = OneStep)
        : m_failingStep(failingStep), m_cause(std::move(cause))
    {
        m_previous = SetFileFaultCheck([this, span](TFileStep kind, const QString &fileName) {
            m_steps.push_back({kind, fileName});
            const int step = int(m_steps.size()) - 1;
            if (step == m_failingStep || (span == AndEveryStepAfter && m_failingStep >= 0 && step > m_failingStep))
                return OperationResult::failure(m_cause);
            return OperationResult::success();
        });
    }
    ~FileFaultInjection() { SetFileFaultCheck(std::move(m_previous)); }
    FileFaultInjection(const FileFaultInjection &) = delete;
    FileFaultInjection &operator=(const FileFaultInjection &) = delete;

    const std::vector<Step> &steps() const { return m_steps; }
    // Whether the step meant to fail was reached.
    bool failed() const { return m_failingStep >= 0 && int(m_steps.size()) > m_failingStep; }

private:
    int m_failingStep;
    QString m_cause;
    std::vector<Step> m_steps;
    TFileFaultCheck m_previous;
};
