#pragma once

#include <stdexcept>
#include <string>

#include <QString>

// A text that does not read as the date, time or number it should hold.
class EConvertError : public std::runtime_error
{
public:
    explicit EConvertError(const QString &message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return QString::fromStdString(what()); }
};

// Ends a reading that met such a text.
[[noreturn]] inline void FailConversion(const QString &message)
{
    throw EConvertError(message);
}
