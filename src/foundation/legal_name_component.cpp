#include "foundation/legal_name_component.h"

#include "foundation/file_names.h"

QString LegalNameComponent(const QString &name, int maxBytes)
{
    QString legal = LegalizeFileName(name);
    int bytes = 0;
    qsizetype end = 0;
    while (end < legal.size()) {
        const bool pair = legal.at(end).isHighSurrogate() && end + 1 < legal.size();
        const qsizetype length = pair ? 2 : 1;
        const int size = int(legal.mid(end, length).toUtf8().size());
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += length;
    }
    legal.truncate(end);
    return LegalizeFileName(legal);
}
