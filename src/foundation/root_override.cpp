#include "foundation/root_override.h"

#include "foundation/folder_routines.h"
#include "foundation/folder_settings.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString OverridesTag = QStringLiteral("VandrelOverrides");
} // namespace

bool ReadRootFolderOverride(bool &active, QString &folder)
{
    active = false;
    folder.clear();
    const QString fileName = TPreferences::RootOverrideFileName();
    if (!QFileInfo::exists(fileName))
        return true;

    XmlDocument document;
    if (!document.loadFile(fileName)) {
        ShowClassicMessage(TranslateKey("ErrorReadingRootOverrideFileTxt")
                               .arg(fileName, document.errorMessage(), TPreferences::Vandrel3DefaultRootFolder()));
        return false;
    }
    folder = XmlChildText(document.documentElement(), "RootFolder").trimmed();
    if (!folder.isEmpty() && !QDir::isAbsolutePath(folder)) {
        // A relative folder (or one of another system) would put the data below the working folder.
        ShowClassicMessage(TranslateKey("RootOverrideIsNotAFullFolderPathTxt")
                               .arg(fileName, folder, TPreferences::Vandrel3DefaultRootFolder()));
        return false;
    }
    active = !folder.isEmpty();
    return true;
}

OperationResult WriteRootOverrideFile(const QString &folder)
{
    ForceFolder(TPreferences::VandrelOverridesFolder());
    return SaveTextLines(TPreferences::RootOverrideFileName(),
                         {XMLDeclaration(), XMLStartTag(OverridesTag), XMLElement(QStringLiteral("RootFolder"), folder),
                          XMLEndTag(OverridesTag)});
}

void InitializeRootOverride()
{
    FolderSettings &folders = ActiveFolders();
    folders.RootOverridePath.clear();
    ReadRootFolderOverride(folders.RootOverrideActive, folders.RootOverridePath);
    if (folders.RootOverrideActive)
        TPreferences::Vandrel3RootFolder();
}
