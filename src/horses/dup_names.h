#pragma once

#include <QString>
#include <functional>

// The k-th form a name is made free under (k >= 1): name + " " + k hyphens + "Dup" up to three
// hyphens ("Bella -Dup", "Bella --Dup", "Bella ---Dup"), then name + " -Dup" + k ("Bella -Dup4"),
// so that a name does not grow with the number of its namesakes.
QString DupName(const QString &name, int k);

// The name itself when it is not taken; otherwise its first form (DupName) that is not taken: the
// name a stable or horse whose name another one of its kind bears already is read under.
QString FirstFreeDupName(const QString &name, const std::function<bool(const QString &)> &isTaken);

// The same for many namesakes in time linear in their number: the search starts at nextIndex (0 is
// the name itself) and leaves nextIndex after the form it gives. Keep one nextIndex per name (as
// isTaken compares names) while the names taken only grow.
QString FirstFreeDupName(const QString &name, const std::function<bool(const QString &)> &isTaken, int &nextIndex);
