#include "core/gradient_panel.h"

#include <QLinearGradient>
#include <QPainter>

GradientPanel::GradientPanel(QColor top, QColor bottom, QWidget* parent)
    : QFrame(parent), top(top), bottom(bottom)
{}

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
