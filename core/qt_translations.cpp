#include "core/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

bool loadTranslation(QCoreApplication& application, const QString& name)
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    const QStringList folders{
        QLibraryInfo::path(QLibraryInfo::TranslationsPath),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
    };
    auto* translator = new QTranslator(&application);
    for (const QString& folder : folders) {
        if (translator->load(chinese, name, QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
    }
    delete translator;
    return false;
}

} // namespace

bool InstallChineseQtTexts(QCoreApplication& application)
{
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    const bool base = loadTranslation(application, QStringLiteral("qtbase"));
    loadTranslation(application, QStringLiteral("qtwebengine"));
    return base;
}
