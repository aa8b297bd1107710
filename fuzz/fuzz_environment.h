#pragma once

#include "foundation/app_context.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

class QCoreApplication;

// What every fuzz harness runs in, made once per process: a Qt application (unless the harness made
// one of its own before, as one whose reader needs widgets does), an application context current
// for the whole run whose prompter drops messages and answers every question as closed,
// known folders below a fresh temporary data root, and no Qt log output (a reader that warns about
// every damaged line would otherwise drown the fuzzer's own report).
class FuzzEnvironment
{
public:
    // The environment of the process, made on first use.
    static FuzzEnvironment &Get();

    AppContext &Context() { return *m_context; }
    // The absolute path of a file below the data root.
    QString FilePath(const QString &relative) const;
    // Writes the bytes to the file below the data root (its folder is created) and returns its path.
    QString Write(const QString &relative, const uint8_t *data, size_t size) const;
    // Writes the bytes to the absolute path, which must lie below the data root.
    void WriteAt(const QString &path, const uint8_t *data, size_t size) const;
    // The shipped reference file of that name (resources/).
    static QString ResourcePath(const QString &fileName);

private:
    FuzzEnvironment();

    std::unique_ptr<QCoreApplication> m_application;
    QTemporaryDir m_root;
    std::unique_ptr<AppContext> m_context;
};

// The input as bytes, and as text when the reader takes text.
inline QByteArray FuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}
inline QString FuzzText(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
}
