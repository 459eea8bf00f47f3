#include "app/main_window.h"
#include "core/guarded_application.h"
#include "data/stored_text.h"
#include "pages/chart_scheme.h"

#include <QIcon>

int main(int argc, char* argv[])
{
    // The embedded browsers need contexts shared before the application exists.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The built-in chart host's scheme must be known before the application exists.
    RegisterChartScheme();
    GuardedApplication app(argc, argv);
    SetBeepHandler([] { QApplication::beep(); });
    // The desktop entry's name ties the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MORAVEL_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/artwork/moravel.svg")));
    TFrmmain window;
    // Windows the commands left open end with the application.
    QObject::connect(&window, &TFrmmain::applicationEnding, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    return app.exec();
}
