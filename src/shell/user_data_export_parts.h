#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>
#include <vector>

// A user-data export (root VandrelUserDataExport) read part by part from its file: a quick scan
// through one reused block finds where its feed lists and stables lie, so that each is read and
// parsed by itself and neither the whole text nor the whole document is ever held. Every element
// the scan passes is parsed here or by the reader of its part, so that the parts together are
// checked as strictly as a parse of the whole document.

// Where one element lies in the file, [Start, End) in bytes.
struct TUserDataExportPart
{
    qint64 Start = 0;
    qint64 End = 0;
};

struct TUserDataExportParts
{
    // The texts of the FeedListExport elements of the document element, in order.
    std::vector<QByteArray> FeedLists;
    // The Stable elements of the first StableExportCollection, in order.
    std::vector<TUserDataExportPart> Stables;
    // The bytes the scan read: a file that holds another count when its parts are read changed.
    qint64 Size = 0;
};

// Finds the parts of the export file, open for reading. None when the file cannot be read this
// way: a read error, another encoding or document element, no StableExportCollection, an element
// that does not parse or damage where the scan looks (the quick scan takes the first end tag of a
// name for the element's end, so the document may still be sound); the caller then reads the whole
// document.
std::optional<TUserDataExportParts> FindUserDataExportParts(QFile &file);

// Reads one part's bytes from the open file; false when the file holds fewer bytes there.
bool ReadUserDataExportPart(QFile &file, const TUserDataExportPart &part, QByteArray &bytes);
