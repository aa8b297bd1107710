#include "support/golden_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <gtest/gtest.h>

namespace {
QString goldenPath(const QString &relativePath)
{
    return QStringLiteral(VANDREL_FIXTURES_DIR "/") + relativePath;
}
} // namespace

std::string FirstDifferentLine(const QByteArray &expected, const QByteArray &actual)
{
    const QList<QByteArray> expectedLines = expected.split('\n');
    const QList<QByteArray> actualLines = actual.split('\n');
    const qsizetype lines = std::max(expectedLines.size(), actualLines.size());
    for (qsizetype i = 0; i < lines; ++i) {
        const QByteArray e = i < expectedLines.size() ? expectedLines[i] : QByteArray("<end of file>");
        const QByteArray a = i < actualLines.size() ? actualLines[i] : QByteArray("<end of file>");
        if (e != a)
            return "line " + std::to_string(i + 1) + "\n  expected: " + e.toStdString()
                + "\n  actual: " + a.toStdString();
    }
    return "no line differs";
}

bool UpdatingGoldenFiles()
{
    return qEnvironmentVariableIntValue("VANDREL_UPDATE_GOLDEN") == 1;
}

void ExpectMatchesGoldenFile(const QByteArray &actual, const QString &relativePath)
{
    const QString path = goldenPath(relativePath);
    if (UpdatingGoldenFiles()) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(actual) == actual.size() && file.commit())
            << "could not write " << path.toStdString();
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "missing golden file " << path.toStdString()
                      << " (run with VANDREL_UPDATE_GOLDEN=1 to write it)";
        return;
    }
    const QByteArray expected = file.readAll();
    if (expected != actual)
        ADD_FAILURE() << "output differs from " << path.toStdString() << " at " << FirstDifferentLine(expected, actual)
                      << "\n(run with VANDREL_UPDATE_GOLDEN=1 when the change is intended)";
}
