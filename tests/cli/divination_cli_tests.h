#pragma once

#include <QObject>

class DivinationCliTests : public QObject
{
    Q_OBJECT
private slots:
    void meihuaByNumbers();
    void meihuaByTime();
    void liuyaoOfLineValues();
    void liuyaoCoinsRepeatForASeed();
    void ziweiPrintsClassAndPalaces();
    void ziweiOfALunarDate();
    void rejectsBadInput_data();
    void rejectsBadInput();
};
