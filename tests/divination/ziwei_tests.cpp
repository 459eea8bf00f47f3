#include "ziwei_tests.h"

#include "divination/ziwei.h"

#include <QFile>
#include <QTest>

namespace {

ZiweiChart chartOf(const QDate& date, int hour, Sex sex = Sex::Male)
{
    const std::optional<ZiweiChart> chart = ZiweiChartOf(date, hour, sex);
    if (!chart)
        qFatal("no chart for %s %d", qPrintable(date.toString(Qt::ISODate)), hour);
    return *chart;
}

QString lunarText(const LunarDate& lunar)
{
    return QStringLiteral("%1-%2%3-%4")
        .arg(lunar.year)
        .arg(lunar.leap ? QStringLiteral("闰") : QString())
        .arg(lunar.month, 2, 10, QLatin1Char('0'))
        .arg(lunar.day, 2, 10, QLatin1Char('0'));
}

} // namespace

// 1980-05-07 08:00, a man: 庚申年三月廿三 辰时. 命宫 from 寅 forward to the third month (辰), back
// to the 辰 hour: 子; its stem by 五虎遁 from 庚 is 戊, and 戊子 霹雳火 makes 火六局. Day 23 in
// 火六局: 24 = 6 × 4 with 1 added, so 紫微 stands at 巳 less one, 辰; 天府 mirrors it at 子.
void ZiweiTests::workedExample()
{
    const ZiweiChart chart = chartOf(QDate(1980, 5, 7), 8);
    QCOMPARE(chart.lunar, (LunarDate{1980, 3, false, 23}));
    QCOMPARE(PillarName(chart.year), QStringLiteral("庚申"));
    QCOMPARE(BranchName(chart.lifeBranch), QStringLiteral("子"));
    QCOMPARE(BranchName(chart.bodyBranch), QStringLiteral("申"));
    QCOMPARE(ElementClassName(chart.elementClass), QStringLiteral("火六局"));
    QVERIFY(chart.forward); // 庚 is yang: a man's decades run forward
    QCOMPARE(ZiweiPalaceFields(chart, 0),
             (QStringList{"命宫", "戊子", "武曲权 天府", "", "6-15", ""}));
    QCOMPARE(ZiweiPalaceFields(chart, 4),
             (QStringList{"财帛", "甲申", "廉贞", "文曲 右弼 禄存", "86-95", "身宫"}));
    QCOMPARE(ZiweiPalaceFields(chart, 8),
             (QStringList{"官禄", "庚辰", "紫微 天相", "", "46-55", ""}));
    QCOMPARE(ZiweiPalaceFields(chart, 11),
             (QStringList{"父母", "己丑", "太阳禄 太阴科", "天魁", "16-25", ""}));
    // The fourteen and the fourteen, each once.
    int majors = 0, minors = 0;
    for (const ZiweiPalace& palace : chart.palaces) {
        majors += int(palace.majors.size());
        minors += int(palace.minors.size());
    }
    QCOMPARE(majors, 14);
    QCOMPARE(minors, 14);
}

// 2020 has a leap fourth month: its 15th (2020-06-06) counts as the fourth month, its 16th
// (2020-06-07) as the fifth; the 子 hour from 23:00 on the 15th is already the 16th's.
void ZiweiTests::leapMonthsSplitAtTheirFifteenth()
{
    const ZiweiChart fifteenth = chartOf(QDate(2020, 6, 6), 12);
    const ZiweiChart sixteenth = chartOf(QDate(2020, 6, 7), 12);
    const ZiweiChart lateFifteenth = chartOf(QDate(2020, 6, 6), 23);
    QCOMPARE(fifteenth.lunar, (LunarDate{2020, 4, true, 15}));
    QCOMPARE(fifteenth.month, 4);
    QCOMPARE(sixteenth.month, 5);
    QCOMPARE(lateFifteenth.lunar, (LunarDate{2020, 4, true, 16}));
    QCOMPARE(lateFifteenth.month, 5);
    QCOMPARE(lateFifteenth.hourBranch, 0);
    QCOMPARE(sixteenth.lifeBranch, (fifteenth.lifeBranch + 1) % 12);
}

void ZiweiTests::yearAndDecadePalaces()
{
    const ZiweiChart chart = chartOf(QDate(1980, 5, 7), 8);
    // 2024 is a 辰 year: the palace at 辰 is 官禄. The decades run forward from 命宫 at 子, 6-15,
    // to 田宅 at 卯, 36-45, which holds the age 45 (虚岁) of 2024; 官禄 follows with 46-55.
    QCOMPARE(PalaceName(chart.yearPalace(2024)), QStringLiteral("官禄"));
    QCOMPARE(PalaceName(chart.decadePalace(45)), QStringLiteral("田宅"));
    QCOMPARE(PalaceName(chart.decadePalace(46)), QStringLiteral("官禄"));
    QCOMPARE(chart.decadePalace(5), -1);
    QCOMPARE(ZiweiPalaceFields(chart, 9, 2024).last(), QStringLiteral("大限"));
    QCOMPARE(ZiweiPalaceFields(chart, 8, 2024).last(), QStringLiteral("流年"));
    QCOMPARE(ZiweiPalaceFields(chart, 4, 2024).last(), QStringLiteral("身宫"));
    QCOMPARE(ZiweiPalaceFields(chart, 4, 2028).last(), QStringLiteral("身宫 流年")); // a 申 year

    // A woman born in a yang year runs backward: 兄弟 holds her second decade.
    const ZiweiChart woman = chartOf(QDate(1980, 5, 7), 8, Sex::Female);
    QVERIFY(!woman.forward);
    QCOMPARE(woman.palaces[1].decadeStart, 16);
    QCOMPARE(woman.palaces[11].decadeStart, 116);
}

void ZiweiTests::rejectsBirthsOutsideTheCalendar()
{
    QVERIFY(!ZiweiChartOf(QDate(1900, 12, 31), 12, Sex::Male));
    QVERIFY(!ZiweiChartOf(QDate(2050, 12, 31), 23, Sex::Male));
    QVERIFY(ZiweiChartOf(QDate(2050, 12, 31), 22, Sex::Male));
    QVERIFY(!ZiweiChartOf(QDate(2000, 1, 1), 24, Sex::Male));
    QVERIFY(!ZiweiChartOf(QDate(2000, 1, 1), -1, Sex::Male));
    QVERIFY(!ZiweiChartOf(QDate(), 12, Sex::Male));
}

// Every chart iztro drew for tools/ziwei_check: the lunar day, the 局, the palace of the year and
// the twelve palaces with all their stars, transformations and decades.
void ZiweiTests::chartsAgreeWithIztro()
{
    QFile file(QStringLiteral(MORAVEL_DIVINATION_FIXTURES "/ziwei/iztro_charts.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int charts = 0, lunarInputs = 0;
    std::optional<ZiweiChart> chart;
    QString birth;
    int palace = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).chopped(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList row = line.split(u'\t');
        if (row[0] == u"birth") {
            QCOMPARE(row.size(), 11);
            birth = line;
            QDate date;
            if (row[1] == u"lunar") {
                const QStringList parts = row[2].split(u'-');
                date = GregorianDateOf(
                    {parts[0].toInt(), parts[1].toInt(), row[3] == u"1", parts[2].toInt()});
                ++lunarInputs;
            } else {
                date = QDate::fromString(row[2], Qt::ISODate);
            }
            QCOMPARE(date.toString(Qt::ISODate), row[6]);
            chart = ZiweiChartOf(date, row[4].toInt(), row[5] == u"male" ? Sex::Male : Sex::Female);
            QVERIFY2(chart, qPrintable(birth));
            QCOMPARE(lunarText(chart->lunar), row[7]);
            QCOMPARE(ElementClassName(chart->elementClass), row[8]);
            QCOMPARE(PalaceName(chart->yearPalace(row[9].toInt())), row[10]);
            palace = 0;
            ++charts;
        } else if (row[0] == u"palace") {
            QVERIFY(chart && palace < PalaceCount);
            const QStringList ours = ZiweiPalaceFields(*chart, palace++);
            if (ours != row.mid(1))
                QFAIL(qPrintable(QStringLiteral("%1\n  iztro: %2\n  ours:  %3")
                                     .arg(birth, row.mid(1).join(u'|'), ours.join(u'|'))));
        }
    }
    QVERIFY2(charts >= 1000, qPrintable(QString::number(charts)));
    QVERIFY(lunarInputs >= 100);
}
