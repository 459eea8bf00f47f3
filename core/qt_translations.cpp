#include "core/qt_translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstring>

namespace {

// Texts of Qt's own that its Chinese translation leaves out: the kinds a file dialog lists
// beside each name (the kind of a file comes from the MIME database, in the default locale's
// language).
class MissingQtTexts : public QTranslator
{
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (std::strcmp(context, "QAbstractFileIconProvider") != 0)
            return {};
        static const struct
        {
            const char* source;
            const char16_t* text;
        } texts[] = {{"Drive", u"驱动器"},       {"File", u"文件"},         {"Folder", u"文件夹"},
                     {"File Folder", u"文件夹"}, {"Shortcut", u"快捷方式"}, {"Alias", u"替身"},
                     {"Unknown", u"未知"}};
        for (const auto& entry : texts) {
            if (std::strcmp(source, entry.source) == 0)
                return QString::fromUtf16(entry.text);
        }
        return {};
    }
};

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
    QCoreApplication::installTranslator(new MissingQtTexts(&application));
    return base;
}
