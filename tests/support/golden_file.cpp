#include "support/golden_file.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {
QString GoldenPath(const QString &fileName)
{
    return QDir(QStringLiteral(VANDREL_FIXTURES_DIR "/reports")).filePath(fileName);
}

// The number of the first line (from 1) in which the two texts differ, and both lines.
QString FirstDifference(const QByteArray &expected, const QByteArray &actual)
{
    const QList<QByteArray> expectedLines = expected.split('\n');
    const QList<QByteArray> actualLines = actual.split('\n');
    for (qsizetype line = 0; line < std::max(expectedLines.size(), actualLines.size()); ++line) {
        const QByteArray wanted = line < expectedLines.size() ? expectedLines[line] : QByteArray("<end>");
        const QByteArray got = line < actualLines.size() ? actualLines[line] : QByteArray("<end>");
        if (wanted != got)
            return QStringLiteral("line %1\n  golden: %2\n  actual: %3")
                .arg(line + 1)
                .arg(QString::fromUtf8(wanted), QString::fromUtf8(got));
    }
    return {};
}
} // namespace

::testing::AssertionResult MatchesGoldenFile(const QString &fileName, const QString &text)
{
    const QByteArray actual = text.toUtf8();
    if (qEnvironmentVariableIntValue("VANDREL_REWRITE_GOLDEN") == 1) {
        QSaveFile file(GoldenPath(fileName));
        if (!file.open(QIODevice::WriteOnly) || file.write(actual) != actual.size() || !file.commit())
            return ::testing::AssertionFailure() << "could not write " << fileName.toStdString();
        return ::testing::AssertionSuccess();
    }
    QFile file(GoldenPath(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure() << "no golden file " << fileName.toStdString()
                                             << " (run with VANDREL_REWRITE_GOLDEN=1 to write it)";
    const QByteArray expected = file.readAll();
    if (expected == actual)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fileName.toStdString() << " differs at "
                                         << FirstDifference(expected, actual).toStdString();
}
