#include "horses/dup_names.h"

namespace {

// Forms with more hyphens than this count instead.
constexpr int MaxDupHyphens = 3;

} // namespace

QString DupName(const QString &name, int k)
{
    if (k <= MaxDupHyphens)
        return name + QLatin1Char(' ') + QString(k, QLatin1Char('-')) + QStringLiteral("Dup");
    return name + QStringLiteral(" -Dup") + QString::number(k);
}

QString FirstFreeDupName(const QString &name, const std::function<bool(const QString &)> &isTaken)
{
    int nextIndex = 0;
    return FirstFreeDupName(name, isTaken, nextIndex);
}

QString FirstFreeDupName(const QString &name, const std::function<bool(const QString &)> &isTaken, int &nextIndex)
{
    if (nextIndex <= 0) {
        nextIndex = 1;
        if (!isTaken(name))
            return name;
    }
    for (;; ++nextIndex) {
        const QString candidate = DupName(name, nextIndex);
        if (!isTaken(candidate)) {
            ++nextIndex;
            return candidate;
        }
    }
}
