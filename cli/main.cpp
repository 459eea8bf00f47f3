#include "cli/cli_commands.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

#ifndef MORAVEL_VERSION
#error "the build names the version in MORAVEL_VERSION"
#endif

namespace {

struct CliEntry
{
    const char* name;
    const char* usage;
    CliCommand run;
};

constexpr CliEntry commands[] = {
    {"number", "number DIGITS          the eighty-one-number reading of any integer",
     NumberCommand},
    {"mobile", "mobile NUMBER          the reading of an 11-digit mobile number", MobileCommand},
    {"qqpair", "qqpair QQ1 QQ2         how well two QQ numbers match", QQPairCommand},
    {"pair",
     "pair KIND A B          how well two star signs, animals, blood types or names match\n"
     "                         (KIND: sign 白羊座…, zodiac 鼠…猪, blood A B O AB, name 全名)",
     PairCommand},
    {"lunar",
     "lunar DATE [LAST]      lunar date, terms, festivals, star sign, 休/班 and 三伏/数九 of each "
     "day",
     LunarCommand},
    {"month", "month YYYY-MM          the month as the calendar window shows it", MonthCommand},
    {"holidays", "holidays YEAR          the year's days off (休) and make-up workdays (班)",
     HolidaysCommand},
    {"ics",
     "ics YEAR [--holidays] [--terms] [--festivals]\n"
     "                         the year as an iCalendar file (all three kinds without options)",
     IcsCommand},
    {"netname", "netname NAME           the initials of a net name and its trait", NetNameCommand},
    {"almanac",
     "almanac DATE           the almanac entry of a day, as the 黄道吉日 window shows it\n"
     "  almanac FROM TO        a line for each day: the date, then the entry's fields, by tabs",
     AlmanacCommand},
    {"zeji", "zeji PURPOSE FROM TO   the days suited to a purpose and not unsuited, FROM to TO",
     ZejiCommand},
    {"name", "name SURNAME GIVEN     the five grids of a name and their readings", NameCommand},
    {"sancai", "sancai SURNAME GIVEN   the three talents of a name", SanCaiCommand},
    {"strokes", "strokes TEXT           the stroke count of each character", StrokesCommand},
    {"article",
     "article CODE           the title and text of an article of the library\n"
     "  article --search WORDS the codes and titles of the articles holding the words",
     ArticleCommand},
    {"dream",
     "dream WORDS...         the dreams holding the words: keyword, category, saying and\n"
     "                         explanation, tab-separated; none found: a message, status 0",
     DreamCommand},
    {"omen", "omen PAGE              an omen page (0 to 6 or its name) with the double-hours",
     OmenCommand},
    {"bazi",
     "bazi DATE TIME SEX     the four pillars, luck pillars and years of a birth\n"
     "  bazi                   the same for each DATE TIME SEX line of standard input",
     BaziCommand},
    {"person", "person READING ...     a reading of one person (--help for the options)",
     PersonCommand},
    {"meihua",
     "meihua --time MOMENT   a 梅花易数 cast by the time (\"YYYY-MM-DD HH:MM\")\n"
     "  meihua N1 N2 [N3]      a 梅花易数 cast by two or three numbers",
     MeihuaCommand},
    {"liuyao",
     "liuyao --lines LINES   a 六爻 chart of six line values 6 to 9, bottom line first\n"
     "  liuyao --coins SEED    the same cast by three coins, or --time; [--date MOMENT]",
     LiuyaoCommand},
    {"ziwei", "ziwei DATE HOUR SEX    the 紫微斗数 chart of a birth (--lunar [--leap] DATE)",
     ZiweiCommand},
};

void printUsage(QTextStream& stream)
{
    stream << "usage: moravel-cli COMMAND ARGUMENTS...\n"
              "       moravel-cli --help | --version\n\ncommands:\n";
    for (const CliEntry& command : commands)
        stream << "  " << command.usage << '\n';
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
    err << "moravel-cli: unknown command '" << name << "'\n";
    printUsage(err);
    return CliBadInput;
}
