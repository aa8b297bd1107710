#include "foundation/xml_file_loading.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "foundation/xml_file_load_error.h"

#include <QFileInfo>

OperationResult LoadXmlFileReportingDamage(XmlDocument &document, const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return OperationResult::failure(TranslateKey("XmlFileNotFoundTxt").arg(fileName));
    if (document.loadFile(fileName))
        return OperationResult::success();
    const QString message = XMLFileLoadError(fileName, document.errorMessage());
    ShowClassicMessage(message);
    return OperationResult::failure(message);
}

OperationResult LoadXmlFileOfRootReportingDamage(XmlDocument &document, const QString &fileName, const char *rootName)
{
    if (OperationResult loaded = LoadXmlFileReportingDamage(document, fileName); !loaded)
        return loaded;
    if (document.hasDocumentElement(rootName))
        return OperationResult::success();
    const QString message =
        XMLFileLoadError(fileName, TranslateKey("DocumentElementIsNotTxt").arg(QLatin1String(rootName)));
    ShowClassicMessage(message);
    return OperationResult::failure(message);
}
