#pragma once

#include <QColor>
#include <QFrame>
#include <QSvgRenderer>

// A picture control: draws an SVG stretched over its whole area.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    PictureBox(const QString& svgResource, QWidget* parent);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSvgRenderer renderer;
};

// A panel filled with a vertical gradient between two colours.
class GradientPanel : public QFrame
{
    Q_OBJECT
public:
    GradientPanel(QColor top, QColor bottom, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor top;
    QColor bottom;
};
