#pragma once

#include "support/temp_data_root.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

// A fake xdg-email first on the PATH while it lives: it writes each argument it was started with on
// a line of its own into a file, which Arguments() reads once the program has finished, and ends
// with the exit code given (3, as xdg-email and xdg-open end when they find no program to start).
// With installed false the PATH holds only an empty folder, so that no xdg-email is found at all
// (nor any other program). Another desktop helper (xdg-open) is faked the same way by its name.
class FakeXdgEmail
{
public:
    explicit FakeXdgEmail(bool installed = true, int exitCode = 0, const QString &program = QStringLiteral("xdg-email"))
        : m_oldPath(qgetenv("PATH"))
    {
        const QString bin = m_root.filePath(QStringLiteral("bin"));
        m_root.write(QStringLiteral("bin/.keep"), "");
        m_record = m_root.filePath(QStringLiteral("arguments.txt"));
        if (installed) {
            const QString script = bin + u'/' + program;
            m_root.write(QStringLiteral("bin/") + program,
                         "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + m_record.toUtf8()
                             + ".part\"\nmv \"" + m_record.toUtf8() + ".part\" \"" + m_record.toUtf8() + "\"\nexit "
                             + QByteArray::number(exitCode) + "\n");
            QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", installed ? bin.toLocal8Bit() + ':' + m_oldPath : bin.toLocal8Bit());
    }
    ~FakeXdgEmail() { qputenv("PATH", m_oldPath); }
    FakeXdgEmail(const FakeXdgEmail &) = delete;
    FakeXdgEmail &operator=(const FakeXdgEmail &) = delete;

    bool Finished() const { return QFile::exists(m_record); }
    // The arguments the fake was started with, once it has finished; empty before.
    QStringList Arguments() const
    {
        QFile file(m_record);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }

private:
    QByteArray m_oldPath;
    TempDataRoot m_root;
    QString m_record;
};
