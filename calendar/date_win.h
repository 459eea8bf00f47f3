#pragma once

#include <QColor>
#include <QDate>
#include <QDialog>
#include <QLabel>
#include <QPointer>

#include <array>

class QToolButton;

// A label that reports a mouse press and a click (press and release on it).
class CalendarLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    int tag = 0; // a day cell's day of the month

signals:
    void pressed();
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// Two arrow buttons that step a position inside a range, stopping at its ends. clicked()
// follows every press, also one at an end; the mouse wheel steps too.
class CalendarUpDown : public QWidget
{
    Q_OBJECT
public:
    CalendarUpDown(int minimum, int maximum, QWidget* parent);

    int position() const { return currentPosition; }
    void setPosition(int position); // clamped to the range

    QToolButton* upButton = nullptr;
    QToolButton* downButton = nullptr;

signals:
    void clicked();

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    void step(int delta);

    int minimum;
    int maximum;
    int currentPosition;
};

// A filled rectangle with a thin frame, or a lowered rule along the bottom edge.
class CalendarShape : public QWidget
{
    Q_OBJECT
public:
    enum class Kind
    {
        Rectangle,
        BottomLine
    };
    CalendarShape(Kind kind, const QColor& brush, const QColor& pen, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind;
    QColor brush;
    QColor pen;
};

// The perpetual calendar: one Gregorian month of 1901–2050 as a grid of day numbers with their
// lunar day, month, solar term or festival; closes as soon as it loses the focus.
class TFRM_Date : public QDialog
{
    Q_OBJECT
public:
    explicit TFRM_Date(QWidget* parent = nullptr);

    static constexpr int CellCount = 37; // 6 leading blanks and 31 days

    CalendarShape* Shape1 = nullptr; // frame of the window
    CalendarLabel* Label1 = nullptr; // the year; a click shows its up-down
    QLabel* Label19 = nullptr;       // 年
    CalendarUpDown* UpDown1 = nullptr;
    CalendarLabel* Label17 = nullptr; // the month; a click shows its up-down
    QLabel* Label18 = nullptr;        // 月
    CalendarUpDown* UpDown2 = nullptr;
    CalendarLabel* StaticText1 = nullptr;   // 今天
    std::array<QLabel*, 7> headingsAbove{}; // Label2 to Label8, Sunday first
    std::array<QLabel*, 7> headingsBelow{}; // Label9 to Label15
    CalendarShape* Bevel2 = nullptr;        // rule above the grid
    CalendarShape* Bevel1 = nullptr;        // rule below the grid
    QLabel* Label20 = nullptr;              // large faint year
    QLabel* Label16 = nullptr;              // large faint month
    CalendarShape* Shape2 = nullptr;        // highlight of the marked day
    QLabel* day1 = nullptr;                 // template of the day-number cells
    QLabel* Cnday = nullptr;                // template of the lunar-text cells
    QLabel* Label21 = nullptr;              // animal of the shown date's lunar year
    QLabel* Label22 = nullptr;              // star sign of the marked day

    std::array<CalendarLabel*, CellCount> DayCells{}; // cell i: column i % 7, row i / 7
    std::array<CalendarLabel*, CellCount> LunarCells{};

    // Corner marks of the day cells: 休 or 班 at the top right, 伏 or 九 at the top left where
    // 三伏 or one of the nines begins.
    std::array<QLabel*, CellCount> HolidayMarks{};
    std::array<QLabel*, CellCount> FuJiuMarks{};
    QLabel* dayInformation = nullptr;      // the marked or clicked day: holiday, term moment, …
    CalendarLabel* exportButton = nullptr; // 导出: the year as an iCalendar file

    QDate CurrentDate; // shown when the window opens or 今天 is pressed

    void FormShow();
    void FormDeactivate();
    void UpDown1Click();
    void UpDown2Click();
    void Label1Click();
    void Label17Click();
    void CnDayMouseDown(int cell);
    void ChnDateMouseDown(int cell);
    void CnDayClick(int cell);
    void CHnDayClick(int cell);
    void StaticText1Click();
    void exportCalendar();

    // Fills the grid with the month of date and marks date's day.
    void ShowMonth(const QDate& date);

    static int DaysInMonthOf(int year, int month); // 0 for a month that does not exist
    static int DaysInMonthOfDate(const QDate& date);
    static QDate ClampedDate(int year, int month, int day);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createHeader();
    void createHeadings(std::array<QLabel*, 7>& headings, int firstName, int top, int left,
                        int step);
    void createWatermarks();
    void createTemplates();
    void CreateDayCells();
    void createDayMarks();
    void StoreSelectedDate();
    void showDayInformation(const QDate& date);
    void showMarks(int cell, const QDate& date);

    bool activeSinceShown = false;
    bool exporting = false; // the export dialog has the focus: no closing meanwhile
};

// The shown year and month and the remembered day, shared by every instance. The day stays as
// the user set it, also while a shorter month is shown.
extern int SelYear;
extern int SelMonth;
extern int SelDay;

// The window of the latest opening; it stays after closing until the next opening frees it.
extern QPointer<TFRM_Date> FRM_Date;
