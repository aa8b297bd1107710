#pragma once

#include "shell/find_horse_dialog.h"

class TStartOfWork;

// The find window's view of the user's work: the stables and horses of the navigation tree in
// tree order, and the opening of one by its handle: its node is selected and opened as a double
// click on it does.
TFindHorseSource FindHorseSourceOf(TStartOfWork &work);
