// The children of a document element found in a file through a small block, as the load of the
// user-data file and the restore of an export find them. The first byte of the input sets the
// block size (1 to 64 bytes), the rest is the file. What must hold: in both scan modes the file
// scan finds the same document element, the same parts and the same error as a scan of the whole
// text, and every part it finds lies inside the file and reads back as the same bytes.
#include "fuzz_environment.h"
#include "fuzz_horses.h"

#include "nutrition/xml_file_child_parts.h"

#include <QBuffer>
#include <QTemporaryFile>

namespace {

struct Scan
{
    QByteArray rootName;
    std::vector<std::pair<qint64, qint64>> parts;
    QString error;
    bool operator==(const Scan &) const = default;
};

Scan ScanWholeText(const QByteArray &document, XmlChildElementScanner::Mode mode)
{
    QByteArray text = document;
    XmlChildElementScanner scanner(text, mode);
    Scan scan;
    // As the file scan, the root is read whatever the encoding: another one is told as an error.
    if (!scanner.readRoot()) {
        scan.error = scanner.error();
        return scan;
    }
    scan.rootName = scanner.rootName();
    qsizetype start = 0;
    qsizetype end = 0;
    while (scanner.nextChildPart(start, end))
        scan.parts.emplace_back(start, end);
    scan.error = scanner.error();
    return scan;
}

Scan ScanFile(QIODevice &device, XmlChildElementScanner::Mode mode, qsizetype blockSize)
{
    XmlFileChildParts found;
    Scan scan;
    (void)FindXmlFileChildParts(device, mode, QByteArray(), found, &scan.error, blockSize);
    scan.rootName = found.rootName;
    for (const XmlChildPart &part : found.parts)
        scan.parts.emplace_back(part.start, part.end);
    return scan;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype blockSize = qsizetype(data[0] % 64) + 1;
    QByteArray document = FuzzBytes(data + 1, size - 1);
    for (const auto mode : {XmlChildElementScanner::Mode::Quick, XmlChildElementScanner::Mode::Careful}) {
        const Scan whole = ScanWholeText(document, mode);
        QBuffer device(&document);
        RequireFuzz(device.open(QIODevice::ReadOnly), "the buffer did not open");
        RequireFuzz(ScanFile(device, mode, blockSize) == whole,
                    "the scan through a block found other parts or another error than the whole text");
    }
    QTemporaryFile file;
    RequireFuzz(file.open() && file.write(document) == document.size() && file.flush(), "the file was not written");
    file.seek(0);
    XmlFileChildParts found;
    (void)FindXmlFileChildParts(file, XmlChildElementScanner::Mode::Quick, QByteArray(), found, nullptr, blockSize);
    for (const XmlChildPart &part : found.parts) {
        RequireFuzz(part.start >= 0 && part.start < part.end && part.end <= document.size(),
                    "a part lies outside the file");
        QByteArray bytes;
        RequireFuzz(ReadXmlFileChildPart(file, part, bytes) && bytes == document.mid(part.start, part.end - part.start),
                    "a part read back other bytes");
    }
    return 0;
}
