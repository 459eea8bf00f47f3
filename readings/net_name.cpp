#include "readings/net_name.h"

#include "core/gbk_text.h"
#include "readings/pinyin_table.h"

#include <algorithm>
#include <array>

namespace {

constexpr qsizetype maxInitials = 255;

// Runs of GB2312 row 0xA2 by trail byte; each symbol shows its place in its run, from 1.
struct NumberedRun
{
    unsigned char first;
    unsigned char last;
};
constexpr NumberedRun numberedRuns[] = {
    {0xa1, 0xaa}, // ⅰ to ⅹ
    {0xb1, 0xc4}, // ⒈ to ⒛
    {0xc5, 0xd8}, // ⑴ to ⒇
    {0xd9, 0xe2}, // ① to ⑩
    {0xe5, 0xee}, // ㈠ to ㈩
    {0xf1, 0xfc}, // Ⅰ to Ⅻ
};

// Row 0xA6: Α/α to Ω/ω, transliterated and upper-cased.
constexpr std::array<const char*, 24> greekLetters = {
    "A", "B", "G", "D", "E", "Z", "E", "TH", "I",  "K",  "L",  "M",
    "N", "X", "O", "P", "R", "S", "T", "U",  "PH", "KH", "PS", "O",
};

constexpr std::array<const char16_t*, 26> traits = {
    u"好奇心强，专一",                                             // a
    u"老实，沉默",                                                 // b
    u"可爱，较明显的自恋",                                         // c
    u"温柔，乖巧",                                                 // d
    u"会拍马屁，攀关系",                                           // e
    u" 有抱负，志气高",                                            // f
    u"大丈夫主义者",                                               // g
    u" 自立，自强，可依靠 ",                                       // h
    u" 有点懒惰",                                                  // i
    u" 煽情高手",                                                  // j
    u"古怪，求新",                                                 // k
    u"圆滑",                                                       // l
    u"反复无常，喜欢模仿神秘人物举动的小孩子性格，但是常常被宠爱", // m
    u"不贪图安逸，能想到别人想不到的东西",                         // n
    u"勤劳肯干，活跃",                                             // o
    u"认为朋友和恋人是最重要的，是他们的特点",                     // p
    u"超级赶时髦者，无敌扫旧派",                                   // q
    u"固执，略有才气",                                             // r
    u"心胸宽大，有深藏不露的自恋",                                 // s
    u"热爱青春，喜欢活力",                                         // t
    u"不耻下问",                                                   // u
    u"好静，有点表里不一",                                         // v
    u"比较糊涂，容易感情用事",                                     // w
    u"有恒心，害怕做重复的事情，哪怕是别人重复他做过的事",         // x
    u"乐天派呀！非同一般的乐天",                                   // y
    u"老实，想问题容易兜圈子",                                     // z
};

constexpr bool isAsciiDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool isAsciiLetter(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

constexpr char upper(unsigned char c)
{
    return char(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// The upper-case first letter of each syllable number, 0 for number 0 and the empty syllable.
const std::array<char, PinyinSyllableCount + 1>& syllableInitials()
{
    static const auto initials = [] {
        std::array<char, PinyinSyllableCount + 1> letters{};
        for (int number = 1; number <= PinyinSyllableCount; ++number)
            letters[number] = upper(PinyinSyllables[number - 1][0]);
        return letters;
    }();
    return initials;
}

// Appends the number a symbol of row 0xA2 shows; nothing where the row is unassigned.
void appendNumberedSymbol(unsigned char trail, char*& out)
{
    for (const NumberedRun& run : numberedRuns) {
        if (trail < run.first || trail > run.last)
            continue;
        const int number = trail - run.first + 1; // [1, 20]
        if (number >= 10)
            *out++ = char('0' + number / 10);
        *out++ = char('0' + number % 10);
        return;
    }
}

} // namespace

QByteArray GbkInitials(QByteArrayView gbk)
{
    const auto& initials = syllableInitials();
    // Room for the longest piece one character adds (two letters) past the cut.
    std::array<char, maxInitials + 2> buffer;
    char* out = buffer.data();
    char* const full = buffer.data() + maxInitials;
    const auto* s = reinterpret_cast<const unsigned char*>(gbk.data());
    const qsizetype size = gbk.size();
    // The output only grows, so the scan can end once it holds all it may keep.
    for (qsizetype i = 0; i < size && out < full;) {
        const unsigned char b = s[i];
        const unsigned char n = i + 1 < size ? s[i + 1] : 0;
        if (b < 0x81 || n < 0x40) {
            if (isAsciiDigit(b) || isAsciiLetter(b))
                *out++ = upper(b);
            i += 1;
            continue;
        }
        i += 2;
        switch (b) {
        case 0xa2:
            if (n >= 0xa1)
                appendNumberedSymbol(n, out);
            else
                *out++ = '?';
            break;
        case 0xa3: {
            const auto ascii = static_cast<unsigned char>(n - 0x80);
            if (isAsciiDigit(ascii) || isAsciiLetter(ascii))
                *out++ = char(ascii);
            break;
        }
        case 0xa6:
            if ((n >= 0xa1 && n <= 0xb8) || (n >= 0xc1 && n <= 0xd8)) {
                for (const char* letter = greekLetters[(n - 0xa1) % 0x20]; *letter; ++letter)
                    *out++ = *letter;
            } else {
                *out++ = '?';
            }
            break;
        default: {
            const char initial =
                b == 0xff || n == 0xff ? 0 : initials[PinyinTable[PinyinTableIndex(b, n)]];
            *out++ = initial ? initial : '?';
        }
        }
    }
    return QByteArray(buffer.data(), std::min<qsizetype>(out - buffer.data(), maxInitials));
}

QString DigitsToLetters(const QString& text)
{
    QString letters = text;
    for (QChar& c : letters) {
        if (c == u'0')
            c = u'J';
        else if (c >= u'1' && c <= u'9')
            c = QChar(c.unicode() - u'1' + u'A');
    }
    return letters;
}

QString TraitOfLetter(const QString& letter)
{
    if (letter.size() != 1 || letter[0] < u'a' || letter[0] > u'z')
        return {};
    return QString::fromUtf16(traits[letter[0].unicode() - u'a']);
}

QString NetNameTrait(const QString& name)
{
    if (name.isEmpty())
        return {};
    // Initials count the bytes of GBK text, so the name is converted here.
    const QString letters = DigitsToLetters(QString::fromLatin1(GbkInitials(ToGbk(name))));
    if (letters.isEmpty())
        return {};
    return TraitOfLetter(QString(letters.back().toLower()));
}

QString TrimNetName(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    auto blank = [](QChar c) { return c <= u' ' || c.isSpace(); };
    while (first < last && blank(text[first]))
        ++first;
    while (last > first && blank(text[last - 1]))
        --last;
    return text.mid(first, last - first);
}
