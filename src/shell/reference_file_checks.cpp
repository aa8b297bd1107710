/*
 * Tests reference file text by loading it with the program's own readers into objects made for the
 * test. The requirement check only asks whether ReadableRequirementCatalogue hands back a
 * catalogue, so both always agree on what is readable.
 */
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
        // An enumeration with no element in the text is passed over; one element that fails to
        // load refuses the whole text.
        if (element && !translator->LoadFromXMLNode(element))
            return false;
    }
    return true;
}

bool IsReadableRequirementFile(const QByteArray &text)
{
    return ReadableRequirementCatalogue(text) != nullptr;
}

std::unique_ptr<T3RequirementSystem> ReadableRequirementCatalogue(const QByteArray &text)
{
    auto catalogue = std::make_unique<T3RequirementSystem>();
    if (!catalogue->LoadFromXMLText(text, QStringLiteral("VandrelT3Requirements.xml")))
        return nullptr;
    QStringList names;
    catalogue->GetRequirementNames(names);
    return names.isEmpty() ? nullptr : std::move(catalogue);
}
