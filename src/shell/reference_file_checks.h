#pragma once

#include <QByteArray>
#include <memory>

class T3RequirementSystem;

// Whether a reference file's text can take the place of the file: it is read in full by the
// program's own reader into a scratch object, and nothing of the program changes.

// An enumeration translation file whose every enumeration element reads.
bool IsReadableEnumTranslations(const QByteArray &text);
// A requirement file that loads and holds at least one requirement system.
bool IsReadableRequirementFile(const QByteArray &text);
// The catalogue such a file holds; none when the file is not readable.
std::unique_ptr<T3RequirementSystem> ReadableRequirementCatalogue(const QByteArray &text);
