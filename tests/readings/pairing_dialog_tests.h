#pragma once

#include <QObject>

class PairingDialogTests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void eachWindowHasItsLayout_data();
    void eachWindowHasItsLayout();
    void choicesAreReadOnEnter();
    void missingChoicesAreAskedForInOrder();
    void namesAreTypedAndChecked();
    void failuresKeepTheResultAndReachTheErrorReport();
    void escapeClosesAndFrees();
};
