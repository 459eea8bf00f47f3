#pragma once

#include <QObject>

class LiuyaoTests : public QObject
{
    Q_OBJECT
private slots:
    void wellKnownPalaces_data();
    void wellKnownPalaces();
    void tablesAgreeWithNajia();
    void chartOfLineValues();
    void theHourFrom23CountsTheNextDay();
    void rejectsBadValuesAndMoments();
    void coinsRepeatForASeed();
    void castByTime();
};
