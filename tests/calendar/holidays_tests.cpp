#include "holidays_tests.h"

#include "calendar/date_cn.h"
#include "calendar/day_information.h"
#include "calendar/four_pillars.h"
#include "calendar/fu_jiu.h"
#include "calendar/holidays.h"

#include <QTest>

namespace {

// A year's schedule in runs: "春节 休 02-06~02-12; 国庆节 班 09-27~09-28", each run the days of
// one holiday and kind that follow each other.
QString scheduleOf(int year)
{
    QStringList runs;
    const QList<HolidayDay> days = HolidaysOfYear(year);
    for (qsizetype i = 0; i < days.size();) {
        qsizetype last = i;
        while (last + 1 < days.size() && days[last + 1].kind == days[i].kind &&
               days[last + 1].name == days[i].name &&
               days[last].date.addDays(1) == days[last + 1].date)
            ++last;
        QString run = QStringLiteral("%1 %2 %3")
                          .arg(days[i].name, HolidayMark(days[i].kind),
                               days[i].date.toString(QStringLiteral("MM-dd")));
        if (last > i)
            run += u'~' + days[last].date.toString(QStringLiteral("MM-dd"));
        runs << run;
        i = last + 1;
    }
    return runs.join(QStringLiteral("; "));
}

QDate day(int year, int month, int dayOfMonth)
{
    return QDate(year, month, dayOfMonth);
}

} // namespace

void HolidaysTests::yearsFollowTheNotices_data()
{
    // Each row as the State Council's notice of the year has it (the days off it names and the
    // weekend days it makes workdays); a weekend merely joined to a holiday carries no mark.
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("schedule");
    QTest::newRow("2005: the 元旦 of 2006 takes a Saturday of 2005")
        << 2005
        << "元旦 休 01-01~01-03; 春节 班 02-05~02-06; 春节 休 02-09~02-15; 劳动节 班 04-30; "
           "劳动节 休 05-01~05-07; 劳动节 班 05-08; 国庆节 休 10-01~10-07; 国庆节 班 10-08~10-09; "
           "元旦 班 12-31";
    QTest::newRow("2007: the 元旦 of 2008 begins in December")
        << 2007
        << "元旦 休 01-01~01-03; 春节 班 02-17; 春节 休 02-18~02-24; 春节 班 02-25; "
           "劳动节 班 04-28~04-29; 劳动节 休 05-01~05-07; 国庆节 班 09-29~09-30; "
           "国庆节 休 10-01~10-07; 元旦 班 12-29; 元旦 休 12-30~12-31";
    QTest::newRow("2008: the first year of 清明, 端午 and 中秋, 劳动节 of three days")
        << 2008
        << "元旦 休 01-01; 春节 班 02-02~02-03; 春节 休 02-06~02-12; 清明节 休 04-04~04-06; "
           "劳动节 休 05-01~05-03; 劳动节 班 05-04; 端午节 休 06-07~06-09; 中秋节 休 09-13~09-15; "
           "国庆节 班 09-27~09-28; 国庆节 休 09-29~10-05";
    QTest::newRow("2011: 端午 6月4日至6日, the Sunday between included")
        << 2011
        << "元旦 休 01-01~01-03; 春节 班 01-30; 春节 休 02-02~02-08; 春节 班 02-12; 清明节 班 04-02; "
           "清明节 休 04-03~04-05; 劳动节 休 04-30~05-02; 端午节 休 06-04~06-06; "
           "中秋节 休 09-10~09-12; 国庆节 休 10-01~10-07; 国庆节 班 10-08~10-09; 元旦 班 12-31";
    QTest::newRow("2015: the anniversary break of 9月3日至5日")
        << 2015
        << "元旦 休 01-01~01-03; 元旦 班 01-04; 春节 班 02-15; 春节 休 02-18~02-24; 春节 班 02-28; "
           "清明节 休 04-05~04-06; 劳动节 休 05-01; 端午节 休 06-20~06-22; "
           "抗战胜利纪念日 休 09-03~09-05; 抗战胜利纪念日 班 09-06; 中秋节 休 09-27; "
           "国庆节 休 10-01~10-07; 国庆节 班 10-10";
    QTest::newRow("2020: 春节 extended to 2月2日, its Saturday of work gone")
        << 2020
        << "元旦 休 01-01; 春节 班 01-19; 春节 休 01-24~02-02; 清明节 休 04-04~04-06; 劳动节 班 04-26; "
           "劳动节 休 05-01~05-05; 劳动节 班 05-09; 端午节 休 06-25~06-27; 端午节 班 06-28; "
           "国庆节 班 09-27; 国庆节 休 10-01~10-08; 国庆节 班 10-10";
    QTest::newRow("2023: 中秋 and 国庆 run together from 9月29日")
        << 2023
        << "元旦 休 01-01~01-02; 春节 休 01-21~01-27; 春节 班 01-28~01-29; 清明节 休 04-05; "
           "劳动节 班 04-23; 劳动节 休 04-29~05-03; 劳动节 班 05-06; 端午节 休 06-22~06-24; "
           "端午节 班 06-25; 中秋节 休 09-29; 国庆节 休 09-30~10-06; 国庆节 班 10-07~10-08";
    QTest::newRow("2026: the latest published schedule, 春节 of nine days")
        << 2026
        << "元旦 休 01-01~01-03; 元旦 班 01-04; 春节 班 02-14; 春节 休 02-15~02-23; 春节 班 02-28; "
           "清明节 休 04-04~04-06; 劳动节 休 05-01~05-05; 劳动节 班 05-09; 端午节 休 06-19~06-21; "
           "国庆节 班 09-20; 中秋节 休 09-25~09-27; 国庆节 休 10-01~10-07; 国庆节 班 10-10";
}

void HolidaysTests::yearsFollowTheNotices()
{
    QFETCH(int, year);
    QFETCH(QString, schedule);
    QVERIFY(HolidayScheduleKnown(year));
    QCOMPARE(scheduleOf(year), schedule);
}

void HolidaysTests::onlyPublishedYearsAreMarked_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("entry"); // mark and name; empty for none
    QTest::newRow("the first published day") << day(2004, 1, 1) << "休 元旦";
    QTest::newRow("a New Year's Day before the schedules") << day(2003, 1, 1) << "";
    QTest::newRow("春节 of 2003, never guessed") << day(2003, 2, 1) << "";
    QTest::newRow("the last published make-up day") << day(2026, 10, 10) << "班 国庆节";
    QTest::newRow("New Year's Day after the latest schedule") << day(2027, 1, 1) << "";
    QTest::newRow("国庆节 of 2030, never guessed") << day(2030, 10, 1) << "";
    QTest::newRow("an ordinary Saturday") << day(2026, 3, 7) << "";
    QTest::newRow("an invalid date") << QDate() << "";
}

void HolidaysTests::onlyPublishedYearsAreMarked()
{
    QFETCH(QDate, date);
    QFETCH(QString, entry);
    const std::optional<HolidayDay> holiday = HolidayOn(date);
    QCOMPARE(holiday ? HolidayMark(holiday->kind) + u' ' + holiday->name : QString(), entry);
    if (holiday)
        QCOMPARE(holiday->date, date);
    QCOMPARE(FirstHolidayYear(), 2004);
    QVERIFY(HolidayScheduleKnown(LastHolidayYear()));
    QVERIFY(!HolidayScheduleKnown(LastHolidayYear() + 1));
    QVERIFY(HolidaysOfYear(2003).isEmpty());
    QVERIFY(HolidaysOfYear(LastHolidayYear() + 1).isEmpty());
}

void HolidaysTests::makeUpWorkdaysFallOnWeekends()
{
    int workdays = 0;
    int daysOff = 0;
    for (int year = FirstHolidayYear(); year <= LastHolidayYear(); ++year) {
        const QList<HolidayDay> days = HolidaysOfYear(year);
        QVERIFY2(!days.isEmpty(), qPrintable(QString::number(year)));
        for (const HolidayDay& holiday : days) {
            QCOMPARE(holiday.date.year(), year);
            QCOMPARE(HolidayOn(holiday.date)->name, holiday.name);
            if (holiday.kind == HolidayKind::MakeUpWorkday) {
                ++workdays;
                QVERIFY2(holiday.date.dayOfWeek() >= 6, qPrintable(holiday.date.toString()));
            } else {
                ++daysOff;
            }
        }
    }
    QVERIFY(workdays > 100);
    QVERIFY(daysOff > 500);
}

void HolidaysTests::statusLineNamesTodaysHoliday_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("text");
    QTest::newRow("春节") << day(2026, 2, 17) << "今天：春节放假"
                          << "春节放假";
    QTest::newRow("a Saturday of work") << day(2026, 2, 14) << "今天：调休上班"
                                        << "调休上班（春节）";
    QTest::newRow("国庆节 in a merged break") << day(2020, 10, 1) << "今天：国庆节放假"
                                              << "国庆节放假";
    QTest::newRow("an ordinary day") << day(2026, 3, 3) << ""
                                     << "";
}

void HolidaysTests::statusLineNamesTodaysHoliday()
{
    QFETCH(QDate, today);
    QFETCH(QString, line);
    QFETCH(QString, text);
    QCOMPARE(HolidayStatusLine(today), line);
    const std::optional<HolidayDay> holiday = HolidayOn(today);
    QCOMPARE(holiday ? HolidayText(*holiday) : QString(), text);
}

void HolidaysTests::dogDaysFollowTheGengDays_data()
{
    // Worked out by hand from the term days of the table and the sexagenary count of days, and
    // checked against lunar-javascript 1.7.7 (Lunar.getFu) and the dates published for 2024 and
    // 2025.
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("chuFu");
    QTest::addColumn<QDate>("zhongFu");
    QTest::addColumn<QDate>("moFu");
    QTest::addColumn<QDate>("winterSolstice");
    QTest::newRow("1901: the first summer of the calendar")
        << 1901 << day(1901, 7, 21) << day(1901, 7, 31) << day(1901, 8, 10) << day(1901, 12, 22);
    QTest::newRow("2008: 夏至 a 壬 day, 中伏 of ten days")
        << 2008 << day(2008, 7, 19) << day(2008, 7, 29) << day(2008, 8, 8) << day(2008, 12, 21);
    QTest::newRow("2020: 中伏 of twenty days")
        << 2020 << day(2020, 7, 16) << day(2020, 7, 26) << day(2020, 8, 15) << day(2020, 12, 21);
    QTest::newRow("2023: 夏至 itself a 庚 day counts as the first")
        << 2023 << day(2023, 7, 11) << day(2023, 7, 21) << day(2023, 8, 10) << day(2023, 12, 22);
    QTest::newRow("2024: 入伏 7月15日, 末伏 8月14日")
        << 2024 << day(2024, 7, 15) << day(2024, 7, 25) << day(2024, 8, 14) << day(2024, 12, 21);
    QTest::newRow("2025: 入伏 7月20日, 末伏 8月9日")
        << 2025 << day(2025, 7, 20) << day(2025, 7, 30) << day(2025, 8, 9) << day(2025, 12, 21);
    QTest::newRow("2026") << 2026 << day(2026, 7, 15) << day(2026, 7, 25) << day(2026, 8, 14)
                          << day(2026, 12, 22);
    QTest::newRow("2050: the last summer of the calendar")
        << 2050 << day(2050, 7, 19) << day(2050, 7, 29) << day(2050, 8, 8) << day(2050, 12, 22);
}

void HolidaysTests::dogDaysFollowTheGengDays()
{
    QFETCH(int, year);
    QFETCH(QDate, chuFu);
    QFETCH(QDate, zhongFu);
    QFETCH(QDate, moFu);
    QFETCH(QDate, winterSolstice);
    const DogDays dogDays = DogDaysOfYear(year);
    QCOMPARE(dogDays.chuFu, chuFu);
    QCOMPARE(dogDays.zhongFu, zhongFu);
    QCOMPARE(dogDays.moFu, moFu);
    QCOMPARE(FuJiuBeginning(chuFu), QStringLiteral("初伏"));
    QCOMPARE(FuJiuBeginning(zhongFu), QStringLiteral("中伏"));
    QCOMPARE(FuJiuBeginning(moFu), QStringLiteral("末伏"));
    QCOMPARE(FuJiuBeginning(winterSolstice), QStringLiteral("一九"));
    if (winterSolstice.addDays(72).year() <= LastCalendarYear)
        QCOMPARE(FuJiuBeginning(winterSolstice.addDays(72)), QStringLiteral("九九"));
    QCOMPARE(FuJiuBeginning(chuFu.addDays(1)), QString());
}

void HolidaysTests::stretchesCountTheirDays_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("the day before 初伏") << day(2024, 7, 14) << "";
    QTest::newRow("初伏 begins") << day(2024, 7, 15) << "初伏第1天";
    QTest::newRow("a 中伏 of twenty days ends") << day(2024, 8, 13) << "中伏第20天";
    QTest::newRow("a 中伏 of ten days ends") << day(2025, 8, 8) << "中伏第10天";
    QTest::newRow("末伏 ends") << day(2024, 8, 23) << "末伏第10天";
    QTest::newRow("出伏") << day(2024, 8, 24) << "";
    QTest::newRow("冬至 begins 一九") << day(2024, 12, 21) << "一九第1天";
    QTest::newRow("三九 across the new year") << day(2025, 1, 8) << "三九第1天";
    QTest::newRow("the 81st day") << day(2025, 3, 11) << "九九第9天";
    QTest::newRow("the nines are over") << day(2025, 3, 12) << "";
    QTest::newRow("the day before 冬至") << day(2024, 12, 20) << "";
    QTest::newRow("January 1901 counts from 冬至 1900") << day(1901, 1, 1) << "二九第2天";
    QTest::newRow("outside the calendar") << day(2051, 1, 1) << "";
}

void HolidaysTests::stretchesCountTheirDays()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(FuJiuText(date), text);
}

void HolidaysTests::dogDaysKeepTheirShapeEveryYear()
{
    constexpr int geng = 6;
    for (int year = FirstCalendarYear; year <= LastCalendarYear; ++year) {
        const DogDays dogDays = DogDaysOfYear(year);
        const QDate solstice(year, 6, SolarTermDay(year, 12));
        const QDate autumn(year, 8, SolarTermDay(year, 15));
        const QString where = QString::number(year);
        for (const QDate& start : {dogDays.chuFu, dogDays.zhongFu, dogDays.moFu})
            QVERIFY2(DayPillarOf(start).stem() == geng, qPrintable(where));
        // The third 庚 day lies 20 to 29 days after 夏至, the first after 立秋 within nine days.
        QVERIFY2(solstice.daysTo(dogDays.chuFu) >= 20 && solstice.daysTo(dogDays.chuFu) <= 29,
                 qPrintable(where));
        QVERIFY2(autumn.daysTo(dogDays.moFu) >= 0 && autumn.daysTo(dogDays.moFu) <= 9,
                 qPrintable(where));
        const qint64 middle = dogDays.zhongFu.daysTo(dogDays.moFu);
        QVERIFY2(middle == 10 || middle == 20, qPrintable(where));
    }
}

void HolidaysTests::informationLineGathersTheDaysNotes_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("line");
    QTest::newRow("冬至 with its moment, and 一九")
        << day(2026, 12, 22)
        << "12月22日 星期二 农历冬月十四 冬至 2026-12-22 04:50（北京时间） 一九第1天";
    QTest::newRow("春节 as holiday and as festival, in 七九")
        << day(2026, 2, 17) << "2月17日 星期二 农历正月初一 春节放假 七九第5天 春节";
    QTest::newRow("a make-up workday")
        << day(2026, 2, 14) << "2月14日 星期六 农历腊月廿七 调休上班（春节） 七九第2天 情人节";
    QTest::newRow("立秋 and 七夕 on one day, in 中伏")
        << day(2008, 8, 7)
        << "8月7日 星期四 农历七月初七 立秋 2008-08-07 11:16（北京时间） 中伏第10天 七夕节";
    QTest::newRow("元宵 on the first day of 九九")
        << day(2026, 3, 3) << "3月3日 星期二 农历正月十五 九九第1天 元宵节";
    QTest::newRow("a day with nothing to tell")
        << day(2026, 4, 14) << "4月14日 星期二 农历二月廿七";
    QTest::newRow("outside the calendar") << day(2051, 1, 1) << "1月1日 星期日";
}

void HolidaysTests::informationLineGathersTheDaysNotes()
{
    QFETCH(QDate, date);
    QFETCH(QString, line);
    // Each piece held together (word joiners, no-break spaces), the pieces apart by blanks.
    QStringList pieces;
    for (const QString& piece : DayInformation(date).split(u' ')) {
        QVERIFY2(!piece.isEmpty() && piece.size() % 2 == 1, qPrintable(piece));
        QString plain;
        for (qsizetype i = 0; i < piece.size(); i += 2) {
            QVERIFY(i == 0 || piece[i - 1] == QChar(0x2060));
            plain += piece[i] == QChar(0x00a0) ? QChar(u' ') : piece[i];
        }
        pieces << plain;
    }
    QCOMPARE(pieces.join(u' '), line);
}
