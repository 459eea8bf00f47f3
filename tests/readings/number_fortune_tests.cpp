#include "number_fortune_tests.h"

#include "core/errors.h"
#include "readings/number_fortune.h"

#include <QTest>

// clang-format off
void NumberFortuneTests::picksTheEntryByTruncatingRemainder_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("entry"); // -1: the fallback text
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("81") << "81" << 0;
    QTest::newRow("162") << "162" << 0;
    QTest::newRow("eighteen nines") << "999999999999999999" << 0;
    QTest::newRow("80 is the last entry") << "80" << 80;
    QTest::newRow("12345") << "12345" << 33;
    QTest::newRow("123456789") << "123456789" << 72;
    QTest::newRow("leading zeros") << "00012" << 12;
    QTest::newRow("-1 falls back") << "-1" << -1;
    QTest::newRow("-81 is a multiple") << "-81" << 0;
    QTest::newRow("-162 is a multiple") << "-162" << 0;
    QTest::newRow("smallest 64-bit") << "-9223372036854775808" << -1;
    QTest::newRow("largest 64-bit") << "9223372036854775807" << int(9223372036854775807LL % 81);
}
// clang-format on

void NumberFortuneTests::picksTheEntryByTruncatingRemainder()
{
    QFETCH(QString, text);
    QFETCH(int, entry);
    const QString expected = entry < 0 ? NumberFortuneFallback() : NumberFortuneEntry(entry);
    QCOMPARE(NumberFortune(text), expected);
}

void NumberFortuneTests::entriesHaveThreeFields()
{
    QMap<QString, int> words;
    for (int i = 0; i < NumberFortuneEntryCount; ++i) {
        const QStringList fields = NumberFortuneEntry(i).split(u'|');
        QCOMPARE(fields.size(), 3);
        const QStringList phrases = fields[0].split(QStringLiteral("，"));
        QCOMPARE(phrases.size(), 4);
        ++words[fields[1]];
        QVERIFY(fields[2].startsWith(QStringLiteral("主人性格类型：[")));
    }
    const QMap<QString, int> expected{{QStringLiteral("吉"), 35},
                                      {QStringLiteral("凶"), 30},
                                      {QStringLiteral("吉带凶"), 13},
                                      {QStringLiteral("凶带吉"), 3}};
    QCOMPARE(words, expected);
    QCOMPARE(NumberFortuneFallback(), QStringLiteral("对不起,此号不在分解之类。"));
    QVERIFY(!NumberFortuneFallback().contains(u'|'));
}

// clang-format off
void NumberFortuneTests::personalityTextsHaveTheirTypesAndLengths_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("length");
    QTest::newRow("A") << 0 << "做事喜好凭直觉型" << "有特强的第六灵感，" << 49;
    QTest::newRow("B") << 1 << "独断独行/吸引人型" << "为人独断独行，" << 64;
    QTest::newRow("C") << 2 << "热情/善变梦想家型" << "对人热情无遮掩，" << 56;
    QTest::newRow("D") << 3 << "自我牺牲/性格被动型" << "惯于无条件付出，" << 63;
    QTest::newRow("E") << 4 << "要面包不要爱情型" << "责任心重，" << 67;
    QTest::newRow("F") << 5 << "不善表达/疑心大型" << "在乎身边各人对自己的评价及观感，" << 62;
    QTest::newRow("G") << 6 << "大胆行事冲动派型" << "爱好追寻刺激，" << 57;
    QTest::newRow("H") << 7 << "高度戒备难交心型" << "经常处于戒备状态，" << 77;
    QTest::newRow("I") << 8 << "好奇心旺求知欲强型" << "好奇心极度旺盛，" << 55;
}
// clang-format on

void NumberFortuneTests::personalityTextsHaveTheirTypesAndLengths()
{
    QFETCH(int, key);
    QFETCH(QString, typeName);
    QFETCH(QString, opening);
    QFETCH(int, length);
    const QString text = PersonalityText(static_cast<Personality>(key));
    const QString head =
        QStringLiteral("主人性格类型：[") + typeName + QStringLiteral("]，其具体表现为：");
    QVERIFY2(text.startsWith(head), qPrintable(text));
    const QString description = text.mid(head.size());
    QVERIFY(description.startsWith(opening));
    QCOMPARE(description.size(), length);
    // Entries 0 to 8 run through the keys in order.
    QVERIFY(NumberFortuneEntry(key).endsWith(u'|' + text));
}

void NumberFortuneTests::entry67IsExact()
{
    QCOMPARE(NumberFortuneEntry(67),
             QStringLiteral("思虎虑周祥，计书力行，不失先机，可望成功|吉|") +
                 PersonalityText(Personality::F));
    // 72 and 73 share key B although the cycle would give them other keys.
    QCOMPARE(NumberFortuneEntry(72).section(u'|', 2), PersonalityText(Personality::B));
    QCOMPARE(NumberFortuneEntry(73).section(u'|', 2), PersonalityText(Personality::B));
}

// clang-format off
void NumberFortuneTests::badTextRaisesConversionError_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "ABC";
    QTest::newRow("inner blank") << "12 3";
    QTest::newRow("lone sign") << "-";
    QTest::newRow("out of range") << "99999999999999999999";
}
// clang-format on

void NumberFortuneTests::badTextRaisesConversionError()
{
    QFETCH(QString, text);
    QVERIFY_THROWS_EXCEPTION(ConversionError, NumberFortune(text));
}

// clang-format off
void NumberFortuneTests::splitsLikeTheDialogs_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("personality");
    QTest::newRow("three fields") << "a|b|c" << "a" << "b" << "c";
    QTest::newRow("no bar: all in the last") << "xyz" << "" << "" << "xyz";
    QTest::newRow("one bar") << "a|bc" << "a" << "" << "bc";
    QTest::newRow("a third bar stays in the last") << "a|b|c|d" << "a" << "b" << "c|d";
}
// clang-format on

void NumberFortuneTests::splitsLikeTheDialogs()
{
    QFETCH(QString, entry);
    QFETCH(QString, verdict);
    QFETCH(QString, word);
    QFETCH(QString, personality);
    const NumberReading reading = SplitNumberFortune(entry);
    QCOMPARE(reading.verdict, verdict);
    QCOMPARE(reading.fortuneWord, word);
    QCOMPARE(reading.personality, personality);
}
