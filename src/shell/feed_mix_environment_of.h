#pragma once

#include "windows/feed_mix_environment.h"

class THorseWindowRegistry;
class TStartOfWork;
struct TShellContext;

// What the feed-mix windows need, answered from the main window's tree: its feed lists and
// stables, the quick lists' names, and the horse windows for the test of a mix on a horse.
TFeedMixEnvironment FeedMixEnvironmentOf(TShellContext &shell, TStartOfWork &work, THorseWindowRegistry &horses);
