#include "nutrition/name_order.h"

#include <QLocale>
#include <algorithm>

QCollator NameCollator()
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

void SortNames(QStringList &names, bool ignoreRepeats)
{
    const QCollator collator = NameCollator();
    std::stable_sort(names.begin(), names.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    if (!ignoreRepeats)
        return;
    const auto end = std::unique(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) == 0;
    });
    names.erase(end, names.end());
}
