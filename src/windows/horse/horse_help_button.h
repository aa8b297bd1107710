#pragma once

class QToolButton;
class QWidget;

// A help button of the horse window's pages: a "?" whose tool tip names its manual page. It stays
// disabled until the window binds it to its help command, which opens the page.
QToolButton *HorseHelpButton(QWidget *parent, const char *name);
