#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

// A user-data export (root VandrelUserDataExport) read part by part: a quick scan finds where its
// feed lists and stables lie, so that each is parsed by itself and the whole document is never
// held as one tree. Every element the scan passes is parsed here or by the reader of its part,
// so that the parts together are checked as strictly as a parse of the whole document.

// Where one element lies in the text, [Start, End).
struct TUserDataExportPart
{
    qsizetype Start = 0;
    qsizetype End = 0;
};

struct TUserDataExportParts
{
    // The texts of the FeedListExport elements of the document element, in order.
    std::vector<QByteArray> FeedLists;
    // The Stable elements of the first StableExportCollection, in order, in the text as
    // FindUserDataExportParts leaves it.
    std::vector<TUserDataExportPart> Stables;
};

// Finds the parts of the export text. None when the text cannot be read this way: another encoding
// or document element, no StableExportCollection, an element that does not parse or damage where the
// scan looks (the quick scan takes the first end tag of a name for the element's end, so the
// document may still be sound); the caller then reads the whole document. The text is cut down to
// the StableExportCollection element, in which the stables' parts lie.
std::optional<TUserDataExportParts> FindUserDataExportParts(QByteArray &text);
