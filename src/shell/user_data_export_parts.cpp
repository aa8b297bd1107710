#include "shell/user_data_export_parts.h"

#include "nutrition/xml_file_child_parts.h"

#include <QIODevice>
#include <algorithm>
#include <pugixml.hpp>

namespace {

// The bytes [start, end) of an open file as a device of their own, read at their offsets, so that
// one element's children are scanned as a document without the rest of the file.
class FileRange : public QIODevice
{
public:
    FileRange(QFile &file, qint64 start, qint64 end) : m_file(file), m_start(start), m_end(end) {}

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, m_end - m_start - m_read);
        if (count <= 0)
            return 0;
        if (!ReadXmlFileBytes(m_file, m_start + m_read, data, count))
            return -1;
        m_read += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QFile &m_file;
    qint64 m_start;
    qint64 m_end;
    qint64 m_read = 0;
};

// The name of the element whose start tag begins the part.
QByteArray PartName(QFile &file, const XmlChildPart &part)
{
    // A start tag's name is read from its first bytes; a longer name is no name looked for.
    constexpr qint64 Longest = 64;
    QByteArray head;
    if (!ReadXmlFileChildPart(file, XmlChildPart{part.start, std::min(part.end, part.start + Longest)}, head))
        return {};
    qsizetype end = 1;
    while (end < head.size() && !QByteArrayView(" \t\r\n/>").contains(head[end]))
        ++end;
    return head.mid(1, end - 1);
}

// Whether the part parses by itself, for an element that no reader parses.
bool PartParses(QFile &file, const XmlChildPart &part)
{
    QByteArray bytes;
    pugi::xml_document document;
    return ReadXmlFileChildPart(file, part, bytes)
        && document.load_buffer(bytes.constData(), size_t(bytes.size()), pugi::parse_default, pugi::encoding_utf8);
}

} // namespace

std::optional<TUserDataExportParts> FindUserDataExportParts(QFile &file)
{
    XmlFileChildParts root;
    if (!FindXmlFileChildParts(file, XmlChildElementScanner::Mode::Quick, "VandrelUserDataExport", root))
        return std::nullopt;
    TUserDataExportParts parts;
    parts.Size = root.size;
    std::optional<XmlChildPart> stables;
    for (const XmlChildPart &part : root.parts) {
        const QByteArray name = PartName(file, part);
        if (name == "FeedListExport") {
            QByteArray text;
            if (!ReadXmlFileChildPart(file, part, text))
                return std::nullopt;
            parts.FeedLists.push_back(std::move(text));
        } else if (name == "StableExportCollection" && !stables) {
            stables = part;
        } else if (!PartParses(file, part)) {
            return std::nullopt;
        }
    }
    if (!stables)
        return std::nullopt;
    FileRange collection(file, stables->start, stables->end);
    if (!collection.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return std::nullopt;
    XmlFileChildParts inner;
    if (!FindXmlFileChildParts(collection, XmlChildElementScanner::Mode::Quick, "StableExportCollection", inner))
        return std::nullopt;
    for (const XmlChildPart &found : inner.parts) {
        const XmlChildPart part{stables->start + found.start, stables->start + found.end};
        if (PartName(file, part) == "Stable")
            parts.Stables.push_back(TUserDataExportPart{part.start, part.end});
        else if (!PartParses(file, part))
            return std::nullopt;
    }
    return parts;
}

bool ReadUserDataExportPart(QFile &file, const TUserDataExportPart &part, QByteArray &bytes)
{
    return ReadXmlFileChildPart(file, XmlChildPart{part.Start, part.End}, bytes);
}
