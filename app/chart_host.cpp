#include "app/chart_host.h"

#include "app/catalogue_item.h"
#include "app/command_host.h"
#include "app/web_page_window.h"
#include "core/show_info.h"
#include "pages/bazi_chart_window.h"

bool IsBuiltInChartPage(const QUrl& address)
{
    const QUrl host(QString::fromUtf16(BuiltInChartHostAddress));
    return address.scheme() == host.scheme() && address.host() == host.host();
}

void OpenChartPage(CommandHost& host, const QString& caption, const QUrl& address)
{
    if (!IsBuiltInChartPage(address)) {
        ShowWebPage(caption, address, host.mainWindow());
        return;
    }
    if (address.path() == QLatin1String(ChartPagePath)) {
        ShowBaziChart(ChartRequestFromSubject(host.currentSubject()), host.mainWindow());
        return;
    }
    ShowInfo(QStringLiteral("本机尚未提供“%1”的排盘。").arg(caption.trimmed()));
}

void ChartPageByHint(CommandHost& host, const CatalogueItem& item)
{
    OpenChartPage(host, ItemCaption(item), QUrl(ItemHint(item)));
}
