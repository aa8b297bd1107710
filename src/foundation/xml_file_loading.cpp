#include "foundation/xml_file_loading.h"

#include "foundation/message_dialogs.h"
#include "foundation/xml_file_load_error.h"

#include <QFileInfo>

OperationResult LoadXmlFileReportingDamage(XmlDocument &document, const QString &fileName)
{
    if (!QFileInfo::exists(fileName))
        return OperationResult::failure(fileName + QStringLiteral(": file not found"));
    if (document.loadFile(fileName))
        return OperationResult::success();
    const QString message = XMLFileLoadError(fileName, document.errorMessage());
    ShowClassicMessage(message);
    return OperationResult::failure(message);
}
