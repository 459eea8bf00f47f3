#include "core/guarded_application.h"

#include "core/chinese_fonts.h"
#include "core/error_report.h"
#include "core/qt_translations.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // No display name: the desktop would append it to every window's caption.
    setApplicationName(QStringLiteral("Moravel"));
    InstallChineseFontSubstitutes();
    setFont(SongFont(12));
    InstallChineseQtTexts(*this);
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
