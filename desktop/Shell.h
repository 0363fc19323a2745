#pragma once

#include <QString>

// The desktop services both programs need, with no widgets: the wizard's
// pages and kinetara-page open what they wrote the same way.
namespace Desktop {

// Asks the desktop to open a local file in the user's default program for it,
// without waiting. Relative paths are taken from the current directory. False
// when no program could be asked to open it. Needs a QGuiApplication.
[[nodiscard]] bool OpenInShell(const QString& path);

} // namespace Desktop
