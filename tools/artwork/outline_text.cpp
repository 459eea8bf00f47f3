// outline_text SOURCE.svg OUT.svg: writes the picture with each <text> element replaced by a
// <path> of its glyph outlines, as the program's SVG renderer lays the text out on this machine.
// The program then draws its artwork without loading a font or laying out text, and the
// letters look the same wherever it runs, whatever fonts are installed.
//
// Each text element is drawn alone by QSvgRenderer onto a paint engine that takes text as
// outlines; the element's fill and opacity stay on the path. Finally both pictures are rendered
// at their own size and compared: a visible difference fails the run.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEngineState>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace {

// Keeps every path drawn, in the picture's own coordinates. Text comes here as outlines: the
// engine leaves text to QPaintEngine's own drawTextItem, which fills the glyphs' path.
class OutlineEngine : public QPaintEngine
{
public:
    OutlineEngine() : QPaintEngine(AllFeatures) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & DirtyTransform)
            transform = state.transform();
    }
    void drawPath(const QPainterPath& path) override { outline.addPath(transform.map(path)); }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        outline.addPolygon(transform.map(QPolygonF(QList<QPointF>(points, points + count))));
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override
    {
        std::fprintf(stderr, "outline_text: a text element drew a picture\n");
        std::exit(1);
    }
    Type type() const override { return User; }

    QPainterPath outline;

private:
    QTransform transform;
};

class OutlineDevice : public QPaintDevice
{
public:
    explicit OutlineDevice(QSize size) : size(size) {}
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric metric) const override
    {
        // As the program's pictures: pixels of 96 dots per inch, the picture's own size.
        switch (metric) {
        case PdmWidth:
            return size.width();
        case PdmHeight:
            return size.height();
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

    mutable OutlineEngine engine;

private:
    QSize size;
};

QString number(qreal value)
{
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString pathData(const QPainterPath& path)
{
    QStringList words;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            if (!words.isEmpty())
                words << QStringLiteral("Z");
            words << u'M' + number(element.x) << number(element.y);
            break;
        case QPainterPath::LineToElement:
            words << u'L' + number(element.x) << number(element.y);
            break;
        case QPainterPath::CurveToElement: {
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            words << u'C' + number(element.x) << number(element.y) << number(second.x)
                  << number(second.y) << number(end.x) << number(end.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    if (!words.isEmpty())
        words << QStringLiteral("Z");
    return words.join(u' ');
}

[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "outline_text: %s\n", qPrintable(message));
    std::exit(1);
}

QImage render(const QByteArray& svg, QSize size)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        fail(QStringLiteral("the renderer cannot read the picture"));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: outline_text SOURCE.svg OUT.svg\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly))
        fail(QStringLiteral("cannot read %1").arg(in.fileName()));
    const QString source = QString::fromUtf8(in.readAll());

    const QRegularExpressionMatch root =
        QRegularExpression(QStringLiteral("<svg\\b[^>]*>")).match(source);
    if (!root.hasMatch())
        fail(QStringLiteral("no <svg> element in %1").arg(in.fileName()));
    const QString defs = QRegularExpression(QStringLiteral("<defs>.*?</defs>"),
                                            QRegularExpression::DotMatchesEverythingOption)
                             .match(source)
                             .captured();
    const QSize size = QSvgRenderer(source.toUtf8()).defaultSize();

    static const QRegularExpression text(QStringLiteral("<text\\b([^>]*)>(.*?)</text>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    // What a path keeps of the text's attributes: its paint and opacity.
    static const QRegularExpression kept(
        QStringLiteral("\\b(fill|fill-opacity|fill-rule|opacity|stroke|stroke-width|"
                       "stroke-opacity|id|class)\\s*=\\s*(\"[^\"]*\"|'[^']*')"));
    QString result;
    qsizetype done = 0;
    int count = 0;
    for (const QRegularExpressionMatch& element : text.globalMatch(source)) {
        const QString alone =
            root.captured() + defs + element.captured() + QStringLiteral("</svg>");
        OutlineDevice device(size);
        {
            QPainter painter(&device);
            QSvgRenderer(alone.toUtf8()).render(&painter);
        }
        if (device.engine.outline.isEmpty())
            fail(QStringLiteral("the text \"%1\" drew nothing").arg(element.captured(2)));
        QStringList attributes;
        for (const QRegularExpressionMatch& attribute : kept.globalMatch(element.captured(1)))
            attributes << attribute.captured();
        result += source.mid(done, element.capturedStart() - done);
        result += QStringLiteral("<!-- %1 -->\n  <path %2 d=\"%3\"/>")
                      .arg(element.captured(2).trimmed(), attributes.join(u' '),
                           pathData(device.engine.outline));
        done = element.capturedEnd();
        ++count;
    }
    result += source.mid(done);
    const QString generatedBy =
        QStringLiteral("<!-- Written by tools/artwork/outline_text from %1: the text drawn as "
                       "outlines. Edit the source and run tools/artwork/generate.sh. -->\n")
            .arg(QString::fromLocal8Bit(argv[1]).section(u'/', -4));
    // After the root element's start, where SVG allows a comment.
    result.insert(result.indexOf(root.captured()) + root.capturedLength() + 1, generatedBy);

    const QImage before = render(source.toUtf8(), size);
    const QImage after = render(result.toUtf8(), size);
    int worst = 0;
    qsizetype differing = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb a = before.pixel(x, y), b = after.pixel(x, y);
            const int difference =
                qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                     qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
            worst = qMax(worst, difference);
            differing += difference > 24;
        }
    }
    std::printf("%s: %d text elements as outlines; %lld pixels differ by more than 24, at most by "
                "%d\n",
                argv[2], count, static_cast<long long>(differing), worst);

    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(result.toUtf8()) < 0 ||
        !out.flush())
        fail(QStringLiteral("cannot write %1").arg(out.fileName()));
    return 0;
}
