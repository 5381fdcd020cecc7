/*
 * Installs Qt's Russian qtbase translation on the application at most once, keeping track of it as
 * a named direct child.
 */
#include "platform/DialogLanguage.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void useRussianDialogTexts()
{
    QCoreApplication* application = QCoreApplication::instance();
    const QString name = QStringLiteral("dialogTexts");
    // A repeated call finds the named child and returns, so no second translator is added.
    if (application->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly))
        return;
    auto* translator = new QTranslator(application);
    translator->setObjectName(name);
    // If the Russian qtbase file is not in Qt's translations folder, the translator is deleted and
    // the standard texts stay as Qt gives them.
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}
