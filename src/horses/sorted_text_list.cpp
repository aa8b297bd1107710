#include "horses/sorted_text_list.h"

#include <QLocale>
#include <algorithm>

TextSortOrder::TextSortOrder() : m_collator(QLocale())
{
    m_collator.setCaseSensitivity(Qt::CaseInsensitive);
}

bool TextSortOrder::operator()(const QString &a, const QString &b) const
{
    const int order = m_collator.compare(a, b);
    return order != 0 ? order < 0 : a.compare(b, Qt::CaseInsensitive) < 0;
}

QStringList SortedTextList(const QStringList &texts)
{
    QStringList sorted = texts;
    std::stable_sort(sorted.begin(), sorted.end(), TextSortOrder());
    QStringList unique;
    for (const QString &text : sorted)
        if (unique.isEmpty() || unique.last().compare(text, Qt::CaseInsensitive) != 0)
            unique << text;
    return unique;
}
