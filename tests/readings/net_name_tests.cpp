#include "net_name_tests.h"

#include "core/gbk_text.h"
#include "readings/net_name.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

QByteArray gbk(const char16_t* text)
{
    return ToGbk(QString::fromUtf16(text));
}

QByteArray bytes(std::initializer_list<unsigned char> values)
{
    QByteArray result;
    for (const unsigned char value : values)
        result.append(char(value));
    return result;
}

} // namespace

void NetNameTests::initialsOfEachKindOfCharacter_data()
{
    QTest::addColumn<QByteArray>("gbk");
    QTest::addColumn<QByteArray>("initials");
    // clang-format off
    QTest::newRow("hanzi give the first letter of their reading")
        << gbk(u"小明爱中国") << QByteArray("XMAZG");
    QTest::newRow("ASCII letters are upper-cased, digits kept")
        << gbk(u"Xiao ming88") << QByteArray("XIAOMING88");
    QTest::newRow("ASCII blanks, punctuation and controls give nothing")
        << QByteArray(" !?.,-_\t\x7f") << QByteArray();
    QTest::newRow("numbered symbols give their numbers")
        << gbk(u"ⅹ⒛⑴①㈩Ⅻ") << QByteArray("1020111012");
    QTest::newRow("unassigned places of the numbered row give nothing")
        << bytes({0xa2, 0xab, 0xa2, 0xe3, 0xa2, 0xfe}) << QByteArray();
    QTest::newRow("the numbered row below 0xA1 gives ?") << bytes({0xa2, 0x40}) << QByteArray("?");
    QTest::newRow("Greek letters are transliterated") << gbk(u"ΑθΘψΩω") << QByteArray("ATHTHPSOO");
    QTest::newRow("Greek row outside the letters gives ?")
        << bytes({0xa6, 0xb9, 0xa6, 0x40}) << QByteArray("??");
    QTest::newRow("full-width letters and digits keep their case")
        << gbk(u"Ａｂ１") << QByteArray("Ab1");
    QTest::newRow("full-width punctuation gives nothing") << gbk(u"！，（）") << QByteArray();
    QTest::newRow("symbols of other rows give ?") << gbk(u"、★ぁ") << QByteArray("???");
    QTest::newRow("row 0xFE and private places give ?")
        << bytes({0xfe, 0x50, 0xaa, 0xa1, 0xd7, 0xfa}) << QByteArray("???");
    QTest::newRow("0xFF as lead or trail gives ?")
        << bytes({0xff, 0x40, 0xb0, 0xff}) << QByteArray("??");
    QTest::newRow("a lead byte before a byte below 0x40 stands alone")
        << bytes({0xb0, '1', 0x80, '2'}) << QByteArray("12");
    QTest::newRow("a lead byte at the end is dropped") << bytes({'a', 0xb0}) << QByteArray("A");
    QTest::newRow("empty text") << QByteArray() << QByteArray();
    // clang-format on
}

void NetNameTests::initialsOfEachKindOfCharacter()
{
    QFETCH(QByteArray, gbk);
    QFETCH(QByteArray, initials);
    QCOMPARE(GbkInitials(gbk), initials);
}

void NetNameTests::initialsStopAt255Characters()
{
    QCOMPARE(GbkInitials(QByteArray(300, 'a')), QByteArray(255, 'A'));
    // Every ⒛ gives two characters; the cut falls inside the 128th.
    QByteArray twenties;
    for (int i = 0; i < 200; ++i)
        twenties += gbk(u"⒛");
    const QByteArray initials = GbkInitials(twenties);
    QCOMPARE(initials.size(), 255);
    QVERIFY(initials.endsWith("202"));
}

void NetNameTests::initialsOfRandomBytesStayInsideTheText()
{
    // Whatever lies after the text must not change its initials.
    QRandomGenerator random(20240605);
    for (int round = 0; round < 20000; ++round) {
        const int size = int(random.bounded(round % 10 == 0 ? 600 : 24));
        QByteArray buffer(size + 2, Qt::Uninitialized);
        for (char& byte : buffer)
            byte = char(random.bounded(256));
        const QByteArrayView text(buffer.constData(), size);

        buffer[size] = char(0xb0);
        buffer[size + 1] = char(0xa1);
        const QByteArray initials = GbkInitials(text);
        buffer[size] = 0;
        buffer[size + 1] = 0;
        QCOMPARE(GbkInitials(text), initials);

        QVERIFY(initials.size() <= 255);
        for (const char c : initials) {
            QVERIFY2((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                         c == '?',
                     buffer.toHex().constData());
        }
    }
}

void NetNameTests::digitsBecomeLetters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("letters");
    // clang-format off
    QTest::newRow("all ten digits") << "1234567890" << "ABCDEFGHIJ";
    QTest::newRow("other characters stay") << "a0?Z9" << "aJ?ZI";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void NetNameTests::digitsBecomeLetters()
{
    QFETCH(QString, text);
    QFETCH(QString, letters);
    QCOMPARE(DigitsToLetters(text), letters);
}

void NetNameTests::traitOfLetter_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("trait");
    // clang-format off
    QTest::newRow("a") << "a" << "好奇心强，专一";
    QTest::newRow("f keeps its leading blank") << "f" << " 有抱负，志气高";
    QTest::newRow("h keeps both blanks") << "h" << " 自立，自强，可依靠 ";
    QTest::newRow("j") << "j" << " 煽情高手";
    QTest::newRow("y") << "y" << "乐天派呀！非同一般的乐天";
    QTest::newRow("z") << "z" << "老实，想问题容易兜圈子";
    QTest::newRow("upper case has none") << "A" << "";
    QTest::newRow("two letters have none") << "ab" << "";
    QTest::newRow("? has none") << "?" << "";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void NetNameTests::traitOfLetter()
{
    QFETCH(QString, letter);
    QFETCH(QString, trait);
    QCOMPARE(TraitOfLetter(letter), trait);
}

void NetNameTests::traitFollowsTheLastYieldingCharacter_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("letter"); // empty: no trait
    // clang-format off
    QTest::newRow("小明 ends in ming") << "小明" << "m";
    QTest::newRow("XIAOMING ends in G") << "XIAOMING" << "g";
    QTest::newRow("lower-case Latin") << "xiaoming" << "g";
    QTest::newRow("a last 0 reads as j") << "小明0" << "j";
    QTest::newRow("a last 8 reads as h") << "小明8" << "h";
    QTest::newRow("a last 9 reads as i") << "abc9" << "i";
    QTest::newRow("trailing ASCII punctuation is skipped") << "小明!!" << "m";
    QTest::newRow("trailing full-width punctuation is skipped") << "小明！" << "m";
    QTest::newRow("佛 reads fo") << "大佛" << "f";
    QTest::newRow("给 reads gei") << "送给" << "g";
    QTest::newRow("髟 reads biao") << "髟" << "b";
    QTest::newRow("⑩ reads as 10") << "小明⑩" << "j";
    QTest::newRow("θ reads as th") << "θ" << "h";
    QTest::newRow("a full-width letter counts as the letter") << "小明Ｑ" << "q";
    QTest::newRow("a full-width small letter too") << "ｓ" << "s";
    QTest::newRow("U comes only from a Latin letter") << "小u" << "u";
    QTest::newRow("V too") << "V" << "v";
    QTest::newRow("a last symbol gives no trait") << "小明★" << "";
    QTest::newRow("a last 、 gives no trait") << "小明、" << "";
    QTest::newRow("a character outside GBK is skipped") << "小明😀" << "m";
    QTest::newRow("only punctuation") << "!?" << "";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void NetNameTests::traitFollowsTheLastYieldingCharacter()
{
    QFETCH(QString, name);
    QFETCH(QString, letter);
    QCOMPARE(NetNameTrait(name), TraitOfLetter(letter));
}

void NetNameTests::trimsBlanksAndControlCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("name");
    // clang-format off
    QTest::newRow("blanks and controls at both ends") << " \t小明\r\n\x01" << "小明";
    QTest::newRow("ideographic blanks") << "\u3000小明\u3000" << "小明";
    QTest::newRow("blanks inside stay") << " 小 明 " << "小 明";
    QTest::newRow("only blanks") << " \t\u3000 " << "";
    // clang-format on
}

void NetNameTests::trimsBlanksAndControlCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, name);
    QCOMPARE(TrimNetName(text), name);
}
