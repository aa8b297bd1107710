#pragma once

#include "nutrition/xml_child_element_scanner.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <vector>

// Where a child element of the document element lies in a file, [start, end) in bytes.
struct XmlChildPart
{
    qint64 start = 0;
    qint64 end = 0;
};

// The children of a file's document element, found as XmlChildElementScanner finds them in the
// whole text.
struct XmlFileChildParts
{
    QByteArray rootName;
    std::vector<XmlChildPart> parts;
    qint64 size = 0; // the bytes read
};

// A block of a few MB: the heap gives it from memory it has used before, where a fresh mapping
// for a whole large file traps once for every page it fills.
inline constexpr qsizetype XmlFileScanBlockSize = 4 * 1024 * 1024;

// Finds the children of the document element of the device, read from its current place to its
// end through one block of blockSize bytes that is reused for the whole file (larger only while
// one piece of markup does not fit in it). False when the device cannot be read, the text cannot
// be scanned, its document element is not named rootName (when given) or the scan finds it damaged
// (error, when given, then says why; it stays empty for a read error and another document element).
bool FindXmlFileChildParts(QIODevice &device, XmlChildElementScanner::Mode mode, const QByteArray &rootName,
                           XmlFileChildParts &found, QString *error = nullptr,
                           qsizetype blockSize = XmlFileScanBlockSize);

// Reads size bytes at the offset at of the open file into data, so that several threads may read
// one file at once; false when the file holds fewer bytes there or cannot be read.
bool ReadXmlFileBytes(QFile &file, qint64 at, char *data, qint64 size);

// Reads the part's bytes from the open file into bytes, at the part's offset, so that several
// threads may read parts of one file at once; false when the file holds fewer bytes there or
// cannot be read.
bool ReadXmlFileChildPart(QFile &file, const XmlChildPart &part, QByteArray &bytes);
