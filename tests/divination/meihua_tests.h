#pragma once

#include <QObject>

class MeihuaTests : public QObject
{
    Q_OBJECT
private slots:
    void castByNumbers_data();
    void castByNumbers();
    void castByTheTimeOfTheClassicalExample();
    void theHourFrom23BelongsToTheNextDay();
    void castByTimeOutsideTheCalendar();
};
