#pragma once

#include <QObject>

class ChartPageTests : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void formTakesTheSubjectsBirth();
    void chartShowsEveryPart();
    void chartOutsideTheRangeIsRefused();
    void userTextIsEscaped();
    void windowDrawsTheFormsBirth();
    void windowShowsTheRenderersFault();
    void windowsCascadeOnScreenAndEscCloses();
};
