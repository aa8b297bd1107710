#pragma once

#include "presentation/command_state_rules.h"

class TNavigationTree;

// What kind of node is selected in the tree: true when a node is selected, has an object, and
// that object is a stable; a stable feed list; a horse.
bool StableNodeSelected(const TNavigationTree &tree);
bool StableFeedListNodeSelected(const TNavigationTree &tree);
bool HorseNodeSelected(const TNavigationTree &tree);

// The selected node as the commands' states see it.
TSelectedNode SelectedNodeOf(const TNavigationTree &tree);
