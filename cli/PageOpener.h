#pragma once

#include <QString>

// Opens a written page in the default browser through the desktop, which
// needs a display. Gives why it could not (no display can be reached, or no
// program took the page), or empty once the page was handed on. Makes the
// program's QGuiApplication, so it runs once, from main().
QString OpenPageInBrowser(int& argc, char** argv, const QString& pagePath);
