#include "meihua_tests.h"

#include "divination/meihua.h"

#include <QTest>

void MeihuaTests::castByNumbers_data()
{
    QTest::addColumn<QList<qint64>>("numbers");
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("nuclear");
    QTest::addColumn<QString>("changed");
    QTest::addColumn<int>("movingLine");
    QTest::addColumn<QString>("bodyAndUse"); // 体 then 用
    QTest::addColumn<QString>("relation");

    // 5 巽 above, 3 离 below, 8 → line 2: 用 is 离 火, 体 巽 木, which produces it.
    QTest::newRow("two numbers") << QList<qint64>{5, 3} << "风火家人"
                                 << "火水未济"
                                 << "风天小畜" << 2 << "巽离"
                                 << "体生用";
    // Remainders of 0 count 8 and 6: 16 坤, 8 坤, 24 → line 6.
    QTest::newRow("remainders of zero") << QList<qint64>{16, 8} << "坤为地"
                                        << "坤为地"
                                        << "山地剥" << 6 << "坤坤"
                                        << "比和";
    // The third number alone gives the moving line: 4 → line 4, in the upper trigram.
    QTest::newRow("three numbers") << QList<qint64>{1, 1, 4} << "乾为天"
                                   << "乾为天"
                                   << "风天小畜" << 4 << "乾乾"
                                   << "比和";
    // 1 乾 above, 4 震 below, 11 → line 5: 用 乾 金 overcomes 体 震 木.
    QTest::newRow("use overcomes body") << QList<qint64>{1, 4, 11} << "天雷无妄"
                                        << "风山渐"
                                        << "火雷噬嗑" << 5 << "震乾"
                                        << "用克体";
    // Twelve digits: 999999999999 leaves 7, 艮; their sum leaves 0, line 6.
    QTest::newRow("large numbers") << QList<qint64>{999999999999, 999999999999} << "艮为山"
                                   << "雷水解"
                                   << "地山谦" << 6 << "艮艮"
                                   << "比和";
}

void MeihuaTests::castByNumbers()
{
    QFETCH(QList<qint64>, numbers);
    QFETCH(QString, main);
    QFETCH(QString, nuclear);
    QFETCH(QString, changed);
    QFETCH(int, movingLine);
    QFETCH(QString, bodyAndUse);
    QFETCH(QString, relation);
    const MeihuaChart chart = MeihuaByNumbers(
        numbers[0], numbers[1], numbers.size() == 3 ? std::optional(numbers[2]) : std::nullopt);
    QCOMPARE(HexagramFullName(chart.main), main);
    QCOMPARE(HexagramFullName(chart.nuclear), nuclear);
    QVERIFY(!chart.time);
    QCOMPARE(HexagramFullName(chart.changed), changed);
    QCOMPARE(chart.movingLine, movingLine);
    QCOMPARE(TrigramName(chart.body()) + TrigramName(chart.use()), bodyAndUse);
    QCOMPARE(RelationName(chart.relation()), relation);
}

// 《梅花易数》's 观梅占: 辰 year, 腊月十七, 申 hour. 5 + 12 + 17 = 34, 兑 above; 34 + 9 = 43, 离
// below; 43 → the first line moves. 泽火革 with 天风姤 inside, turning to 泽山咸; 兑 金 is 体 and
// 离 火 overcomes it. 2001-01-11 is 庚辰年腊月十七.
void MeihuaTests::castByTheTimeOfTheClassicalExample()
{
    const std::optional<MeihuaChart> chart =
        MeihuaByTime(QDateTime(QDate(2001, 1, 11), QTime(16, 30)));
    QVERIFY(chart && chart->time);
    QCOMPARE(chart->time->lunar, (LunarDate{2000, 12, false, 17}));
    QCOMPARE(chart->time->yearBranch, 4);
    QCOMPARE(chart->time->hourBranch, 8);
    QCOMPARE(chart->upperSum, 34);
    QCOMPARE(chart->lowerSum, 43);
    QCOMPARE(chart->lineSum, 43);
    QCOMPARE(HexagramFullName(chart->main), QStringLiteral("泽火革"));
    QCOMPARE(HexagramFullName(chart->nuclear), QStringLiteral("天风姤"));
    QCOMPARE(HexagramFullName(chart->changed), QStringLiteral("泽山咸"));
    QCOMPARE(chart->movingLine, 1);
    QCOMPARE(TrigramName(chart->body()), QStringLiteral("兑"));
    QCOMPARE(RelationName(chart->relation()), QStringLiteral("用克体"));
}

void MeihuaTests::theHourFrom23BelongsToTheNextDay()
{
    // 2024-02-09 is 癸卯年腊月三十; from 23:00 it is 甲辰年正月初一's 子 hour.
    const std::optional<MeihuaChart> late =
        MeihuaByTime(QDateTime(QDate(2024, 2, 9), QTime(23, 30)));
    const std::optional<MeihuaChart> early =
        MeihuaByTime(QDateTime(QDate(2024, 2, 10), QTime(0, 30)));
    QVERIFY(late && early);
    QCOMPARE(late->time->lunar, (LunarDate{2024, 1, false, 1}));
    QCOMPARE(late->time->hourBranch, 0);
    QCOMPARE(late->main, early->main);
    QCOMPARE(late->movingLine, early->movingLine);
    const std::optional<MeihuaChart> before =
        MeihuaByTime(QDateTime(QDate(2024, 2, 9), QTime(22, 59)));
    QCOMPARE(before->time->lunar, (LunarDate{2023, 12, false, 30}));
    QCOMPARE(HourBranchName(before->time->hourBranch), QStringLiteral("亥时"));
}

void MeihuaTests::castByTimeOutsideTheCalendar()
{
    QVERIFY(!MeihuaByTime(QDateTime(QDate(1900, 12, 31), QTime(12, 0))));
    QVERIFY(!MeihuaByTime(QDateTime(QDate(2050, 12, 31), QTime(23, 0))));
    QVERIFY(MeihuaByTime(QDateTime(QDate(2050, 12, 31), QTime(22, 59))));
    QVERIFY(MeihuaByTime(QDateTime(QDate(1901, 1, 1), QTime(0, 0))));
    QVERIFY(!MeihuaByTime(QDateTime()));
}
