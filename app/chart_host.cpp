#include "app/chart_host.h"

#include "app/command_host.h"
#include "pages/chart_scheme.h"

#include <QPointer>
#include <QWebEngineProfile>
#include <QWidget>

void ServeBuiltInCharts(CommandHost& host)
{
    // The page asks for the subject when it is loaded, so a person entered later counts. The
    // host is the main window: once that is gone, so is the subject.
    InstallChartScheme(
        QWebEngineProfile::defaultProfile(),
        [window = QPointer<QWidget>(host.mainWindow()), &host]() -> std::optional<ChartRequest> {
            if (!window)
                return std::nullopt;
            return ChartRequestFromSubject(host.currentSubject());
        });
}
