/*
 * Checks whether a file parses as a stable collection, compares two files' contents and prunes old
 * copies lying beside a file. The file check parses the path and leaves the verdict and the
 * wording of a refusal to the document check. Nothing is kept between calls.
 */
#include "shell/user_data_files.h"

#include "foundation/file_keeping.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>
#include <sys/stat.h>

bool ParsesAsStableCollection(const pugi::xml_document &doc, const pugi::xml_parse_result &parsed, QString *why)
{
    // why must point to a string: every refusal writes it, and success leaves it untouched.
    if (!parsed) {
        *why = QString::fromUtf8(parsed.description());
        return false;
    }
    const QString root = QString::fromUtf8(doc.document_element().name());
    if (root == QStringLiteral("StableCollection"))
        return true;
    *why = root.isEmpty() ? TranslateKey("StableFileHasNoDocumentElementTxt")
                          : TranslateKey("StableFileHasWrongDocumentElementTxt").arg(root);
    return false;
}

bool FileParsesAsStableCollection(const QString &path, QString *why, int *stables)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(QFile::encodeName(path).constData());
    if (!ParsesAsStableCollection(doc, parsed, why))
        return false;
    // A refused file leaves the count unwritten; only direct children of the document element are
    // counted.
    if (stables) {
        *stables = 0;
        for (pugi::xml_node node = doc.document_element().child("Stable"); node; node = node.next_sibling("Stable"))
            ++*stables;
    }
    return true;
}

bool SameFileContent(const QString &one, const QString &other)
{
    struct stat first = {};
    struct stat second = {};
    if (::stat(QFile::encodeName(one).constData(), &first) != 0
        || ::stat(QFile::encodeName(other).constData(), &second) != 0)
        return false;
    // stat follows symbolic links, so links to one file share device and inode and match without
    // being read.
    if (first.st_dev == second.st_dev && first.st_ino == second.st_ino)
        return true;
    // Differing sizes settle it before either file is loaded whole.
    if (first.st_size != second.st_size)
        return false;
    const std::optional<QByteArray> oneBytes = LoadFileBytes(one);
    const std::optional<QByteArray> otherBytes = LoadFileBytes(other);
    // A file that cannot be read counts as different.
    return oneBytes && otherBytes && *oneBytes == *otherBytes;
}

void RemoveOldSetAsideCopies(const QString &file, const QString &tag, const QString &justMade)
{
    const QFileInfo info(file);
    QFileInfoList copies = info.dir().entryInfoList({info.fileName() + tag + QStringLiteral("_*")}, QDir::Files);
    const QString kept = QFileInfo(justMade).fileName();
    copies.removeIf([&kept](const QFileInfo &copy) { return copy.fileName() == kept; });
    // Newest first; of one time, the later name first.
    std::sort(copies.begin(), copies.end(), [](const QFileInfo &a, const QFileInfo &b) {
        const QDateTime aTime = a.lastModified();
        const QDateTime bTime = b.lastModified();
        return aTime != bTime ? aTime > bTime : a.fileName() > b.fileName();
    });
    // The copy just made is out of the list but takes one place: with 7 on disk, 6 are listed, 4
    // stay and indexes 4 and 5 go.
    const qsizetype others = justMade.isEmpty() ? KeptRecoveryCopies : KeptRecoveryCopies - 1;
    // A failed removal does not stop the others; a later call lists that copy again.
    for (qsizetype index = others; index < copies.size(); ++index)
        (void)RemoveFile(copies[index].filePath());
}
