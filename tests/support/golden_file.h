#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

// Golden files of the reports under tests/fixtures/reports/. A test compares the whole text with
// its golden file; run the tests with VANDREL_REWRITE_GOLDEN=1 in the environment to write the
// golden files anew when a change of a report is intended (then look at the difference in git).
inline bool RewritingGoldenFiles()
{
    return qEnvironmentVariableIntValue("VANDREL_REWRITE_GOLDEN") == 1;
}

inline void ExpectMatchesGolden(const QString &relativePath, const QByteArray &actual)
{
    const QString path = QStringLiteral(VANDREL_FIXTURES_DIR "/reports/") + relativePath;
    if (RewritingGoldenFiles()) {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        out.write(actual);
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing golden file " << path.toStdString()
                                               << " (run with VANDREL_REWRITE_GOLDEN=1 to write it)";
    const QByteArray expected = in.readAll();
    EXPECT_TRUE(actual == expected) << "differs from " << path.toStdString() << "\n--- actual ---\n"
                                    << actual.toStdString();
}
