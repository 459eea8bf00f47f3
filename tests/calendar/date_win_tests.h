#pragma once

#include <QObject>

class DateWinTests : public QObject
{
    Q_OBJECT
private slots:
    void cleanupTestCase();
    void controlsHaveTheirPlacesFontsAndColours_data();
    void controlsHaveTheirPlacesFontsAndColours();
    void opensOnTodayMarked_data();
    void opensOnTodayMarked();
    void monthFillsItsCells_data();
    void monthFillsItsCells();
    void lunarTextsAndColours_data();
    void lunarTextsAndColours();
    void rememberedDayIsClampedToShortMonths_data();
    void rememberedDayIsClampedToShortMonths();
    void clickingALunarTextMarksItsDay();
    void upDownsStopAtTheirEnds_data();
    void upDownsStopAtTheirEnds();
    void labelClickShowsItsUpDownOnly();
    void todayButtonAsksTheClockAgain();
    void closesWhenItLosesTheFocus();
    void cornerMarksShowHolidaysAndStretches_data();
    void cornerMarksShowHolidaysAndStretches();
    void informationLineFollowsTheMarkedAndClickedDay();
};
