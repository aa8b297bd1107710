#pragma once

#include <QCollator>
#include <QStringList>

// The order of the program's sorted lists: without regard to letter case, in the collation of the
// user's locale (texts that collate alike keep a fixed order by their letters).
class TextSortOrder
{
public:
    TextSortOrder();
    // True when a sorts before b.
    bool operator()(const QString &a, const QString &b) const;

private:
    QCollator m_collator;
};

// The texts in that order; a text equal to an earlier one apart from letter case is left out.
QStringList SortedTextList(const QStringList &texts);
