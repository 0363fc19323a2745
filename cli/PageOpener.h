#pragma once

#include <QCoreApplication>
#include <QString>
#include <optional>

// Makes the plain application object the command speaks through, in the
// user's language.
void SpeakTheUsersLanguage(std::optional<QCoreApplication>& application, int& argc, char** argv);

// Opens a written page in the default browser through the desktop, which
// needs a display. Gives why it could not (no display can be reached, or no
// program took the page), in the user's language, or empty once the page was
// handed on. Qt allows one application object at a time and the desktop needs
// its own kind, so application gives way meanwhile and is made again after.
QString OpenPageInBrowser(std::optional<QCoreApplication>& application, int& argc, char** argv,
                          const QString& pagePath);
