#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Result files of laboratories with layouts of their own, recognised and converted into the common
// analysis format that TFeed::LoadFeedAnalysisFromXML reads.

// A file larger than LaboratoryFileMaxBytes (outside_feed_texts.h) is no result file and is not
// read: it is none of the kinds below, it converts to nothing, and only its first bytes are looked
// at to tell a PDF.

// Recognition by a mark in the file's text; a file that cannot be read is none of them.
bool IsFKRAAnalysisFile(const QString &fileName);
bool IsBLGGAnalysisFile(const QString &fileName);
bool IsDumeaAnalysisFile(const QString &fileName);
bool IsVidilabAnalysisFile(const QString &fileName);
bool IsFKRAAnalysisText(const QByteArray &text);
bool IsBLGGAnalysisText(const QByteArray &text);
bool IsDumeaAnalysisText(const QByteArray &text);
bool IsVidilabAnalysisText(const QByteArray &text);

// What the import does with a file the user chose: a PDF (named ".pdf" in any case, or whose
// bytes open as a PDF) is only shown to the user; every other file, whatever its extension (".txt"
// and ".xml" alike), is recognised by its text: an FKRA or a BLGG result file is converted (FKRA
// is asked first), any other file is read as the common format.
enum class TAnalysisFileKind { Pdf, FKRA, BLGG, Common };
TAnalysisFileKind AnalysisFileKindOf(const QString &fileName, const QByteArray &text);
// The kind of the file on disk; a file that cannot be read is taken by its name alone, one too
// large for a result file by its name and first bytes.
TAnalysisFileKind AnalysisFileKindOfFile(const QString &fileName);

// The analysis in the common format, lines joined by CR LF, the laboratory's texts escaped. A dry
// matter that does not read as a number is left out, so that the import asks the user for it.
// None when the file lacks what the conversion needs; error then says what.
std::optional<QString> ConvertFKRAAnalysisText(const QByteArray &text, QString *error = nullptr);
std::optional<QString> ConvertBLGGAnalysisText(const QByteArray &text, QString *error = nullptr);

// The common-format text of a laboratory result file, converted in memory: an FKRA or a BLGG file
// converted, a common-format file as it is; the file itself is only read. None when the file cannot
// be read or converted, is too large or is a PDF; error then says why (for a file too large, its
// name and the limit).
std::optional<QByteArray> CommonAnalysisText(const QString &fileName, QString *error = nullptr);
