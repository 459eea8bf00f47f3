#pragma once

#include <QObject>

class PersonCommandTests : public QObject
{
    Q_OBJECT
private slots:
    void birthdayPrintsTheHeaderAndTheDaysText();
    void eachReadingPrintsThePaneLines_data();
    void eachReadingPrintsThePaneLines();
    void readingsNeedOnlyWhatTheyRead();
    void rejectsBadInput_data();
    void rejectsBadInput();
};
