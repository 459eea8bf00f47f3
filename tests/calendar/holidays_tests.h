#pragma once

#include <QObject>

class HolidaysTests : public QObject
{
    Q_OBJECT
private slots:
    void yearsFollowTheNotices_data();
    void yearsFollowTheNotices();
    void onlyPublishedYearsAreMarked_data();
    void onlyPublishedYearsAreMarked();
    void makeUpWorkdaysFallOnWeekends();
    void statusLineNamesTodaysHoliday_data();
    void statusLineNamesTodaysHoliday();
    void dogDaysFollowTheGengDays_data();
    void dogDaysFollowTheGengDays();
    void stretchesCountTheirDays_data();
    void stretchesCountTheirDays();
    void dogDaysKeepTheirShapeEveryYear();
    void informationLineGathersTheDaysNotes_data();
    void informationLineGathersTheDaysNotes();
};
