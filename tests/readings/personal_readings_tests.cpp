#include "personal_readings_tests.h"

#include "core/clock.h"
#include "core/current_subject.h"
#include "core/errors.h"
#include "core/result_pane.h"
#include "data_fixture.h"
#include "readings/personal_readings.h"
#include "readings/personal_texts.h"

#include <QSet>
#include <QTest>

namespace {

enum class FixedTable
{
    BloodType,
    Zodiac,
    StarSign,
};

QString fixedText(FixedTable table, const QString& key)
{
    switch (table) {
    case FixedTable::BloodType:
        return BloodTypeText(key);
    case FixedTable::Zodiac:
        return ZodiacText(key);
    case FixedTable::StarSign:
        return StarSignIqText(key);
    }
    return {};
}

// The eleven personal readings as the menus name them.
enum class Reading
{
    BloodType,
    Zodiac,
    StarSign,
    Birthday,
    Year,
    EmotionalQuotient,
    Strength,
    Celebrities,
    Health,
    Advice,
    Flaws,
};

void run(Reading reading, const CurrentSubject& subject, ResultPane& pane)
{
    switch (reading) {
    case Reading::BloodType:
        return BloodTypeReading(subject, pane);
    case Reading::Zodiac:
        return ZodiacReading(subject, pane);
    case Reading::StarSign:
        return StarSignReading(subject, pane);
    case Reading::Birthday:
        return BirthdayReading(subject, pane);
    case Reading::Year:
        return YearReading(subject, pane);
    case Reading::EmotionalQuotient:
        return StarSignArticleReading(subject, pane, StarSignArticleKind::EmotionalQuotient);
    case Reading::Strength:
        return StarSignArticleReading(subject, pane, StarSignArticleKind::Strength);
    case Reading::Celebrities:
        return StarSignArticleReading(subject, pane, StarSignArticleKind::Celebrities);
    case Reading::Health:
        return StarSignArticleReading(subject, pane, StarSignArticleKind::Health);
    case Reading::Advice:
        return StarSignArticleReading(subject, pane, StarSignArticleKind::Advice);
    case Reading::Flaws:
        return StarSignArticleReading(subject, pane, StarSignArticleKind::Flaws);
    }
}

// 张三, born 1980-05-12 at eight; the fixture's birth table has 5月12日.
CurrentSubject zhangSan()
{
    CurrentSubject subject;
    subject.Surname = QStringLiteral("张");
    subject.GivenName = QStringLiteral("三");
    subject.BloodType = QStringLiteral("A型");
    subject.BirthTimeText = QStringLiteral("时:08");
    subject.BirthDateText = QStringLiteral("1980-05-12");
    subject.LunarDateText = QStringLiteral("庚申年三月廿八");
    subject.StarSign = QStringLiteral("白羊座");
    subject.Zodiac = QStringLiteral("猴");
    subject.BirthdayKey = QStringLiteral("5月12日");
    return subject;
}

// A pane that already shows an earlier report.
ResultLines earlierReport()
{
    ResultLines pane;
    pane.addLine(QStringLiteral("李四,早先的报告"));
    pane.addLine(QStringLiteral("    早先的正文"));
    return pane;
}

const QString fallback = QStringLiteral("请听下回分解!");

} // namespace

Q_DECLARE_METATYPE(FixedTable)
Q_DECLARE_METATYPE(Reading)

void PersonalReadingsTests::initTestCase()
{
    InstallFixtureDataFiles();
}

// clang-format off
void PersonalReadingsTests::fixedTablesMatchExactKeysOnly_data()
{
    QTest::addColumn<FixedTable>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("sameTextAs"); // empty: the fallback
    QTest::newRow("a型 is A型") << FixedTable::BloodType << "a型" << "A型";
    QTest::newRow("b型 is B型") << FixedTable::BloodType << "b型" << "B型";
    QTest::newRow("o型 is O型") << FixedTable::BloodType << "o型" << "O型";
    QTest::newRow("ab型 is AB型") << FixedTable::BloodType << "ab型" << "AB型";
    QTest::newRow("AB without 型") << FixedTable::BloodType << "AB" << "";
    QTest::newRow("Ab型 mixed case") << FixedTable::BloodType << "Ab型" << "";
    QTest::newRow("aB型 mixed case") << FixedTable::BloodType << "aB型" << "";
    QTest::newRow("A型 and a blank") << FixedTable::BloodType << "A型 " << "";
    QTest::newRow("full-width Ａ型") << FixedTable::BloodType << "Ａ型" << "";
    QTest::newRow("empty blood type") << FixedTable::BloodType << "" << "";
    QTest::newRow("branch and animal 子鼠") << FixedTable::Zodiac << "子鼠" << "";
    QTest::newRow("鼠 and a blank") << FixedTable::Zodiac << "鼠 " << "";
    QTest::newRow("摩羯座 reads as 巨蟹座") << FixedTable::StarSign << "摩羯座" << "巨蟹座";
    QTest::newRow("白羊 without 座") << FixedTable::StarSign << "白羊" << "";
    QTest::newRow("traditional 天秤座 spelling 天平座") << FixedTable::StarSign << "天平座" << "";
}
// clang-format on

void PersonalReadingsTests::fixedTablesMatchExactKeysOnly()
{
    QFETCH(FixedTable, table);
    QFETCH(QString, key);
    QFETCH(QString, sameTextAs);
    if (sameTextAs.isEmpty()) {
        QCOMPARE(fixedText(table, key), fallback);
    } else {
        QVERIFY(fixedText(table, sameTextAs) != fallback);
        QCOMPARE(fixedText(table, key), fixedText(table, sameTextAs));
    }
}

// clang-format off
void PersonalReadingsTests::fixedTextsHaveTheirOpeningsAndLengths_data()
{
    QTest::addColumn<FixedTable>("table");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("opening");
    QTest::addColumn<int>("length"); // in characters; 0: the score line, then about 95
    QTest::newRow("A型") << FixedTable::BloodType << "A型" << "内心单纯，" << 148;
    QTest::newRow("B型") << FixedTable::BloodType << "B型" << "在恋爱方面有独特的一套，" << 148;
    QTest::newRow("O型") << FixedTable::BloodType << "O型" << "热情，" << 148;
    QTest::newRow("AB型") << FixedTable::BloodType << "AB型" << "既幻想浪漫又理性现实，" << 148;
    QTest::newRow("鼠") << FixedTable::Zodiac << "鼠" << "直观力强、" << 60;
    QTest::newRow("牛") << FixedTable::Zodiac << "牛" << "最大优点是责任感强、" << 77;
    QTest::newRow("虎") << FixedTable::Zodiac << "虎" << "独立性强，" << 76;
    QTest::newRow("兔") << FixedTable::Zodiac << "兔" << "性格纤细敏锐、" << 66;
    QTest::newRow("龙") << FixedTable::Zodiac << "龙" << "具有崇高理想，" << 76;
    QTest::newRow("蛇") << FixedTable::Zodiac << "蛇" << "富有弹性与临机应变的能力，" << 70;
    QTest::newRow("马") << FixedTable::Zodiac << "马" << "崇尚自由、" << 69;
    QTest::newRow("羊") << FixedTable::Zodiac << "羊" << "生性温顺、" << 61;
    QTest::newRow("猴") << FixedTable::Zodiac << "猴" << "脑筋转动快、" << 71;
    QTest::newRow("鸡") << FixedTable::Zodiac << "鸡" << "坦白直率，" << 61;
    QTest::newRow("狗") << FixedTable::Zodiac << "狗" << "有敏锐的观察力，" << 77;
    QTest::newRow("猪") << FixedTable::Zodiac << "猪" << "生性正直，" << 57;
    QTest::newRow("白羊座") << FixedTable::StarSign << "白羊座" << "智商： 80。性子过急，" << 0;
    QTest::newRow("金牛座") << FixedTable::StarSign << "金牛座" << "智商：110。能冷静分析每件事的好与坏。" << 0;
    QTest::newRow("双子座") << FixedTable::StarSign << "双子座" << "智商：130。天生聪明，" << 0;
    QTest::newRow("巨蟹座") << FixedTable::StarSign << "巨蟹座" << "智商： 90。一般都不了解自己的个性，" << 0;
    QTest::newRow("狮子座") << FixedTable::StarSign << "狮子座" << "智商：100。自视过高，" << 0;
    QTest::newRow("处女座") << FixedTable::StarSign << "处女座" << "智商：105。有冷静分析的头脑，" << 0;
    QTest::newRow("天秤座") << FixedTable::StarSign << "天秤座" << "智商： 95。有一个优柔寡断的缺点，" << 0;
    QTest::newRow("天蝎座") << FixedTable::StarSign << "天蝎座" << "智商：120。基本上是属于聪明那类的，" << 0;
    QTest::newRow("射手座") << FixedTable::StarSign << "射手座" << "智商：125。智慧多数发挥在学东西方面，" << 0;
    QTest::newRow("摩羯座") << FixedTable::StarSign << "摩羯座" << "智商： 90。一般都不了解自己的个性，" << 0;
    QTest::newRow("水瓶座") << FixedTable::StarSign << "水瓶座" << "智商：102。好顽固，" << 0;
    QTest::newRow("双鱼座") << FixedTable::StarSign << "双鱼座" << "智商： 75。 你是再聪明也有限呀，" << 0;
}
// clang-format on

void PersonalReadingsTests::fixedTextsHaveTheirOpeningsAndLengths()
{
    QFETCH(FixedTable, table);
    QFETCH(QString, key);
    QFETCH(QString, opening);
    QFETCH(int, length);
    const QString text = fixedText(table, key);
    QVERIFY2(text.startsWith(opening), qPrintable(text));
    if (length > 0) {
        QCOMPARE(text.size(), length);
    } else {
        const qsizetype afterScore = text.size() - QStringLiteral("智商：100。").size();
        QVERIFY2(afterScore >= 85 && afterScore <= 105, qPrintable(QString::number(afterScore)));
    }
    QVERIFY(!text.contains(u'\n'));
}

// Twenty-seven paragraphs: four blood types, twelve animals and eleven signs of their own.
void PersonalReadingsTests::fixedTextsAreAllDifferent()
{
    QSet<QString> texts;
    for (const char* key : {"A型", "B型", "O型", "AB型"})
        texts << BloodTypeText(QString::fromUtf8(key));
    for (const QChar animal : QStringLiteral("鼠牛虎兔龙蛇马羊猴鸡狗猪"))
        texts << ZodiacText(animal);
    for (const QString& sign :
         QStringLiteral("白羊座 金牛座 双子座 巨蟹座 狮子座 处女座 天秤座 天蝎座 射手座 摩羯座 "
                        "水瓶座 双鱼座")
             .split(u' '))
        texts << StarSignIqText(sign);
    QCOMPARE(texts.size(), 27);
}

void PersonalReadingsTests::fixedTableReadingsWriteFourLines_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("bloodType");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scrollsToTop");
    QTest::newRow("血型论命") << Reading::BloodType << "A型"
                              << "张三，您的血型为A型，经系统分析如下：" << BloodTypeText("A型")
                              << 0;
    QTest::newRow("血型论命, unknown form")
        << Reading::BloodType << "A型 "
        << "张三，您的血型为A型 ，经系统分析如下：" << fallback << 0;
    QTest::newRow("属相论命") << Reading::Zodiac << "A型"
                              << "张三，您的生肖为猴，经系统分析如下：" << ZodiacText("猴") << 1;
    QTest::newRow("星座运程") << Reading::StarSign << "A型"
                              << "张三，您的星座为白羊座，经系统分析如下："
                              << StarSignIqText("白羊座") << 0;
}

void PersonalReadingsTests::fixedTableReadingsWriteFourLines()
{
    QFETCH(Reading, reading);
    QFETCH(QString, bloodType);
    QFETCH(QString, header);
    QFETCH(QString, text);
    QFETCH(int, scrollsToTop);
    CurrentSubject subject = zhangSan();
    subject.BloodType = bloodType;
    ResultLines pane = earlierReport();
    run(reading, subject, pane);
    QCOMPARE(pane.lines, QStringList({header, "", "", "    " + text}));
    QCOMPARE(pane.scrollsToTop, scrollsToTop);
}

// clang-format off
void PersonalReadingsTests::emptyFieldLeavesThePane_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("emptyField");
    QTest::addColumn<int>("scrollsToTop");
    QTest::newRow("血型论命 without surname") << Reading::BloodType << "Surname" << 0;
    QTest::newRow("血型论命 without blood type") << Reading::BloodType << "BloodType" << 0;
    QTest::newRow("属相论命 without given name") << Reading::Zodiac << "GivenName" << 1;
    QTest::newRow("属相论命 without zodiac") << Reading::Zodiac << "Zodiac" << 1;
    QTest::newRow("星座运程 without sign") << Reading::StarSign << "StarSign" << 0;
    QTest::newRow("生日论命 without birthday key") << Reading::Birthday << "BirthdayKey" << 1;
    QTest::newRow("生日论命 without surname") << Reading::Birthday << "Surname" << 1;
    QTest::newRow("本年运程 without sign") << Reading::Year << "StarSign" << 1;
    QTest::newRow("情商解析 without sign") << Reading::EmotionalQuotient << "StarSign" << 1;
    QTest::newRow("星座实力 without sign") << Reading::Strength << "StarSign" << 0;
    QTest::newRow("星座名人 without given name") << Reading::Celebrities << "GivenName" << 0;
    QTest::newRow("身体保健 without sign") << Reading::Health << "StarSign" << 1;
    QTest::newRow("五大建议 without sign") << Reading::Advice << "StarSign" << 0;
    QTest::newRow("星座缺陷 without sign") << Reading::Flaws << "StarSign" << 0;
}
// clang-format on

void PersonalReadingsTests::emptyFieldLeavesThePane()
{
    QFETCH(Reading, reading);
    QFETCH(QString, emptyField);
    QFETCH(int, scrollsToTop);
    CurrentSubject subject = zhangSan();
    subject.BirthDateText = QStringLiteral("not a date"); // never converted without a key
    QString* fields[] = {&subject.Surname,  &subject.GivenName, &subject.BloodType,
                         &subject.StarSign, &subject.Zodiac,    &subject.BirthdayKey};
    const char* names[] = {"Surname",  "GivenName", "BloodType",
                           "StarSign", "Zodiac",    "BirthdayKey"};
    for (int i = 0; i < 6; ++i) {
        if (emptyField == QLatin1String(names[i]))
            fields[i]->clear();
    }
    ResultLines pane = earlierReport();
    run(reading, subject, pane);
    QCOMPARE(pane.lines, earlierReport().lines);
    QCOMPARE(pane.scrollsToTop, scrollsToTop);
}

// clang-format off
void PersonalReadingsTests::birthdayHeader_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("birthDate");
    QTest::addColumn<QString>("birthTime");
    QTest::addColumn<QString>("lunarDate");
    QTest::addColumn<QString>("zodiac");
    QTest::addColumn<QString>("starSign");
    QTest::addColumn<QString>("header");
    QTest::newRow("1980 read in 2008 is 29")
        << QDate(2008, 1, 1) << "1980-05-12" << "时:08" << "庚申年三月廿八" << "猴" << "金牛座"
        << "张三，你今年：29岁，您出生于公历 1980年05月12日08点  农历 庚申年三月廿八 生肖：猴 星座：金牛座";
    QTest::newRow("born this year is 1")
        << QDate(2008, 12, 31) << "2008-12-31" << "时:23" << "戊子年十二月初四" << "鼠" << "摩羯座"
        << "张三，你今年：1岁，您出生于公历 2008年12月31日23点  农历 戊子年十二月初四 生肖：鼠 星座：摩羯座";
    QTest::newRow("a blank and a digit give the digit")
        << QDate(2008, 6, 1) << "1980-05-12" << "时: 8" << "庚申年三月廿八" << "猴" << "金牛座"
        << "张三，你今年：29岁，您出生于公历 1980年05月12日8点  农历 庚申年三月廿八 生肖：猴 星座：金牛座";
    QTest::newRow("empty lunar date, zodiac and sign")
        << QDate(2008, 6, 1) << "1980-05-12" << "时:08" << "" << "" << ""
        << "张三，你今年：29岁，您出生于公历 1980年05月12日08点  农历  生肖： 星座：";
    QTest::newRow("other separators are copied around")
        << QDate(2008, 6, 1) << "1980/5/12" << "08" << "" << "猴" << "金牛座"
        << "张三，你今年：29岁，您出生于公历 1980年5/月2日点  农历  生肖：猴 星座：金牛座";
}
// clang-format on

void PersonalReadingsTests::birthdayHeader()
{
    QFETCH(QDate, today);
    QFETCH(QString, birthDate);
    QFETCH(QString, birthTime);
    QFETCH(QString, lunarDate);
    QFETCH(QString, zodiac);
    QFETCH(QString, starSign);
    QFETCH(QString, header);
    const ScopedToday pinned(today);
    CurrentSubject subject = zhangSan();
    subject.BirthDateText = birthDate;
    subject.BirthTimeText = birthTime;
    subject.LunarDateText = lunarDate;
    subject.Zodiac = zodiac;
    subject.StarSign = starSign;
    ResultLines pane = earlierReport();
    BirthdayReading(subject, pane);
    QCOMPARE(pane.lines, QStringList({header, "", "", QStringLiteral("    先写的一行")}));
    QCOMPARE(pane.scrollsToTop, 1);
}

// clang-format off
void PersonalReadingsTests::birthYearThatIsNoIntegerStopsBeforeThePane_data()
{
    QTest::addColumn<QString>("birthDate");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << "请输入数字！";
    QTest::newRow("letter in the year") << "19x0-05-12" << "请输入数字，“19x0”不是有效的整数！";
    QTest::newRow("two-digit year") << "80-05-12" << "请输入数字，“80-0”不是有效的整数！";
    QTest::newRow("Chinese year cut by bytes") << "一九八〇年" << "请输入数字，“一九”不是有效的整数！";
}
// clang-format on

void PersonalReadingsTests::birthYearThatIsNoIntegerStopsBeforeThePane()
{
    QFETCH(QString, birthDate);
    QFETCH(QString, message);
    CurrentSubject subject = zhangSan();
    subject.BirthDateText = birthDate;
    ResultLines pane = earlierReport();
    try {
        BirthdayReading(subject, pane);
        QFAIL("no conversion error");
    } catch (const ConversionError& error) {
        QCOMPARE(error.message(), message);
    }
    QCOMPARE(pane.lines, earlierReport().lines);
    QCOMPARE(pane.scrollsToTop, 0);
}

void PersonalReadingsTests::yearReadingShowsTheDecodedOutlook_data()
{
    QTest::addColumn<QString>("starSign");
    QTest::addColumn<QString>("text");
    QTest::newRow("白羊座, two lines") << "白羊座"
                                       << "白羊座今年的运程：\n事业上冲劲十足。";
    QTest::newRow("双鱼座 without a row") << "双鱼座"
                                          << "";
}

void PersonalReadingsTests::yearReadingShowsTheDecodedOutlook()
{
    QFETCH(QString, starSign);
    QFETCH(QString, text);
    CurrentSubject subject = zhangSan();
    subject.StarSign = starSign;
    ResultLines pane = earlierReport();
    YearReading(subject, pane);
    QCOMPARE(pane.lines,
             QStringList({QStringLiteral("张三，您本年运程总体分析如下："), "", "    " + text}));
    QCOMPARE(pane.scrollsToTop, 1);
}

// clang-format off
void PersonalReadingsTests::articleReadings_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("starSign");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("scrollsToTop");
    const QString tags = QStringLiteral("：白羊座<P>大写标记</P><b>其他标记</b>");
    QTest::newRow("情商解析") << Reading::EmotionalQuotient << "白羊座" << "ndeq" + tags << 1;
    QTest::newRow("星座实力") << Reading::Strength << "白羊座" << "aiqing" + tags << 0;
    QTest::newRow("星座名人") << Reading::Celebrities << "白羊座" << "mingren" + tags << 0;
    QTest::newRow("身体保健") << Reading::Health << "白羊座" << "baojian" + tags << 1;
    QTest::newRow("五大建议") << Reading::Advice << "白羊座" << "qingxv" + tags << 0;
    QTest::newRow("星座缺陷") << Reading::Flaws << "白羊座" << "shiye" + tags << 0;
    QTest::newRow("情商解析, sign without a row") << Reading::EmotionalQuotient << "双鱼座" << "" << 1;
    QTest::newRow("星座缺陷, sign without a row") << Reading::Flaws << "双鱼座" << "" << 0;
}
// clang-format on

void PersonalReadingsTests::articleReadings()
{
    QFETCH(Reading, reading);
    QFETCH(QString, starSign);
    QFETCH(QString, text);
    QFETCH(int, scrollsToTop);
    CurrentSubject subject = zhangSan();
    subject.StarSign = starSign;
    ResultLines pane = earlierReport();
    run(reading, subject, pane);
    // The header names the reading: the row's name up to its comma.
    const QString name = QString::fromUtf8(QTest::currentDataTag()).section(u',', 0, 0);
    QCOMPARE(pane.lines,
             QStringList({"张三，您的星座为" + starSign + "，" + name + "如下：", "", "", text}));
    QCOMPARE(pane.scrollsToTop, scrollsToTop);
}

// clang-format off
void PersonalReadingsTests::failingLookupKeepsHeaderAndEmptyLines_data()
{
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<QString>("dataFile");
    QTest::addColumn<QStringList>("lines");
    const QString articleHeader = QStringLiteral("张三，您的星座为白羊座，%1如下：");
    QTest::newRow("生日论命") << Reading::Birthday << "KelBirth.dll"
        << QStringList{"张三，你今年：29岁，您出生于公历 1980年05月12日08点  农历 庚申年三月廿八 生肖：猴 星座：白羊座", "", ""};
    QTest::newRow("本年运程") << Reading::Year << "KelFile.dll"
        << QStringList{"张三，您本年运程总体分析如下：", ""};
    QTest::newRow("情商解析") << Reading::EmotionalQuotient << "KelFile.dll"
                              << QStringList{articleHeader.arg("情商解析"), "", ""};
    QTest::newRow("星座名人") << Reading::Celebrities << "KelFile.dll"
                              << QStringList{articleHeader.arg("星座名人"), "", ""};
}
// clang-format on

void PersonalReadingsTests::failingLookupKeepsHeaderAndEmptyLines()
{
    QFETCH(Reading, reading);
    QFETCH(QString, dataFile);
    QFETCH(QStringList, lines);
    const ScopedToday pinned(QDate(2008, 6, 1));
    const DataFileRemoved removed(dataFile);
    ResultLines pane = earlierReport();
    QVERIFY_THROWS_EXCEPTION(SilentAbort, run(reading, zhangSan(), pane));
    QCOMPARE(pane.lines, lines);
    QCOMPARE(pane.scrollsToTop, 0);
}
