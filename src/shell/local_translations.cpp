/*
 * Settles which translation file supplies the program's texts: the candidates are loaded in a
 * fixed order, each into an organizer of its own, and the first that loads and holds a text ends
 * the search, carrying the reasons gathered against the files before it.
 */
#include "shell/local_translations.h"

#include <QFileInfo>

namespace {
LocalTranslations readLocalTranslationFile(const QString &fileName, LocalTranslations::Source source)
{
    LocalTranslations read;
    read.source = source;
    read.fileName = fileName;
    // A new organizer for each read keeps texts from a half-read file out of the next candidate's
    // result.
    read.organizer = std::make_unique<TLanguageOrganizer>();
    read.loaded = read.organizer->LoadfromXMLFile(fileName);
    return read;
}

// Why a read cannot stand for the program's texts; empty when it gave the whole file.
QString localTranslationsShortfall(const LocalTranslations &read)
{
    if (!read.loaded)
        return read.loaded.message;
    // A file may load without error and still hold nothing; taking it would hide a later file that
    // has texts.
    if (read.organizer->Count() == 0)
        return read.fileName + QStringLiteral(": the file holds no translations");
    return QString();
}
} // namespace

LocalTranslations ReadLocalTranslations(const LocalTranslationFiles &files)
{
    const std::pair<QString, LocalTranslations::Source> candidates[] = {
        {files.testFile, LocalTranslations::Source::TestFile},
        {files.downloadedFile, LocalTranslations::Source::OtherFile},
        {files.shippedFile, LocalTranslations::Source::OtherFile},
    };
    LocalTranslations firstRead;
    QStringList passedOver;
    for (const auto &[fileName, source] : candidates) {
        if (!QFileInfo::exists(fileName))
            continue;
        LocalTranslations read = readLocalTranslationFile(fileName, source);
        const QString shortfall = localTranslationsShortfall(read);
        if (shortfall.isEmpty()) {
            read.passedOver = passedOver;
            return read;
        }
        passedOver << shortfall;
        // Source::None marks that no failed read is kept yet, so later failures cannot displace
        // the first.
        if (firstRead.source == LocalTranslations::Source::None)
            firstRead = std::move(read);
    }
    // None reads in full: the first is taken, and its own failure tells why.
    if (!passedOver.isEmpty())
        passedOver.removeFirst();
    firstRead.passedOver = passedOver;
    return firstRead;
}
