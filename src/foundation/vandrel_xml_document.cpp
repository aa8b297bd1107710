#include "foundation/vandrel_xml_document.h"

#include "foundation/message_dialogs.h"
#include "foundation/text_encoding.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_file_load_error.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <QFile>
#include <QStringDecoder>

#include <cstring>

namespace {
constexpr int WrittenDataVersion = 1;
const char *const DocumentElementName = "Vandrel";

// True when the bytes carry the UTF-8 byte-order mark but are not UTF-8 after it. Decoding would
// put the same replacement character for every damaged byte and could make damaged, differing
// tag names equal, so such a file would load as if it were sound.
bool MarkedUtf8ButDamaged(const QByteArray &bytes)
{
    const QByteArray mark("\xEF\xBB\xBF", 3);
    if (!bytes.startsWith(mark))
        return false;
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    (void)QString(utf8(QByteArrayView(bytes).sliced(mark.size())));
    return utf8.hasError();
}
} // namespace

QString TBaseVandrelAgregateXMLObject::ToText(bool Formatted) const
{
    pugi::xml_document document;
    pugi::xml_node root = NewVandrelXMLDocument(document);
    root.append_attribute("DataVersion").set_value(WrittenDataVersion);
    DoToXMLDocument(root);
    return XmlDocumentText(document, Formatted);
}

bool TBaseVandrelAgregateXMLObject::FromText(const QString &text, QString *problem)
{
    QString reason;
    XmlDocument document;
    if (!document.loadText(text.toUtf8()))
        reason = document.errorMessage();
    else if (!document.hasDocumentElement(DocumentElementName))
        reason = QStringLiteral("Wrong DocumentElement ") + QString::fromUtf8(document.documentElement().name());
    else
        readDocument(document.documentElement(), reason);
    if (problem)
        *problem = reason;
    if (!reason.isEmpty())
        return false;
    if (FTracking == ChangeTracking::Kept)
        FDataHash = ToText(true);
    return true;
}

bool TBaseVandrelAgregateXMLObject::readDocument(const pugi::xml_node &documentElement, QString &problem)
{
    bool numeric = false;
    const int dataVersion = XmlAttributeText(documentElement, "DataVersion").trimmed().toInt(&numeric);
    if (!numeric) {
        problem = TranslateKey("DataVersionMissingOrNotWholeNumberTxt");
        return false;
    }
    // Read into the live document; on failure bring back what it held before.
    pugi::xml_document before;
    const pugi::xml_node beforeRoot = NewVandrelXMLDocument(before);
    DoToXMLDocument(beforeRoot);
    try {
        DoFromXMLDocument(documentElement, dataVersion);
        return true;
    } catch (const std::exception &error) {
        problem = QString::fromUtf8(error.what());
    }
    try {
        DoFromXMLDocument(beforeRoot, WrittenDataVersion);
    } catch (const std::exception &) {
        // What the document wrote itself reads back.
    }
    return false;
}

OperationResult TBaseVandrelAgregateXMLObject::LoadFromFile(const QString &FileName)
{
    QFile file(FileName);
    if (!file.exists())
        return OperationResult::failure(TranslateKey("XmlFileNotFoundTxt").arg(FileName));
    QString problem;
    // Unbuffered: the whole file is read straight into the array, not first into a buffer of the file's.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        problem = file.errorString();
    } else {
        const QByteArray bytes = file.readAll();
        if (MarkedUtf8ButDamaged(bytes))
            problem = TranslateKey("FileMarkedUtf8ButNotValidUtf8Txt");
        else if (FromText(DecodeTextFileBytes(bytes), &problem))
            return OperationResult::success();
    }
    file.close();
    const QString message = XMLFileLoadError(FileName, problem);
    ShowClassicMessage(message);
    return OperationResult::failure(message);
}

OperationResult TBaseVandrelAgregateXMLObject::SaveToFile(const QString &FileName, bool Formatted) const
{
    return SaveTextLines(FileName, QStringList{XMLDeclaration()} + SplitTextLines(ToText(Formatted)));
}

bool TBaseVandrelAgregateXMLObject::Changed() const
{
    return FTracking == ChangeTracking::NotKept || ToText(true) != FDataHash;
}
