#pragma once

#include "DisplayCheck.h"

#include <QString>
#include <QStringList>

// Sets the name, version and domain the desktop knows the program by.
void SetApplicationIdentity();

// What the command line asks for, decided before any window can open.
struct CommandLineAnswer {
    bool runWizard = true;
    int exitStatus = 0; // when the wizard is not run
    QString output;     // for standard output
    QString error;      // one line for standard error
    // Where Qt's own options (-platform, -display) ask the window to open.
    Desktop::DisplayChoice display;
};

// The wizard takes Qt's own options (-platform, -style, -reverse...), which
// the application object reads from the same arguments, and no others of its
// own: --help and --version answer and end, and anything else is a usage
// error (status 2).
CommandLineAnswer ReadCommandLine(const QStringList& arguments);
