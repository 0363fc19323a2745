#pragma once

class QCoreApplication;

// Installs into application the translations for the user's languages, in the
// order Qt reads them (LANGUAGE, LC_ALL, LC_MESSAGES, LANG): Kinetara's own,
// built into the program, and Qt's own for its standard buttons and dialogs.
// English, the texts' own language, needs none; a language without a
// translation gives way to the next one the user reads.
void InstallTranslations(QCoreApplication& application);
