/*
 * Tests the hex-pair reader and the keyed encoder and decoder of stored text, counting the beeps
 * each call raises. Table rows give the exact bytes expected, including sums that wrap and pairs
 * that are skipped. decodingEdgeCases instead compares a decoding with the decoding of a simpler
 * text. Two round-trip tests encode and then decode random bytes and GBK text with the same key
 * and rounds.
 */
#include "stored_text_tests.h"

#include "core/gbk_text.h"
#include "data/stored_text.h"
#include "tools/data_prep/stored_text_encoder.h"

#include <QRandomGenerator>
#include <QTest>

namespace {

// Beeps raised in the current row. QtTest calls init before every row, so the count a row checks
// is that row's alone.
int beeps = 0;

void countBeep()
{
    ++beeps;
}

} // namespace

void StoredTextTests::init()
{
    beeps = 0;
    // Installed before every row so any beep the code under test raises lands in the counter.
    SetBeepHandler(countBeep);
}

void StoredTextTests::cleanup()
{
    // Hands the handler back as null after each row, so countBeep is not left behind for other
    // test classes.
    SetBeepHandler(nullptr);
}

// clang-format off
void StoredTextTests::hexDigitPairsBecomeBytes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("beepCount");
    QTest::newRow("empty") << "" << QByteArray() << 0;
    // Both letter cases read as hex: 4a and 4A each give 0x4A, 'J'. 00 gives a real zero byte,
    // which is why the expected array is built with an explicit length of 4.
    QTest::newRow("upper and lower case") << "4a4AfF00" << QByteArray("JJ\xFF\x00", 4) << 0;
    // 41424 reads as 41 and 42, giving AB. The lone trailing 4 is dropped without a beep.
    QTest::newRow("odd last digit dropped quietly") << "41424" << QByteArray("AB") << 0;
    QTest::newRow("bad pair skipped with a beep") << "zz41" << QByteArray("A") << 1;
    // " 1-24142" splits into " 1", "-2", "41" and "42". The first two pairs fail, one beep each,
    // and the last two give AB.
    QTest::newRow("blank and sign are bad digits") << " 1-24142" << QByteArray("AB") << 2;
    QTest::newRow("a Chinese character is one bad pair") << "中41" << QByteArray("A") << 1;
    // GHIJ is two bad pairs, so two beeps and no bytes.
    QTest::newRow("all bad") << "GHIJ" << QByteArray() << 2;
}
// clang-format on

void StoredTextTests::hexDigitPairsBecomeBytes()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QFETCH(int, beepCount);
    QCOMPARE(HexToBytes(text), bytes);
    // Checked after the call, so the count covers exactly that one HexToBytes.
    QCOMPARE(beeps, beepCount);
}

// clang-format off
void StoredTextTests::decodesByTheChainedRounds_data()
{
    // Worked by hand from the rounds: forward b[j] = (b[j-1] + b[j]) ^ hi, then backward
    // b[i] = (b[i+1] + b[i]) ^ lo, each chaining on the value it just replaced.
    QTest::addColumn<QString>("stored");
    // The key is taken as hi and lo bytes: 0x1020 gives hi 0x10 and lo 0x20.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<QByteArray>("bytes");
    // Forward: b[1] = (0x01 + 0x02) ^ 0x10 = 0x13. Backward: b[0] = (0x13 + 0x01) ^ 0x20 = 0x34.
    // That gives 34 13.
    QTest::newRow("two bytes, one round") << "0102" << 0x1020 << 1 << QByteArray("\x34\x13");
    QTest::newRow("three bytes chain both ways")
        << "010203" << 0x1020 << 1 << QByteArray("\x1A\x39\x06");
    // With key 0, the forward sum 0xFF + 0xFF = 0x1FE keeps 0xFE. The backward sum 0xFE + 0xFF =
    // 0x1FD keeps 0xFD.
    QTest::newRow("sums wrap at 256") << "FFFF" << 0x0000 << 1 << QByteArray("\xFD\xFE");
    // The second round starts from the first round's 34 13 rather than from 01 02.
    QTest::newRow("two rounds") << "0102" << 0x1020 << 2 << QByteArray("\xAB\x57");
}
// clang-format on

void StoredTextTests::decodesByTheChainedRounds()
{
    QFETCH(QString, stored);
    QFETCH(int, key);
    QFETCH(int, rounds);
    QFETCH(QByteArray, bytes);
    QCOMPARE(DecodeStoredBytes(stored, quint16(key), rounds), bytes);
}

// clang-format off
void StoredTextTests::decodingEdgeCases_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("rounds");
    QTest::addColumn<QString>("sameAs");
    QTest::addColumn<int>("beepCount");
    // A single byte has no neighbour to chain with, so even 7 rounds leave it as HexToBytes reads
    // it.
    QTest::newRow("one pair stays that byte") << "C4" << 7 << "" << 0;
    QTest::newRow("odd length decodes without its last digit") << "A1B2C" << 7 << "A1B2" << 0;
    // G1 is skipped with one beep, so the decoder sees only the byte of B2. The row compares with
    // decoding "B2" alone.
    QTest::newRow("a bad first pair decodes as the second alone") << "G1B2" << 7 << "B2" << 1;
    QTest::newRow("letter case does not matter") << "a1b2c3" << 7 << "A1B2C3" << 0;
    QTest::newRow("zero rounds leave the bytes") << "A1B2C3" << 0 << "" << 0;
    QTest::newRow("negative rounds leave the bytes") << "A1B2C3" << -3 << "" << 0;
}
// clang-format on

// `sameAs` empty: the bytes of HexToBytes unchanged; otherwise the decoding of that text.
void StoredTextTests::decodingEdgeCases()
{
    QFETCH(QString, stored);
    QFETCH(int, rounds);
    QFETCH(QString, sameAs);
    QFETCH(int, beepCount);
    // Beeps are compared before the comparison call runs, because HexToBytes or a second decode of
    // a text like G1B2 would beep again.
    const QByteArray decoded = DecodeStoredBytes(stored, StoredTextKey, rounds);
    QCOMPARE(beeps, beepCount);
    if (sameAs.isEmpty())
        QCOMPARE(decoded, HexToBytes(stored));
    else
        QCOMPARE(decoded, DecodeStoredBytes(sameAs, StoredTextKey, rounds));
}

void StoredTextTests::encodingThenDecodingGivesAnyBytesBack()
{
    // A fixed seed makes every trial, and so any failure, repeat exactly.
    QRandomGenerator random(20080512);
    for (int trial = 0; trial < 2000; ++trial) {
        // bounded(0, 40) excludes 40, so lengths run from 0 to 39 and the empty array is among
        // them.
        QByteArray plain(random.bounded(0, 40), Qt::Uninitialized);
        for (char& byte : plain)
            byte = char(random.bounded(256));
        const auto key = quint16(random.bounded(0x10000));
        const int rounds = random.bounded(0, 10);
        const QString stored = EncodeStoredBytes(plain, key, rounds);
        // Each byte is stored as exactly two upper-case hex digits, so the length doubles.
        QCOMPARE(stored.size(), plain.size() * 2);
        QCOMPARE(stored, stored.toUpper());
        QCOMPARE(DecodeStoredBytes(stored, key, rounds), plain);
    }
    // Well-formed stored text must decode without a single beep across all 2000 trials.
    QCOMPARE(beeps, 0);
}

// clang-format off
void StoredTextTests::encodingThenDecodingGivesGbkTextBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("one byte") << "A";
    QTest::newRow("one character") << "吉";
    QTest::newRow("line breaks") << "第一行\n第二行\r\n第三行";
    QTest::newRow("mixed") << "三才：木火土，(81) 数理。";
}
// clang-format on

void StoredTextTests::encodingThenDecodingGivesGbkTextBack()
{
    QFETCH(QString, text);
    // The stored text must decode to the GBK bytes of the text. DecodeStoredText must then give
    // back the same QString, line breaks and full-width punctuation included.
    const QString stored = EncodeStoredText(text, StoredTextKey, StoredTextRounds);
    QCOMPARE(DecodeStoredBytes(stored, StoredTextKey, StoredTextRounds), ToGbk(text));
    QCOMPARE(DecodeStoredText(stored, StoredTextKey, StoredTextRounds), text);
}
