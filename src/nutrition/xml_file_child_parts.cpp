#include "nutrition/xml_file_child_parts.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// The block that the scanner reads: the part of the file from where the scanner must go on, with
// as much of the rest after it as fits.
class ScanBlock
{
public:
    ScanBlock(QIODevice &device, qsizetype size) : m_device(device), m_size(size) { m_text.reserve(size); }

    QByteArray &text() { return m_text; }
    qint64 start() const { return m_start; }
    bool last() const { return m_last; }
    bool failed() const { return m_failed; }
    qint64 readSize() const { return m_start + m_text.size(); }

    // Keeps the text from the file offset from on and reads more after it; false on a read error.
    bool refill(qint64 from)
    {
        const qsizetype kept = m_text.size() - qsizetype(from - m_start);
        std::memmove(m_text.data(), m_text.data() + (from - m_start), size_t(kept));
        m_start = from;
        // A piece of markup that fills most of the block doubles it, so that it is never read over
        // again more than a few times.
        const qsizetype room = std::max(m_size - kept, kept);
        m_text.resize(kept + room);
        qsizetype filled = kept;
        while (filled < m_text.size()) {
            const qint64 read = m_device.read(m_text.data() + filled, m_text.size() - filled);
            if (read < 0)
                m_failed = true;
            if (read <= 0) {
                m_last = true;
                break;
            }
            filled += qsizetype(read);
        }
        m_text.resize(filled);
        return !m_failed;
    }

private:
    QIODevice &m_device;
    qsizetype m_size;
    QByteArray m_text;
    qint64 m_start = 0;
    bool m_last = false;
    bool m_failed = false;
};

} // namespace

bool FindXmlFileChildParts(QIODevice &device, XmlChildElementScanner::Mode mode, const QByteArray &rootName,
                           XmlFileChildParts &found, QString *error, qsizetype blockSize)
{
    ScanBlock block(device, std::max<qsizetype>(blockSize, 1));
    if (!block.refill(0))
        return false;
    XmlChildElementScanner scanner(block.text(), mode, XmlChildElementScanner::Feed::InPieces);
    scanner.continueWith(0, block.last());
    // Makes the call until it no longer needs more of the file.
    const auto whole = [&](const auto &call) {
        while (!call()) {
            if (!scanner.needsMore() || !block.refill(scanner.keepFrom()))
                return false;
            scanner.continueWith(block.start(), block.last());
        }
        return true;
    };
    const bool scanned = [&] {
        if (!whole([&] { return scanner.readRoot(); }))
            return false;
        found.rootName = scanner.rootName();
        if (!rootName.isEmpty() && found.rootName != rootName)
            return false;
        qsizetype start = 0;
        qsizetype end = 0;
        while (whole([&] { return scanner.nextChildPart(start, end); }))
            found.parts.push_back(XmlChildPart{start, end});
        return scanner.error().isEmpty() && !block.failed();
    }();
    found.size = block.readSize();
    if (error && !block.failed())
        *error = scanner.error();
    return scanned;
}

bool ReadXmlFileBytes(QFile &file, qint64 at, char *data, qint64 size)
{
    const int handle = file.handle();
    if (handle < 0)
        return false;
    for (qint64 left = size; left > 0;) {
        const ssize_t read = ::pread(handle, data, size_t(left), off_t(at));
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        data += read;
        at += read;
        left -= read;
    }
    return true;
}

bool ReadXmlFileChildPart(QFile &file, const XmlChildPart &part, QByteArray &bytes)
{
    bytes.resize(qsizetype(part.end - part.start));
    return ReadXmlFileBytes(file, part.start, bytes.data(), bytes.size());
}
