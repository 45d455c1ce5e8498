/*
 * Loads Qt's German base translation from Qt's installed translations folder and installs it on
 * the application.
 */
#include "app/translation.h"

#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

bool installGermanQtTranslation(QCoreApplication& application) {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (!QCoreApplication::installTranslator(translator.get())) return false;
    // The application takes ownership only after both the load and the install succeed; on either
    // failure the unique_ptr deletes the translator.
    translator.release()->setParent(&application);
    return true;
}
