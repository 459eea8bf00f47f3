#include "person_command_tests.h"

#include "calendar/person_entry.h"
#include "cli_runner.h"
#include "core/clock.h"
#include "core/result_pane.h"
#include "data/lookups.h"
#include "readings/personal_readings.h"

#include <QTest>

// moravel-cli lies beside the program's data files; 张三 is born 1980-05-07 at eight.

namespace {

const QStringList person{"--surname", "张", "--given", "三", "--born", "1980-05-07"};

CurrentSubject subjectBornAtEight()
{
    return SubjectOfPerson(
        {QStringLiteral("张"), QStringLiteral("三"), QDate(1980, 5, 7), 8, QStringLiteral("O型")});
}

} // namespace

void PersonCommandTests::birthdayPrintsTheHeaderAndTheDaysText()
{
    const CliRun run =
        RunCli(QStringList{"person", "birthday"} + person + QStringList{"--hour", "8"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QStringList lines = run.out.split(u'\n');
    QCOMPARE(lines.value(0), QStringLiteral("张三，你今年：%1岁，您出生于公历 1980年05月07日8点  "
                                            "农历 庚申年三月廿三 生肖：猴 星座：金牛座")
                                 .arg(Today().year() - 1980 + 1));
    QCOMPARE(lines.mid(1, 2), (QStringList{"", ""}));
    const QString text = BirthText(QStringLiteral("5月7日"));
    QVERIFY(text.size() >= 120);
    QCOMPARE(run.out.mid(lines[0].size() + 3), QStringLiteral("    ") + text + u'\n');
}

// Each reading prints the lines the reading writes into the pane, the name readings exactly
// what moravel-cli name and sancai print.
void PersonCommandTests::eachReadingPrintsThePaneLines_data()
{
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("expected");
    const CurrentSubject subject = subjectBornAtEight();
    const auto linesOf = [&](auto write) {
        ResultLines pane;
        write(subject, pane);
        return pane.lines.join(u'\n') + u'\n';
    };
    const auto article = [&](StarSignArticleKind kind) {
        return linesOf(
            [kind](const CurrentSubject& s, ResultPane& p) { StarSignArticleReading(s, p, kind); });
    };
    using K = StarSignArticleKind;
    QTest::newRow("name") << "name" << RunCli({"name", "张", "三"}).out;
    QTest::newRow("sancai") << "sancai" << RunCli({"sancai", "张", "三"}).out;
    QTest::newRow("blood") << "blood" << linesOf(BloodTypeReading);
    QTest::newRow("zodiac") << "zodiac" << linesOf(ZodiacReading);
    QTest::newRow("sign") << "sign" << linesOf(StarSignReading);
    QTest::newRow("birthday") << "birthday" << linesOf(BirthdayReading);
    QTest::newRow("year") << "year" << linesOf(YearReading);
    QTest::newRow("eq") << "eq" << article(K::EmotionalQuotient);
    QTest::newRow("strength") << "strength" << article(K::Strength);
    QTest::newRow("famous") << "famous" << article(K::Celebrities);
    QTest::newRow("health") << "health" << article(K::Health);
    QTest::newRow("advice") << "advice" << article(K::Advice);
    QTest::newRow("flaws") << "flaws" << article(K::Flaws);
}

void PersonCommandTests::eachReadingPrintsThePaneLines()
{
    QFETCH(QString, reading);
    QFETCH(QString, expected);
    QVERIFY(expected.startsWith(QStringLiteral("张三，")));
    const CliRun run =
        RunCli(QStringList{"person", reading} + person + QStringList{"--hour=8", "--blood", "O型"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(run.out, expected);
}

// clang-format off
void PersonCommandTests::rejectsBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    const QString usage = QStringLiteral("用法：moravel-cli person 解读 --surname 姓 --given 名");
    QTest::newRow("no reading") << QStringList{"person"} << usage;
    QTest::newRow("unknown reading") << QStringList{"person", "tarot"} + person << usage;
    QTest::newRow("unknown option") << QStringList{"person", "sign", "--sex", "男"} + person << usage;
    QTest::newRow("option without value") << QStringList{"person", "sign"} + person + QStringList{"--hour"} << usage;
    QTest::newRow("birthday without hour") << QStringList{"person", "birthday"} + person << "请选择出生时辰！\nmoravel-cli person birthday 需要 --hour 小时（0 至 23）";
    QTest::newRow("hour 24") << QStringList{"person", "birthday", "--hour", "24"} + person << "小时应为 0 至 23 的整数：“24”";
    QTest::newRow("blood without blood type") << QStringList{"person", "blood"} + person << "请选择血型！\nmoravel-cli person blood 需要 --blood 血型（A型、B型、O型 或 AB型）";
    QTest::newRow("blood type of mixed case") << QStringList{"person", "blood", "--blood", "Ab型"} + person << "血型请选择A型、B型、O型或AB型！";
    QTest::newRow("no born") << QStringList{"person", "sign", "--surname", "张", "--given", "三"} << "请输入正确的出生日期，例如1980-05-07！\nmoravel-cli person sign 需要 --born YYYY-MM-DD";
    QTest::newRow("born after today") << QStringList{"person", "birthday", "--surname", "张", "--given", "三", "--born", "2050-12-31", "--hour", "8"} << "出生日期不能晚于今天！";
    QTest::newRow("born outside the calendar") << QStringList{"person", "sign", "--surname", "张", "--given", "三", "--born", "1900-12-31"} << "日期超出日历的范围（1901-01-01 至 2050-12-31）：“1900-12-31”";
    QTest::newRow("no given name") << QStringList{"person", "name", "--surname", "张", "--born", "1980-05-07"} << "请输入名字！";
    QTest::newRow("latin surname") << QStringList{"person", "zodiac", "--surname", "Li", "--given", "三", "--born", "1980-05-07"} << "姓氏和名字请各输入一到两个汉字！";
}
// clang-format on

// Only what a reading reads is asked for; a blood type is taken in either case and printed as
// given.
void PersonCommandTests::readingsNeedOnlyWhatTheyRead()
{
    const QStringList name{"--surname", "张", "--given", "三"};
    CliRun run = RunCli(QStringList{"person", "name"} + name);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, RunCli({"name", "张", "三"}).out);

    run = RunCli(QStringList{"person", "blood", "--blood", "ab型"} + name);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    QCOMPARE(run.out.split(u'\n').value(0),
             QStringLiteral("张三，您的血型为ab型，经系统分析如下："));
    CurrentSubject upper = subjectBornAtEight();
    upper.BloodType = QStringLiteral("AB型");
    ResultLines pane;
    BloodTypeReading(upper, pane);
    QCOMPARE(run.out.split(u'\n').value(3), pane.lines.value(3));

    run = RunCli(QStringList{"person", "zodiac", "--born", "1980-05-07"} + name);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.out.startsWith(QStringLiteral("张三，您的生肖为猴")));
}

void PersonCommandTests::rejectsBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = RunCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
    QVERIFY(run.out.isEmpty());
}
