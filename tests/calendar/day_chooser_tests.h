#pragma once

#include <QObject>

// Choosing a day for a purpose: on small fixture rows for the rules, and in the window on the
// program's own almanac.
class DayChooserTests : public QObject
{
    Q_OBJECT
private slots:
    void choosesWholeTermsSuitedAndNotUnsuited_data();
    void choosesWholeTermsSuitedAndNotUnsuited();
    void purposesPutTheMenuFirst();
    void mayOf2026ForAWedding();
    void windowListsDaysAndOpensOne();
    void windowRejectsAReversedRange();
    void everyMenuPurposeIsAnAlmanacWord();
    void windowSearchesTheComingDays_data();
    void windowSearchesTheComingDays();
};
