#include "cli/cli_commands.h"

#include "calendar/almanac.h"
#include "calendar/day_chooser.h"
#include "data/connection_strings.h"
#include "data/query.h"

#include <algorithm>

namespace {

// moravel-cli almanac FROM TO: a line for each day, its date and then the entry's fields, each
// after a tab. The days are read a year at a time, so that a long range never lies in memory
// whole.
int almanacRange(const QString& from, const QString& to, QTextStream& out, QTextStream& err)
{
    QString message;
    const QDate first = ParseCalendarDate(from, message);
    const QDate last = ParseCalendarDate(to, message);
    if (message.isEmpty() && last < first)
        message = QStringLiteral("结束日期 %1 早于起始日期 %2").arg(to, from);
    if (!message.isEmpty()) {
        err << message << '\n';
        return CliBadInput;
    }
    Query query(BirthConnectionString());
    QDate expected = first;
    for (QDate chunk = first; chunk <= last; chunk = QDate(chunk.year() + 1, 1, 1)) {
        const QDate chunkEnd = std::min(QDate(chunk.year(), 12, 31), last);
        for (const AlmanacDay& day : LookUpAlmanacDays(query, chunk, chunkEnd)) {
            if (day.date != expected)
                break;
            const AlmanacEntry& e = day.entry;
            out << day.date.toString(Qt::ISODate);
            for (const QString* field : {&e.nn, &e.suici, &e.tszf, &e.wuhang, &e.cong, &e.pzbj,
                                         &e.jsyq, &e.yi, &e.xsyq, &e.ji})
                out << '\t' << *field;
            out << '\n';
            expected = expected.addDays(1);
        }
        if (expected <= chunkEnd) {
            err << QStringLiteral("moravel-cli：无法读取数据文件“%1”：黄历缺少 %2 这一天")
                       .arg(DataSourceOf(BirthConnectionString()), expected.toString(Qt::ISODate))
                << '\n';
            return CliDataError;
        }
    }
    return CliSuccess;
}

} // namespace

int AlmanacCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() == 2)
        return almanacRange(args[0], args[1], out, err);
    if (args.size() != 1) {
        err << QStringLiteral("用法：moravel-cli almanac 日期\n"
                              "      moravel-cli almanac 起始日期 结束日期")
            << '\n';
        return CliBadInput;
    }
    // The date goes through the dialog's own checks, as if typed into its three boxes.
    const QStringList parts = args.front().split(u'-');
    if (parts.size() != 3) {
        err << QStringLiteral("日期无效，应写作 YYYY-MM-DD：“%1”").arg(args.front()) << '\n';
        return CliBadInput;
    }
    const AlmanacDate date = CheckAlmanacDate(parts[0], parts[1], parts[2]);
    if (!date.message.isEmpty()) {
        err << date.message << '\n';
        return CliBadInput;
    }
    Query query(BirthConnectionString());
    const std::optional<AlmanacEntry> entry = LookUpAlmanacDay(query, date.text);
    // Every day of the range has its row: a day inside it without one is a damaged file.
    const QDate day = QDate::fromString(date.text, QStringLiteral("yyyy-M-d"));
    if (!entry && day >= QDate(1901, 1, 1) && day <= QDate(2050, 12, 31))
        throw DatabaseError(
            QStringLiteral("黄历表 huangdao 缺少 %1 这一天。").arg(day.toString(Qt::ISODate)),
            DataSourceOf(query.connectionString()));
    if (!entry) {
        err << QStringLiteral("黄历中没有 %1 这一天，黄历的范围是 1901-01-01 至 2050-12-31")
                   .arg(date.text)
            << '\n';
        return CliBadInput;
    }
    out << AlmanacOverview(date.text, *entry) << '\n';
    for (const QString& line : AlmanacLines(*entry))
        out << line << '\n';
    return CliSuccess;
}

int ZejiCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 3) {
        err << QStringLiteral("用法：moravel-cli zeji 事项 起始日期 结束日期") << '\n';
        return CliBadInput;
    }
    QString message;
    const QDate first = ParseCalendarDate(args[1], message);
    const QDate last = ParseCalendarDate(args[2], message);
    if (message.isEmpty() && last < first)
        message = QStringLiteral("结束日期 %1 早于起始日期 %2").arg(args[2], args[1]);
    if (!message.isEmpty()) {
        err << message << '\n';
        return CliBadInput;
    }
    const QStringList purposes = AlmanacPurposes(BirthConnectionString());
    const QString term = AlmanacTerm(args[0]);
    if (!purposes.contains(term)) {
        err << QStringLiteral("黄历里没有“%1”这一事项，可选的有：%2")
                   .arg(args[0], purposes.join(u' '))
            << '\n';
        return CliBadInput;
    }
    for (const ChosenDay& day : ChooseDays(BirthConnectionString(), term, first, last))
        out << day.date.toString(Qt::ISODate) << '\t' << day.nn << '\t' << day.suici << '\t'
            << day.cong << '\n';
    return CliSuccess;
}
