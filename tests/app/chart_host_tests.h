#pragma once

#include <QObject>

class ChartHostTests : public QObject
{
    Q_OBJECT
private slots:
    void chartItemsOpenTheBuiltInChart_data();
    void chartItemsOpenTheBuiltInChart();
};
