#pragma once

#include "foundation/operation_result.h"
#include "foundation/xml_reader.h"

// The reading steps shared by the requirement files ("VandrelT3Requirements.xml" and the file of
// one requirement system), both with the document element RequirementSystem.

// The bytes of the file; a file that cannot be opened fails with "<file>: <reason>".
OperationResult ReadRequirementFileBytes(const QString &fileName, QByteArray &bytes);

// Parses the text into the document and gives its RequirementSystem element in root. A text that
// does not parse fails with the reason. A text without any element, or with another document
// element, tells the user "<file>: Not valid file RequirementSystem" and succeeds with an empty
// root: there is nothing to read.
OperationResult ParseRequirementText(const QByteArray &text, const QString &fileName, XmlDocument &document,
                                     pugi::xml_node &root);
