#pragma once

#include "foundation/operation_result.h"
#include "foundation/vandrel_xml_object.h"

#include <QString>

// A model document stored as a DOM under the document element Vandrel, which carries the attribute
// DataVersion (written as 1). The derived document adds its elements under the document element.
class TBaseVandrelAgregateXMLObject
{
public:
    // Whether a load keeps the document's written text, which Changed compares with. Writing the
    // text costs as much as the load; a document that is never saved back need not keep it.
    enum class ChangeTracking { Kept, NotKept };

    explicit TBaseVandrelAgregateXMLObject(ChangeTracking tracking = ChangeTracking::Kept) : FTracking(tracking) {}
    TBaseVandrelAgregateXMLObject(const TBaseVandrelAgregateXMLObject &) = delete;
    TBaseVandrelAgregateXMLObject &operator=(const TBaseVandrelAgregateXMLObject &) = delete;
    virtual ~TBaseVandrelAgregateXMLObject() = default;

    // The document's XML text, without declaration; formatted puts one element on a line.
    QString ToText(bool Formatted) const;
    // Reads the document from its text. On text that does not parse, another document element, a
    // missing DataVersion or a field that cannot be read, the document keeps its content, problem
    // (when given) says why, and the answer is false.
    bool FromText(const QString &text, QString *problem = nullptr);

    // Reads the document from a file (UTF-8, or Windows-1252 when the bytes are no UTF-8). A missing
    // file is a failure the user is not told of. A file that does not load as FromText says is moved
    // aside and reported with XMLFileLoadError, and the document keeps its content; so is a file
    // marked as UTF-8 by its byte-order mark whose text is not valid UTF-8.
    OperationResult LoadFromFile(const QString &FileName);
    // The declaration and ToText(Formatted) as the file's lines, UTF-8; a failed write keeps the old file.
    OperationResult SaveToFile(const QString &FileName, bool Formatted) const;

    // True when the written text differs from the text taken after the last load; always true for
    // a document that keeps no text (ChangeTracking::NotKept), as nothing shows it unchanged.
    bool Changed() const;

protected:
    virtual void DoToXMLDocument(pugi::xml_node documentElement) const = 0;
    // Reads the content; may throw EVandrelException on a field that cannot be read.
    virtual void DoFromXMLDocument(const pugi::xml_node &documentElement, int DataVersion) = 0;

private:
    // Reads a document whose text has been parsed; false with problem on failure.
    bool readDocument(const pugi::xml_node &documentElement, QString &problem);

    ChangeTracking FTracking;
    QString FDataHash;
};
