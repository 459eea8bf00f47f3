#pragma once

#include <QApplication>

// The application object of the program and of its GUI tests: Chinese faces and Qt's own texts
// in Chinese. Its event dispatch is where a command ends: a SilentAbort is swallowed, any other
// exception becomes the general error report, and the program runs on.
class GuardedApplication : public QApplication
{
    Q_OBJECT
public:
    GuardedApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
