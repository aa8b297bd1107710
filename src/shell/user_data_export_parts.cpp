#include "shell/user_data_export_parts.h"

#include "nutrition/xml_child_element_scanner.h"

#include <pugixml.hpp>

namespace {

// The name of the element whose start tag begins the part.
QByteArrayView PartName(const QByteArray &text, const TUserDataExportPart &part)
{
    qsizetype end = part.Start + 1;
    while (end < part.End && !QByteArrayView(" \t\r\n/>").contains(text[end]))
        ++end;
    return QByteArrayView(text.constData() + part.Start + 1, end - part.Start - 1);
}

// Whether the part parses by itself, for an element that no reader parses.
bool PartParses(const QByteArray &text, const TUserDataExportPart &part)
{
    pugi::xml_document document;
    return bool(document.load_buffer(text.constData() + part.Start, size_t(part.End - part.Start), pugi::parse_default,
                                     pugi::encoding_utf8));
}

// Scans the children of the text's document element, which must carry rootName; false when the
// scan fails.
bool ScanChildParts(QByteArray &text, const char *rootName, std::vector<TUserDataExportPart> &parts)
{
    XmlChildElementScanner scanner(text, XmlChildElementScanner::Mode::Quick);
    if (!scanner.canScan() || !scanner.readRoot() || scanner.rootName() != rootName)
        return false;
    TUserDataExportPart part;
    while (scanner.nextChildPart(part.Start, part.End))
        parts.push_back(part);
    return scanner.error().isEmpty();
}

} // namespace

std::optional<TUserDataExportParts> FindUserDataExportParts(QByteArray &text)
{
    std::vector<TUserDataExportPart> rootParts;
    if (!ScanChildParts(text, "VandrelUserDataExport", rootParts))
        return std::nullopt;
    TUserDataExportParts parts;
    std::optional<TUserDataExportPart> stables;
    for (const TUserDataExportPart &part : rootParts) {
        const QByteArrayView name = PartName(text, part);
        if (name == "FeedListExport")
            parts.FeedLists.push_back(text.sliced(part.Start, part.End - part.Start));
        else if (name == "StableExportCollection" && !stables)
            stables = part;
        else if (!PartParses(text, part))
            return std::nullopt;
    }
    if (!stables)
        return std::nullopt;
    // Cut from the front, the text keeps its bytes where they are.
    text.truncate(stables->End);
    text.remove(0, stables->Start);
    std::vector<TUserDataExportPart> stableParts;
    if (!ScanChildParts(text, "StableExportCollection", stableParts))
        return std::nullopt;
    for (const TUserDataExportPart &part : stableParts) {
        if (PartName(text, part) == "Stable")
            parts.Stables.push_back(part);
        else if (!PartParses(text, part))
            return std::nullopt;
    }
    return parts;
}
