#include "shell/local_translations.h"

#include <QFileInfo>

LocalTranslations ReadLocalTranslations(const LocalTranslationFiles &files)
{
    LocalTranslations read;
    if (QFileInfo::exists(files.testFile)) {
        read.source = LocalTranslations::Source::TestFile;
        read.fileName = files.testFile;
    } else if (QFileInfo::exists(files.downloadedFile)) {
        read.source = LocalTranslations::Source::OtherFile;
        read.fileName = files.downloadedFile;
    } else if (QFileInfo::exists(files.shippedFile)) {
        read.source = LocalTranslations::Source::OtherFile;
        read.fileName = files.shippedFile;
    } else {
        return read;
    }
    read.organizer = std::make_unique<TLanguageOrganizer>();
    read.loaded = read.organizer->LoadfromXMLFile(read.fileName);
    return read;
}

void LocalTranslationsReadAhead::Start(const LocalTranslationFiles &files)
{
    m_reading = std::async(std::launch::async, [files] { return ReadLocalTranslations(files); });
}

LocalTranslations LocalTranslationsReadAhead::Take(const LocalTranslationFiles &files)
{
    if (!m_reading.valid())
        return ReadLocalTranslations(files);
    return m_reading.get();
}
