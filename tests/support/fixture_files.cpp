#include "support/fixture_files.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QByteArray ReadWholeFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

} // namespace

QString FixturePath(const QString &relative)
{
    return QDir(QStringLiteral(VANDREL_FIXTURES_DIR)).filePath(relative);
}

QString ResourcePath(const QString &fileName)
{
    return QDir(QStringLiteral(VANDREL_RESOURCES_DIR)).filePath(fileName);
}

QByteArray FixtureBytes(const QString &relative)
{
    return ReadWholeFile(FixturePath(relative));
}

QByteArray ResourceBytes(const QString &fileName)
{
    return ReadWholeFile(ResourcePath(fileName));
}
