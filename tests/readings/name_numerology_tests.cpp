#include "name_numerology_tests.h"

#include "core/current_subject.h"
#include "core/errors.h"
#include "core/result_pane.h"
#include "data/lookups.h"
#include "data/query.h"
#include "data/stored_text.h"
#include "data_fixture.h"
#include "readings/name_grid.h"
#include "readings/name_readings.h"

#include <QRegularExpression>
#include <QTest>

// Strokes of the fixture's table: 欧 8, 阳 6, 王 4, 明 8, 华 6, the letters "xy" 5; 龙 has no
// row. Its namefx holds 2, 5, 12 and 14 (and 82, 92, … derived from them), not 9; its sancai
// holds 木火土 and 土木水.

namespace {

CurrentSubject nameOf(const QString& surname, const QString& givenName)
{
    CurrentSubject subject;
    subject.Surname = surname;
    subject.GivenName = givenName;
    return subject;
}

using NameReading = void (*)(const CurrentSubject&, Query&, ResultPane&);

} // namespace

Q_DECLARE_METATYPE(NameReading)

void NameNumerologyTests::initTestCase()
{
    InstallFixtureDataFiles();
}

// clang-format off
void NameNumerologyTests::gridsOfEveryNameShape_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("givenName");
    QTest::addColumn<QList<int>>("grids"); // 天格, 地格, 人格, 总格, 外格
    QTest::newRow("one and one: 外格 2, 总格 equals 人格") << "王" << "明" << QList<int>{5, 9, 12, 12, 2};
    QTest::newRow("one and two") << "王" << "明华" << QList<int>{5, 14, 12, 18, 7};
    QTest::newRow("two and one") << "欧阳" << "明" << QList<int>{14, 9, 14, 22, 9};
    QTest::newRow("two and two") << "欧阳" << "明华" << QList<int>{14, 14, 14, 28, 15};
    QTest::newRow("given name of three sums all three") << "王" << "明华王" << QList<int>{5, 18, 12, 22, 11};
    QTest::newRow("surname of three: 人格 from its last") << "欧阳王" << "明" << QList<int>{18, 9, 12, 26, 15};
    QTest::newRow("a character twice counts twice") << "王" << "王王" << QList<int>{5, 8, 8, 12, 5};
    QTest::newRow("surname not in the table") << "龙" << "明" << QList<int>{1, 9, 8, 8, 2};
    QTest::newRow("two Latin letters are one character") << "xy" << "明" << QList<int>{6, 9, 13, 13, 2};
    QTest::newRow("one Latin letter is one character") << "x" << "明" << QList<int>{6, 9, 13, 13, 1};
}
// clang-format on

void NameNumerologyTests::gridsOfEveryNameShape()
{
    QFETCH(QString, surname);
    QFETCH(QString, givenName);
    QFETCH(QList<int>, grids);
    for (int kind = 0; kind < 5; ++kind)
        QCOMPARE(NameGrid(surname, givenName, GridKind(kind)), grids[kind]);

    // Looked up once, the counts give every grid without the stroke table.
    const NameStrokes strokes = LookUpNameStrokes(surname, givenName);
    DataFileRemoved removed(QStringLiteral("KelFile.dll"));
    for (int kind = 0; kind < 5; ++kind)
        QCOMPARE(NameGrid(strokes, GridKind(kind)), grids[kind]);
}

void NameNumerologyTests::kindOutsideTheFiveLooksNothingUp_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("5") << 5;
    QTest::newRow("-1") << -1;
}

void NameNumerologyTests::kindOutsideTheFiveLooksNothingUp()
{
    QFETCH(int, kind);
    // Without the stroke table any lookup would end the command.
    DataFileRemoved removed(QStringLiteral("KelFile.dll"));
    QCOMPARE(NameGrid(QStringLiteral("欧阳"), QStringLiteral("明华"), GridKind(kind)), 0);
}

// clang-format off
void NameNumerologyTests::elementOfTheLastDigit_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("element");
    QTest::newRow("1") << 1 << "木";
    QTest::newRow("12") << 12 << "木";
    QTest::newRow("3") << 3 << "火";
    QTest::newRow("24") << 24 << "火";
    QTest::newRow("5") << 5 << "土";
    QTest::newRow("36") << 36 << "土";
    QTest::newRow("7") << 7 << "金";
    QTest::newRow("48") << 48 << "金";
    QTest::newRow("9") << 9 << "水";
    QTest::newRow("10") << 10 << "水";
    QTest::newRow("20") << 20 << "水";
    QTest::newRow("0") << 0 << "水";
    QTest::newRow("negative remainder has none") << -3 << "";
    QTest::newRow("negative with remainder 0") << -10 << "水";
}
// clang-format on

void NameNumerologyTests::elementOfTheLastDigit()
{
    QFETCH(int, number);
    QFETCH(QString, element);
    QCOMPARE(ElementOfNumber(number), element);
}

void NameNumerologyTests::titleRunsTianRenDi()
{
    QCOMPARE(ThreeTalentsTitle(1, 3, 5), QStringLiteral("木火土"));
    QCOMPARE(ThreeTalentsTitle(32, 25, 22), QStringLiteral("木土木"));
    QCOMPARE(ThreeTalentsTitle(-1, 3, 5), QStringLiteral("火土"));
}

void NameNumerologyTests::gridTextIsTheStoredValue()
{
    Query ADOQname;
    const QString stored = GridText(ADOQname, 5);
    QVERIFY(QRegularExpression(QStringLiteral("^([0-9A-F]{2})+$")).match(stored).hasMatch());
    QCOMPARE(DecodeStoredText(stored, StoredTextKey, StoredTextRounds),
             QStringLiteral("五数：福禄长寿。"));
    QCOMPARE(GridText(ADOQname, 9), NoReadingText());
}

void NameNumerologyTests::nameAnalysisReport()
{
    ResultLines pane;
    pane.addLine(QStringLiteral("上一份报告"));
    Query ADOQname;
    // 王明: 天格 5, 地格 9 (no row), 人格 12, 总格 12, 外格 2.
    WriteNameAnalysis(nameOf(QStringLiteral("王"), QStringLiteral("明")), ADOQname, pane);
    const QStringList expected{
        "王明，您的姓名经过系统的分析，结果如下：",
        "",
        "",
        "天格：5",
        "地格：9",
        "人格：12",
        "总格：12",
        "外格：2",
        "",
        "",
        "十二数：薄弱无力。",
        "",
        "补充：",
        "天格5分析：",
        "    五数：福禄长寿。",
        "",
        "地格9分析：",
        "    无结果,请听下回分解",
        "",
        "人格12分析：",
        "    十二数：薄弱无力。",
        "",
        "外格2分析：",
        "    二数：一身孤节，\n进退两难。",
    };
    QCOMPARE(pane.lines, expected);
    QCOMPARE(pane.scrollsToTop, 1);
    QVERIFY(ADOQname.isOpen()); // the name query stays on its last result
}

void NameNumerologyTests::threeTalentsReport()
{
    ResultLines pane;
    Query ADOQname;
    // 王明: 天格 5 土, 人格 12 木, 地格 9 水.
    WriteThreeTalents(nameOf(QStringLiteral("王"), QStringLiteral("明")), ADOQname, pane);
    QCOMPARE(pane.lines, (QStringList{"王明，您的三才为土木水，经系统分析如下：", "", "",
                                      "    土木水：人格受地格滋养。"}));
    QCOMPARE(pane.scrollsToTop, 0);

    // 欧阳明华: 天格 14 火, 人格 14 火, 地格 14 火, a title without a row.
    WriteThreeTalents(nameOf(QStringLiteral("欧阳"), QStringLiteral("明华")), ADOQname, pane);
    QCOMPARE(pane.lines.first(), QStringLiteral("欧阳明华，您的三才为火火火，经系统分析如下："));
    QCOMPARE(pane.lines.last(), QStringLiteral("    无结果,请听下回分解"));
}

void NameNumerologyTests::emptyNameWritesNothing_data()
{
    QTest::addColumn<NameReading>("reading");
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("givenName");
    QTest::addColumn<int>("scrollsToTop");
    QTest::newRow("analysis, no given name") << &WriteNameAnalysis << "王"
                                             << "" << 1;
    QTest::newRow("analysis, no surname") << &WriteNameAnalysis << ""
                                          << "明" << 1;
    QTest::newRow("three talents, no given name") << &WriteThreeTalents << "王"
                                                  << "" << 0;
    QTest::newRow("three talents, no surname") << &WriteThreeTalents << ""
                                               << "明" << 0;
}

void NameNumerologyTests::emptyNameWritesNothing()
{
    QFETCH(NameReading, reading);
    QFETCH(QString, surname);
    QFETCH(QString, givenName);
    QFETCH(int, scrollsToTop);
    ResultLines pane;
    pane.addLine(QStringLiteral("上一份报告"));
    Query ADOQname;
    reading(nameOf(surname, givenName), ADOQname, pane);
    QCOMPARE(pane.lines, QStringList{"上一份报告"});
    QCOMPARE(pane.scrollsToTop, scrollsToTop);
}

void NameNumerologyTests::failingLookupLeavesThePreviousReport_data()
{
    QTest::addColumn<NameReading>("reading");
    QTest::addColumn<QString>("missingFile");
    QTest::newRow("analysis without strokes") << &WriteNameAnalysis << "KelFile.dll";
    QTest::newRow("analysis without namefx") << &WriteNameAnalysis << "KelBirth.dll";
    QTest::newRow("three talents without strokes") << &WriteThreeTalents << "KelFile.dll";
    QTest::newRow("three talents without sancai") << &WriteThreeTalents << "KelBirth.dll";
}

void NameNumerologyTests::failingLookupLeavesThePreviousReport()
{
    QFETCH(NameReading, reading);
    QFETCH(QString, missingFile);
    ResultLines pane;
    pane.addLine(QStringLiteral("上一份报告"));
    Query ADOQname;
    DataFileRemoved removed(missingFile);
    QVERIFY_THROWS_EXCEPTION(
        SilentAbort,
        reading(nameOf(QStringLiteral("欧阳"), QStringLiteral("明华")), ADOQname, pane));
    QCOMPARE(pane.lines, QStringList{"上一份报告"});
    QCOMPARE(pane.scrollsToTop, 0);
}
