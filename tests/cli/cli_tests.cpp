#include "cli_tests.h"

#include "cli_runner.h"
#include "data/lookups.h"
#include "pages/article_library.h"
#include "pages/dream_book.h"
#include "pages/omen_pages.h"
#include "readings/mobile_number.h"
#include "readings/net_name.h"
#include "readings/number_fortune.h"
#include "readings/qq_pair.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Runs SQL on a copy of a data file, as someone who damaged it would have.
void alterDataFile(const QString& path, const QString& sql)
{
    sqlite3* db = nullptr;
    const int opened = sqlite3_open(QFile::encodeName(path).constData(), &db);
    char* message = nullptr;
    const int status = opened == SQLITE_OK
                           ? sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message)
                           : opened;
    const QString error = QString::fromUtf8(message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    sqlite3_close(db);
    QVERIFY2(status == SQLITE_OK, qPrintable(error));
}

} // namespace

void CliTests::usageAndUnknownCommands()
{
    const CliRun none = RunCli({});
    QCOMPARE(none.exitCode, 2);
    QVERIFY(none.err.startsWith(QStringLiteral("用法：moravel-cli 命令 参数…\n")));

    const CliRun unknown = RunCli({QStringLiteral("horoscope")});
    QCOMPARE(unknown.exitCode, 2);
    QVERIFY(unknown.err.startsWith(QStringLiteral("moravel-cli：没有“horoscope”这个命令\n")));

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

void CliTests::mobileAndPairingPrintTheirReadings()
{
    const CliRun mobile = RunCli({QStringLiteral("mobile"), QStringLiteral("13812345678")});
    QCOMPARE(mobile.exitCode, 0);
    const std::optional<MobileReading> reading = LookupMobileReading(QStringLiteral("78"));
    QVERIFY(reading && !reading->title.isEmpty());
    QCOMPARE(mobile.out, reading->title + u'\n' + reading->jx + u'\n' + reading->content + u'\n');

    const CliRun pairing =
        RunCli({QStringLiteral("qqpair"), QStringLiteral("12345"), QStringLiteral("67890")});
    QCOMPARE(pairing.exitCode, 0);
    const QString text = QQPairReading(QStringLiteral("12345"), QStringLiteral("67890"));
    QVERIFY(!text.isEmpty());
    QCOMPARE(pairing.out, text + u'\n');
}

// clang-format off
void CliTests::rejectsBadInput_data()
{
    const QString articleUsage = "用法：moravel-cli article 代码\n"
                                 "      moravel-cli article --search 字词";
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters") << QStringList{"number", "12ab"}
                             << "请输入数字，“12ab”不是有效的整数！";
    QTest::newRow("empty") << QStringList{"number", " "} << "请输入你的号码！";
    QTest::newRow("missing") << QStringList{"number"} << "用法：moravel-cli number 数字";
    QTest::newRow("two numbers") << QStringList{"number", "1", "2"}
                                 << "用法：moravel-cli number 数字";
    QTest::newRow("mobile: empty") << QStringList{"mobile", ""} << "请输入11位手机号码！";
    QTest::newRow("mobile: not 1 and 3 to 9") << QStringList{"mobile", "12812345678"}
                                              << "请输入正确的手机号码！";
    QTest::newRow("mobile: too short") << QStringList{"mobile", "1381234"}
                                       << "请输入11位手机号码！";
    QTest::newRow("mobile: more than 11 characters") << QStringList{"mobile", "138123456789999"}
                                                     << "请输入11位手机号码！";
    QTest::newRow("mobile: a letter") << QStringList{"mobile", "1381234-123"}
                                      << "请输入正确的手机号码！";
    QTest::newRow("mobile: half a character is never shown")
        << QStringList{"mobile", "130000😀12"} << "请输入11位手机号码！";
    QTest::newRow("qqpair: own too short") << QStringList{"qqpair", "1234", "12345"}
                                           << "请输入正确的QQ号码！";
    QTest::newRow("qqpair: other empty") << QStringList{"qqpair", "12345", ""}
                                         << "请输入对方的QQ号码！";
    QTest::newRow("qqpair: a letter") << QStringList{"qqpair", "12345", "1234x"}
                                      << "请输入数字，“x”不是有效的整数！";
    QTest::newRow("qqpair: half a character is never shown")
        << QStringList{"qqpair", "😀😀😀", "67890"} << "请输入数字，“😀”不是有效的整数！";
    QTest::newRow("qqpair: one number") << QStringList{"qqpair", "12345"}
                                        << "用法：moravel-cli qqpair QQ号1 QQ号2";
    QTest::newRow("article: unknown code") << QStringList{"article", "ZX999"}
                                           << "没有代码为“ZX999”的文章。";
    QTest::newRow("article: no code") << QStringList{"article"} << articleUsage;
    QTest::newRow("article: search without words") << QStringList{"article", "--search"}
                                                   << articleUsage;
    QTest::newRow("article: search for blanks") << QStringList{"article", "--search", " "}
                                                << articleUsage;
    QTest::newRow("holidays: no year") << QStringList{"holidays"} << "用法：moravel-cli holidays 年份";
    QTest::newRow("holidays: not a year") << QStringList{"holidays", "26"}
                                          << "年份应为四位数字：“26”";
    QTest::newRow("holidays: before the schedules") << QStringList{"holidays", "2003"}
        << "没有 2003 年的放假安排，已知的是 2004 至 2026 年";
    QTest::newRow("holidays: not yet published") << QStringList{"holidays", "2031"}
        << "没有 2031 年的放假安排，已知的是 2004 至 2026 年";
    const QString icsUsage = "用法：moravel-cli ics 年份 [--holidays] [--terms] [--festivals]";
    QTest::newRow("ics: no year") << QStringList{"ics"} << icsUsage;
    QTest::newRow("ics: unknown option") << QStringList{"ics", "2026", "--moons"} << icsUsage;
    QTest::newRow("ics: outside the calendar") << QStringList{"ics", "2051"}
        << "年份超出日历的范围（1901 至 2050 年）：“2051”";
    QTest::newRow("ics: holidays asked for, none known") << QStringList{"ics", "2040", "--holidays"}
        << "没有 2040 年的放假安排，已知的是 2004 至 2026 年";
    const QString lunarUsage = "用法：moravel-cli lunar 起始日期 [结束日期]";
    QTest::newRow("no date") << QStringList{"lunar"} << lunarUsage;
    QTest::newRow("three dates") << QStringList{"lunar", "2008-01-01", "2008-01-02", "2008-01-03"}
                                 << lunarUsage;
    QTest::newRow("no such day") << QStringList{"lunar", "2009-02-29"}
                                 << "日期无效，应写作 YYYY-MM-DD：“2009-02-29”";
    QTest::newRow("a trailing newline") << QStringList{"lunar", "2008-02-01\n"}
                                        << "日期无效，应写作 YYYY-MM-DD：“2008-02-01\n”";
    QTest::newRow("LAST with a trailing newline")
        << QStringList{"lunar", "2008-02-01", "2008-02-03\n"}
        << "日期无效，应写作 YYYY-MM-DD：“2008-02-03\n”";
    QTest::newRow("other digits") << QStringList{"lunar", "２００８-０２-０１"}
                                  << "日期无效，应写作 YYYY-MM-DD：“２００８-０２-０１”";
    QTest::newRow("other form") << QStringList{"lunar", "2008/1/5"}
                                << "日期无效，应写作 YYYY-MM-DD：“2008/1/5”";
    const QString outside = "日期超出日历的范围（1901-01-01 至 2050-12-31）：“%1”";
    QTest::newRow("before the calendar") << QStringList{"lunar", "1900-12-31"}
                                         << outside.arg("1900-12-31");
    QTest::newRow("last outside") << QStringList{"lunar", "2050-12-01", "2051-01-01"}
                                  << outside.arg("2051-01-01");
    QTest::newRow("backwards") << QStringList{"lunar", "2008-02-01", "2008-01-01"}
                               << "结束日期 2008-01-01 早于起始日期 2008-02-01";
    QTest::newRow("month missing") << QStringList{"month"} << "用法：moravel-cli month YYYY-MM";
    const QString badMonth = "月份应写作 YYYY-MM，在 1901-01 至 2050-12 之间：“%1”";
    QTest::newRow("month 13") << QStringList{"month", "2008-13"} << badMonth.arg("2008-13");
    QTest::newRow("month after the calendar") << QStringList{"month", "2051-01"}
                                              << badMonth.arg("2051-01");
    QTest::newRow("a day instead") << QStringList{"month", "2008-03-01"}
                                   << badMonth.arg("2008-03-01");
    const QString almanacUsage = "用法：moravel-cli almanac 日期\n"
                                 "      moravel-cli almanac 起始日期 结束日期";
    QTest::newRow("almanac: no date") << QStringList{"almanac"} << almanacUsage;
    QTest::newRow("almanac: three dates") << QStringList{"almanac", "2026-01-01", "2026-01-02", "2026-01-03"}
                                          << almanacUsage;
    QTest::newRow("almanac: range backwards") << QStringList{"almanac", "2026-05-31", "2026-05-01"}
                                              << "结束日期 2026-05-01 早于起始日期 2026-05-31";
    QTest::newRow("almanac: range outside") << QStringList{"almanac", "2050-12-30", "2051-01-01"}
                                            << outside.arg("2051-01-01");
    QTest::newRow("almanac: 30 February") << QStringList{"almanac", "2008-02-30"} << "请选择有效的日期!";
    QTest::newRow("almanac: no day") << QStringList{"almanac", "2008-02-"} << "请选择日!";
    QTest::newRow("almanac: other form") << QStringList{"almanac", "2008/02/28"}
                                         << "日期无效，应写作 YYYY-MM-DD：“2008/02/28”";
    QTest::newRow("almanac: after the almanac") << QStringList{"almanac", "2051-01-01"}
                                                << "黄历中没有 2051-01-01 这一天，黄历的范围是 "
                                                   "1901-01-01 至 2050-12-31";
    QTest::newRow("zeji: two arguments") << QStringList{"zeji", "嫁娶", "2026-05-01"}
                                         << "用法：moravel-cli zeji 事项 起始日期 结束日期";
    QTest::newRow("zeji: backwards") << QStringList{"zeji", "嫁娶", "2026-05-31", "2026-05-01"}
                                     << "结束日期 2026-05-01 早于起始日期 2026-05-31";
    QTest::newRow("dream: no words") << QStringList{"dream"} << "用法：moravel-cli dream 字词…";
    QTest::newRow("dream: blanks only") << QStringList{"dream", " ", "\t"}
                                        << "用法：moravel-cli dream 字词…";
    QTest::newRow("dream: an option") << QStringList{"dream", "--all"}
                                      << "用法：moravel-cli dream 字词…";
    QTest::newRow("dream: words too long") << QStringList{"dream", QString(101, u'梦')}
                                           << "检索的字词太长（最多 100 个字）。";
    QTest::newRow("zeji: outside") << QStringList{"zeji", "嫁娶", "2050-12-01", "2051-01-31"}
                                   << outside.arg("2051-01-31");
    const QString pairUsage = "用法：moravel-cli pair 类别 甲 乙\n"
                              "类别为 sign（星座）、zodiac（生肖）、blood（血型）或 name（姓名）";
    QTest::newRow("pair: one sign") << QStringList{"pair", "sign", "白羊座"} << pairUsage;
    QTest::newRow("pair: no such kind") << QStringList{"pair", "star", "白羊座", "金牛座"} << pairUsage;
    QTest::newRow("pair: no such sign") << QStringList{"pair", "sign", "白羊座", "地球座"}
        << "不认识的星座：“地球座”。可选的有：白羊座 金牛座 双子座 巨蟹座 狮子座 处女座 "
           "天秤座 天蝎座 射手座 摩羯座 水瓶座 双鱼座";
    QTest::newRow("pair: no such animal") << QStringList{"pair", "zodiac", "猫", "鼠"}
        << "不认识的生肖：“猫”。可选的有：鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪";
    QTest::newRow("pair: no such blood type") << QStringList{"pair", "blood", "A", "C"}
        << "不认识的血型：“C”。可选的有：A B O AB";
    QTest::newRow("pair: a name of one character") << QStringList{"pair", "name", "王", "李四"}
        << "请输入第一个全名，姓和名都要写上！";
    QTest::newRow("pair: a name in letters") << QStringList{"pair", "name", "张三", "Li Si"}
        << "第二个姓名请用汉字输入！";
}
// clang-format on

void CliTests::rejectsBadInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const CliRun run = RunCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err.trimmed(), message);
    QVERIFY(run.out.isEmpty());
}

// clang-format off
void CliTests::badInputIsSaidInChinese_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("no command") << QStringList{};
    QTest::newRow("unknown command") << QStringList{"horoscope"};
    QTest::newRow("number, missing") << QStringList{"number"};
    QTest::newRow("number, letters") << QStringList{"number", "12ab"};
    QTest::newRow("mobile") << QStringList{"mobile", "123"};
    QTest::newRow("qqpair") << QStringList{"qqpair", "12345"};
    QTest::newRow("pair, no such kind") << QStringList{"pair", "star", "白羊座", "金牛座"};
    QTest::newRow("pair, no such blood type") << QStringList{"pair", "blood", "A", "C"};
    QTest::newRow("lunar, other form") << QStringList{"lunar", "2008/1/5"};
    QTest::newRow("lunar, backwards") << QStringList{"lunar", "2008-02-01", "2008-01-01"};
    QTest::newRow("lunar, outside") << QStringList{"lunar", "1900-12-31"};
    QTest::newRow("month") << QStringList{"month", "2051-01"};
    QTest::newRow("holidays") << QStringList{"holidays", "2003"};
    QTest::newRow("ics, unknown option") << QStringList{"ics", "2026", "--moons"};
    QTest::newRow("ics, outside") << QStringList{"ics", "2051"};
    QTest::newRow("netname") << QStringList{"netname"};
    QTest::newRow("almanac, outside") << QStringList{"almanac", "2051-01-01"};
    QTest::newRow("almanac, usage") << QStringList{"almanac", "1", "2", "3"};
    QTest::newRow("zeji, unknown purpose") << QStringList{"zeji", "嫁", "2026-05-01", "2026-05-31"};
    QTest::newRow("zeji, usage") << QStringList{"zeji"};
    QTest::newRow("name") << QStringList{"name", "王"};
    QTest::newRow("sancai") << QStringList{"sancai", "abc", "def"};
    QTest::newRow("strokes") << QStringList{"strokes", "x"};
    QTest::newRow("article, usage") << QStringList{"article"};
    QTest::newRow("article, unknown code") << QStringList{"article", "ZX999"};
    QTest::newRow("dream") << QStringList{"dream"};
    QTest::newRow("omen") << QStringList{"omen", "7"};
    QTest::newRow("bazi, usage") << QStringList{"bazi", "2000-01-01"};
    QTest::newRow("bazi, outside") << QStringList{"bazi", "1900-12-31", "12:00", "male"};
    QTest::newRow("bazi, time") << QStringList{"bazi", "2000-01-01", "24:00", "male"};
    QTest::newRow("bazi, sex") << QStringList{"bazi", "2000-01-01", "12:00", "m"};
    QTest::newRow("person, usage") << QStringList{"person"};
    QTest::newRow("person, option missing") << QStringList{"person", "blood", "--surname", "王", "--given", "明"};
    QTest::newRow("person, hour") << QStringList{"person", "birthday", "--hour", "24"};
    QTest::newRow("meihua, usage") << QStringList{"meihua"};
    QTest::newRow("meihua, number") << QStringList{"meihua", "0", "3"};
    QTest::newRow("meihua, moment") << QStringList{"meihua", "--time", "2024-05-12"};
    QTest::newRow("meihua, last hour") << QStringList{"meihua", "--time", "2050-12-31 23:10"};
    QTest::newRow("liuyao, usage") << QStringList{"liuyao"};
    QTest::newRow("liuyao, lines") << QStringList{"liuyao", "--lines", "789578"};
    QTest::newRow("liuyao, seed") << QStringList{"liuyao", "--coins", "x"};
    QTest::newRow("ziwei, usage") << QStringList{"ziwei"};
    QTest::newRow("ziwei, hour") << QStringList{"ziwei", "2000-01-01", "24", "male"};
    QTest::newRow("ziwei, leap month") << QStringList{"ziwei", "--lunar", "--leap", "2021-04-01", "8", "male"};
    QTest::newRow("ziwei, lunar day") << QStringList{"ziwei", "--lunar", "2020-13-01", "8", "male"};
}
// clang-format on

// What a person reads on bad input is Chinese. Latin stays only where it is typed: the
// program's, commands' and options' names, the accepted values, the forms of dates and times,
// and the user's own text, quoted.
void CliTests::badInputIsSaidInChinese()
{
    QFETCH(QStringList, arguments);
    const CliRun run = RunCli(arguments);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());

    static const QRegularExpression typed(QStringLiteral("“[^”]*”|--[a-z-]+|moravel-cli"));
    QString said = run.err;
    said.remove(typed);
    QVERIFY2(said.contains(QRegularExpression(QStringLiteral("\\p{Han}"))), qPrintable(run.err));
    static const QStringList names{// commands
                                   "number", "mobile", "qqpair", "pair", "lunar", "month",
                                   "holidays", "ics", "netname", "almanac", "zeji", "name",
                                   "sancai", "strokes", "article", "dream", "omen", "bazi",
                                   "person", "meihua", "liuyao", "ziwei",
                                   // values: kinds of pairs, readings of a person, sexes
                                   "sign", "zodiac", "blood", "birthday", "year", "strength",
                                   "famous", "health", "advice", "flaws", "male", "female",
                                   // forms and names
                                   "YYYY", "iCalendar", "GBK"};
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    for (const QRegularExpressionMatch& match : word.globalMatch(said))
        QVERIFY2(names.contains(match.captured()), qPrintable(run.err));
}

void CliTests::pairPrintsTheWindowsLinesInEitherOrder()
{
    const auto pair = [](const QStringList& arguments) {
        const CliRun forward = RunCli(QStringList{"pair"} + arguments);
        const CliRun backward = RunCli({"pair", arguments[0], arguments[2], arguments[1]});
        [&] {
            QCOMPARE(forward.exitCode, 0);
            QVERIFY(forward.err.isEmpty());
            QCOMPARE(backward.out, forward.out);
        }();
        return forward.out.split(u'\n');
    };
    const QStringList signs = pair({"sign", "金牛座", "白羊"});
    QCOMPARE(signs.mid(0, 2), (QStringList{"配对：白羊座与金牛座", "配对指数：♥♥♥♡♡（三颗心）"}));
    QCOMPARE(signs.size(), 4); // the text and the final line break

    const QStringList animals = pair({"zodiac", "猪", "虎"});
    QCOMPARE(animals.mid(0, 3), (QStringList{"配对：虎与猪", "属相关系：六合、相破",
                                             "依据：虎属寅、猪属亥：寅亥六合，寅亥相破。"}));

    const QStringList blood = pair({"blood", "ab", "A型"});
    QCOMPARE(blood.first(), QStringLiteral("配对：A型与AB型"));
    QCOMPARE(blood.size(), 3);

    const QStringList names = pair({"name", "张三", "李 四"});
    QCOMPARE(names.first(), QStringLiteral("配对：张三与李四"));
    QVERIFY(names[1].startsWith(QStringLiteral("缘分指数：")));
    QVERIFY(names[2].startsWith(QStringLiteral("算法：按康熙笔画，张三共")));
    QCOMPARE(names.size(), 5);
}

void CliTests::lunarPrintsOneLinePerDay()
{
    const CliRun run = RunCli(
        {QStringLiteral("lunar"), QStringLiteral("2019-02-03"), QStringLiteral("2019-02-05")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral(
                          "2019-02-03\t1229\t腊月\t廿九\t戌狗\t\t\t\t水瓶座\t班 春节\t\n"
                          "2019-02-04\t1230\t腊月\t三十\t戌狗\t立春\t除夕\t\t水瓶座\t休 春节\t\n"
                          "2019-02-05\t101\t正月\t初一\t亥猪\t\t春节\t\t水瓶座\t休 春节\t六九\n"));

    const CliRun one = RunCli({QStringLiteral("lunar"), QStringLiteral("2006-08-24")});
    QCOMPARE(one.out, QStringLiteral("2006-08-24\t-701\t闰七\t初一\t戌狗\t\t\t\t处女座\t\t\n"));

    // 三伏 and 数九 stand on the day each begins; 冬至 2026 begins the nines.
    const CliRun solstice = RunCli({QStringLiteral("lunar"), QStringLiteral("2026-12-22")});
    QCOMPARE(solstice.out,
             QStringLiteral("2026-12-22\t1114\t冬月\t十四\t午马\t冬至\t\t\t摩羯座\t\t一九\n"));
    const QStringList summer = RunCli({QStringLiteral("lunar"), QStringLiteral("2026-07-01"),
                                       QStringLiteral("2026-08-31")})
                                   .out.split(u'\n', Qt::SkipEmptyParts);
    QStringList beginnings;
    for (const QString& line : summer) {
        if (!line.section(u'\t', 10).isEmpty())
            beginnings << line.section(u'\t', 0, 0) + u' ' + line.section(u'\t', 10);
    }
    QCOMPARE(beginnings, (QStringList{"2026-07-15 初伏", "2026-07-25 中伏", "2026-08-14 末伏"}));
}

void CliTests::holidaysListTheYear()
{
    const CliRun run = RunCli({QStringLiteral("holidays"), QStringLiteral("2020")});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), QStringLiteral("2020-01-01\t休\t元旦"));
    QCOMPARE(lines[1], QStringLiteral("2020-01-19\t班\t春节"));
    QVERIFY(lines.contains(QStringLiteral("2020-02-02\t休\t春节")));
    QVERIFY(!lines.contains(QStringLiteral("2020-02-01\t班\t春节")));
    QCOMPARE(lines.last(), QStringLiteral("2020-10-10\t班\t国庆节"));
    QCOMPARE(lines.size(), 36); // 30 days off and 6 days of work
    for (const QString& line : lines)
        QCOMPARE(line.count(u'\t'), 2);
}

void CliTests::icsWritesTheChosenKinds()
{
    const CliRun terms =
        RunCli({QStringLiteral("ics"), QStringLiteral("2026"), QStringLiteral("--terms")});
    QCOMPARE(terms.exitCode, 0);
    QVERIFY(terms.err.isEmpty());
    QVERIFY(terms.out.startsWith(QStringLiteral("BEGIN:VCALENDAR\r\n")));
    QCOMPARE(terms.out.count(QStringLiteral("BEGIN:VEVENT")), 24);
    QVERIFY(!terms.out.contains(QStringLiteral("CATEGORIES:法定节假日")));

    // Everything for a year without schedule: said on stderr, the rest written.
    const CliRun later = RunCli({QStringLiteral("ics"), QStringLiteral("2040")});
    QCOMPARE(later.exitCode, 0);
    QCOMPARE(
        later.err.trimmed(),
        QStringLiteral("没有 2040 年的放假安排，已知的是 2004 至 2026 年；文件中只有节气和节日"));
    QVERIFY(later.out.contains(QStringLiteral("SUMMARY:中秋节")));
}

void CliTests::lunarCoversTheWholeRange()
{
    const CliRun run = RunCli(
        {QStringLiteral("lunar"), QStringLiteral("1901-01-01"), QStringLiteral("2050-12-31")});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 54787);
    QCOMPARE(lines.front(),
             QStringLiteral("1901-01-01\t1111\t冬月\t十一\t子鼠\t\t\t元旦节\t摩羯座\t\t"));
    QCOMPARE(lines.back(),
             QStringLiteral("2050-12-31\t1118\t冬月\t十八\t午马\t\t\t\t摩羯座\t\t二九"));
    int holidays = 0;
    int beginnings = 0;
    for (const QString& line : lines) {
        QCOMPARE(line.count(u'\t'), 10);
        holidays += line.section(u'\t', 9, 9).isEmpty() ? 0 : 1;
        beginnings += line.section(u'\t', 10).isEmpty() ? 0 : 1;
    }
    QCOMPARE(holidays, 774);                 // every day of the schedules
    QCOMPARE(beginnings, 150 * 3 + 150 * 9); // 三伏 each summer, the nines from each 冬至
}

void CliTests::almanacPrintsTheDialogsLines()
{
    const CliRun run = RunCli({QStringLiteral("almanac"), QStringLiteral("2026-02-17")});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n');
    QCOMPARE(lines.size(), 1 + 17 + 1); // the overview, the 17 lines, the final line end
    QCOMPARE(lines[0], QStringLiteral("2026-02-17  星期二 农历丙午(马)年正月初一 春节"));
    QCOMPARE(lines[1], QStringLiteral("岁次:丙午年 庚寅月 壬戌日"));
    QCOMPARE(lines[2], QString());
    QCOMPARE(lines[17], QStringLiteral("忌:嫁娶 入宅"));

    // Written as typed, as the dialog joins it.
    QVERIFY(RunCli({QStringLiteral("almanac"), QStringLiteral(" 2008-2-29")})
                .out.startsWith(QStringLiteral("2008-2-29  星期五 农历戊子(鼠)年正月廿三\n")));
}

// A range gives a line a day: the date, then the entry's ten fields as the dialog has them.
void CliTests::almanacRangePrintsALineADay()
{
    const CliRun run = RunCli(
        {QStringLiteral("almanac"), QStringLiteral("2025-12-31"), QStringLiteral("2026-02-17")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 49);
    QVERIFY(lines.front().startsWith(QStringLiteral("2025-12-31\t")));
    for (const QString& line : lines)
        QCOMPARE(line.count(u'\t'), 10);
    const QStringList fields = lines.back().split(u'\t');
    QCOMPARE(fields[0], QStringLiteral("2026-02-17"));
    QCOMPARE(fields[1], QStringLiteral("星期二 农历丙午(马)年正月初一 春节"));
    QCOMPARE(fields[2], QStringLiteral("丙午年 庚寅月 壬戌日"));
    QCOMPARE(fields[10], QStringLiteral("嫁娶 入宅"));

    const CliRun last = RunCli(
        {QStringLiteral("almanac"), QStringLiteral("2050-12-31"), QStringLiteral("2050-12-31")});
    QCOMPARE(last.exitCode, 0);
    QCOMPARE(last.out.count(u'\n'), 1);
}

void CliTests::zejiListsTheChosenDays()
{
    const CliRun run = RunCli({QStringLiteral("zeji"), QStringLiteral("嫁娶"),
                               QStringLiteral("2026-05-01"), QStringLiteral("2026-05-31")});
    QCOMPARE(run.exitCode, 0);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 13);
    QCOMPARE(lines[1], QStringLiteral("2026-05-05\t星期二 农历丙午(马)年三月十九 立夏\t"
                                      "丙午年 癸巳月 己卯日\t冲鸡(癸酉)煞西"));
    QVERIFY(lines.last().startsWith(QStringLiteral("2026-05-30\t")));

    const CliRun contract = RunCli({QStringLiteral("zeji"), QStringLiteral("立卷"),
                                    QStringLiteral("2026-05-01"), QStringLiteral("2026-05-31")});
    QCOMPARE(contract.exitCode, 0);
    QCOMPARE(contract.out, RunCli({QStringLiteral("zeji"), QStringLiteral("立券"),
                                   QStringLiteral("2026-05-01"), QStringLiteral("2026-05-31")})
                               .out);
    QVERIFY(!contract.out.isEmpty());

    const CliRun unknown = RunCli({QStringLiteral("zeji"), QStringLiteral("嫁"),
                                   QStringLiteral("2026-05-01"), QStringLiteral("2026-05-31")});
    QCOMPARE(unknown.exitCode, 2);
    QVERIFY(unknown.out.isEmpty());
    QVERIFY(
        unknown.err.startsWith(QStringLiteral("黄历里没有“嫁”这一事项，可选的有：开市 交易 嫁娶")));
}

void CliTests::monthPrintsTheGrid()
{
    const CliRun run = RunCli({QStringLiteral("month"), QStringLiteral("2015-02")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QStringLiteral("2015年2月\n"
                                     "日      一      二      三      四      五      六\n"
                                     "1       2       3       4       5       6       7\n"
                                     "十三    十四    十五    立春    十七    十八    十九\n"
                                     "8       9       10      11      12      13      14\n"
                                     "二十    廿一    廿二    廿三    廿四    廿五    情人节\n"
                                     "15      16      17      18      19      20      21\n"
                                     "廿七    廿八    廿九    除夕    春节    初二    初三\n"
                                     "22      23      24      25      26      27      28\n"
                                     "初四    初五    初六    初七    初八    初九    初十\n"));

    const QStringList march = RunCli({QStringLiteral("month"), QStringLiteral("2008-03")})
                                  .out.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(march.size(), 2 + 2 * 6);
    QCOMPARE(march[2].trimmed(), QStringLiteral("1"));
    QCOMPARE(march.last(), QStringLiteral("廿三    廿四"));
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
    QTest::newRow("digits stand for letters")
        << QStringList{"netname", "520"} << 0 << "520\n" + TraitOfLetter("j").trimmed() + "\n" << "";
    QTest::newRow("blank name") << QStringList{"netname", " \t"} << 2 << "" << "请输入你的网名！";
    QTest::newRow("symbols without any GBK form")
        << QStringList{"netname", "😀😀"} << 2 << "" << "请重新输入网名，请不要输入特殊字符！";
    QTest::newRow("symbols alone")
        << QStringList{"netname", "★☆!"} << 2 << "" << "请重新输入网名，请不要输入特殊字符！";
    QTest::newRow("missing")
        << QStringList{"netname"} << 2 << "" << "用法：moravel-cli netname 网名";
    QTest::newRow("two names")
        << QStringList{"netname", "a", "b"} << 2 << "" << "用法：moravel-cli netname 网名";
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

// Output that cannot be written (a full device, a closed standard output) is a failure with a
// message, never a success.
void CliTests::failedWriteIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("closeOutput");
    QTest::addColumn<QString>("cause"); // empty: the system's words, whatever they are
    const QString full = QStringLiteral("磁盘已满");
    const QString closed;
    QTest::newRow("number to a full device") << QStringList{"number", "81"} << false << full;
    QTest::newRow("a long listing to a full device")
        << QStringList{"lunar", "1901-01-01", "1910-12-31"} << false << full;
#ifdef Q_OS_UNIX
    QTest::newRow("mobile, output closed")
        << QStringList{"mobile", "13812345678"} << true << closed;
    QTest::newRow("month, output closed") << QStringList{"month", "2008-02"} << true << closed;
    QTest::newRow("ics, output closed") << QStringList{"ics", "2026"} << true << closed;
    QTest::newRow("netname, output closed") << QStringList{"netname", "小明"} << true << closed;
#endif
}

void CliTests::failedWriteIsAnError()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, closeOutput);
    QFETCH(QString, cause);
    const CliRun run = RunCli(arguments, [closeOutput](QProcess& process) {
        if (!closeOutput) {
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
            return;
        }
#ifdef Q_OS_UNIX
        process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
#endif
    });
    QCOMPARE(run.exitCode, 1);
    const QString message = QStringLiteral("moravel-cli：无法写出结果：") + cause;
    if (cause.isEmpty())
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
    else
        QCOMPARE(run.err, message + u'\n');
}

// Every command reports an unreadable data file alike, naming the file, with status 1. The
// companion runs from a folder of its own, beside the broken file.
void CliTests::dataFileFailuresNameTheFile_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("breakage");
    const QStringList mobile{"mobile", "13812345678"};
    const QStringList pairing{"qqpair", "12345", "67890"};
    QTest::newRow("mobile, file missing") << mobile << "dream.dll"
                                          << "missing";
    QTest::newRow("mobile, a folder") << mobile << "dream.dll"
                                      << "folder";
    QTest::newRow("mobile, table missing") << mobile << "dream.dll"
                                           << "another file";
    QTest::newRow("qqpair, file missing") << pairing << "KelBirth.dll"
                                          << "missing";
    QTest::newRow("qqpair, table missing") << pairing << "KelBirth.dll"
                                           << "another file";
    QTest::newRow("almanac, table missing")
        << QStringList{"almanac", "2008-05-12"} << "KelBirth.dll"
        << "another file";
    QTest::newRow("zeji, file missing")
        << QStringList{"zeji", "嫁娶", "2026-05-01", "2026-05-31"} << "KelBirth.dll"
        << "missing";
    QTest::newRow("person year, table missing")
        << QStringList{"person", "year", "--surname", "王", "--given", "明", "--born", "1990-05-12"}
        << "KelFile.dll"
        << "another file";
    QTest::newRow("article search, file missing")
        << QStringList{"article", "--search", "命"} << "KelBirth.dll"
        << "missing";
    QTest::newRow("dream, file missing") << QStringList{"dream", "蛇"} << "dream.dll"
                                         << "missing";
    QTest::newRow("dream, table missing") << QStringList{"dream", "蛇"} << "dream.dll"
                                          << "another file";
    QTest::newRow("name, stroke table missing") << QStringList{"name", "王", "明"} << "KelFile.dll"
                                                << "another file";
    QTest::newRow("pair, file missing")
        << QStringList{"pair", "sign", "白羊座", "金牛座"} << "KelBirth.dll"
        << "missing";
    QTest::newRow("pair of names, stroke table missing")
        << QStringList{"pair", "name", "王明", "李四"} << "KelFile.dll"
        << "another file";
    QTest::newRow("article, a lookup ended silently")
        << QStringList{"article", "b12"} << "KelBirth.dll"
        << "another file";
    QTest::newRow("meihua, hexagram table missing")
        << QStringList{"meihua", "5", "3"} << "KelBirth.dll"
        << "another file";
    QTest::newRow("liuyao, file missing")
        << QStringList{"liuyao", "--coins", "7", "--date", "2024-05-12 14:30"} << "KelBirth.dll"
        << "missing";
#ifdef Q_OS_UNIX
    QTest::newRow("mobile, a FIFO") << mobile << "dream.dll"
                                    << "fifo";
#endif
    // Files whose tables were altered after the build: damaged data, never the user's fault.
    const QString endlessAlmanac =
        "sql:drop table huangdao; create view huangdao(gn, nn, suici, tszf, wuhang, cong, pzbj, "
        "jsyq, yi, xsyq, ji) as with recursive n(x) as (select 1 union all select x + 1 from n) "
        "select '2026-05-10', x, x, x, x, x, x, x, '嫁娶', x, x from n where x < 0";
    QTest::newRow("strokes, a count that is no number")
        << QStringList{"strokes", "王海"} << "KelFile.dll"
        << "sql:update bihua set num = 'x'";
    QTest::newRow("strokes, an absurd count") << QStringList{"strokes", "王"} << "KelFile.dll"
                                              << "sql:update bihua set num = '2147483647'";
    QTest::newRow("name, a negative count") << QStringList{"name", "王", "明"} << "KelFile.dll"
                                            << "sql:update bihua set num = '-1'";
    QTest::newRow("almanac, an empty table")
        << QStringList{"almanac", "2008-05-12"} << "KelBirth.dll"
        << "sql:delete from huangdao";
    QTest::newRow("almanac, a NULL text") << QStringList{"almanac", "2008-05-12"} << "KelBirth.dll"
                                          << "sql:update huangdao set yi = NULL";
    QTest::newRow("zeji, an empty table")
        << QStringList{"zeji", "嫁娶", "2026-05-01", "2026-05-31"} << "KelBirth.dll"
        << "sql:delete from huangdao";
    QTest::newRow("article, a NULL title and text")
        << QStringList{"article", "a1"} << "KelBirth.dll"
        << "sql:update Noter set Tite = NULL, content = NULL where Cid = 'a1'";
    QTest::newRow("article search, a NULL text")
        << QStringList{"article", "--search", "命"} << "KelBirth.dll"
        << "sql:update Noter set content = NULL where Cid = 'b1'";
    QTest::newRow("almanac, a view without end")
        << QStringList{"almanac", "2026-05-10"} << "KelBirth.dll" << endlessAlmanac;
    QTest::newRow("zeji, a view without end")
        << QStringList{"zeji", "嫁娶", "2026-05-01", "2026-05-31"} << "KelBirth.dll"
        << endlessAlmanac;
}

void CliTests::dataFileFailuresNameTheFile()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fileName);
    QFETCH(QString, breakage);
    QTemporaryDir dir;
    const QDir folder(QFileInfo(dir.path()).canonicalFilePath());
    const QFileInfo cli(QStringLiteral(MORAVEL_CLI));
    const QString program = folder.filePath(cli.fileName());
    QVERIFY(QFile::copy(cli.filePath(), program));
    for (const char* name : {"dream.dll", "KelFile.dll", "KelBirth.dll"}) {
        const QString file = QString::fromLatin1(name);
        if (file != fileName)
            QVERIFY(QFile::copy(cli.dir().filePath(file), folder.filePath(file)));
    }
    const QString path = folder.filePath(fileName);
    if (breakage == QLatin1String("folder"))
        QVERIFY(folder.mkdir(fileName));
    if (breakage == QLatin1String("another file"))
        QVERIFY(QFile::copy(cli.dir().filePath(fileName == QLatin1String("dream.dll")
                                                   ? QStringLiteral("KelFile.dll")
                                                   : QStringLiteral("dream.dll")),
                            path));
#ifdef Q_OS_UNIX
    if (breakage == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    if (breakage.startsWith(QLatin1String("sql:"))) {
        QVERIFY(QFile::copy(cli.dir().filePath(fileName), path));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
        alterDataFile(path, breakage.mid(4));
    }

    const CliRun run = RunCli(arguments, {}, program, 20000);
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY2(run.err.startsWith(QStringLiteral("moravel-cli：无法读取数据文件“%1”：").arg(path)),
             qPrintable(run.err));
    QCOMPARE(run.err.count(u'\n'), 1);
    if (breakage == QLatin1String("missing"))
        QVERIFY2(run.err.endsWith(QStringLiteral("：文件不存在\n")), qPrintable(run.err));
    if (breakage == QLatin1String("folder") || breakage == QLatin1String("fifo"))
        QVERIFY2(run.err.endsWith(QStringLiteral("：它不是普通文件\n")), qPrintable(run.err));
}

void CliTests::articleAndOmenPrintTheirTexts()
{
    const CliRun article = RunCli({QStringLiteral("article"), QStringLiteral("b12")});
    QCOMPARE(article.exitCode, 0);
    const std::optional<NoterArticle> expected = FindArticle(QStringLiteral("b12"));
    QVERIFY(expected && !expected->text.isEmpty());
    QCOMPARE(article.out, expected->title + u'\n' + expected->text + u'\n');

    for (const QString& page : {QStringLiteral("4"), QStringLiteral("眼跳测占卜")}) {
        const CliRun omen = RunCli({QStringLiteral("omen"), page});
        QCOMPARE(omen.exitCode, 0);
        QCOMPARE(omen.out, QStringLiteral("眼跳测吉凶\n") + OmenPageLines(4).join(u'\n') +
                               QStringLiteral("\n\n") + OmenExplanation());
    }
    const CliRun badPage = RunCli({QStringLiteral("omen"), QStringLiteral("7")});
    QCOMPARE(badPage.exitCode, 2);
    QVERIFY(badPage.err.startsWith(QStringLiteral("用法：moravel-cli omen 征兆\n")));
    QVERIFY(badPage.err.contains(QStringLiteral("6 耳鸣测占卜")));
}

void CliTests::articleSearchListsCodesAndTitles()
{
    const CliRun run =
        RunCli({QStringLiteral("article"), QStringLiteral("--search"), QStringLiteral("冰鉴")});
    QCOMPARE(run.exitCode, 0);
    QString expected;
    for (const LibraryArticle& article : ArticleLibrary::Load().search(QStringLiteral("冰鉴")))
        expected += article.code + u'\t' + article.title + u'\n';
    QVERIFY(expected.startsWith(QStringLiteral("神曾国藩冰鉴\t冰鉴\n")));
    QCOMPARE(run.out, expected);
    QVERIFY(run.err.isEmpty());

    const CliRun none =
        RunCli({QStringLiteral("article"), QStringLiteral("--search"), QStringLiteral("冰鉴 zzz")});
    QCOMPARE(none.exitCode, 0);
    QVERIFY(none.out.isEmpty());
    QCOMPARE(none.err.trimmed(), QStringLiteral("没有找到含“冰鉴 zzz”的文章。"));
}

void CliTests::dreamListsTheMatchesTabSeparated()
{
    const CliRun run =
        RunCli({QStringLiteral("dream"), QStringLiteral("梦见"), QStringLiteral("蛇")});
    QCOMPARE(run.exitCode, 0);
    QVERIFY(run.err.isEmpty());
    const DreamBook book = DreamBook::Load();
    QString expected;
    for (const qsizetype index : book.search(QStringLiteral("蛇"))) {
        const DreamEntry& entry = book.entries()[index];
        expected +=
            QStringList{entry.keyword, entry.category, entry.saying, entry.explanation}.join(
                u'\t') +
            u'\n';
    }
    QVERIFY(expected.startsWith(QStringLiteral("蛇\t动物\t龙蛇入门主得财\t")));
    QCOMPARE(run.out, expected);
    for (const QString& line : run.out.split(u'\n', Qt::SkipEmptyParts))
        QCOMPARE(line.count(u'\t'), 3);

    const CliRun none = RunCli({QStringLiteral("dream"), QStringLiteral("蛇 zzz")});
    QCOMPARE(none.exitCode, 0);
    QVERIFY(none.out.isEmpty());
    QCOMPARE(none.err.trimmed(), QStringLiteral("没有找到与“蛇 zzz”相关的梦。"));
}
