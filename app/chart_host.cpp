#include "app/chart_host.h"

#include "app/main_window.h"
#include "app/web_page_window.h"
#include "core/show_info.h"
#include "pages/bazi_chart_window.h"

bool IsBuiltInChartPage(const QUrl& address)
{
    const QUrl host(QString::fromUtf16(BuiltInChartHostAddress));
    return address.scheme() == host.scheme() && address.host() == host.host();
}

void OpenChartPage(TFrmmain& window, const QString& caption, const QUrl& address)
{
    if (!IsBuiltInChartPage(address)) {
        ShowWebPage(caption, address, &window);
        return;
    }
    if (address.path() == QLatin1String(ChartPagePath)) {
        ShowBaziChart(ChartRequestFromSubject(window.subject), &window);
        return;
    }
    ShowInfo(QStringLiteral("本机尚未提供“%1”的排盘。").arg(caption.trimmed()));
}
