#pragma once

#include <QObject>

class MobileNumberTests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void keyIsLastFourDigitsModulo80_data();
    void keyIsLastFourDigitsModulo80();
    void keyOfShortOrPastedTextIsAConversionError_data();
    void keyOfShortOrPastedTextIsAConversionError();
    void inputChecks_data();
    void inputChecks();
    void dialogShowsTheRowOfTheKey();
    void dialogWithoutRowShowsOnlyTheNumber();
    void dialogChecksInOrderAndKeepsLabels();
    void dialogNeverShowsAConversionMessage();
    void missingDataFileEndsSilently();
    void keyFilterAndLength();
};
