#include "support/program_source_scan.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

QMap<QString, QString> LiteralsInProgramSource(const std::function<QStringList(const QString &sourceText)> &literalsOf)
{
    const QString sourceDir = QDir::cleanPath(QStringLiteral(VANDREL_RESOURCES_DIR "/../src"));
    QMap<QString, QString> found;
    QDirIterator files(sourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        for (const QString &literal : literalsOf(QString::fromUtf8(file.readAll())))
            found.insert(literal, QDir(sourceDir).relativeFilePath(path));
    }
    return found;
}
