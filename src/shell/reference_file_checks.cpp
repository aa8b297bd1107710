#include "shell/reference_file_checks.h"

#include "foundation/enum_translations.h"
#include "foundation/xml_reader.h"
#include "nutrition/requirement_system.h"

bool IsReadableEnumTranslations(const QByteArray &text)
{
    XmlDocument document;
    if (!document.loadText(text) || !document.hasDocumentElement("EnumTranslations"))
        return false;
    TEnumTranslations scratch;
    for (TEnumNameOrganizerBase *translator : scratch.All()) {
        const pugi::xml_node element = document.documentElement().child(translator->ElementName().toUtf8().constData());
        if (element && !translator->LoadFromXMLNode(element))
            return false;
    }
    return true;
}

bool IsReadableRequirementFile(const QByteArray &text)
{
    T3RequirementSystem scratch;
    if (!scratch.LoadFromXMLText(text, QStringLiteral("VandrelT3Requirements.xml")))
        return false;
    QStringList names;
    scratch.GetRequirementNames(names);
    return !names.isEmpty();
}
