#include "cli/cli_commands.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

#ifndef MORAVEL_VERSION
#error "the build names the version in MORAVEL_VERSION"
#endif

namespace {

// A command's lines in the list of --help: each form of the command and what it does,
// separated by a tab; a line without a form goes on with the text above it.
struct CliEntry
{
    const char* name;
    const char* help;
    CliCommand run;
};

constexpr CliEntry commands[] = {
    {"number", "number 数字\t任意整数的八十一数理解读", NumberCommand},
    {"mobile", "mobile 手机号码\t11 位手机号码的吉凶解读", MobileCommand},
    {"qqpair", "qqpair QQ号1 QQ号2\t两个 QQ 号码是否相配", QQPairCommand},
    {"pair",
     "pair 类别 甲 乙\t两个星座、生肖、血型或姓名是否相配，类别为\n"
     "\tsign 星座（白羊座…双鱼座），zodiac 生肖（鼠…猪），\n"
     "\tblood 血型（A B O AB），name 全名",
     PairCommand},
    {"lunar", "lunar 起始日期 [结束日期]\t每天一行：农历、节气、节日、星座、休/班和三伏/数九",
     LunarCommand},
    {"month", "month YYYY-MM\t按日历窗口的样子列出一个月", MonthCommand},
    {"holidays", "holidays 年份\t一年中的法定休假日（休）和调休上班日（班）", HolidaysCommand},
    {"ics",
     "ics 年份 [--holidays] [--terms] [--festivals]\t"
     "一年的 iCalendar 日历文件（不加选项时三类都有）",
     IcsCommand},
    {"netname", "netname 网名\t网名的首字母和它代表的性格", NetNameCommand},
    {"almanac",
     "almanac 日期\t一天的黄历，与“黄道吉日”窗口所示相同\n"
     "almanac 起始日期 结束日期\t每天一行：日期和黄历各项，以制表符分隔",
     AlmanacCommand},
    {"zeji", "zeji 事项 起始日期 结束日期\t期间宜做此事、又不忌此事的日子", ZejiCommand},
    {"name", "name 姓 名\t姓名的五格及其解读", NameCommand},
    {"sancai", "sancai 姓 名\t姓名的三才配置及其吉凶", SanCaiCommand},
    {"strokes", "strokes 汉字…\t每个汉字的笔画数", StrokesCommand},
    {"article",
     "article 代码\t文库中一篇文章的标题和正文\n"
     "article --search 字词\t含有这些字词的文章：代码和标题",
     ArticleCommand},
    {"dream",
     "dream 字词…\t含有这些字词的梦：关键词、类别、说法和解释，\n"
     "\t以制表符分隔；一个也没找到时给出提示，退出状态为 0",
     DreamCommand},
    {"omen", "omen 征兆\t一页征兆占卜（0 至 6 或征兆名称）及各时辰的说法", OmenCommand},
    {"bazi",
     "bazi 日期 时间 性别\t出生的四柱、大运和流年\n"
     "bazi\t从标准输入逐行读入“日期 时间 性别”，逐一排盘",
     BaziCommand},
    {"person", "person 解读 …\t一个人的某项解读（选项见 person --help）", PersonCommand},
    {"meihua",
     "meihua --time 时刻\t按时间起梅花易数卦，时刻写作 \"YYYY-MM-DD HH:MM\"\n"
     "meihua 数1 数2 [数3]\t按两三个数起梅花易数卦",
     MeihuaCommand},
    {"liuyao",
     "liuyao --lines 爻值\t由六个爻值（6 至 9，自初爻往上）排六爻卦\n"
     "liuyao --coins 种子\t以三枚铜钱摇卦\n"
     "liuyao --time\t按时间起卦；三种起法都可加 --date 时刻",
     LiuyaoCommand},
    {"ziwei",
     "ziwei 日期 小时 性别\t出生的紫微斗数命盘；农历生日加 --lunar，\n"
     "\t闰月再加 --leap",
     ZiweiCommand},
};

void printUsage(QTextStream& stream)
{
    constexpr int formWidth = 26; // columns of the forms; the texts start after them
    stream << QStringLiteral("用法：moravel-cli 命令 参数…\n"
                             "      moravel-cli --help | --version\n\n命令：\n");
    for (const CliEntry& command : commands) {
        for (const QString& line : QString::fromUtf8(command.help).split(u'\n')) {
            const QString form = line.section(u'\t', 0, 0);
            const QString text = line.section(u'\t', 1);
            const int width = DisplayWidth(form);
            stream << "  " << form;
            if (width + 2 > formWidth)
                stream << '\n' << QString(formWidth + 2, u' ');
            else
                stream << QString(formWidth - width, u' ');
            stream << text << '\n';
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    // Data files are found beside the executable, through the application's own path.
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || args.front() == QLatin1String("--help") ||
        args.front() == QLatin1String("-h")) {
        printUsage(args.isEmpty() ? err : out);
        return FinishOutput(args.isEmpty() ? CliBadInput : CliSuccess, out, err);
    }
    if (args.front() == QLatin1String("--version")) {
        out << "moravel-cli " MORAVEL_VERSION "\n";
        return FinishOutput(CliSuccess, out, err);
    }
    const QString name = args.takeFirst();
    for (const CliEntry& command : commands) {
        if (name != QLatin1String(command.name))
            continue;
        int status = CliFailure;
        try {
            status = command.run(args, out, err);
        } catch (const std::exception& failure) {
            status = ReportFailure(failure, err);
        }
        return FinishOutput(status, out, err);
    }
    err << QStringLiteral("moravel-cli：没有“%1”这个命令").arg(name) << '\n';
    printUsage(err);
    return CliBadInput;
}
