/*
 * Runs the moravel-cli program through RunCli with whole argument lists and checks its exit code,
 * its error stream and the tab-separated rows it prints under each label. The passing runs cover
 * 梅花 by numbers and by time, 六爻 by line values, by a coin seed and by time, and 紫微 from a solar or
 * lunar birth date, each expecting exit code 0. The data-driven rejectsBadInput pairs each bad
 * argument list with the first line it must write to stderr. One moment, 2001-01-11 16:30, is
 * reused so that the 梅花 and 六爻 charts can be checked against each other.
 */
#include "divination_cli_tests.h"

#include "cli_runner.h"

#include <QTest>

void DivinationCliTests::meihuaByNumbers()
{
    // With the 先天 trigram numbers, 5 gives 巽 above and 3 gives 离 below, and (5+3) mod 6 = 2 makes
    // the second line the moving one; every row below follows from that.
    const CliRun run = RunCli({QStringLiteral("meihua"), QStringLiteral("5"), QStringLiteral("3")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(RowsOf(run, QStringLiteral("起卦")), QStringList{QStringLiteral("数字")});
    QCOMPARE(RowsOf(run, QStringLiteral("本卦")),
             QStringList{QStringLiteral("风火家人\t第37卦\t䷤")});
    QCOMPARE(RowsOf(run, QStringLiteral("互卦")),
             QStringList{QStringLiteral("火水未济\t第64卦\t䷿")});
    QCOMPARE(RowsOf(run, QStringLiteral("变卦")),
             QStringList{QStringLiteral("风天小畜\t第9卦\t䷈")});
    QCOMPARE(RowsOf(run, QStringLiteral("动爻")), QStringList{QStringLiteral("六二\t二爻")});
    // The moving line lies in the lower trigram, so the still upper 巽 is 体; 巽's wood feeds 离's
    // fire, which is why the 体用 row starts with 体生用.
    QCOMPARE(RowsOf(run, QStringLiteral("体卦")), QStringList{QStringLiteral("巽\t木\t上卦")});
    QCOMPARE(RowsOf(run, QStringLiteral("用卦")), QStringList{QStringLiteral("离\t火\t下卦")});
    QVERIFY(RowsOf(run, QStringLiteral("体用")).value(0).startsWith(QStringLiteral("体生用\t")));
    QCOMPARE(RowsOf(run, QStringLiteral("卦辞")), QStringList{QStringLiteral("家人：利女贞。")});
    QVERIFY(RowsOf(run, QStringLiteral("爻辞")).value(0).startsWith(QStringLiteral("六二：")));
    QVERIFY(RowsOf(run, QStringLiteral("变卦卦辞")).value(0).startsWith(QStringLiteral("小畜：")));
    // The drawings from the top line down, the moving line marked.
    QCOMPARE(RowsOf(run, QStringLiteral("上爻")),
             QStringList{QStringLiteral("▅▅▅▅▅\t▅▅▅▅▅\t▅▅▅▅▅")});
    // The columns are 本卦, 互卦 and 变卦 in that order: the second line is broken and marked × in 家人
    // and solid in 未济 and in 小畜.
    QCOMPARE(RowsOf(run, QStringLiteral("二爻")),
             QStringList{QStringLiteral("▅▅ ▅▅ ×\t▅▅▅▅▅\t▅▅▅▅▅")});
    QCOMPARE(RowsOf(run, QStringLiteral("初爻")),
             QStringList{QStringLiteral("▅▅▅▅▅\t▅▅ ▅▅\t▅▅▅▅▅")});
}

void DivinationCliTests::meihuaByTime()
{
    const CliRun run = RunCli(
        {QStringLiteral("meihua"), QStringLiteral("--time"), QStringLiteral("2001-01-11 16:30")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(RowsOf(run, QStringLiteral("起卦")),
             QStringList{QStringLiteral("时间\t2001-01-11 16:30\t庚辰年腊月十七 申时")});
    // Year 辰 counts 5, and adding month 12 and day 17 gives 34 for the upper trigram; adding 申 as
    // 9 gives 43 for both the lower trigram and the moving line.
    QCOMPARE(RowsOf(run, QStringLiteral("数理")),
             QStringList{QStringLiteral("上卦34\t下卦43\t动爻43")});
    // 34 mod 8 = 2 is 兑 and 43 mod 8 = 3 is 离, giving 泽火革; 43 mod 6 = 1 moves the bottom line, so
    // 兑's metal is 体 and 离's fire overcomes it, hence 用克体.
    QCOMPARE(RowsOf(run, QStringLiteral("本卦")).value(0).section(u'\t', 0, 0),
             QStringLiteral("泽火革"));
    QCOMPARE(RowsOf(run, QStringLiteral("体用")).value(0).section(u'\t', 0, 0),
             QStringLiteral("用克体"));
}

// 789678 is written from the bottom line up; the chart is read from the top line down.
void DivinationCliTests::liuyaoOfLineValues()
{
    // Bottom up, 7 8 9 build 离 and 6 7 8 build 坎, giving 水火既济; the old 9 and 6 on lines three and
    // four flip, turning 离 into 震 and 坎 into 兑, which gives 泽雷随.
    const CliRun run =
        RunCli({QStringLiteral("liuyao"), QStringLiteral("--lines"), QStringLiteral("789678"),
                QStringLiteral("--date"), QStringLiteral("1949-10-01 12:00")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(RowsOf(run, QStringLiteral("时间")),
             QStringList{QStringLiteral("1949-10-01 12:00\t己丑年 癸酉月 甲子日 庚午时")});
    // A 甲子 day falls in the 甲子 decade, whose two branches left unpaired are 戌 and 亥.
    QCOMPARE(RowsOf(run, QStringLiteral("旬空")), QStringList{QStringLiteral("戌亥")});
    QCOMPARE(RowsOf(run, QStringLiteral("本卦")),
             QStringList{QStringLiteral("水火既济\t坎宫\t水\t三世")});
    QCOMPARE(RowsOf(run, QStringLiteral("变卦")),
             QStringList{QStringLiteral("泽雷随\t震宫\t木\t归魂")});
    QVERIFY(RowsOf(run, QStringLiteral("卦辞")).value(0).startsWith(QStringLiteral("既济：")));
    // The test takes the six line rows to be output lines seven to twelve, so any row added above
    // them shifts this slice.
    const QStringList lines = run.out.split(u'\n').mid(6, 6);
    // ○ marks the old yang on line three and × the old yin on line four; only those two rows fill
    // the last field with the changed line's relation and stem-branch. On this 甲 day the spirits
    // start from 青龙 at the bottom.
    QCOMPARE(lines, (QStringList{
                        QStringLiteral("上爻\t玄武\t兄弟\t戊子水\t▅▅ ▅▅\t应\t\t"),
                        QStringLiteral("五爻\t白虎\t官鬼\t戊戌土\t▅▅▅▅▅\t\t\t"),
                        QStringLiteral("四爻\t螣蛇\t父母\t戊申金\t▅▅ ▅▅\t\t×\t兄弟丁亥水"),
                        QStringLiteral("三爻\t勾陈\t兄弟\t己亥水\t▅▅▅▅▅\t世\t○\t官鬼庚辰土"),
                        QStringLiteral("二爻\t朱雀\t官鬼\t己丑土\t▅▅ ▅▅\t\t\t"),
                        QStringLiteral("初爻\t青龙\t子孙\t己卯木\t▅▅▅▅▅\t\t\t"),
                    }));
}

void DivinationCliTests::liuyaoCoinsRepeatForASeed()
{
    const QStringList arguments{QStringLiteral("liuyao"), QStringLiteral("--coins"),
                                QStringLiteral("42"), QStringLiteral("--date"),
                                QStringLiteral("2024-05-12 14:30")};
    const CliRun first = RunCli(arguments);
    const CliRun second = RunCli(arguments);
    QCOMPARE(first.exitCode, 0);
    // The whole output must repeat for seed 42 with the same --date.
    QCOMPARE(first.out, second.out);
    const QStringList tosses = RowsOf(first, QStringLiteral("摇卦")).value(0).split(u'\t');
    QCOMPARE(tosses.size(), 6);
    // Each toss must be four characters ending in a line value of 6 to 9; the first three
    // characters are not checked.
    for (const QString& toss : tosses)
        QVERIFY2(toss.size() == 4 && QStringLiteral("6789").contains(toss.back()),
                 qPrintable(toss));

    // --time casts from the --date moment, the same one meihuaByTime uses, so it must also yield
    // 泽火革.
    const CliRun byTime = RunCli({QStringLiteral("liuyao"), QStringLiteral("--time"),
                                  QStringLiteral("--date"), QStringLiteral("2001-01-11 16:30")});
    QCOMPARE(byTime.exitCode, 0);
    QCOMPARE(RowsOf(byTime, QStringLiteral("本卦")).value(0).section(u'\t', 0, 0),
             QStringLiteral("泽火革"));
}

void DivinationCliTests::ziweiPrintsClassAndPalaces()
{
    const CliRun run = RunCli({QStringLiteral("ziwei"), QStringLiteral("1980-05-07"),
                               QStringLiteral("8"), QStringLiteral("male")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    // One header line plus twelve palace rows; SkipEmptyParts drops the empty piece after the
    // final newline.
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 13);
    // 1980-05-07 is 庚申年三月廿三, and hour 8 falls in 辰时; the palace rows are only checked by their
    // prefixes.
    QCOMPARE(lines[0], QStringLiteral("火六局\t阳男\t庚申年三月廿三 辰时"));
    QVERIFY(lines[1].startsWith(QStringLiteral("命宫\t戊子\t武曲权 天府\t\t6-15\t")));
    QVERIFY(lines[5].startsWith(QStringLiteral("财帛\t甲申\t廉贞\t文曲 右弼 禄存\t86-95\t身宫")));
    QVERIFY(lines[12].startsWith(QStringLiteral("父母\t己丑\t太阳禄 太阴科\t天魁\t16-25\t")));
}

// The same birth entered as its lunar date; a leap month with --leap.
void DivinationCliTests::ziweiOfALunarDate()
{
    // This passes 男 where the test above passes male, and the two must give the same chart.
    const CliRun solar = RunCli({QStringLiteral("ziwei"), QStringLiteral("1980-05-07"),
                                 QStringLiteral("8"), QStringLiteral("男")});
    const CliRun lunar =
        RunCli({QStringLiteral("ziwei"), QStringLiteral("--lunar"), QStringLiteral("1980-03-23"),
                QStringLiteral("8"), QStringLiteral("男")});
    QCOMPARE(lunar.exitCode, 0);
    // Lunar 1980 三月廿三 is the solar 1980-05-07, so both runs must print exactly the same text.
    QCOMPARE(lunar.out, solar.out);
    // Options may follow the positional arguments; hour 12 is 午时, and 2020 has a leap fourth
    // month.
    const CliRun leap =
        RunCli({QStringLiteral("ziwei"), QStringLiteral("2020-04-29"), QStringLiteral("12"),
                QStringLiteral("female"), QStringLiteral("--lunar"), QStringLiteral("--leap")});
    QCOMPARE(leap.exitCode, 0);
    QVERIFY(leap.out.section(u'\n', 0, 0).endsWith(QStringLiteral("庚子年闰四月廿九 午时")));
}

void DivinationCliTests::rejectsBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Wrong argument counts get the command's usage line as the first line of stderr.
    const QString meihua = QStringLiteral("用法：moravel-cli meihua --time \"YYYY-MM-DD HH:MM\"");
    QTest::newRow("meihua alone") << QStringList{"meihua"} << meihua;
    QTest::newRow("meihua, one number") << QStringList{"meihua", "5"} << meihua;
    QTest::newRow("meihua, four numbers") << QStringList{"meihua", "1", "2", "3", "4"} << meihua;
    // Numbers must lie in 1 to 999999999999, so zero, a negative number and a thirteen-digit
    // number each fail with the same message.
    QTest::newRow("meihua, zero") << QStringList{"meihua", "0", "3"}
                                  << "应为 1 至 999999999999 的整数：“0”";
    QTest::newRow("meihua, a negative number")
        << QStringList{"meihua", "5", "-3"} << "应为 1 至 999999999999 的整数：“-3”";
    QTest::newRow("meihua, thirteen digits") << QStringList{"meihua", "5", "1234567890123"}
                                             << "应为 1 至 999999999999 的整数：“1234567890123”";
    QTest::newRow("meihua, not a moment") << QStringList{"meihua", "--time", "2024-05-12"}
                                          << "时刻无效，应写作 \"YYYY-MM-DD HH:MM\"：“2024-05-12”";
    // 2023 is not a leap year, so a well-formed but nonexistent date counts as invalid rather than
    // out of range.
    QTest::newRow("meihua, no such day")
        << QStringList{"meihua", "--time", "2023-02-29 10:00"}
        << "时刻无效，应写作 \"YYYY-MM-DD HH:MM\"：“2023-02-29 10:00”";
    QTest::newRow("meihua, before the calendar")
        << QStringList{"meihua", "--time", "1900-12-31 10:00"}
        << "时刻超出日历的范围（1901 至 2050 年）：“1900-12-31 10:00”";
    // 23:00 already starts the 子时 of the next day, 2051-01-01, which lies past the 1901 to 2050
    // calendar.
    QTest::newRow("meihua, the last hour of the calendar")
        << QStringList{"meihua", "--time", "2050-12-31 23:10"}
        << "2050-12-31 23:00 起的子时已属日历范围以外的一天";

    const QString liuyao =
        QStringLiteral("用法：moravel-cli liuyao --lines 爻值 [--date \"YYYY-MM-DD HH:MM\"]");
    QTest::newRow("liuyao alone") << QStringList{"liuyao"} << liuyao;
    // Giving --lines together with --time is a usage error.
    QTest::newRow("liuyao, two ways at once")
        << QStringList{"liuyao", "--lines", "789678", "--time"} << liuyao;
    QTest::newRow("liuyao, a value of 5")
        << QStringList{"liuyao", "--lines", "789578"}
        << "应为自初爻往上的六个爻值，各为 6、7、8 或 9：“789578”";
    QTest::newRow("liuyao, five values") << QStringList{"liuyao", "--lines", "78967"}
                                         << "应为自初爻往上的六个爻值，各为 6、7、8 或 9：“78967”";
    QTest::newRow("liuyao, a bad seed")
        << QStringList{"liuyao", "--coins", "x"} << "种子应为非负整数：“x”";
    QTest::newRow("liuyao, a bad date")
        << QStringList{"liuyao", "--lines", "789678", "--date", "2024-13-01 10:00"}
        << "时刻无效，应写作 \"YYYY-MM-DD HH:MM\"：“2024-13-01 10:00”";

    const QString ziwei =
        QStringLiteral("用法：moravel-cli ziwei 日期 小时 性别 [--lunar [--leap]]");
    QTest::newRow("ziwei alone") << QStringList{"ziwei"} << ziwei;
    // --leap without --lunar is a usage error.
    QTest::newRow("ziwei, leap without lunar")
        << QStringList{"ziwei", "2020-06-20", "8", "male", "--leap"} << ziwei;
    QTest::newRow("ziwei, hour 24")
        << QStringList{"ziwei", "2000-01-01", "24", "male"} << "小时应为 0 至 23 的整数：“24”";
    QTest::newRow("ziwei, hour as a time")
        << QStringList{"ziwei", "2000-01-01", "8:00", "male"} << "小时应为 0 至 23 的整数：“8:00”";
    QTest::newRow("ziwei, unknown sex") << QStringList{"ziwei", "2000-01-01", "8", "x"}
                                        << "性别应为 男 或 女（也可写 male 或 female）：“x”";
    // --lunar and --leap may come before the date; lunar 2021 has no leap fourth month.
    QTest::newRow("ziwei, a leap month the year lacks")
        << QStringList{"ziwei", "--lunar", "--leap", "2021-04-01", "8", "male"}
        << "农历 2021 年没有闰四月";
    // The leap fourth month of 2020 has only 29 days, and the message states that length.
    QTest::newRow("ziwei, the 30th of a short month")
        << QStringList{"ziwei", "--lunar", "2020-04-30", "8", "male", "--leap"}
        << "农历日期无效，这个月只有 29 天：“2020-04-30”";
    QTest::newRow("ziwei, lunar month 13")
        << QStringList{"ziwei", "--lunar", "2020-13-01", "8", "male"}
        << "农历日期无效，月为 1 至 12，日为 1 至 30：“2020-13-01”";
    QTest::newRow("ziwei, the last hour of the calendar")
        << QStringList{"ziwei", "2050-12-31", "23", "female"}
        << "2050-12-31 23:00 起的子时已属日历范围以外的一天";
}

void DivinationCliTests::rejectsBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = RunCli(arguments);
    // Exit code 2 and an empty stdout are both required. The message plus a newline must open
    // stderr, so a longer first line that merely starts the same way fails.
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith(message + u'\n'), qPrintable(run.err));
}
