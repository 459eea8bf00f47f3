#include "pinyin_table_tests.h"

#include "core/gbk_text.h"
#include "readings/net_name.h"
#include "readings/pinyin_table.h"

#include <QTest>

namespace {

QString syllable(int number)
{
    return number == 0 ? QString() : QString::fromLatin1(PinyinSyllables[number - 1]);
}

int entryOf(unsigned lead, unsigned trail)
{
    return PinyinTable[PinyinTableIndex(lead, trail)];
}

bool isGb2312Hanzi(unsigned lead, unsigned trail)
{
    // Rows 0xB0-0xF7 are all hanzi but for the last five places of row 0xD7.
    return lead >= 0xb0 && lead <= 0xf7 && trail >= 0xa1 && trail <= 0xfe &&
           !(lead == 0xd7 && trail >= 0xfa);
}

} // namespace

void PinyinTableTests::syllableListHasItsStructure()
{
    QCOMPARE(PinyinSyllables.size(), std::size_t(405));
    QCOMPARE(syllable(1), QStringLiteral("a"));
    QCOMPARE(syllable(393), QStringLiteral("zuo"));
    QCOMPARE(syllable(394), QString());
    QStringList appended;
    for (int number = 395; number <= 405; ++number)
        appended << syllable(number);
    QCOMPARE(appended,
             (QStringList{"ei", "m", "n", "dia", "cen", "nou", "jv", "qv", "xv", "lv", "nv"}));
    for (int number = 1; number <= 393; ++number) {
        const QString s = syllable(number);
        QVERIFY2(!s.isEmpty() && s.size() <= 6, qPrintable(s));
        for (const QChar c : s)
            QVERIFY2(c >= u'a' && c <= u'z' && c != u'v', qPrintable(s));
        QVERIFY2(!QStringLiteral("iuv").contains(s.front()), qPrintable(s));
        if (number > 1)
            QVERIFY2(syllable(number - 1) < s, qPrintable(s));
    }
}

void PinyinTableTests::tellingCharactersReadAsExpected_data()
{
    QTest::addColumn<QString>("hanzi");
    QTest::addColumn<QString>("reading");
    // clang-format off
    QTest::newRow("啊, first of GB2312") << "啊" << "a";
    QTest::newRow("阿") << "阿" << "a";
    QTest::newRow("芭") << "芭" << "ba";
    QTest::newRow("擦") << "擦" << "ca";
    QTest::newRow("国") << "国" << "guo";
    QTest::newRow("中") << "中" << "zhong";
    QTest::newRow("座, last of the common hanzi") << "座" << "zuo";
    QTest::newRow("亍, first of the rarer hanzi") << "亍" << "chu";
    QTest::newRow("齄, last of GB2312") << "齄" << "zha";
    QTest::newRow("丂, first of the extension") << "丂" << "yu";
    QTest::newRow("佛") << "佛" << "fo";
    QTest::newRow("给") << "给" << "gei";
    QTest::newRow("髟") << "髟" << "biao";
    QTest::newRow("绿 keeps its ü apart") << "绿" << "lv";
    QTest::newRow("略 writes ü as u") << "略" << "lue";
    QTest::newRow("龥, the last unified hanzi of GBK") << "龥" << "yu";
    // clang-format on
}

void PinyinTableTests::tellingCharactersReadAsExpected()
{
    QFETCH(QString, hanzi);
    QFETCH(QString, reading);
    const QByteArray gbk = ToGbk(hanzi);
    QCOMPARE(gbk.size(), 2);
    QCOMPARE(syllable(entryOf(quint8(gbk[0]), quint8(gbk[1]))), reading);
}

void PinyinTableTests::everyGb2312HanziAndNoSymbolHasAnEntry()
{
    int gb2312 = 0;
    int extension = 0;
    for (unsigned lead = 0x81; lead <= 0xfe; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xfe; ++trail) {
            const int entry = entryOf(lead, trail);
            const QString where = QStringLiteral("%1%2").arg(lead, 0, 16).arg(trail, 0, 16);
            QVERIFY2(entry >= 0 && entry <= 405 && entry != 394, qPrintable(where));
            const bool extensionBlock =
                trail != 0x7f &&
                ((lead <= 0xa0) || (lead >= 0xaa && lead <= 0xfd && trail <= 0xa0));
            if (isGb2312Hanzi(lead, trail)) {
                QVERIFY2(entry != 0, qPrintable(where));
                ++gb2312;
            } else if (extensionBlock) {
                extension += entry != 0;
            } else {
                QVERIFY2(entry == 0, qPrintable(where));
            }
        }
    }
    QCOMPARE(gb2312, 6763);
    // Unihan reads nearly all of the 14144 extension hanzi.
    QVERIFY2(extension > 14000, qPrintable(QString::number(extension)));
}

void PinyinTableTests::noCharacterYieldsIOrUOrV()
{
    for (unsigned lead = 0x81; lead <= 0xfe; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xfe; ++trail) {
            if (lead == 0xa2 || lead == 0xa3 || lead == 0xa6 || entryOf(lead, trail) == 0)
                continue;
            const char bytes[] = {char(lead), char(trail)};
            const QByteArray initial = GbkInitials(QByteArrayView(bytes, 2));
            QVERIFY2(initial.size() == 1 && initial[0] >= 'A' && initial[0] <= 'Z' &&
                         !QByteArrayView("IUV").contains(initial[0]),
                     initial.constData());
        }
    }
}
