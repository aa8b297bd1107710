/*
 * Checks what the readers and writers of user files leave on disk. Files set aside are recognised
 * by name alone, so the check after a refusal and the clean-up share one search. A broken rule is
 * printed with the reader's name and aborts the process.
 */
#include "fuzz_user_files.h"

#include "foundation/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

QStringList FilesSetAsideBeside(const QString &path)
{
    const QFileInfo file(path);
    const QDir folder = file.absoluteDir();
    QStringList paths;
    // For FeedTypes.xml this finds FeedTypes.xml_1 but not FeedTypesAgain.xml; hidden files count
    // too.
    for (const QString &name : folder.entryList({file.fileName() + QStringLiteral("_*")}, QDir::Files | QDir::Hidden))
        paths << folder.filePath(name);
    return paths;
}

[[noreturn]] void FailUserFileCheck(const char *reader, const char *what)
{
    std::fprintf(stderr, "%s: %s\n", reader, what);
    std::abort();
}

void PrintUserFileBytes(const char *label, const QByteArray &bytes)
{
    std::fprintf(stderr, "---- %s (%lld bytes)\n%s\n", label, qlonglong(bytes.size()), bytes.constData());
}

} // namespace

QByteArray RequireFileBytes(const QString &path)
{
    const std::optional<QByteArray> bytes = LoadFileBytes(path);
    if (!bytes) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::abort();
    }
    return *bytes;
}

void RequireKeptAsItWas(const char *reader, const QString &path, const QByteArray &bytes)
{
    // Existence is tested first because RequireFileBytes aborts on a file it cannot read, and a
    // refused file may rightly have moved aside.
    if (QFileInfo::exists(path) && RequireFileBytes(path) == bytes)
        return;
    for (const QString &aside : FilesSetAsideBeside(path))
        if (RequireFileBytes(aside) == bytes)
            return;
    FailUserFileCheck(reader, "a file the reader refused is neither in its place nor set aside as it was");
}

void RequireSameRoundTrip(const char *reader, const QString &path, const std::function<bool(const QString &)> &write,
                          const std::function<bool(const QString &)> &readAndWrite)
{
    if (!write(path))
        FailUserFileCheck(reader, "the writer fails on what the reader took");
    // Taken into memory now, because readAndWrite writes its result over the same path.
    const QByteArray first = RequireFileBytes(path);
    // False stands for a failed read or a failed second write; the first bytes are printed so that
    // the case can be studied.
    if (!readAndWrite(path)) {
        PrintUserFileBytes("the file", first);
        FailUserFileCheck(reader, "the reader refuses the file its own writer wrote");
    }
    const QByteArray second = RequireFileBytes(path);
    if (first != second) {
        PrintUserFileBytes("first write", first);
        PrintUserFileBytes("second write", second);
        FailUserFileCheck(reader, "write, read and write give other bytes the second time");
    }
}

void RemoveFilesSetAside(const QString &path)
{
    // Without this, a copy left by an earlier input with the same bytes could satisfy
    // RequireKeptAsItWas for a later one.
    for (const QString &aside : FilesSetAsideBeside(path))
        QFile::remove(aside);
}
