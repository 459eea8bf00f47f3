#include "app/shell_commands.h"

#include "app/command_host.h"
#include "core/show_info.h"

#include <QWidget>

void ExitCommand(CommandHost& host, const CatalogueItem&)
{
    host.mainWindow()->close();
}

void CheckForUpdate(CommandHost&, const CatalogueItem&)
{
    ShowInfo(QStringLiteral("感谢你的使用,软件是最新版无需升级!"));
}

void ScrollResultToTopCommand(CommandHost& host, const CatalogueItem&)
{
    host.ScrollResultToTop();
}

void SaveResultCommand(CommandHost& host, const CatalogueItem&)
{
    host.SaveResult();
}

void OpenRecordCommand(CommandHost& host, const CatalogueItem&)
{
    host.OpenRecord();
}
