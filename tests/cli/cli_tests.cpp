#include "cli_tests.h"

#include "cli_runner.h"
#include "readings/net_name.h"
#include "readings/number_fortune.h"

#include <QTest>

void CliTests::usageAndUnknownCommands()
{
    const CliRun none = RunCli({});
    QCOMPARE(none.exitCode, 2);
    QVERIFY(none.err.contains(QStringLiteral("usage")));

    const CliRun unknown = RunCli({QStringLiteral("horoscope")});
    QCOMPARE(unknown.exitCode, 2);
    QVERIFY(unknown.err.contains(QStringLiteral("horoscope")));

    const CliRun help = RunCli({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.contains(QStringLiteral("number")));
}

void CliTests::numberPrintsTheReading()
{
    const CliRun run = RunCli({QStringLiteral("number"), QStringLiteral("123456789")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("安乐自来，自然吉祥，力行不懈，终必成功\n吉\n") +
                          PersonalityText(Personality::B) + u'\n');
    QVERIFY(run.err.isEmpty());

    const CliRun negative = RunCli({QStringLiteral("number"), QStringLiteral("-5")});
    QCOMPARE(negative.exitCode, 0);
    QCOMPARE(negative.out, QStringLiteral("\n\n对不起,此号不在分解之类。\n"));
}

void CliTests::numberRejectsBadInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters") << QStringList{"number", "12ab"}
                             << "'12ab' is not a valid integer value";
    QTest::newRow("empty") << QStringList{"number", " "} << "请输入你的号码！";
    QTest::newRow("missing") << QStringList{"number"} << "usage: moravel-cli number DIGITS";
    QTest::newRow("two numbers") << QStringList{"number", "1", "2"}
                                 << "usage: moravel-cli number DIGITS";
}

void CliTests::numberRejectsBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = RunCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err.trimmed(), message);
    QVERIFY(run.out.isEmpty());
}

void CliTests::netnamePrintsInitialsAndTrait_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    // clang-format off
    QTest::newRow("Chinese name")
        << QStringList{"netname", "小明"} << 0 << "XM\n" + TraitOfLetter("m") + "\n" << "";
    QTest::newRow("blanks around name and trait are trimmed")
        << QStringList{"netname", " 大佛! "} << 0 << "DF\n有抱负，志气高\n" << "";
    QTest::newRow("a last symbol gives no trait")
        << QStringList{"netname", "xm★"} << 0 << "XM?\n\n" << "";
    QTest::newRow("blank name") << QStringList{"netname", " \t"} << 2 << "" << "请输入你的网名！";
    QTest::newRow("missing")
        << QStringList{"netname"} << 2 << "" << "usage: moravel-cli netname NAME";
    QTest::newRow("two names")
        << QStringList{"netname", "a", "b"} << 2 << "" << "usage: moravel-cli netname NAME";
    // clang-format on
}

void CliTests::netnamePrintsInitialsAndTrait()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const CliRun run = RunCli(arguments);
    QCOMPARE(run.exitCode, exitCode);
    QCOMPARE(run.out, out);
    QCOMPARE(run.err.trimmed(), err);
}
