#include "date_win_tests.h"

#include "calendar/date_win.h"
#include "calendar/day_information.h"
#include "core/clock.h"

#include <QTest>
#include <QToolButton>

#include <memory>
#include <optional>

namespace {

std::optional<ScopedToday> pinnedToday;

void pinToday(const QDate& today)
{
    pinnedToday.reset();
    pinnedToday.emplace(today);
}

std::unique_ptr<TFRM_Date> openOn(const QDate& today)
{
    pinToday(today);
    auto window = std::make_unique<TFRM_Date>();
    window->show();
    return window;
}

// The cell that shows the given day of the shown month, or -1.
int cellOf(const TFRM_Date& window, int day)
{
    for (int cell = 0; cell < TFRM_Date::CellCount; ++cell) {
        const CalendarLabel* label = window.DayCells[cell];
        if (!label->isHidden() && label->text() == QString::number(day))
            return cell;
    }
    return -1;
}

// Where the highlight stands when the given day is marked.
QPoint markOf(const TFRM_Date& window, int day)
{
    const int cell = cellOf(window, day);
    return cell < 0 ? QPoint(-1000, -1000) : window.DayCells[cell]->pos() + QPoint(-1, 1);
}

QColor textColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::WindowText);
}

QDate day(int year, int month, int dayOfMonth)
{
    return QDate(year, month, dayOfMonth);
}

} // namespace

void DateWinTests::cleanupTestCase()
{
    pinnedToday.reset();
}

void DateWinTests::controlsHaveTheirPlacesFontsAndColours_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("pixelSize"); // 0: not checked
    QTest::addColumn<QColor>("colour"); // invalid: not checked

    const QColor none;
    QTest::newRow("frame") << "Shape1" << QRect(0, 0, 339, 319) << 0 << none;
    QTest::newRow("year up-down") << "UpDown1" << QRect(221, 10, 16, 24) << 0 << none;
    QTest::newRow("month up-down") << "UpDown2" << QRect(61, 10, 16, 24) << 0 << none;
    QTest::newRow("today") << "StaticText1" << QRect(272, 17, 28, 16) << 12 << QColor(Qt::black);
    QTest::newRow("Sunday above") << "Label2" << QRect(19, 40, 36, 12) << 12 << QColor(Qt::red);
    QTest::newRow("Monday above") << "Label3" << QRect(59, 40, 36, 12) << 12 << QColor(Qt::black);
    QTest::newRow("Saturday above") << "Label8" << QRect(259, 40, 36, 12) << 12 << QColor(Qt::red);
    QTest::newRow("Sunday below") << "Label9" << QRect(20, 253, 36, 12) << 12 << QColor(Qt::red);
    QTest::newRow("Friday below") << "Label14" << QRect(220, 253, 36, 12) << 12 << QColor(Qt::black);
    QTest::newRow("Saturday below") << "Label15" << QRect(260, 253, 36, 12) << 12 << QColor(Qt::red);
    QTest::newRow("rule above") << "Bevel2" << QRect(9, 46, 297, 9) << 0 << none;
    QTest::newRow("rule below") << "Bevel1" << QRect(9, 240, 297, 9) << 0 << none;
    QTest::newRow("faint year") << "Label20" << QRect(0, 56, 313, 72) << 64 << QColor(0xff, 0xe8, 0xdd);
    QTest::newRow("faint month") << "Label16" << QRect(16, 146, 313, 134) << 120 << QColor(0xeb, 0xeb, 0xeb);
    QTest::newRow("animal") << "Label21" << QRect(230, 212, 78, 35) << 35 << QColor(0xdd, 0xdd, 0xff);
    QTest::newRow("star sign") << "Label22" << QRect(152, 223, 69, 23) << 19 << QColor(0xff, 0x80, 0xff);
    QTest::newRow("day template") << "day1" << QRect(14, 56, 36, 16) << 14 << QColor(Qt::black);
    QTest::newRow("lunar template") << "Cnday" << QRect(13, 73, 36, 12) << 12 << QColor(0x00, 0x40, 0x00);
    QTest::newRow("first day cell") << "DayCell0" << QRect(14, 56, 36, 16) << 15 << QColor(Qt::black);
    QTest::newRow("last day cell") << "DayCell36" << QRect(56, 216, 36, 16) << 15 << QColor(Qt::black);
    QTest::newRow("first lunar cell") << "LunarCell0" << QRect(13, 73, 36, 12) << 12 << none;
    QTest::newRow("cell of Saturday") << "LunarCell13" << QRect(265, 105, 36, 12) << 12 << none;
    QTest::newRow("last lunar cell") << "LunarCell36" << QRect(55, 233, 36, 12) << 12 << none;
    QTest::newRow("export") << "exportButton" << QRect(303, 17, 28, 16) << 12 << QColor(Qt::black);
    QTest::newRow("information line") << "dayInformation" << QRect(10, 269, 319, 46) << 12 << QColor(0x40, 0x40, 0x40);
    QTest::newRow("first holiday mark") << "HolidayMark0" << QRect(42, 53, 12, 12) << 11 << none;
    QTest::newRow("last 伏九 mark") << "FuJiuMark36" << QRect(52, 213, 12, 12) << 10 << none;
    // clang-format on
}

void DateWinTests::controlsHaveTheirPlacesFontsAndColours()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(int, pixelSize);
    QFETCH(QColor, colour);
    auto window = openOn(day(2008, 3, 1)); // March 2008 fills every cell
    QCOMPARE(window->windowTitle(), QStringLiteral("朗禾日历"));
    QCOMPARE(window->size(), QSize(339, 319));
    auto* control = window->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
    if (pixelSize != 0)
        QCOMPARE(control->font().pixelSize(), pixelSize);
    if (colour.isValid())
        QCOMPARE(textColour(control), colour);
}

void DateWinTests::opensOnTodayMarked_data()
{
    // clang-format off
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("animal");
    QTest::addColumn<QString>("sign");
    QTest::newRow("七夕 2008") << day(2008, 8, 7) << "子鼠" << "狮子座";
    QTest::newRow("23 August") << day(2010, 8, 23) << "寅虎" << "处女座";
    QTest::newRow("eve of 2008") << day(2008, 2, 6) << "亥猪" << "水瓶座";
    QTest::newRow("first month") << day(1901, 1, 1) << "子鼠" << "摩羯座";
    QTest::newRow("last month") << day(2050, 12, 31) << "午马" << "摩羯座";
    QTest::newRow("after the range") << day(2051, 3, 1) << "" << "双鱼座";
    QTest::newRow("before the range") << day(1900, 6, 1) << "子鼠" << "双子座";
    // clang-format on
}

void DateWinTests::opensOnTodayMarked()
{
    QFETCH(QDate, today);
    QFETCH(QString, animal);
    QFETCH(QString, sign);
    auto window = openOn(today);
    const QString year = QString::number(today.year());
    const QString month = QString::number(today.month());
    QCOMPARE(window->Label1->text(), year);
    QCOMPARE(window->Label20->text(), year);
    QCOMPARE(window->Label17->text(), month);
    QCOMPARE(window->Label16->text(), month);
    QCOMPARE(window->Label1->pos(), QPoint(120, 0));
    QCOMPARE(window->Label17->pos(), QPoint(10, 3));
    QCOMPARE(window->Label21->text(), animal);
    QCOMPARE(window->Label22->text(), sign);
    QCOMPARE(window->Shape2->pos(), markOf(*window, today.day()));
    QCOMPARE(window->Shape2->size(), QSize(38, 30));
    QCOMPARE(window->UpDown1->position(), qBound(1901, today.year(), 2050));
    QCOMPARE(window->UpDown2->position(), today.month());
    QVERIFY(window->UpDown1->isVisible() && window->UpDown2->isVisible());
    QCOMPARE(window->CurrentDate, today);
    QCOMPARE(QList<int>({SelYear, SelMonth, SelDay}),
             QList<int>({today.year(), today.month(), today.day()}));
}

void DateWinTests::monthFillsItsCells_data()
{
    // clang-format off
    QTest::addColumn<QDate>("month");
    QTest::addColumn<int>("firstCell");
    QTest::addColumn<int>("lastCell");
    QTest::newRow("March 2008 starts on a Saturday") << day(2008, 3, 1) << 6 << 36;
    QTest::newRow("February 2015 fills four rows") << day(2015, 2, 1) << 0 << 27;
    QTest::newRow("February of a leap year") << day(2008, 2, 1) << 5 << 33;
    QTest::newRow("September 2008") << day(2008, 9, 1) << 1 << 30;
    // clang-format on
}

void DateWinTests::monthFillsItsCells()
{
    QFETCH(QDate, month);
    QFETCH(int, firstCell);
    QFETCH(int, lastCell);
    // From a month that fills other cells, so that leftovers would show.
    auto window = openOn(day(2008, 3, 31));
    window->ShowMonth(month);
    for (int cell = 0; cell < TFRM_Date::CellCount; ++cell) {
        const bool filled = cell >= firstCell && cell <= lastCell;
        const CalendarLabel* dayCell = window->DayCells[cell];
        const CalendarLabel* lunarCell = window->LunarCells[cell];
        QCOMPARE(dayCell->isHidden(), !filled);
        QCOMPARE(lunarCell->isHidden(), !filled);
        if (!filled)
            continue;
        const int dayOfMonth = cell - firstCell + 1;
        QCOMPARE(dayCell->text(), QString::number(dayOfMonth));
        QCOMPARE(dayCell->tag, dayOfMonth);
        QCOMPARE(lunarCell->tag, dayOfMonth);
        QVERIFY(!lunarCell->text().isEmpty());
        QCOMPARE(textColour(dayCell), QColor(Qt::black));
    }
}

void DateWinTests::lunarTextsAndColours_data()
{
    // clang-format off
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    const QColor dayName(0x00, 0x40, 0x00);
    const QColor monthName(0xff, 0x00, 0x00);
    const QColor festival(0xff, 0x80, 0x00);
    const QColor term(0x53, 0x53, 0xff);
    QTest::newRow("春节") << day(2008, 2, 7) << "春节" << festival;
    QTest::newRow("除夕") << day(2008, 2, 6) << "除夕" << festival;
    QTest::newRow("立春") << day(2008, 2, 4) << "立春" << term;
    QTest::newRow("七夕节 beats 立秋") << day(2008, 8, 7) << "七夕节" << festival;
    QTest::newRow("除夕 beats 立春") << day(2019, 2, 4) << "除夕" << festival;
    QTest::newRow("国庆节") << day(2008, 10, 1) << "国庆节" << festival;
    QTest::newRow("妇女节 beats the month name") << day(2008, 3, 8) << "妇女节" << festival;
    QTest::newRow("month name on 初一") << day(2008, 1, 8) << "腊月" << monthName;
    QTest::newRow("leap month name") << day(2009, 6, 23) << "闰五" << monthName;
    QTest::newRow("ordinary day") << day(2008, 5, 12) << "初八" << dayName;
    QTest::newRow("夏至") << day(2008, 6, 21) << "夏至" << term;
    QTest::newRow("母亲节") << day(2008, 5, 11) << "母亲节" << festival;
    QTest::newRow("mended 七夕 1989") << day(1989, 8, 8) << "七夕节" << festival;
    // clang-format on
}

void DateWinTests::lunarTextsAndColours()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    auto window = openOn(day(2008, 8, 7));
    window->ShowMonth(QDate(date.year(), date.month(), 1));
    const int cell = cellOf(*window, date.day());
    QVERIFY(cell >= 0);
    QCOMPARE(window->LunarCells[cell]->text(), text);
    QCOMPARE(textColour(window->LunarCells[cell]), colour);
    QCOMPARE(textColour(window->DayCells[cell]), QColor(Qt::black));
}

void DateWinTests::rememberedDayIsClampedToShortMonths_data()
{
    // clang-format off
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("lastOfFebruary");
    QTest::newRow("leap year") << 2008 << 29;
    QTest::newRow("common year") << 2009 << 28;
    // clang-format on
}

void DateWinTests::rememberedDayIsClampedToShortMonths()
{
    QFETCH(int, year);
    QFETCH(int, lastOfFebruary);
    auto window = openOn(day(year, 1, 15));
    QTest::mouseClick(window->DayCells[cellOf(*window, 31)], Qt::LeftButton);
    QCOMPARE(window->Shape2->pos(), markOf(*window, 31));
    QCOMPARE(SelDay, 31);
    QCOMPARE(window->CurrentDate, day(year, 1, 31));
    QCOMPARE(window->Label22->text(), QStringLiteral("摩羯座")); // a click redraws nothing

    QTest::mouseClick(window->UpDown2->upButton, Qt::LeftButton);
    QCOMPARE(window->Label17->text(), QStringLiteral("2"));
    QCOMPARE(window->Shape2->pos(), markOf(*window, lastOfFebruary));
    QCOMPARE(window->Label22->text(), QStringLiteral("双鱼座"));
    QCOMPARE(SelDay, 31);

    QTest::mouseClick(window->UpDown2->upButton, Qt::LeftButton);
    QCOMPARE(window->Label17->text(), QStringLiteral("3"));
    QCOMPARE(window->Shape2->pos(), markOf(*window, 31));
    QCOMPARE(window->Label22->text(), QStringLiteral("白羊座"));
}

void DateWinTests::clickingALunarTextMarksItsDay()
{
    auto window = openOn(day(2008, 8, 7));
    const int cell = cellOf(*window, 20);
    const CalendarLabel* lunar = window->LunarCells[cell];
    QTest::mouseClick(window->LunarCells[cell], Qt::LeftButton);
    QCOMPARE(window->Shape2->pos(), lunar->pos() + QPoint(0, -16));
    QCOMPARE(SelDay, 20);
    QCOMPARE(window->CurrentDate, day(2008, 8, 20));

    QTest::mouseClick(window->UpDown1->upButton, Qt::LeftButton);
    QCOMPARE(window->Label1->text(), QStringLiteral("2009"));
    QCOMPARE(window->Shape2->pos(), markOf(*window, 20));
    QCOMPARE(window->Label22->text(), QStringLiteral("狮子座"));
}

void DateWinTests::upDownsStopAtTheirEnds_data()
{
    // clang-format off
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("upDown");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("month");
    QTest::newRow("2050 is the last year") << day(2050, 12, 15) << "UpDown1" << true << "2050" << "12";
    QTest::newRow("December 2050 is the last month") << day(2050, 12, 15) << "UpDown2" << true << "2050" << "12";
    QTest::newRow("1901 is the first year") << day(1901, 1, 15) << "UpDown1" << false << "1901" << "1";
    QTest::newRow("January 1901 is the first month") << day(1901, 1, 15) << "UpDown2" << false << "1901" << "1";
    QTest::newRow("December does not roll over") << day(2008, 12, 15) << "UpDown2" << true << "2008" << "12";
    QTest::newRow("January does not roll back") << day(2008, 1, 15) << "UpDown2" << false << "2008" << "1";
    QTest::newRow("years step by one") << day(2008, 6, 15) << "UpDown1" << true << "2010" << "6";
    QTest::newRow("months step by one") << day(2008, 6, 15) << "UpDown2" << false << "2008" << "4";
    // clang-format on
}

void DateWinTests::upDownsStopAtTheirEnds()
{
    QFETCH(QDate, today);
    QFETCH(QString, upDown);
    QFETCH(bool, up);
    QFETCH(QString, year);
    QFETCH(QString, month);
    auto window = openOn(today);
    auto* control = window->findChild<CalendarUpDown*>(upDown);
    for (int press = 0; press < 2; ++press)
        QTest::mouseClick(up ? control->upButton : control->downButton, Qt::LeftButton);
    QCOMPARE(window->Label1->text(), year);
    QCOMPARE(window->Label17->text(), month);
    QCOMPARE(window->Shape2->pos(), markOf(*window, 15));
}

void DateWinTests::labelClickShowsItsUpDownOnly()
{
    auto window = openOn(day(2008, 8, 7));
    QTest::mouseClick(window->Label1, Qt::LeftButton);
    QVERIFY(window->UpDown1->isVisible());
    QVERIFY(!window->UpDown2->isVisible());
    QTest::mouseClick(window->Label17, Qt::LeftButton);
    QVERIFY(window->UpDown2->isVisible());
    QVERIFY(!window->UpDown1->isVisible());
    QCOMPARE(window->Label17->toolTip(), QStringLiteral("单击改变月份"));
    QCOMPARE(window->Label1->toolTip(), QStringLiteral("单击改变年份"));
}

void DateWinTests::todayButtonAsksTheClockAgain()
{
    auto window = openOn(day(2008, 8, 7));
    QTest::mouseClick(window->UpDown1->upButton, Qt::LeftButton);
    QTest::mouseClick(window->UpDown2->downButton, Qt::LeftButton);
    QTest::mouseClick(window->DayCells[cellOf(*window, 30)], Qt::LeftButton);

    pinToday(day(2009, 1, 26)); // 春节 2009: the clock moved on while the window was open
    QCOMPARE(window->StaticText1->text(), QStringLiteral("今天"));
    QTest::mouseClick(window->StaticText1, Qt::LeftButton);
    QCOMPARE(window->Label1->text(), QStringLiteral("2009"));
    QCOMPARE(window->Label17->text(), QStringLiteral("1"));
    QCOMPARE(window->Shape2->pos(), markOf(*window, 26));
    QCOMPARE(window->Label21->text(), QStringLiteral("丑牛"));
    QCOMPARE(window->Label22->text(), QStringLiteral("水瓶座"));
    QCOMPARE(window->UpDown1->position(), 2009);
    QCOMPARE(window->UpDown2->position(), 1);
    QCOMPARE(SelDay, 26);
}

void DateWinTests::closesWhenItLosesTheFocus()
{
    auto window = openOn(day(2008, 8, 7));
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(20);
    QVERIFY2(window->isVisible(), "showing the window must not close it");

    window->FormDeactivate();
    QVERIFY(!window->isVisible());

    // The same through the platform's focus, where the platform hands it out.
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        QSKIP("no focus on this platform");
    QWidget other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(!window->isVisible());
}

void DateWinTests::cornerMarksShowHolidaysAndStretches_data()
{
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<int>("dayOfMonth");
    QTest::addColumn<QString>("holidayMark");
    QTest::addColumn<QColor>("holidayColour");
    QTest::addColumn<QString>("fuJiuMark");

    const QColor red(0xe0, 0x24, 0x24);
    const QColor grey(0x8c, 0x8c, 0x8c);
    const QColor none;
    QTest::newRow("a Saturday of work") << day(2026, 2, 1) << 14 << "班" << grey << "";
    QTest::newRow("the first day off") << day(2026, 2, 1) << 15 << "休" << red << "";
    QTest::newRow("the last day off") << day(2026, 2, 1) << 23 << "休" << red << "";
    QTest::newRow("back at work") << day(2026, 2, 1) << 24 << "" << none << "";
    QTest::newRow("the Saturday after") << day(2026, 2, 1) << 28 << "班" << grey << "";
    QTest::newRow("春节 2030, no schedule yet") << day(2030, 2, 1) << 3 << "" << none << "";
    QTest::newRow("初伏") << day(2026, 7, 1) << 15 << "" << none << "伏";
    QTest::newRow("in 初伏") << day(2026, 7, 1) << 16 << "" << none << "";
    QTest::newRow("冬至 begins the nines") << day(2026, 12, 1) << 22 << "" << none << "九";
    QTest::newRow("二九") << day(2026, 12, 1) << 31 << "" << none << "九";
    QTest::newRow("国庆 day off in 1999, before the table")
        << day(1999, 10, 1) << 1 << "" << none << "";
}

void DateWinTests::cornerMarksShowHolidaysAndStretches()
{
    QFETCH(QDate, shown);
    QFETCH(int, dayOfMonth);
    QFETCH(QString, holidayMark);
    QFETCH(QColor, holidayColour);
    QFETCH(QString, fuJiuMark);
    auto window = openOn(shown);
    const int cell = cellOf(*window, dayOfMonth);
    QVERIFY(cell >= 0);
    const QLabel* mark = window->HolidayMarks[cell];
    QCOMPARE(mark->isVisible(), !holidayMark.isEmpty());
    if (!holidayMark.isEmpty()) {
        QCOMPARE(mark->text(), holidayMark);
        QCOMPARE(textColour(mark), holidayColour);
    }
    QCOMPARE(window->FuJiuMarks[cell]->isVisible(), !fuJiuMark.isEmpty());
    if (!fuJiuMark.isEmpty())
        QCOMPARE(window->FuJiuMarks[cell]->text(), fuJiuMark);

    // The marks of the leading and trailing blanks stay hidden.
    for (int blank = 0; blank < TFRM_Date::CellCount; ++blank) {
        if (window->DayCells[blank]->isHidden()) {
            QVERIFY(window->HolidayMarks[blank]->isHidden());
            QVERIFY(window->FuJiuMarks[blank]->isHidden());
        }
    }
}

void DateWinTests::informationLineFollowsTheMarkedAndClickedDay()
{
    auto window = openOn(day(2026, 12, 22));
    QCOMPARE(window->dayInformation->text(), DayInformation(day(2026, 12, 22)));
    QVERIFY(window->dayInformation->text().contains(
        Unbroken(QStringLiteral("冬至 2026-12-22 04:50（北京时间）"))));

    // A click names the clicked day; the star sign stays with the marked one.
    QTest::mouseClick(window->LunarCells[cellOf(*window, 25)], Qt::LeftButton);
    QCOMPARE(window->dayInformation->text(), DayInformation(day(2026, 12, 25)));
    QCOMPARE(window->Label22->text(), QStringLiteral("摩羯座"));

    // Moving on a month marks the remembered day there, and the line follows.
    QTest::mouseClick(window->UpDown2->downButton, Qt::LeftButton);
    QCOMPARE(window->dayInformation->text(), DayInformation(day(2026, 11, 25)));
}
