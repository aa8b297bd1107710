#pragma once

#include <QStringList>

class QMenuBar;

// The captions of one menu with a mnemonic each ("&File"): every caption gets a letter or digit
// no other caption of the menu uses, the first letter of a word where one is free, else any free
// one; a caption with no free character gets none. A literal "&" is kept as "&&". Captions that
// already carry a mnemonic ("&" before a letter or digit) are read without it first, so the result
// does not change when it is given again.
QStringList CaptionsWithMnemonics(const QStringList &captions);

// Gives every menu of the bar and every item of those menus (and of their submenus) a mnemonic,
// each menu on its own; separators are skipped. Runs after the captions change.
void AssignMenuMnemonics(QMenuBar &bar);
