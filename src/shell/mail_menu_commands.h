#pragma once

class QTreeWidgetItem;
class ShellWindows;
class TNavigationTree;
class Tmainform;

// The main window's e-mail menu. An empty e-mail for the mail client (miSimpleEmail).
void miSimpleEmailClick(ShellWindows *windows);
// The e-mail dialog on the selected horse or stable (miEmailStableAndHorses); with nothing selected
// the user is asked to select one; a feed list selected does nothing.
void miEmailStableAndHorsesClick(const TNavigationTree &tree, const QTreeWidgetItem *node, ShellWindows *windows);
// Wires both to the main window's menu items, on the current shell windows.
void ConnectMailMenuCommands(Tmainform &mainform, const TNavigationTree &tree);
