#include "FrameCallbacks.h"

#include <QCoreApplication>

// The window tests run under Wayland as the program does, frame answers and all.
static void SerializeTheTestsFrameCallbacks() {
    Desktop::SerializeFrameCallbacks();
}
Q_COREAPP_STARTUP_FUNCTION(SerializeTheTestsFrameCallbacks)
