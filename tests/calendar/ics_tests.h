#pragma once

#include <QObject>

class IcsTests : public QObject
{
    Q_OBJECT
private slots:
    void linesEndInCrLfAndFoldAt75Octets();
    void everyEventIsAWholeDayWithItsOwnUid();
    void holidaysComeAsBreaksAndWorkdays_data();
    void holidaysComeAsBreaksAndWorkdays();
    void contentsFollowTheChoice();
    void savingWritesAllOrNothing();
    void exportDialogOffersWhatTheYearHas();
    void exportDialogWritesTheChosenFile();
    void calendarWindowStaysOpenWhileExporting();
};
