#pragma once

#include <optional>

// Answers the command line on the terminal, before the program makes its application or needs a
// display: --help and --version with their texts on standard output and status 0; an argument the
// program does not know (a mistyped option, a file name) on standard error, naming it and pointing
// to --help, with status 2. None when the program starts. Qt's own options (-platform, -style, ...)
// are left to the application. The texts are English: the user's language is known only once the
// data folders are read.
std::optional<int> AnswerCommandLine(int argc, char *argv[]);
