#pragma once

#include "foundation/language_organizer.h"
#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <memory>

// The translation files on this computer, in the order the start looks for them: the test file
// a translator puts into the temporary folder, the copy the last start downloaded there, the
// copy that came with the program.
struct LocalTranslationFiles
{
    QString testFile;
    QString downloadedFile;
    QString shippedFile;
};

// The texts of the first local translation file that could be read in full, as read from it.
struct LocalTranslations
{
    enum class Source { None, TestFile, OtherFile };
    Source source = Source::None;
    QString fileName;
    // What the file gave, also when it could be read only in part (then loaded says why).
    std::unique_ptr<TLanguageOrganizer> organizer;
    OperationResult loaded;
    // Why each file before it was passed over (one that could not be read in full), for the log.
    QStringList passedOver;
};

// Reads the test file, the downloaded copy and the shipped copy in that order and takes the first
// that exists and reads in full (it parses and holds texts): a damaged download does not hide a good
// shipped copy. The files are only read, never changed. When none reads in full, the first that
// exists is taken with its failure; Source::None when none of them exists.
LocalTranslations ReadLocalTranslations(const LocalTranslationFiles &files);
