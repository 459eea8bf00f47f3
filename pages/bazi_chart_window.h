#pragma once

#include "pages/chart_page.h"
#include "pages/chart_window.h"

#include <QPointer>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QTimeEdit;

// 四柱八字排盘 drawn by the program: the form takes a birth (name, sex, Gregorian date and
// Beijing time, how the late 子 hour counts), the chart area shows its four pillars.
class BaziChartWindow : public ChartWindow
{
    Q_OBJECT
public:
    // The form starts with the defaults (the person entered in the main window), or with a
    // birth of 1990-01-01 12:00 when there are none.
    BaziChartWindow(const std::optional<ChartRequest>& defaults, QWidget* parent = nullptr);

    QLineEdit* NameEdit = nullptr;
    QRadioButton* MaleButton = nullptr;
    QRadioButton* FemaleButton = nullptr;
    QDateEdit* BirthDateEdit = nullptr; // 1901-01-01 to 2050-12-31
    QTimeEdit* BirthTimeEdit = nullptr;
    QComboBox* LateZiBox = nullptr; // 0: the day changes at 23:00; 1: at midnight

    // The birth as the form holds it.
    ChartRequest request() const;

protected:
    Drawing drawChart() override;
};

// The chart window opened last, empty once it is closed.
extern QPointer<BaziChartWindow> FrmBaziChart;

// Opens a new chart window in front of the parent and returns at once.
BaziChartWindow* ShowBaziChart(const std::optional<ChartRequest>& defaults,
                               QWidget* parent = nullptr);
