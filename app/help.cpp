#include "app/help.h"

#include "app/command_host.h"
#include "app/help_window.h"
#include "core/program_files.h"
#include "core/show_info.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

QString HelpIndexFile()
{
    return ProgramFile(QStringLiteral("help/index.html"));
}

void OpenHelp(CommandHost& host, const CatalogueItem&)
{
    const QFileInfo compiled(QDir::current(), QStringLiteral("RUdadi.chm"));
    if (compiled.exists() &&
        QDesktopServices::openUrl(QUrl::fromLocalFile(compiled.absoluteFilePath())))
        return;
    const QString index = HelpIndexFile();
    if (!QFileInfo::exists(index)) {
        ShowInfo(QStringLiteral("找不到帮助文件：") + QDir::toNativeSeparators(index));
        return;
    }
    ShowHelp(index, host.mainWindow());
}
