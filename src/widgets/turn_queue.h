#pragma once

#include <QObject>
#include <functional>

// Runs piece on the event loop in a turn of its own, after every piece given before it, while
// context lives; called on the windows' thread. Work that several windows start at once (a change
// of language or of the requirement setup reaches every open window in one call) is so spread over
// as many turns as it has pieces, and the user's input and the painting come between them.
void RunInTurnOfItsOwn(QObject *context, std::function<void()> piece);
