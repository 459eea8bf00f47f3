#pragma once

#include <QObject>

class ZiweiTests : public QObject
{
    Q_OBJECT
private slots:
    void workedExample();
    void leapMonthsSplitAtTheirFifteenth();
    void yearAndDecadePalaces();
    void rejectsBirthsOutsideTheCalendar();
    void chartsAgreeWithIztro();
};
