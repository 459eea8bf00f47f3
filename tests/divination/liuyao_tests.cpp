#include "liuyao_tests.h"

#include "divination/liuyao.h"

#include <QFile>
#include <QTest>

namespace {

Hexagram hexagramNamed(const QString& fullName)
{
    for (int number = 1; number <= 64; ++number) {
        if (HexagramFullName(HexagramOfNumber(number)) == fullName)
            return HexagramOfNumber(number);
    }
    qFatal("no hexagram %s", qPrintable(fullName));
}

Pillar pillarNamed(const QString& name)
{
    static const QString stems = QStringLiteral("甲乙丙丁戊己庚辛壬癸");
    static const QString branches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");
    return PillarOf(int(stems.indexOf(name[0])), int(branches.indexOf(name[1])));
}

QString najiaText(Hexagram hexagram)
{
    QStringList names;
    for (int line = 1; line <= 6; ++line)
        names << PillarName(NajiaOf(hexagram, line));
    return names.join(u' ');
}

} // namespace

void LiuyaoTests::wellKnownPalaces_data()
{
    QTest::addColumn<QString>("hexagram");
    QTest::addColumn<QString>("palace");
    QTest::addColumn<QString>("generation");
    QTest::addColumn<int>("subject");
    QTest::addColumn<int>("object");

    QTest::newRow("乾为天") << "乾为天"
                            << "乾"
                            << "本宫" << 6 << 3;
    QTest::newRow("天风姤") << "天风姤"
                            << "乾"
                            << "一世" << 1 << 4;
    QTest::newRow("山地剥") << "山地剥"
                            << "乾"
                            << "五世" << 5 << 2;
    QTest::newRow("火地晋") << "火地晋"
                            << "乾"
                            << "游魂" << 4 << 1;
    QTest::newRow("火天大有") << "火天大有"
                              << "乾"
                              << "归魂" << 3 << 6;
    QTest::newRow("地天泰") << "地天泰"
                            << "坤"
                            << "三世" << 3 << 6;
    QTest::newRow("水火既济") << "水火既济"
                              << "坎"
                              << "三世" << 3 << 6;
    QTest::newRow("泽雷随") << "泽雷随"
                            << "震"
                            << "归魂" << 3 << 6;
    QTest::newRow("雷泽归妹") << "雷泽归妹"
                              << "兑"
                              << "归魂" << 3 << 6;
}

void LiuyaoTests::wellKnownPalaces()
{
    QFETCH(QString, hexagram);
    QFETCH(QString, palace);
    QFETCH(QString, generation);
    QFETCH(int, subject);
    QFETCH(int, object);
    const PalacePlace place = PalaceOf(hexagramNamed(hexagram));
    QCOMPARE(TrigramName(place.palace), palace);
    QCOMPARE(GenerationName(place.generation), generation);
    QCOMPARE(place.subject, subject);
    QCOMPARE(place.object, object);
}

// Every hexagram and every day against the najia library, written by tools/liuyao_check.
void LiuyaoTests::tablesAgreeWithNajia()
{
    QFile file(QStringLiteral(MORAVEL_DIVINATION_FIXTURES "/liuyao/najia_tables.tsv"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int hexagrams = 0, days = 0;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList row = line.split(u'\t');
        if (row[0] == u"hexagram") {
            Hexagram hexagram;
            for (int i = 0; i < 6; ++i) {
                if (row[1][i] == u'1')
                    hexagram.lines |= 1 << i;
            }
            const PalacePlace place = PalaceOf(hexagram);
            QCOMPARE(HexagramFullName(hexagram), row[2]);
            QCOMPARE(TrigramName(place.palace), row[3]);
            QCOMPARE(place.subject, row[4].toInt());
            QCOMPARE(place.object, row[5].toInt());
            QCOMPARE(najiaText(hexagram), row[6]);
            const std::optional<LiuyaoChart> chart =
                LiuyaoChartOf({hexagram.isYang(1) ? 7 : 8, hexagram.isYang(2) ? 7 : 8,
                               hexagram.isYang(3) ? 7 : 8, hexagram.isYang(4) ? 7 : 8,
                               hexagram.isYang(5) ? 7 : 8, hexagram.isYang(6) ? 7 : 8},
                              QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
            QVERIFY(chart);
            QStringList kin;
            for (const LiuyaoLine& each : chart->lines)
                kin << KinName(each.kin);
            QCOMPARE(kin.join(u' '), row[7]);
            ++hexagrams;
        } else if (row[0] == u"day") {
            const Pillar day = pillarNamed(row[1]);
            QStringList spirits;
            for (int line = 0; line < 6; ++line)
                spirits << SpiritName((FirstSpirit(day.stem()) + line) % 6);
            QCOMPARE(spirits.join(u' '), row[2]);
            const std::array<int, 2> voids = VoidBranches(day);
            QCOMPARE(BranchName(voids[0]) + BranchName(voids[1]), row[3]);
            ++days;
        }
    }
    QCOMPARE(hexagrams, 64);
    QCOMPARE(days, 60);
}

// 789678 from the bottom: 既济 with its third (old yang) and fourth (old yin) lines moving, on
// 1949-10-01, a 甲子 day.
void LiuyaoTests::chartOfLineValues()
{
    const std::optional<LiuyaoChart> chart =
        LiuyaoChartOf({7, 8, 9, 6, 7, 8}, QDateTime(QDate(1949, 10, 1), QTime(12, 0)));
    QVERIFY(chart);
    QCOMPARE(HexagramFullName(chart->main), QStringLiteral("水火既济"));
    QCOMPARE(HexagramFullName(chart->changed), QStringLiteral("泽雷随"));
    QVERIFY(chart->hasMovingLines);
    QCOMPARE(PillarName(chart->pillars[2]), QStringLiteral("甲子"));
    QCOMPARE(BranchName(chart->voidBranches[0]) + BranchName(chart->voidBranches[1]),
             QStringLiteral("戌亥"));
    QCOMPARE(ElementName(chart->palaceElement()), QStringLiteral("水"));

    QStringList lines;
    for (const LiuyaoLine& each : chart->lines) {
        QString text = SpiritName(each.spirit) + KinName(each.kin) + PillarName(each.najia) +
                       ElementName(each.element);
        if (each.moving())
            text += u'>' + KinName(each.changedKin) + PillarName(each.changedNajia) +
                    ElementName(each.changedElement);
        lines << text;
    }
    QCOMPARE(lines, (QStringList{
                        QStringLiteral("青龙子孙己卯木"),
                        QStringLiteral("朱雀官鬼己丑土"),
                        QStringLiteral("勾陈兄弟己亥水>官鬼庚辰土"),
                        QStringLiteral("螣蛇父母戊申金>兄弟丁亥水"),
                        QStringLiteral("白虎官鬼戊戌土"),
                        QStringLiteral("玄武兄弟戊子水"),
                    }));

    const std::optional<LiuyaoChart> still =
        LiuyaoChartOf({7, 7, 7, 7, 7, 7}, QDateTime(QDate(1949, 10, 1), QTime(12, 0)));
    QVERIFY(!still->hasMovingLines);
    QCOMPARE(still->changed, still->main);
}

void LiuyaoTests::theHourFrom23CountsTheNextDay()
{
    const std::array<int, 6> values{7, 7, 7, 7, 7, 7};
    const auto day = [&](int hour) {
        return PillarName(
            LiuyaoChartOf(values, QDateTime(QDate(1949, 9, 30), QTime(hour, 30)))->pillars[2]);
    };
    QCOMPARE(day(22), QStringLiteral("癸亥"));
    QCOMPARE(day(23), QStringLiteral("甲子"));
}

void LiuyaoTests::rejectsBadValuesAndMoments()
{
    const QDateTime noon(QDate(2000, 1, 1), QTime(12, 0));
    QVERIFY(!LiuyaoChartOf({7, 8, 5, 7, 8, 7}, noon));
    QVERIFY(!LiuyaoChartOf({7, 8, 10, 7, 8, 7}, noon));
    QVERIFY(!LiuyaoChartOf({7, 8, 7, 7, 8, 7}, QDateTime(QDate(1900, 12, 31), QTime(12, 0))));
    QVERIFY(!LiuyaoChartOf({7, 8, 7, 7, 8, 7}, QDateTime()));
}

void LiuyaoTests::coinsRepeatForASeed()
{
    const auto tosses = [](quint64 seed) {
        CoinTosser tosser(seed);
        QList<int> values;
        for (int i = 0; i < 6; ++i)
            values << tosser.toss().value();
        return values;
    };
    QCOMPARE(tosses(42), tosses(42));
    QVERIFY(tosses(42) != tosses(43));

    // Three fair coins: 6 and 9 one time in eight, 7 and 8 three times in eight.
    CoinTosser tosser(20260425);
    std::array<int, 10> count{};
    const int total = 8000;
    for (int i = 0; i < total; ++i) {
        const CoinToss toss = tosser.toss();
        int backs = 0;
        for (const bool back : toss.backs)
            backs += back ? 1 : 0;
        QCOMPARE(toss.value(), 6 + backs);
        ++count[toss.value()];
    }
    QVERIFY2(count[6] > 850 && count[6] < 1150, qPrintable(QString::number(count[6])));
    QVERIFY2(count[9] > 850 && count[9] < 1150, qPrintable(QString::number(count[9])));
    QVERIFY2(count[7] > 2700 && count[7] < 3300, qPrintable(QString::number(count[7])));
    QVERIFY2(count[8] > 2700 && count[8] < 3300, qPrintable(QString::number(count[8])));
}

// The 梅花 casting of the moment: 泽火革 with its first line moving (see the 梅花 tests).
void LiuyaoTests::castByTime()
{
    const std::optional<std::array<int, 6>> values =
        LiuyaoLinesByTime(QDateTime(QDate(2001, 1, 11), QTime(16, 30)));
    QVERIFY(values);
    QCOMPARE(*values, (std::array<int, 6>{9, 8, 7, 7, 7, 8}));
    QVERIFY(!LiuyaoLinesByTime(QDateTime(QDate(2051, 1, 1), QTime(0, 0))));
}
