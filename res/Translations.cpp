/*
 * Walks the user's interface languages in order and installs translators for the first language
 * with a Kinetara translation, then stops.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallTranslations(QCoreApplication& application) {
    for (const QString& language : QLocale::system().uiLanguages()) {
        const QLocale locale(language);
        // An English entry ends the search, even with other languages after it.
        if (locale.language() == QLocale::English)
            return;
        auto* own = new QTranslator(&application);
        if (!own->load(locale, QStringLiteral("kinetara"), QStringLiteral("_"),
                       QStringLiteral(":/translations"))) {
            delete own;
            continue;
        }
        // Qt's translation is optional: the Kinetara one is installed even when Qt's fails to
        // load.
        auto* qt = new QTranslator(&application);
        if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt);
        QCoreApplication::installTranslator(own);
        return;
    }
}
