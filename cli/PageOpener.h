#pragma once

#include <QString>

// Opens a written page in the default browser through the desktop, which
// needs a display: without one it says why on standard error and gives false.
// Makes the program's QGuiApplication, so it runs once, from main().
bool OpenPageInBrowser(int& argc, char** argv, const QString& pagePath);
