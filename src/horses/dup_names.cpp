#include "horses/dup_names.h"

QString FirstFreeDupName(const QString &name, const std::function<bool(const QString &)> &isTaken)
{
    if (!isTaken(name))
        return name;
    for (int k = 1;; ++k) {
        const QString candidate = name + QLatin1Char(' ') + QString(k, QLatin1Char('-')) + QStringLiteral("Dup");
        if (!isTaken(candidate))
            return candidate;
    }
}
