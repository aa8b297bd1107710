#pragma once

#include "foundation/operation_result.h"
#include "foundation/xml_reader.h"

// Loads an XML file into the document for a reader that falls back on failure. A missing file is
// a failure the user is not told of (the caller decides); a file that cannot be read or parsed is
// moved aside and reported with XMLFileLoadError.
OperationResult LoadXmlFileReportingDamage(XmlDocument &document, const QString &fileName);

// As LoadXmlFileReportingDamage, for a file the program writes again later (at shut-down): a file
// whose document element is not rootName is not that file, so it is moved aside and reported the
// same way, and the next save cannot write over it.
OperationResult LoadXmlFileOfRootReportingDamage(XmlDocument &document, const QString &fileName, const char *rootName);
