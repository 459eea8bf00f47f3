// The floor for start-up figures: a bare Qt window of the main window's title and size, so that
// the start-up benchmark can tell the program's own cost from what Qt and the display take.
//
// With --text the window also shows one line of Chinese in the program's face: what any window
// that shows Chinese pays at start, loading the font configuration and the face, before it
// does anything of its own.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Moravel"));
    window.resize(792, 566);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* line = new QLabel(QStringLiteral("万年历　黄历　择吉　星座配对"), &window);
        QFont face;
        face.setFamilies({QStringLiteral("SimSun"), QStringLiteral("Noto Sans CJK SC"),
                          QStringLiteral("WenQuanYi Zen Hei")});
        face.setPixelSize(12);
        line->setFont(face);
        line->move(20, 20);
    }
    window.show();
    return app.exec();
}
