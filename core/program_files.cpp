#include "core/program_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifndef MORAVEL_INSTALLED_DATA_FROM_BIN
#error "the build names the installed data folder, relative to the executable's"
#endif

QStringList ProgramFileFolders()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList folders{
        programFolder.path(),
        QDir::cleanPath(programFolder.filePath(QStringLiteral(MORAVEL_INSTALLED_DATA_FROM_BIN)))};
    folders.removeDuplicates();
    return folders;
}

QString ProgramFile(const QString& name)
{
    const QStringList folders = ProgramFileFolders();
    for (const QString& folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo::exists(path))
            return path;
    }
    // Nothing found: an installed layout names its data folder, a build the executable's own.
    const QString installed = folders.back();
    return QDir(QFileInfo::exists(installed) ? installed : folders.front()).filePath(name);
}
