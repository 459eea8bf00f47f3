#include "hexagram_tests.h"

#include "data/lookups.h"
#include "divination/hexagram.h"
#include "divination/hexagram_texts.h"

#include <QTest>

void HexagramTests::trigramsOfNumbers()
{
    // 乾1 兑2 离3 震4 巽5 坎6 艮7 坤8, the number taken modulo 8 with 0 as 8.
    QString names, images, elements;
    for (int n = 1; n <= 8; ++n) {
        const Trigram trigram = TrigramOfNumber(n);
        QCOMPARE(XiantianNumber(trigram), n);
        names += TrigramName(trigram);
        images += TrigramImage(trigram);
        elements += ElementName(TrigramElement(trigram));
    }
    QCOMPARE(names, QStringLiteral("乾兑离震巽坎艮坤"));
    QCOMPARE(images, QStringLiteral("天泽火雷风水山地"));
    QCOMPARE(elements, QStringLiteral("金金火木木水土土"));
    QCOMPARE(TrigramName(TrigramOfNumber(0)), QStringLiteral("坤"));
    QCOMPARE(TrigramName(TrigramOfNumber(16)), QStringLiteral("坤"));
    QCOMPARE(TrigramName(TrigramOfNumber(17)), QStringLiteral("乾"));
    QCOMPARE(TrigramName(TrigramOfNumber(999999999999)), QStringLiteral("艮")); // rest 7
    // Lines from the bottom: 震 has its yang line below, 艮 above.
    QCOMPARE(TrigramOfNumber(4).lines, 0b001);
    QCOMPARE(TrigramOfNumber(7).lines, 0b100);
}

void HexagramTests::wellKnownHexagrams_data()
{
    QTest::addColumn<int>("upper"); // 先天 numbers
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("fullName");
    QTest::addColumn<QString>("labels"); // the six line labels from the bottom

    QTest::newRow("乾") << 1 << 1 << 1 << "乾为天"
                        << "初九 九二 九三 九四 九五 上九";
    QTest::newRow("坤") << 8 << 8 << 2 << "坤为地"
                        << "初六 六二 六三 六四 六五 上六";
    QTest::newRow("屯, 坎 over 震") << 6 << 4 << 3 << "水雷屯"
                                    << "初九 六二 六三 六四 九五 上六";
    QTest::newRow("泰, 坤 over 乾") << 8 << 1 << 11 << "地天泰"
                                    << "初九 九二 九三 六四 六五 上六";
    QTest::newRow("姤") << 1 << 5 << 44 << "天风姤"
                        << "初六 九二 九三 九四 九五 上九";
    QTest::newRow("革") << 2 << 3 << 49 << "泽火革"
                        << "初九 六二 九三 九四 九五 上六";
    QTest::newRow("既济") << 6 << 3 << 63 << "水火既济"
                          << "初九 六二 九三 六四 九五 上六";
    QTest::newRow("未济") << 3 << 6 << 64 << "火水未济"
                          << "初六 九二 六三 九四 六五 上九";
}

void HexagramTests::wellKnownHexagrams()
{
    QFETCH(int, upper);
    QFETCH(int, lower);
    QFETCH(int, number);
    QFETCH(QString, fullName);
    QFETCH(QString, labels);
    const Hexagram hexagram = Hexagram::Of(TrigramOfNumber(upper), TrigramOfNumber(lower));
    QCOMPARE(KingWenNumber(hexagram), number);
    QCOMPARE(HexagramOfNumber(number), hexagram);
    QCOMPARE(HexagramFullName(hexagram), fullName);
    QCOMPARE(HexagramSymbol(hexagram), QChar(0x4DC0 + number - 1));
    QStringList each;
    for (int line = 1; line <= 6; ++line)
        each << LineLabel(hexagram, line);
    QCOMPARE(each.join(u' '), labels);
}

void HexagramTests::nuclearAndChangedHexagrams()
{
    const Hexagram qian = HexagramOfNumber(1);
    QCOMPARE(qian.nuclear(), qian);
    QCOMPARE(HexagramOfNumber(63).nuclear(), HexagramOfNumber(64)); // 既济 holds 未济
    QCOMPARE(HexagramOfNumber(64).nuclear(), HexagramOfNumber(63));
    QCOMPARE(HexagramFullName(HexagramOfNumber(49).nuclear()), QStringLiteral("天风姤"));
    QCOMPARE(HexagramFullName(qian.changed(1)), QStringLiteral("天风姤"));
    QCOMPARE(HexagramFullName(qian.changed(6)), QStringLiteral("泽天夬"));
    QCOMPARE(qian.changed(3).changed(3), qian);
}

void HexagramTests::elementRelations()
{
    QCOMPARE(RelationOf(Element::Wood, Element::Fire), ElementRelation::Produces);
    QCOMPARE(RelationOf(Element::Wood, Element::Earth), ElementRelation::Overcomes);
    QCOMPARE(RelationOf(Element::Wood, Element::Metal), ElementRelation::OvercomeBy);
    QCOMPARE(RelationOf(Element::Wood, Element::Water), ElementRelation::ProducedBy);
    QCOMPARE(RelationOf(Element::Water, Element::Fire), ElementRelation::Overcomes);
    QCOMPARE(RelationOf(Element::Metal, Element::Water), ElementRelation::Produces);
    QCOMPARE(RelationOf(Element::Earth, Element::Earth), ElementRelation::Same);
}

// The order and names built from the trigrams agree with the table tools/classics writes from
// the received text: a second source for the sixty-four.
void HexagramTests::tableNamesTheHexagramsAsWeDo()
{
    for (int number = 1; number <= 64; ++number) {
        const HexagramText text = LookUpHexagramText(number);
        QCOMPARE(text.number, number);
        const Hexagram hexagram = HexagramOfNumber(number);
        QCOMPARE(text.name, HexagramName(hexagram));
        QCOMPARE(text.title, HexagramFullName(hexagram));
        // The judgment opens with the name the text gives the hexagram: 坎's with 习坎.
        QVERIFY2(text.judgment.section(u'：', 0, 0).endsWith(text.name), qPrintable(text.judgment));
        for (int line = 1; line <= 6; ++line)
            QVERIFY2(text.lines[line - 1].startsWith(LineLabel(hexagram, line) + u'：'),
                     qPrintable(text.lines[line - 1]));
        QCOMPARE(text.allLines.isEmpty(), number > 2);
    }
    QCOMPARE(LookUpHexagramText(65).number, 0);
}

// Both come from one run of tools/classics; a table regenerated without the article (or the
// other way round) shows here.
void HexagramTests::tableHoldsTheArticlesTexts()
{
    const std::optional<NoterArticle> article = FindArticle(QStringLiteral("ZY001"));
    QVERIFY(article);
    const QStringList lines = article->text.split(u'\n');
    for (int number = 1; number <= 64; ++number) {
        const HexagramText text = LookUpHexagramText(number);
        qsizetype at = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].startsWith(u'第') && lines[i].endsWith(u'　' + text.title))
                at = i;
        }
        QVERIFY2(at >= 0, qPrintable(text.title));
        QStringList expected{text.judgment};
        for (const QString& line : text.lines)
            expected << line;
        if (!text.allLines.isEmpty())
            expected << text.allLines;
        QCOMPARE(lines.mid(at + 1, expected.size()), expected);
    }
}
