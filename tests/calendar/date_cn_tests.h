#pragma once

#include <QObject>

class DateCnTests : public QObject
{
    Q_OBJECT
private slots:
    void convertsToLunarDates_data();
    void convertsToLunarDates();
    void solarTerms_data();
    void solarTerms();
    void mendedTermsFallOnTheirTrueDays_data();
    void mendedTermsFallOnTheirTrueDays();
    void lunarFestivals_data();
    void lunarFestivals();
    void gregorianFestivals_data();
    void gregorianFestivals();
    void starSigns_data();
    void starSigns();
    void everyDayOfTheRangeFollowsOnFromTheLast();
    void describeDayGathersEveryText();
    void namesByNumberAreTheNamesOfTheDays();
};
