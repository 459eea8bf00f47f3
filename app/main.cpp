#include "app/main_window.h"
#include "app/settings.h"
#include "app/web_browser.h"
#include "core/guarded_application.h"
#include "data/stored_text.h"

#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

int main(int argc, char* argv[])
{
    // A configured promotion server shows its pages as soon as the window does: then the
    // graphics contexts the web engine shares are built with the application, as the engine
    // prefers. Otherwise nothing of the engine is loaded before an outside page is shown.
    QCoreApplication::setApplicationName(QStringLiteral("Moravel"));
    FindProgramBeforeApplication(argv[0]);
    if (IsConfigured(Setting::PromotionServer))
        ShareGraphicsContextsFromStart();
    GuardedApplication app(argc, argv);
    SetBeepHandler([] { QApplication::beep(); });
    // The desktop entry's name ties the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(MORAVEL_APP_ID));
    // Pictures rendered at build time, at the sizes the window system is given; read as PNG
    // outright, since a reader left to guess the format loads every image plugin to ask it.
    QIcon icon;
    const QDir sizes(QStringLiteral(":/artwork/icon"));
    for (const QString& size : sizes.entryList(QDir::Dirs)) {
        QImageReader picture(sizes.filePath(size + QStringLiteral("/apps/moravel.png")), "png");
        picture.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(picture.read()));
    }
    QApplication::setWindowIcon(icon);
    TFrmmain window;
    // Windows the commands left open end with the application.
    QObject::connect(&window, &TFrmmain::applicationEnding, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    window.show();
    return app.exec();
}
