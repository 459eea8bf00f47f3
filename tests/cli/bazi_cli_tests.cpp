#include "bazi_cli_tests.h"

#include "cli_runner.h"

#include <QDate>
#include <QTemporaryFile>
#include <QTest>

void BaziCliTests::printsTheChart()
{
    const CliRun run = RunCli({QStringLiteral("bazi"), QStringLiteral("2024-02-04"),
                               QStringLiteral("17:27"), QStringLiteral("male")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(RowsOf(run, QStringLiteral("出生")),
             QStringList{QStringLiteral("2024-02-04 17:27\t男\t北京时间")});
    QCOMPARE(RowsOf(run, QStringLiteral("节令")),
             QStringList{QStringLiteral("立春 2024-02-04 16:27\t惊蛰 2024-03-05 10:23")});
    QCOMPARE(RowsOf(run, QStringLiteral("干支")),
             QStringList{QStringLiteral("甲辰\t丙寅\t戊戌\t辛酉")});
    QCOMPARE(RowsOf(run, QStringLiteral("十神")),
             QStringList{QStringLiteral("七杀\t偏印\t日主\t伤官")});
    QCOMPARE(RowsOf(run, QStringLiteral("藏干")),
             QStringList{QStringLiteral("戊乙癸\t甲丙戊\t戊辛丁\t辛")});
    QCOMPARE(RowsOf(run, QStringLiteral("藏干十神")).value(0),
             QStringLiteral("比肩 正官 正财\t七杀 偏印 比肩\t比肩 伤官 正印\t伤官"));
    QCOMPARE(RowsOf(run, QStringLiteral("纳音")),
             QStringList{QStringLiteral("覆灯火\t炉中火\t平地木\t石榴木")});
    QCOMPARE(RowsOf(run, QStringLiteral("五行")),
             QStringList{QStringLiteral("木2\t火1\t土3\t金2\t水0\t缺水")});
    QCOMPARE(RowsOf(run, QStringLiteral("起运")),
             QStringList{QStringLiteral("顺排\t出生后9年10个月24天16小时\t2033-12-29 09:27 交运")});

    const QStringList luck = RowsOf(run, QStringLiteral("大运"));
    QCOMPARE(luck.size(), 8);
    QCOMPARE(luck.front(), QStringLiteral("丁卯\t正印\t2033年\t10岁"));
    QCOMPARE(luck.back(), QStringLiteral("甲戌\t七杀\t2103年\t80岁"));

    // Ten years from this one.
    const QStringList years = RowsOf(run, QStringLiteral("流年"));
    QCOMPARE(years.size(), 10);
    const int thisYear = QDate::currentDate().year();
    QVERIFY(years.front().startsWith(QString::number(thisYear) + u'\t'));
    QVERIFY(years.back().startsWith(QString::number(thisYear + 9) + u'\t'));
}

void BaziCliTests::sexAndConventionArguments_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("pillars");
    QTest::addColumn<QString>("direction");

    // 2024 is 甲辰, a yang year: forward for a man, backward for a woman.
    QTest::newRow("female") << QStringList{"2024-03-15", "23:30", "female"}
                            << "甲辰\t丁卯\t己卯\t甲子"
                            << "逆排";
    QTest::newRow("男") << QStringList{"2024-03-15", "23:30", "男"} << "甲辰\t丁卯\t己卯\t甲子"
                        << "顺排";
    QTest::newRow("Male in capitals")
        << QStringList{"2024-03-15", "23:30", "Male"} << "甲辰\t丁卯\t己卯\t甲子"
        << "顺排";
    QTest::newRow("day kept until midnight")
        << QStringList{"2024-03-15", "23:30", "女", "--zi-same-day"} << "甲辰\t丁卯\t戊寅\t甲子"
        << "逆排";
}

void BaziCliTests::sexAndConventionArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, pillars);
    QFETCH(QString, direction);
    const CliRun run = RunCli(QStringList{QStringLiteral("bazi")} + arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(RowsOf(run, QStringLiteral("干支")), QStringList{pillars});
    QVERIFY(RowsOf(run, QStringLiteral("起运")).value(0).startsWith(direction));
}

void BaziCliTests::rejectsBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString usage = QStringLiteral("用法：moravel-cli bazi 日期 时间 性别 [--zi-same-day]");
    QTest::newRow("no sex") << QStringList{"2000-01-01", "12:00"} << usage;
    QTest::newRow("no such day") << QStringList{"2000-02-30", "12:00", "male"}
                                 << "日期无效，应写作 YYYY-MM-DD：“2000-02-30”";
    QTest::newRow("before the range")
        << QStringList{"1900-12-31", "12:00", "male"}
        << "日期超出排盘的范围（1901-01-01 至 2050-12-31）：“1900-12-31”";
    QTest::newRow("after the range")
        << QStringList{"2051-01-01", "00:00", "女"}
        << "日期超出排盘的范围（1901-01-01 至 2050-12-31）：“2051-01-01”";
    QTest::newRow("hour 24") << QStringList{"2000-01-01", "24:00", "male"}
                             << "时间无效，应写作 HH:MM：“24:00”";
    QTest::newRow("no minutes") << QStringList{"2000-01-01", "12", "male"}
                                << "时间无效，应写作 HH:MM：“12”";
    QTest::newRow("date with a trailing newline") << QStringList{"2000-01-01\n", "12:00", "male"}
                                                  << "日期无效，应写作 YYYY-MM-DD：“2000-01-01\n”";
    QTest::newRow("time with a trailing newline")
        << QStringList{"2000-01-01", "12:00\n", "male"} << "时间无效，应写作 HH:MM：“12:00\n”";
    QTest::newRow("unknown sex") << QStringList{"2000-01-01", "12:00", "m"}
                                 << "性别应为 男 或 女（也可写 male 或 female）：“m”";
}

void BaziCliTests::rejectsBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = RunCli(QStringList{QStringLiteral("bazi")} + arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err, message + u'\n');
}

// Without a birth, one chart for each line of standard input; bad lines are named and passed.
void BaziCliTests::chartsEveryLineOfStandardInput()
{
    QTemporaryFile input;
    QVERIFY(input.open());
    input.write("2024-02-04 17:27 male\n\n2024-03-15  23:30 女 --zi-same-day\r\n"
                "2024-03-15 23:30\n" +
                QByteArray(300, '9') + "\n2000-02-30 12:00 male\n1990-01-01 12:00 female");
    input.close();
    const CliRun run = RunCli({QStringLiteral("bazi")}, [&](QProcess& process) {
        process.setStandardInputFile(input.fileName());
    });
    QCOMPARE(run.exitCode, 2);
    const auto single = [](const QStringList& arguments) {
        return RunCli(QStringList{QStringLiteral("bazi")} + arguments).out;
    };
    QCOMPARE(run.out, single({"2024-02-04", "17:27", "male"}) + u'\n' +
                          single({"2024-03-15", "23:30", "女", "--zi-same-day"}) + u'\n' +
                          single({"1990-01-01", "12:00", "female"}));
    QCOMPARE(run.err, QStringLiteral("第 4 行：应为“日期 时间 性别”：“2024-03-15 23:30”\n"
                                     "第 5 行：这一行超过 256 字节\n"
                                     "第 6 行：日期无效，应写作 YYYY-MM-DD：“2000-02-30”\n"));

    // The option given once before counts for every line.
    QVERIFY(input.open());
    input.resize(0);
    input.write("2024-03-15 23:30 女\n");
    input.close();
    const CliRun sameDay =
        RunCli({QStringLiteral("bazi"), QStringLiteral("--zi-same-day")},
               [&](QProcess& process) { process.setStandardInputFile(input.fileName()); });
    QCOMPARE(sameDay.exitCode, 0);
    QCOMPARE(sameDay.out, single({"2024-03-15", "23:30", "女", "--zi-same-day"}));
}
