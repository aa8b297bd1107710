#pragma once

#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"
#include "support/test_tokens.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <ostream>

// Failure messages show texts as texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

// The bytes of a file below tests/fixtures/feeds/.
inline QByteArray FeedFixture(const QString &relative)
{
    QFile file(QDir(QStringLiteral(VANDREL_FIXTURES_DIR "/feeds")).filePath(relative));
    if (!file.open(QIODevice::ReadOnly))
        ADD_FAILURE() << "missing fixture " << relative.toStdString();
    return file.readAll();
}

// A fresh application context whose folders lie below a temporary data root and whose web
// service addresses are the test ones.
class FeedsTest : public ::testing::Test
{
protected:
    FeedsTest()
    {
        UseTempKnownFolders(test.context.folders, root);
        UseTestWebService(test.context.webService);
    }

    // The data root's relative path of a file in the temporary folder.
    static QString temp(const QString &name) { return QStringLiteral("My Documents/Vandrel3/Temp/") + name; }

    TestContext test;
    TempDataRoot root;
};
