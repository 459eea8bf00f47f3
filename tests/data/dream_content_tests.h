#pragma once

#include <QObject>

class DreamContentTests : public QObject
{
    Q_OBJECT
private slots:
    void bookHoldsManyDistinctDreamsInEveryCategory();
    void everySayingIsAReceivedLine();
    void fixtureTableIsReadInTableOrder();
    void missingTableEndsTheCommandNamingTheFile();
};
