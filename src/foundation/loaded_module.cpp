#include "foundation/loaded_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QStringList ModuleFileNames(const char *folder, const char *fileName)
{
    const QString file = QString::fromUtf8(fileName);
    QStringList names;
    if (QCoreApplication::instance())
        names << QDir(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromUtf8(folder))
                     .filePath(file);
    names << file;
    return names;
}

TModuleEntry ResolveModuleEntry(const QStringList &fileNames, const char *entryName)
{
    TModuleEntry module;
    QStringList errors;
    for (const QString &fileName : fileNames) {
        // QLibrary leaves the library loaded when it goes.
        QLibrary library(fileName);
        module.entry = library.resolve(entryName);
        if (module.entry)
            return module;
        errors << library.errorString();
    }
    module.error = errors.join(QLatin1String("; "));
    return module;
}
