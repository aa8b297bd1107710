#include "foundation/program_version.h"

#ifndef VANDREL_PROGRAM_VERSION
#error VANDREL_PROGRAM_VERSION is given by the build, as the project version
#endif

QString ProgramVersionText()
{
    return QStringLiteral(VANDREL_PROGRAM_VERSION);
}

double ProgramVersionNumber()
{
    return ProgramVersionText().toDouble();
}
