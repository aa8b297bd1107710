#pragma once

#include <QString>

// The outcome of a load or save that can fail: success, or failure with a message that says why
// (file name and cause, in plain words for the user or the log). Callers test it like a bool.
struct [[nodiscard]] OperationResult
{
    bool ok = true;
    QString message;

    static OperationResult success() { return {}; }
    static OperationResult failure(const QString &message) { return {false, message}; }

    explicit operator bool() const { return ok; }
};
