#include "app/panels.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

PictureBox::PictureBox(const QString& svgResource, QWidget* parent)
    : QWidget(parent), renderer(svgResource)
{
    renderer.setAspectRatioMode(Qt::IgnoreAspectRatio);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    renderer.render(&painter, rect());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

GradientPanel::GradientPanel(QColor top, QColor bottom, QWidget* parent)
    : QFrame(parent), top(top), bottom(bottom)
{
}

void GradientPanel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(rect(), gradient);
    painter.end();
    QFrame::paintEvent(event);
}
