#include "name_command_tests.h"

#include "cli_runner.h"
#include "core/current_subject.h"
#include "core/result_pane.h"
#include "data/query.h"
#include "readings/name_readings.h"

#include <QTest>

// moravel-cli lies beside the program's data files, the full stroke table among them.

void NameCommandTests::nameAndSanCaiPrintTheReportsOfTheFullTable()
{
    CurrentSubject subject;
    subject.Surname = QStringLiteral("欧阳");
    subject.GivenName = QStringLiteral("明华");
    Query ADOQname;

    const CliRun name =
        RunCli({QStringLiteral("name"), QStringLiteral("欧阳"), QStringLiteral("明华")});
    QCOMPARE(name.exitCode, 0);
    QVERIFY(name.err.isEmpty());
    const QStringList lines = name.out.split(u'\n');
    QCOMPARE(lines.first(), QStringLiteral("欧阳明华，您的姓名经过系统的分析，结果如下："));
    // 歐 15, 陽 17, 明 8, 華 14.
    QCOMPARE(lines.mid(3, 5),
             (QStringList{"天格：32", "地格：22", "人格：25", "总格：54", "外格：30"}));
    ResultLines analysis;
    WriteNameAnalysis(subject, ADOQname, analysis);
    QCOMPARE(name.out, analysis.lines.join(u'\n') + u'\n');
    QVERIFY(!name.out.contains(QStringLiteral("无结果")));

    const CliRun sancai =
        RunCli({QStringLiteral("sancai"), QStringLiteral("欧阳"), QStringLiteral("明华")});
    QCOMPARE(sancai.exitCode, 0);
    QVERIFY(sancai.out.startsWith(
        QStringLiteral("欧阳明华，您的三才为木土木，经系统分析如下：\n\n\n    ")));
    ResultLines talents;
    WriteThreeTalents(subject, ADOQname, talents);
    QCOMPARE(sancai.out, talents.lines.join(u'\n') + u'\n');
    QVERIFY(!sancai.out.contains(QStringLiteral("无结果")));
}

void NameCommandTests::strokesPrintsEachCharacter()
{
    const CliRun run =
        RunCli({QStringLiteral("strokes"), QStringLiteral("王 海"), QStringLiteral("㐀")});
    QCOMPARE(run.exitCode, 0);
    // A character the table lacks counts 0.
    QCOMPARE(run.out, QStringLiteral("王\t4\n海\t11\n㐀\t0\n"));
}

// clang-format off
void NameCommandTests::rejectsBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("name: one part") << QStringList{"name", "欧阳"} << "用法：moravel-cli name 姓 名";
    QTest::newRow("name: empty surname") << QStringList{"name", " ", "明"} << "请输入姓氏和名字！";
    QTest::newRow("sancai: empty given name") << QStringList{"sancai", "王", ""} << "请输入姓氏和名字！";
    QTest::newRow("name: a Chinese character GBK lacks") << QStringList{"name", "王", "明\U00020000"} << "姓名中有GBK无法表示的字符。";
    QTest::newRow("name: Latin letters") << QStringList{"name", "abc", "def"} << "姓氏和名字请各输入一到四个汉字！";
    QTest::newRow("name: a symbol in the given name") << QStringList{"name", "王", "明😀"} << "姓氏和名字请各输入一到四个汉字！";
    QTest::newRow("sancai: digits") << QStringList{"sancai", "王", "12"} << "姓氏和名字请各输入一到四个汉字！";
    QTest::newRow("sancai: Chinese punctuation") << QStringList{"sancai", "王", "明。"} << "姓氏和名字请各输入一到四个汉字！";
    QTest::newRow("name: five characters") << QStringList{"name", "王", "一二三四五"} << "姓氏和名字请各输入一到四个汉字！";
    QTest::newRow("strokes: nothing") << QStringList{"strokes", " "} << "用法：moravel-cli strokes 汉字…";
    QTest::newRow("strokes: a Latin letter") << QStringList{"strokes", "王x"} << "“x”不是汉字，请只输入汉字！";
    QTest::newRow("strokes: percent sign") << QStringList{"strokes", "%"} << "“%”不是汉字，请只输入汉字！";
    QTest::newRow("strokes: underscore") << QStringList{"strokes", "_"} << "“_”不是汉字，请只输入汉字！";
}
// clang-format on

void NameCommandTests::rejectsBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = RunCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err.trimmed(), message);
    QVERIFY(run.out.isEmpty());
}
