#pragma once

#include <QString>

namespace Desktop {

// The name the program was started as: the file name in argv[0] without its
// extension. Message boxes and command-line messages name the program so, as
// a copy started under another name expects; the desktop goes on knowing the
// application by its own name (QCoreApplication::applicationName), which
// settings, icon and desktop entry follow.
void SetProgramName(const char* argv0);
// The application's name until SetProgramName gives another.
QString ProgramName();

} // namespace Desktop
