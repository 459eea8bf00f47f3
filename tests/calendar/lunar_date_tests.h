#pragma once

#include <QObject>

class LunarDateTests : public QObject
{
    Q_OBJECT
private slots:
    void namesAndYears_data();
    void namesAndYears();
    void everyDayRoundTrips();
    void datesThatDoNotExist_data();
    void datesThatDoNotExist();
};
