#pragma once

#include "foundation/operation_result.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TStable;
class ProgressReporter;

// Several stables at once in one exchange file, "StableCollection_<date>_<n> Stables.xml" in the
// export/import folder: the element StableExportCollection holding each stable's export form.
// For writing, the collection only points at stables that belong to the tree; what it reads it
// owns until the caller takes the stables over.
class TStableCollection
{
public:
    // "StableCollection_" + the date in the locale's short form with "/" made "_" + "_" + count +
    // " Stables.xml" (a file name, no folder).
    static QString CollectionFileName(const QDate &date, int stableCount);
    // The export/import folder + CollectionFileName for today.
    static QString CollectionFilePath(int stableCount);
    // The file parses and its document element is StableExportCollection.
    static bool IsXMLExportFile(const QString &fileName);

    // The StableExportCollection element at indent, each stable's export form two blanks deeper,
    // in the order given. With a progress reporter, each stable is reported as it is written.
    static void AsExportXML(const std::vector<const TStable *> &stables, QStringList &sl, int indent,
                            ProgressReporter *progress = nullptr);
    // Writes the collection file (UTF-8 with byte-order mark, CR LF, no declaration).
    static OperationResult SaveExportFile(const std::vector<const TStable *> &stables, const QString &fileName,
                                          ProgressReporter *progress = nullptr);

    // Reads a collection file. The whole file is parsed before any stable is made; a file that
    // does not parse, or is no collection, gives no stable and a failure. Each Stable element is
    // read into a new stable in export mode; a stable whose element could not be read whole is
    // dropped, named in the result, and the stables after it are still read.
    OperationResult LoadFromExportFile(const QString &fileName);

    int TotalCount() const { return int(m_stables.size()); }
    const std::vector<std::unique_ptr<TStable>> &Stables() const { return m_stables; }
    // Hands the stables read over to the caller; the collection is empty then.
    std::vector<std::unique_ptr<TStable>> TakeStables();

private:
    std::vector<std::unique_ptr<TStable>> m_stables;
};

// The name an object read from a file of another installation takes: its name as a legal file
// name (LegalizeFileName: no folder separator, no ".", never empty, cut to the longest file name),
// made free by FirstFreeDupName (" -Dup", " --Dup", ...) against the names isTaken reports.
QString ImportedObjectName(const QString &name, const std::function<bool(const QString &)> &isTaken);
