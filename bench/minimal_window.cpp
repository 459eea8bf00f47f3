// The floor for start-up figures: a bare Qt window of the main window's title and size, so that
// the start-up benchmark can tell the program's own cost from what Qt and the display take.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Moravel"));
    window.resize(792, 566);
    window.show();
    return app.exec();
}
