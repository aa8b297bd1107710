#include "nutrition/requirement_file.h"

#include "foundation/message_dialogs.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"

#include <optional>
#include <utility>

OperationResult ReadRequirementFileBytes(const QString &fileName, QByteArray &bytes)
{
    QString error;
    std::optional<QByteArray> read = LoadFileBytes(fileName, &error);
    if (!read)
        return OperationResult::failure(error);
    bytes = std::move(*read);
    return OperationResult::success();
}

OperationResult ParseRequirementText(const QByteArray &text, const QString &fileName, XmlDocument &document,
                                     pugi::xml_node &root)
{
    root = pugi::xml_node();
    const bool parsed = document.loadText(text);
    // A text without any element is told like a wrong document element; other damage fails.
    if (!parsed && !document.errorMessage().startsWith(QLatin1String("No document element")))
        return OperationResult::failure(QStringLiteral("%1: %2").arg(fileName, document.errorMessage()));
    if (!parsed || !document.hasDocumentElement("RequirementSystem")) {
        ShowClassicMessage(TranslateKey("NotValidRequirementSystemFileTxt").arg(fileName));
        return OperationResult::success();
    }
    root = document.documentElement();
    return OperationResult::success();
}
