#include "app/divination_commands.h"

#include "app/command_host.h"
#include "divination/liuyao_window.h"
#include "divination/meihua_window.h"
#include "divination/ziwei_window.h"

void OpenMeihuaChart(CommandHost& host, const CatalogueItem&)
{
    ShowMeihuaChart(host.currentSubject(), host.mainWindow());
}

void OpenLiuyaoChart(CommandHost& host, const CatalogueItem&)
{
    ShowLiuyaoChart(host.currentSubject(), host.mainWindow());
}

void OpenZiweiChart(CommandHost& host, const CatalogueItem&)
{
    ShowZiweiChart(host.currentSubject(), host.mainWindow());
}
