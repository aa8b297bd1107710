#pragma once

#include <QString>

// The version of this program, as the build gives it: shown to the user, sent with the program's
// own requests and compared with the newest version the resource host offers. The versions written
// into stored files are those files' formats and are kept apart.
QString ProgramVersionText();
double ProgramVersionNumber();
