#include "date_cn_tests.h"

#include "calendar/date_cn.h"

#include <QTest>

#include <cstdlib>
#include <limits>

namespace {

QDate day(int year, int month, int dayOfMonth)
{
    return QDate(year, month, dayOfMonth);
}

} // namespace

void DateCnTests::convertsToLunarDates_data()
{
    // clang-format off
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("monthName");
    QTest::addColumn<QString>("dayName");
    QTest::addColumn<QString>("zodiac");

    QTest::newRow("first day of the range") << day(1901, 1, 1) << 1111 << "冬月" << "十一" << "子鼠";
    QTest::newRow("last day of 1900's lunar year") << day(1901, 2, 18) << 1230 << "腊月" << "三十" << "子鼠";
    QTest::newRow("new year 1901") << day(1901, 2, 19) << 101 << "正月" << "初一" << "丑牛";
    QTest::newRow("last day of the range") << day(2050, 12, 31) << 1118 << "冬月" << "十八" << "午马";
    QTest::newRow("worked example") << day(2008, 5, 12) << 408 << "四月" << "初八" << "子鼠";
    QTest::newRow("eve of 2008") << day(2008, 2, 6) << 1230 << "腊月" << "三十" << "亥猪";
    QTest::newRow("new year 2008") << day(2008, 2, 7) << 101 << "正月" << "初一" << "子鼠";
    QTest::newRow("seventh month 2006") << day(2006, 7, 25) << 701 << "七月" << "初一" << "戌狗";
    QTest::newRow("its thirtieth day") << day(2006, 8, 23) << 730 << "七月" << "三十" << "戌狗";
    QTest::newRow("leap seventh month follows") << day(2006, 8, 24) << -701 << "闰七" << "初一" << "戌狗";
    QTest::newRow("end of leap fourth 2020") << day(2020, 6, 20) << -429 << "闰四" << "廿九" << "子鼠";
    QTest::newRow("fifth month after it") << day(2020, 6, 21) << 501 << "五月" << "初一" << "子鼠";
    QTest::newRow("leap eleventh 2033") << day(2033, 12, 22) << -1101 << "闰冬" << "初一" << "丑牛";
    QTest::newRow("leap month across the year") << day(2034, 1, 1) << -1111 << "闰冬" << "十一" << "丑牛";
    QTest::newRow("last day of that leap month") << day(2034, 1, 19) << -1129 << "闰冬" << "廿九" << "丑牛";
    QTest::newRow("twelfth month after it") << day(2034, 1, 20) << 1201 << "腊月" << "初一" << "丑牛";
    QTest::newRow("1 January 1972, before new year") << day(1972, 1, 1) << 1115 << "冬月" << "十五" << "亥猪";
    QTest::newRow("31 December 1971") << day(1971, 12, 31) << 1114 << "冬月" << "十四" << "亥猪";
    QTest::newRow("autumn 1972") << day(1972, 10, 1) << 824 << "八月" << "廿四" << "子鼠";
    // Mended months: the new moons fall on 2 August 1989 and 8 June 2013.
    QTest::newRow("1989 sixth month has thirty days") << day(1989, 8, 1) << 630 << "六月" << "三十" << "巳蛇";
    QTest::newRow("1989 seventh month begins 2 Aug") << day(1989, 8, 2) << 701 << "七月" << "初一" << "巳蛇";
    QTest::newRow("2013 fourth month has 29 days") << day(2013, 6, 7) << 429 << "四月" << "廿九" << "巳蛇";
    QTest::newRow("2013 fifth month begins 8 Jun") << day(2013, 6, 8) << 501 << "五月" << "初一" << "巳蛇";
    QTest::newRow("2013 after the fifth month") << day(2013, 7, 8) << 601 << "六月" << "初一" << "巳蛇";
    // Outside the tables only the animal of April to December can still be told.
    QTest::newRow("day before the range") << day(1900, 12, 31) << 0 << "" << "" << "子鼠";
    QTest::newRow("day after the range") << day(2051, 1, 1) << 0 << "" << "" << "";
    QTest::newRow("spring after the range") << day(2051, 4, 1) << 0 << "" << "" << "未羊";
    QTest::newRow("year 1") << day(1, 2, 1) << 0 << "" << "" << "";
    QTest::newRow("earliest year a date can have") << day(std::numeric_limits<int>::min(), 6, 1) << 0 << "" << "" << "子鼠";
    QTest::newRow("latest year a date can have") << day(std::numeric_limits<int>::max(), 12, 31) << 0 << "" << "" << "卯兔";
    QTest::newRow("invalid date") << QDate() << 0 << "" << "" << "";
    // clang-format on
}

void DateCnTests::convertsToLunarDates()
{
    QFETCH(QDate, date);
    QFETCH(int, code);
    QFETCH(QString, monthName);
    QFETCH(QString, dayName);
    QFETCH(QString, zodiac);
    QCOMPARE(LunarDateCode(date), code);
    QCOMPARE(LunarMonthName(date), monthName);
    QCOMPARE(LunarDayName(date), dayName);
    QCOMPARE(ZodiacOfDate(date), zodiac);
    if (date.isValid())
        QCOMPARE(DayInYear(date), date.dayOfYear());
}

void DateCnTests::solarTerms_data()
{
    // clang-format off
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("term");
    QTest::newRow("小寒 2008") << day(2008, 1, 6) << "小寒";
    QTest::newRow("day before it") << day(2008, 1, 5) << "";
    QTest::newRow("立春 2008") << day(2008, 2, 4) << "立春";
    QTest::newRow("清明 2008") << day(2008, 4, 4) << "清明";
    QTest::newRow("夏至 2008") << day(2008, 6, 21) << "夏至";
    QTest::newRow("立秋 2008") << day(2008, 8, 7) << "立秋";
    QTest::newRow("冬至 2008") << day(2008, 12, 21) << "冬至";
    QTest::newRow("day after it") << day(2008, 12, 22) << "";
    QTest::newRow("first term of 1901") << day(1901, 1, 6) << "小寒";
    QTest::newRow("last term of 2050") << day(2050, 12, 22) << "冬至";
    QTest::newRow("after the range") << day(2051, 1, 5) << "";
    QTest::newRow("before the range") << day(1900, 12, 22) << "";
    // clang-format on
}

void DateCnTests::solarTerms()
{
    QFETCH(QDate, date);
    QFETCH(QString, term);
    QCOMPARE(SolarTermName(date), term);
}

void DateCnTests::mendedTermsFallOnTheirTrueDays_data()
{
    // clang-format off
    QTest::addColumn<QDate>("trueDay");
    QTest::addColumn<int>("oldDay");
    QTest::addColumn<QString>("term");
    QTest::newRow("1904 寒露") << day(1904, 10, 9) << 8 << "寒露";
    QTest::newRow("1929 寒露") << day(1929, 10, 9) << 8 << "寒露";
    QTest::newRow("1929 小雪") << day(1929, 11, 23) << 22 << "小雪";
    QTest::newRow("1949 处暑") << day(1949, 8, 23) << 24 << "处暑";
    QTest::newRow("1954 霜降") << day(1954, 10, 24) << 23 << "霜降";
    QTest::newRow("1962 大寒") << day(1962, 1, 20) << 21 << "大寒";
    QTest::newRow("1973 雨水") << day(1973, 2, 19) << 20 << "雨水";
    QTest::newRow("1976 处暑") << day(1976, 8, 23) << 24 << "处暑";
    QTest::newRow("1977 立夏") << day(1977, 5, 5) << 6 << "立夏";
    QTest::newRow("1981 立冬") << day(1981, 11, 7) << 8 << "立冬";
    QTest::newRow("1991 立夏") << day(1991, 5, 6) << 7 << "立夏";
    QTest::newRow("1995 处暑") << day(1995, 8, 23) << 21 << "处暑";
    QTest::newRow("2033 大暑") << day(2033, 7, 22) << 23 << "大暑";
    QTest::newRow("2034 立秋") << day(2034, 8, 7) << 8 << "立秋";
    QTest::newRow("2049 清明") << day(2049, 4, 4) << 5 << "清明";
    QTest::newRow("2049 谷雨") << day(2049, 4, 19) << 20 << "谷雨";
    QTest::newRow("2050 白露") << day(2050, 9, 7) << 8 << "白露";
    // clang-format on
}

void DateCnTests::mendedTermsFallOnTheirTrueDays()
{
    QFETCH(QDate, trueDay);
    QFETCH(int, oldDay);
    QFETCH(QString, term);
    QCOMPARE(SolarTermName(trueDay), term);
    QCOMPARE(SolarTermName(QDate(trueDay.year(), trueDay.month(), oldDay)), QString());
}

void DateCnTests::lunarFestivals_data()
{
    // clang-format off
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("festival");
    QTest::newRow("腊八节 2008") << day(2008, 1, 15) << "腊八节";
    QTest::newRow("除夕 2008") << day(2008, 2, 6) << "除夕";
    QTest::newRow("春节 2008") << day(2008, 2, 7) << "春节";
    QTest::newRow("元宵节 2008") << day(2008, 2, 21) << "元宵节";
    QTest::newRow("端午节 2008") << day(2008, 6, 8) << "端午节";
    QTest::newRow("七夕节 2008, also 立秋") << day(2008, 8, 7) << "七夕节";
    QTest::newRow("中秋节 2008") << day(2008, 9, 14) << "中秋节";
    QTest::newRow("重阳节 2008") << day(2008, 10, 7) << "重阳节";
    QTest::newRow("除夕 2019, also 立春") << day(2019, 2, 4) << "除夕";
    QTest::newRow("除夕 on the twenty-ninth") << day(1902, 2, 7) << "除夕";
    QTest::newRow("eve of an ordinary month") << day(2008, 3, 7) << "";
    QTest::newRow("七夕 of 1989 after mending") << day(1989, 8, 8) << "七夕节";
    QTest::newRow("day before it") << day(1989, 8, 7) << "";
    QTest::newRow("端午 of 2013 after mending") << day(2013, 6, 12) << "端午节";
    QTest::newRow("leap seventh month has no 七夕") << day(2006, 8, 30) << "";
    QTest::newRow("last day, next day outside") << day(2050, 12, 31) << "";
    QTest::newRow("outside the range") << day(2051, 2, 1) << "";
    // clang-format on
}

void DateCnTests::lunarFestivals()
{
    QFETCH(QDate, date);
    QFETCH(QString, festival);
    QCOMPARE(LunarFestival(date), festival);
}

void DateCnTests::gregorianFestivals_data()
{
    // clang-format off
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("festival");
    QTest::newRow("元旦节") << day(2008, 1, 1) << "元旦节";
    QTest::newRow("情人节") << day(2008, 2, 14) << "情人节";
    QTest::newRow("青年节") << day(2008, 5, 4) << "青年节";
    QTest::newRow("母亲节 2008") << day(2008, 5, 11) << "母亲节";
    QTest::newRow("May 2011 starts on a Sunday: 劳动节 only") << day(2011, 5, 1) << "劳动节";
    QTest::newRow("母亲节 2011") << day(2011, 5, 8) << "母亲节";
    QTest::newRow("third Sunday of May") << day(2011, 5, 15) << "";
    QTest::newRow("父亲节 2008") << day(2008, 6, 15) << "父亲节";
    QTest::newRow("second Sunday of June") << day(2008, 6, 8) << "";
    QTest::newRow("老人节") << day(2008, 10, 6) << "老人节";
    QTest::newRow("万圣节") << day(2008, 10, 31) << "万圣节";
    QTest::newRow("记者日") << day(2008, 11, 8) << "记者日";
    QTest::newRow("感恩节 2008") << day(2008, 11, 27) << "感恩节";
    QTest::newRow("third Thursday of November") << day(2008, 11, 20) << "";
    QTest::newRow("圣诞节") << day(2008, 12, 25) << "圣诞节";
    QTest::newRow("ordinary day") << day(2008, 12, 24) << "";
    QTest::newRow("any year") << day(2100, 5, 9) << "母亲节";
    // clang-format on
}

void DateCnTests::gregorianFestivals()
{
    QFETCH(QDate, date);
    QFETCH(QString, festival);
    QCOMPARE(GregorianFestival(date.day(), date), festival);
    // The day comes from the first argument; the date only gives year and month.
    QCOMPARE(GregorianFestival(date.day(), QDate(date.year(), date.month(), 1)), festival);
}

// clang-format off
void DateCnTests::starSigns_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("dayOfMonth");
    QTest::addColumn<QString>("sign");
    const struct
    {
        int month;
        int boundary;
        const char16_t* before;
        const char16_t* after;
    } boundaries[] = {
        {1, 20, u"摩羯座", u"水瓶座"},  {2, 19, u"水瓶座", u"双鱼座"},
        {3, 21, u"双鱼座", u"白羊座"},  {4, 20, u"白羊座", u"金牛座"},
        {5, 21, u"金牛座", u"双子座"},  {6, 22, u"双子座", u"巨蟹座"},
        {7, 23, u"巨蟹座", u"狮子座"},  {8, 23, u"狮子座", u"处女座"},
        {9, 23, u"处女座", u"天秤座"},  {10, 24, u"天秤座", u"天蝎座"},
        {11, 22, u"天蝎座", u"射手座"}, {12, 22, u"射手座", u"摩羯座"},
    };
    for (const auto& b : boundaries) {
        QTest::addRow("%d-%d", b.month, b.boundary - 1)
            << b.month << b.boundary - 1 << QString::fromUtf16(b.before);
        QTest::addRow("%d-%d", b.month, b.boundary)
            << b.month << b.boundary << QString::fromUtf16(b.after);
    }
    QTest::newRow("24 August") << 8 << 24 << "处女座";
    QTest::newRow("29 February") << 2 << 29 << "双鱼座";
    QTest::newRow("1 January") << 1 << 1 << "摩羯座";
    QTest::newRow("31 December") << 12 << 31 << "摩羯座";
}
// clang-format on

void DateCnTests::starSigns()
{
    QFETCH(int, month);
    QFETCH(int, dayOfMonth);
    QFETCH(QString, sign);
    QCOMPARE(StarSignOfDate(QDate(2008, month, dayOfMonth)), sign);
    QCOMPARE(StarSignOfDay(dayOfMonth, QDate(1850, month, 1)), sign);
}

// Every day of 1901–2050: the lunar day advances by one, months end on day 29 or 30, months run
// in order with a leap month only straight after its namesake, the animal changes only on
// 正月初一, 除夕 falls on the eve of each 春节, and each month holds its two solar terms.
void DateCnTests::everyDayOfTheRangeFollowsOnFromTheLast()
{
    const QDate first(FirstCalendarYear, 1, 1);
    const QDate last(LastCalendarYear, 12, 31);
    int previous = LunarDateCode(first);
    QString previousAnimal = ZodiacOfDate(first);
    QString previousFestival;
    int termsInMonth = 0;
    int newYears = 0;
    for (QDate date = first.addDays(1); date <= last; date = date.addDays(1)) {
        const int code = LunarDateCode(date);
        const QByteArray where = date.toString(Qt::ISODate).toLatin1();
        const int month = code / 100;
        const int dayOfMonth = qAbs(code) % 100;
        const int previousMonth = previous / 100;
        const int previousDay = qAbs(previous) % 100;
        if (dayOfMonth == 1) {
            QVERIFY2(previousDay == 29 || previousDay == 30, where);
            if (month < 0)
                QVERIFY2(-month == previousMonth, where);
            else
                QVERIFY2(month == qAbs(previousMonth) % 12 + 1, where);
        } else {
            QVERIFY2(month == previousMonth && dayOfMonth == previousDay + 1, where);
        }

        const QString animal = ZodiacOfDate(date);
        QVERIFY2((animal != previousAnimal) == (code == 101), where);
        const QString festival = LunarFestival(date);
        if (code == 101) {
            QCOMPARE(festival, QStringLiteral("春节"));
            QVERIFY2(previousFestival == QStringLiteral("除夕"), where);
            ++newYears;
        }

        const int term = SolarTermIndex(date.year(), date.month(), date.day());
        if (term != 0) {
            QVERIFY2(term == 2 * date.month() - (date.day() < 15 ? 1 : 0), where);
            ++termsInMonth;
        }
        if (date.day() == date.daysInMonth()) {
            QVERIFY2(termsInMonth == 2, where);
            termsInMonth = 0;
        }
        previous = code;
        previousAnimal = animal;
        previousFestival = festival;
    }
    QCOMPARE(newYears, LastCalendarYear - FirstCalendarYear + 1);
}

// DescribeDay gives each day exactly what the single operations give, inside the range, at
// its edges and far outside it.
void DateCnTests::describeDayGathersEveryText()
{
    QList<QDate> dates = {QDate(), day(1, 1, 1), day(std::numeric_limits<int>::min(), 2, 1),
                          day(std::numeric_limits<int>::max(), 12, 31)};
    for (QDate date(FirstCalendarYear - 1, 12, 1); date <= QDate(LastCalendarYear + 1, 1, 31);
         date = date.addDays(1))
        dates << date;
    for (const QDate& date : dates) {
        const DayDescription described = DescribeDay(date);
        const QByteArray where = date.toString(Qt::ISODate).toLatin1();
        QVERIFY2(described.lunarCode == LunarDateCode(date), where);
        QVERIFY2(described.lunarMonthName == LunarMonthName(date), where);
        QVERIFY2(described.lunarDayName == LunarDayName(date), where);
        QVERIFY2(described.zodiac == ZodiacOfDate(date), where);
        QVERIFY2(described.solarTerm == SolarTermName(date), where);
        QVERIFY2(described.lunarFestival == LunarFestival(date), where);
        QVERIFY2(described.gregorianFestival == GregorianFestival(date.day(), date), where);
        QVERIFY2(described.starSign == StarSignOfDate(date), where);
    }
}

// The names of a month and a day by number are those every day of the range carries.
void DateCnTests::namesByNumberAreTheNamesOfTheDays()
{
    for (QDate date(FirstCalendarYear, 1, 1); date.year() <= LastCalendarYear;
         date = date.addDays(1)) {
        const int code = LunarDateCode(date);
        const QByteArray where = date.toString(Qt::ISODate).toLatin1();
        QVERIFY2(LunarMonthNameOf(std::abs(code) / 100, code < 0) == LunarMonthName(date), where);
        QVERIFY2(LunarDayNameOf(std::abs(code) % 100) == LunarDayName(date), where);
    }
    QCOMPARE(LunarMonthNameOf(11), QStringLiteral("冬月"));
    QCOMPARE(LunarMonthNameOf(12, true), QStringLiteral("闰腊"));
    QCOMPARE(LunarDayNameOf(30), QStringLiteral("三十"));
    for (const int outside : {0, 13, -1})
        QVERIFY(LunarMonthNameOf(outside).isEmpty() && LunarMonthNameOf(outside, true).isEmpty());
    QVERIFY(LunarDayNameOf(0).isEmpty() && LunarDayNameOf(31).isEmpty());
}
