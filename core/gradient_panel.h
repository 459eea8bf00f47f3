#pragma once

#include <QColor>
#include <QFrame>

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
