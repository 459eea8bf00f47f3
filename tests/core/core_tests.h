#pragma once

#include <QObject>

class CoreTests : public QObject
{
    Q_OBJECT
private slots:
    void convertsIntegers_data();
    void convertsIntegers();
    void rejectsNonIntegers_data();
    void rejectsNonIntegers();
    void errorReportAppendsFullStop_data();
    void errorReportAppendsFullStop();
    void guardedCommandsEndQuietlyOrReport();
    void eventDispatchCatchesExceptions();
    void gbkRoundTrip();
    void todayFollowsTheClockUnlessPinned();
    void numberFieldKeepsDigitsOnly();
    void numberFieldTakesPastedTextInUpperCase();
    void numberFieldFiltersInputMethodText();
    void qtOwnTextsAreChinese();
    void windowMannersKeysAndFocus();
    void windowsCascadeAndStayOnScreen();
    void messageBoxesCentreOnTheirWindow();
};
