#pragma once

#include <QObject>

class BaziCliTests : public QObject
{
    Q_OBJECT
private slots:
    void printsTheChart();
    void sexAndConventionArguments_data();
    void sexAndConventionArguments();
    void rejectsBadInput_data();
    void rejectsBadInput();
    void chartsEveryLineOfStandardInput();
};
