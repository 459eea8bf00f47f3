#include "app/panels.h"

#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(const QString& svgResource, QWidget* parent)
    : QWidget(parent), renderer(svgResource)
{
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

void PictureBox::keepAspectRatio(int smallest)
{
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    smallestHeight = smallest;
    rendered = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    if (height() < smallestHeight)
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (rendered.size() != pixels || rendered.devicePixelRatio() != ratio) {
        rendered = QPixmap(pixels);
        rendered.setDevicePixelRatio(ratio);
        rendered.fill(Qt::transparent);
        QPainter picture(&rendered);
        renderer.render(&picture, QRectF(QPointF(0, 0), QSizeF(size())));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, rendered);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
