#pragma once

#include <QObject>

// The three 周易 windows driven as a user drives them: filled from the person, cast, and
// refusing bad input on the field at fault.
class ChartWindowTests : public QObject
{
    Q_OBJECT
private slots:
    void formsAreFilledFromThePerson();
    void badInputIsRefusedOnItsField_data();
    void badInputIsRefusedOnItsField();
    void meihuaCasts();
    void liuyaoByHandTossesSixTimes();
    void liuyaoOtherCasts_data();
    void liuyaoOtherCasts();
    void ziweiFromALunarDate();
};
