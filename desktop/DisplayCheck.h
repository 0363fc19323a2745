#pragma once

#include <QString>

namespace Platform {

// Why no window can be opened, or empty when one can. It tries the displays
// in the order Qt's platform plugins would (those QT_QPA_PLATFORM lists, or
// Wayland when WAYLAND_DISPLAY or the session says so, then X11), so that a
// display that is named but gone or refuses us is told in one line instead
// of Qt's abort. The line names each display tried and why it failed, without
// the program's name. Reads the process's environment, as Qt does.
QString UnreachableDisplay();

} // namespace Platform
