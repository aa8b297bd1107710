#pragma once

#include <QString>
#include <QStringList>

// The program's modules: shared libraries it does not link but loads on first use, so that the
// libraries they pull in cost nothing before the main window shows. A module lies in a folder of
// its own beside the program (<libdir>/vandrel, installed and in the build tree alike) and has one
// entry, an extern "C" function that makes what the module offers.

// The files a module is looked for in, in order: in folder (relative to the program's own folder)
// where the program is installed, then by its name alone on the system's library path.
QStringList ModuleFileNames(const char *folder, const char *fileName);

// The entry of a module once loaded, or why it could not be.
struct TModuleEntry
{
    QFunctionPointer entry = nullptr;
    QString error; // every file tried, with why it failed, one after the other
};

// The entry named entryName in the first of fileNames that loads and has it. A library loaded
// stays loaded for the rest of the run.
TModuleEntry ResolveModuleEntry(const QStringList &fileNames, const char *entryName);

// The entry of a module as the function it is, or why it could not be had: every file tried with why
// it failed, filled into the frame as its %1.
template <typename Factory>
struct TModuleFactory
{
    Factory factory = nullptr;
    QString error;
};

// ResolveModuleEntry, the entry taken as a Factory.
template <typename Factory>
TModuleFactory<Factory> ResolveModuleFactory(const QStringList &fileNames, const char *entryName,
                                             const QString &frame = QStringLiteral("%1"))
{
    const TModuleEntry loaded = ResolveModuleEntry(fileNames, entryName);
    if (loaded.entry)
        return {reinterpret_cast<Factory>(loaded.entry), QString()};
    return {nullptr, frame.arg(loaded.error)};
}
