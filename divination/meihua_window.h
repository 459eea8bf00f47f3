#pragma once

#include "pages/chart_window.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
struct CurrentSubject;

// 梅花易数: a cast by the moment or by two or three numbers, drawn with its texts from the 周易
// table. Modeless and freed on close; each click of the menu item opens one more.
class MeihuaChartWindow : public ChartWindow
{
    Q_OBJECT
public:
    explicit MeihuaChartWindow(const CurrentSubject& subject, QWidget* parent = nullptr);

    QLineEdit* nameField = nullptr;
    QLineEdit* questionField = nullptr;
    QComboBox* castKind = nullptr; // 时间起卦, 数字起卦
    QDateTimeEdit* momentField = nullptr;
    QLineEdit* firstNumber = nullptr;
    QLineEdit* secondNumber = nullptr;
    QLineEdit* thirdNumber = nullptr; // may stay empty

protected:
    Drawing drawChart() override;

private:
    void followCastKind();
};

// The command 梅花易数: a new window, filled with the person's name and the present moment.
MeihuaChartWindow* ShowMeihuaChart(const CurrentSubject& subject, QWidget* parent = nullptr);
