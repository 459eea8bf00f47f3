// render_icon SVG FOLDER SIZE...: renders the program's scalable icon as FOLDER/NxN/apps/NAME.png
// for each size, NAME being the SVG's base name, in the layout of the hicolor icon theme.
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: render_icon SVG FOLDER SIZE...\n");
        return 2;
    }
    QSvgRenderer svg(args[0]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", qPrintable(args[0]));
        return 1;
    }
    const QString name = QFileInfo(args[0]).completeBaseName();
    for (const QString& sizeText : args.mid(2)) {
        bool number = false;
        const int size = sizeText.toInt(&number);
        if (!number || size < 1 || size > 1024) {
            std::fprintf(stderr, "render_icon: '%s' is no icon size\n", qPrintable(sizeText));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        const QDir folder(QDir(args[1]).filePath(QStringLiteral("%1x%1/apps").arg(size)));
        const QString file = folder.filePath(name + QStringLiteral(".png"));
        if (!QDir().mkpath(folder.path()) || !image.save(file)) {
            std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}
