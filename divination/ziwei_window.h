#pragma once

#include "pages/chart_window.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QSpinBox;
class QStackedWidget;
struct CurrentSubject;

// 紫微斗数排盘: the natal chart of a birth given by its Gregorian or lunar date, hour and sex.
// Modeless and freed on close; each click of the menu item opens one more.
class ZiweiChartWindow : public ChartWindow
{
    Q_OBJECT
public:
    explicit ZiweiChartWindow(const CurrentSubject& subject, QWidget* parent = nullptr);

    QLineEdit* nameField = nullptr;
    QComboBox* sexField = nullptr;      // 男, 女
    QComboBox* calendarField = nullptr; // 公历, 农历
    QDateEdit* birthDate = nullptr;     // the Gregorian date
    QSpinBox* lunarYear = nullptr;      // the lunar date: year, month, leap or not, day
    QComboBox* lunarMonth = nullptr;
    QCheckBox* leapMonth = nullptr;
    QComboBox* lunarDay = nullptr;
    QComboBox* hourField = nullptr; // 0 to 23

protected:
    Drawing drawChart() override;

private:
    void followCalendar();

    QStackedWidget* dateFields = nullptr;
};

// The command 紫微斗数排盘: a new window, filled with the person's name, birth date and hour.
ZiweiChartWindow* ShowZiweiChart(const CurrentSubject& subject, QWidget* parent = nullptr);
