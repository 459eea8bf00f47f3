#pragma once

#include "core/gradient_panel.h"

#include <QPixmap>
#include <QSvgRenderer>
#include <QWidget>

// A picture control: draws an SVG stretched over its whole area. The picture is rendered once
// for each size the control takes and then only copied: laying out the artwork's text again at
// every paint would cost more than the rest of the window.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    PictureBox(const QString& svgResource, QWidget* parent);

    // Draws the picture whole and centred instead of stretching it over the area, and not at
    // all while the area is lower than smallestHeight.
    void keepAspectRatio(int smallestHeight);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSvgRenderer renderer;
    int smallestHeight = 0;
    QPixmap rendered; // the picture at the size and pixel ratio it was last drawn at
};
