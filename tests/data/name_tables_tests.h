#pragma once

#include <QObject>

class NameTablesTests : public QObject
{
    Q_OBJECT
private slots:
    void gridNumbersAbove81ReadAsEightyBelow();
    void programStrokeTableCountsAsNameNumerologyDoes_data();
    void programStrokeTableCountsAsNameNumerologyDoes();
    void strokeCountsOfTheArticleMatchTheTable();
    void programStrokeTableHoldsEveryGbkHanziOnce();
    void programNameTablesCoverEveryKey();
};
