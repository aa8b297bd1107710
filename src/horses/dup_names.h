#pragma once

#include <QString>
#include <functional>

// The name itself when it is not taken; otherwise name + " " + k hyphens + "Dup" with the smallest
// k that is not taken ("Bella -Dup", "Bella --Dup"): the form a stable or horse whose name another
// one of its kind bears already is read under.
QString FirstFreeDupName(const QString &name, const std::function<bool(const QString &)> &isTaken);
