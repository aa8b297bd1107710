#pragma once

#include "foundation/held_messages_prompter.h"

#include <QStringList>
#include <vector>

// The messages of a run of many of one kind (HeldMessage::kind) that one message shows in full;
// the others are only counted.
constexpr int MessagesShownOfARun = 5;

// The held messages as the user is to be shown them, in order: a run of two or more messages of
// one kind in a row becomes one message, headed with the kind and the number of messages, that
// shows the first MessagesShownOfARun of them and ends with "..." when there are more. A plain
// message, and one alone of its kind, stays as it is.
QStringList MessagesWithRunsBundled(const std::vector<HeldMessage> &messages);
