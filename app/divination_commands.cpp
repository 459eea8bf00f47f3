#include "app/divination_commands.h"

#include "app/main_window.h"
#include "divination/liuyao_window.h"
#include "divination/meihua_window.h"
#include "divination/ziwei_window.h"

void OpenMeihuaChart(TFrmmain& window, const CatalogueItem&)
{
    ShowMeihuaChart(window.subject, &window);
}

void OpenLiuyaoChart(TFrmmain& window, const CatalogueItem&)
{
    ShowLiuyaoChart(window.subject, &window);
}

void OpenZiweiChart(TFrmmain& window, const CatalogueItem&)
{
    ShowZiweiChart(window.subject, &window);
}
