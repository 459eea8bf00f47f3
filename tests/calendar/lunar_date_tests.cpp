#include "lunar_date_tests.h"

#include "calendar/date_cn.h"
#include "calendar/lunar_date.h"

#include <QTest>

void LunarDateTests::namesAndYears_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("name");

    QTest::newRow("an ordinary day") << QDate(1980, 5, 7) << "庚申年三月廿三";
    QTest::newRow("冬月 of the year before") << QDate(1901, 1, 1) << "庚子年冬月十一";
    QTest::newRow("腊月 before the new year") << QDate(2024, 2, 9) << "癸卯年腊月三十";
    QTest::newRow("the new year") << QDate(2024, 2, 10) << "甲辰年正月初一";
    QTest::newRow("a leap month") << QDate(2020, 6, 20) << "庚子年闰四月廿九";
    QTest::newRow("a leap 冬月 across 1 January") << QDate(2034, 1, 1) << "癸丑年闰冬月十一";
    QTest::newRow("the last day") << QDate(2050, 12, 31) << "庚午年冬月十八";
}

void LunarDateTests::namesAndYears()
{
    QFETCH(QDate, date);
    QFETCH(QString, name);
    const std::optional<LunarDate> lunar = LunarDateOf(date);
    QVERIFY(lunar);
    QCOMPARE(LunarDateName(*lunar), name);
    QCOMPARE(GregorianDateOf(*lunar), date);
}

// Every day of the range goes to its lunar date and back, and every month's length is the day
// count its days show.
void LunarDateTests::everyDayRoundTrips()
{
    QVERIFY(!LunarDateOf(QDate(1900, 12, 31)));
    QVERIFY(!LunarDateOf(QDate(2051, 1, 1)));
    std::optional<LunarDate> previous;
    for (QDate date(1901, 1, 1); date.year() <= 2050; date = date.addDays(1)) {
        const std::optional<LunarDate> lunar = LunarDateOf(date);
        QVERIFY(lunar);
        if (GregorianDateOf(*lunar) != date)
            QFAIL(qPrintable(date.toString(Qt::ISODate)));
        if (previous && lunar->day == 1 && previous->year >= 1901) {
            if (LunarMonthLength(previous->year, previous->month, previous->leap) != previous->day)
                QFAIL(qPrintable(date.toString(Qt::ISODate)));
        }
        previous = lunar;
    }
}

void LunarDateTests::datesThatDoNotExist_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("leap");
    QTest::addColumn<int>("day");

    QTest::newRow("a leap month the year lacks") << 2021 << 4 << true << 1;
    QTest::newRow("the 30th of a month of 29 days") << 2020 << 4 << true << 30;
    QTest::newRow("month 13") << 2020 << 13 << false << 1;
    QTest::newRow("day 0") << 2020 << 1 << false << 0;
    QTest::newRow("before the range") << 1900 << 11 << false << 10;
    QTest::newRow("lunar 1900's first month") << 1900 << 1 << false << 1;
    QTest::newRow("after the range") << 2050 << 11 << false << 19;
    QTest::newRow("the year 2051") << 2051 << 1 << false << 1;
}

void LunarDateTests::datesThatDoNotExist()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(bool, leap);
    QFETCH(int, day);
    QVERIFY(!GregorianDateOf({year, month, leap, day}).isValid());
    // The range's first lunar days, in 1900's 冬月, are there.
    QCOMPARE(GregorianDateOf({1900, 11, false, 11}), QDate(1901, 1, 1));
    QCOMPARE(LunarMonthLength(2020, 4, true), 29);
    QCOMPARE(LunarMonthLength(2021, 4, true), 0);
}
