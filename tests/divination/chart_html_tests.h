#pragma once

#include <QObject>

// The three 周易 charts as rich text, read back as the chart area lays them out, and the checks
// of their forms.
class ChartHtmlTests : public QObject
{
    Q_OBJECT
private slots:
    void castNumbers_data();
    void castNumbers();
    void lineValues_data();
    void lineValues();
    void lunarDateFaults_data();
    void lunarDateFaults();

    void meihuaByNumbers();
    void meihuaByTimeShowsHowItCounted();
    void textsFromTheUserOrTheDataAreShownAsTyped();
    void liuyaoArrangement();
    void liuyaoWithoutMovingLines();
    void liuyaoTossesBuildFromTheBottom();
    void ziweiSquare();
};
