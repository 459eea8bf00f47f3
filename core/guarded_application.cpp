#include "core/guarded_application.h"

#include "core/chinese_fonts.h"
#include "core/error_report.h"

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Moravel"));
    setApplicationDisplayName(QStringLiteral("Moravel"));
    InstallChineseFontSubstitutes();
    setFont(SongFont(12));
}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    bool handled = false;
    RunGuarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}
