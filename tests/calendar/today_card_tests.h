#pragma once

#include <QObject>

class TodayCardTests : public QObject
{
    Q_OBJECT
private slots:
    void cardShowsTodayAndReadsTheAlmanacOnceShown();
    void clickOrEnterOpensTheAlmanacOnToday();
    void dayOutsideTheCalendarKeepsToItsDate();
};
