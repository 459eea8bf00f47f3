/*
 * Carries out the calendar commands of moravel-cli. Each command checks its arguments first; on a
 * bad one it writes a message to err and returns CliBadInput, and otherwise it writes its result
 * to out and returns CliSuccess. ParseCalendarDate and ParseYear check the whole text, digit by
 * digit, through digitsAt, and report a failure by filling in the message string they are given.
 * The lunar command builds each day's tab-separated line in a LineBuffer. The month command lays
 * out a week grid through gridLine and DisplayWidth, and the ics command writes out the text
 * CalendarIcs returns.
 */
#include "cli/cli_commands.h"

#include "calendar/date_cn.h"
#include "calendar/fu_jiu.h"
#include "calendar/holidays.h"
#include "calendar/ics_calendar.h"

#include <QVarLengthArray>

#include <optional>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#endif

namespace {

// The number written in text[from, from + count) with ASCII digits only; -1 otherwise.
int digitsAt(const QString& text, qsizetype from, qsizetype count)
{
    // The caller keeps the range inside the text. For "2024-07-15" with from 5 and count 2, the
    // loop reads '0' and then '7', and the result is 7.
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        // Any other character, a sign or a blank included, makes the whole number -1, so callers
        // only test for a negative result.
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

// One output line, put together in place: the whole range is 54787 lines, and the parts come
// from the calendar's fixed tables.
class LineBuffer
{
public:
    void clear() { text.clear(); }
    void add(QStringView part) { text.append(part.utf16(), part.size()); }
    void add(char16_t c) { text.append(c); }
    // Digits are stored lowest first and then added in reverse. With number 7 and width 2 the loop
    // runs twice, storing '7' and then '0', and the line gets "07". The array holds ten digits, as
    // many as a positive int can have.
    void addNumber(int number, int width = 1) // width: digits at least, zero-padded
    {
        if (number < 0) {
            add(u'-');
            number = -number; // a date part or lunar code, far from the smallest int
        }
        char16_t digits[10];
        int count = 0;
        do {
            digits[count++] = char16_t(u'0' + number % 10);
            number /= 10;
        } while (number > 0 || count < width);
        while (count > 0)
            add(digits[--count]);
    }
    // The view points into the buffer, so it holds only until the next clear or add.
    QStringView view() const { return QStringView(text.constData(), text.size()); }

private:
    // Up to 128 code units live inside the object itself, so a usual line needs no heap
    // allocation.
    QVarLengthArray<char16_t, 128> text;
};

// Cells of the given texts, each padded to the same number of columns; no trailing blanks.
QString gridLine(const QStringList& cells)
{
    // Each cell is padded by its DisplayWidth to eight terminal columns. "日" takes two columns and
    // gets six blanks, while "5" gets seven. The loop below then cuts the padding left after the
    // last cell.
    constexpr int cellWidth = 8;
    QString line;
    for (const QString& cell : cells)
        line += cell + QString(cellWidth - DisplayWidth(cell), u' ');
    while (line.endsWith(u' '))
        line.chop(1);
    return line;
}

} // namespace

// Each UTF-16 code unit at or above U+2E80 counts as two columns and every other one as one, so
// "1月" is 3 columns wide.
int DisplayWidth(QStringView text)
{
    int width = 0;
    for (const QChar c : text)
        width += c.unicode() >= 0x2e80 ? 2 : 1;
    return width;
}

int ParseYear(const QString& text, QString& message)
{
    // Only a text of exactly four characters is read, so "202" and "20245" fail, while "0999"
    // passes as 999.
    const int year = text.size() == 4 ? digitsAt(text, 0, 4) : -1;
    if (year < 0)
        message = QStringLiteral("年份应为四位数字：“%1”").arg(text);
    return year;
}

QDate ParseCalendarDate(const QString& text, QString& message)
{
    const QDate firstDay(FirstCalendarYear, 1, 1);
    const QDate lastDay(LastCalendarYear, 12, 31);
    // The whole text and ASCII digits only: nothing before or after, not even a newline.
    QDate date;
    // Only the exact ten-character shape with dashes at positions 4 and 7 is read. QDate then
    // rejects impossible days, so "2023-02-29" fails as invalid rather than as out of range.
    if (text.size() == 10 && text[4] == u'-' && text[7] == u'-') {
        const int year = digitsAt(text, 0, 4);
        const int month = digitsAt(text, 5, 2);
        const int day = digitsAt(text, 8, 2);
        if (year >= 0 && month >= 0 && day >= 0)
            date = QDate(year, month, day);
    }
    if (!date.isValid())
        message = QStringLiteral("日期无效，应写作 YYYY-MM-DD：“%1”").arg(text);
    else if (date < firstDay || date > lastDay)
        message = QStringLiteral("日期超出日历的范围（1901-01-01 至 2050-12-31）：“%1”").arg(text);
    // The date is returned only while message is empty, so a message already present on entry also
    // yields an invalid date.
    return message.isEmpty() ? date : QDate();
}

int LunarCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1 && args.size() != 2) {
        err << QStringLiteral("用法：moravel-cli lunar 起始日期 [结束日期]") << '\n';
        return CliBadInput;
    }
    QString message;
    const QDate first = ParseCalendarDate(args[0], message);
    // With a single date, last is the same day and exactly one line is printed.
    const QDate last = args.size() == 2 ? ParseCalendarDate(args[1], message) : first;
    // This test runs only when both dates parsed, and a parsed second date means args[1] exists.
    if (message.isEmpty() && last < first)
        message = QStringLiteral("结束日期 %1 早于起始日期 %2").arg(args[1], args[0]);
    if (!message.isEmpty()) {
        err << message << '\n';
        return CliBadInput;
    }
    // Year, month and day step along with the day number, instead of being taken apart anew.
    int year = 0;
    int month = 0;
    int day = 0;
    first.getDate(&year, &month, &day);
    // monthLength holds the length of the current month and is refreshed only when the month rolls
    // over.
    int monthLength = first.daysInMonth();
    LineBuffer line;
    // Julian day numbers are compared as integers, so the loop runs last − first + 1 times.
    for (qint64 julianDay = first.toJulianDay(); julianDay <= last.toJulianDay(); ++julianDay) {
        const QDate date = QDate::fromJulianDay(julianDay);
        // DescribeDay receives the QDate, while the printed date comes from year, month and day.
        // The two agree because the rollover below follows the Gregorian months.
        const DayDescription described = DescribeDay(date);
        line.clear();
        line.addNumber(year, 4);
        line.add(u'-');
        line.addNumber(month, 2);
        line.add(u'-');
        line.addNumber(day, 2);
        line.add(u'\t');
        // After the date come the lunar code and seven texts, then the holiday column and the
        // fu-jiu column, each after a tab. An empty field stays empty between its tabs, so every
        // line has the same number of columns.
        line.addNumber(described.lunarCode);
        for (const QString* text :
             {&described.lunarMonthName, &described.lunarDayName, &described.zodiac,
              &described.solarTerm, &described.lunarFestival, &described.gregorianFestival,
              &described.starSign}) {
            line.add(u'\t');
            line.add(*text);
        }
        line.add(u'\t');
        // A holiday cell is its mark, a blank and its name; a day without a holiday leaves the
        // cell empty.
        if (const std::optional<HolidayDay> holiday = HolidayOn(date)) {
            line.add(HolidayMark(holiday->kind));
            line.add(u' ');
            line.add(holiday->name);
        }
        line.add(u'\t');
        line.add(FuJiuBeginning(date));
        line.add(u'\n');
        out << line.view();

        // Example: after 2024-02-29, day becomes 30, which is more than 29. The date moves to
        // 2024-03-01 and monthLength becomes 31.
        if (++day > monthLength) {
            day = 1;
            if (++month > 12) {
                month = 1;
                ++year;
            }
            monthLength = QDate(year, month, 1).daysInMonth();
        }
    }
    return CliSuccess;
}

int MonthCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << QStringLiteral("用法：moravel-cli month YYYY-MM") << '\n';
        return CliBadInput;
    }
    QString message;
    // Appending "-01" and parsing a whole date means "2024-7" and "2024-13" fail and the
    // calendar's range covers months as well. The message from ParseCalendarDate is replaced by
    // one that speaks of months.
    const QDate first = ParseCalendarDate(args[0] + QStringLiteral("-01"), message);
    if (!message.isEmpty()) {
        err << QStringLiteral("月份应写作 YYYY-MM，在 1901-01 至 2050-12 之间：“%1”").arg(args[0])
            << '\n';
        return CliBadInput;
    }

    out << QStringLiteral("%1年%2月").arg(first.year()).arg(first.month()) << '\n';
    out << gridLine({QStringLiteral("日"), QStringLiteral("一"), QStringLiteral("二"),
                     QStringLiteral("三"), QStringLiteral("四"), QStringLiteral("五"),
                     QStringLiteral("六")})
        << '\n';
    // Qt numbers Monday 1 to Sunday 7, so the remainder is the number of blank cells before the
    // first day. A month starting on a Wednesday gets three blanks and one starting on a Sunday
    // gets none.
    QStringList numbers(first.dayOfWeek() % 7); // Sunday first
    QStringList texts = numbers;
    // Each week gives two lines, the day numbers above the day texts. A row is written when it
    // holds seven cells or the month's last day is reached, so the last row may be shorter.
    for (QDate date = first; date.month() == first.month(); date = date.addDays(1)) {
        numbers << QString::number(date.day());
        texts << CalendarDayText(date).text;
        if (numbers.size() == 7 || date.day() == first.daysInMonth()) {
            out << gridLine(numbers) << '\n' << gridLine(texts) << '\n';
            numbers.clear();
            texts.clear();
        }
    }
    return CliSuccess;
}

int HolidaysCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << QStringLiteral("用法：moravel-cli holidays 年份") << '\n';
        return CliBadInput;
    }
    QString message;
    const int year = ParseYear(args[0], message);
    // A year that parses but has no schedule is refused, with the known range taken from
    // FirstHolidayYear and LastHolidayYear.
    if (message.isEmpty() && !HolidayScheduleKnown(year)) {
        message = QStringLiteral("没有 %1 年的放假安排，已知的是 %2 至 %3 年")
                      .arg(args[0])
                      .arg(FirstHolidayYear())
                      .arg(LastHolidayYear());
    }
    if (!message.isEmpty()) {
        err << message << '\n';
        return CliBadInput;
    }
    for (const HolidayDay& day : HolidaysOfYear(year)) {
        out << day.date.toString(Qt::ISODate) << '\t' << HolidayMark(day.kind) << '\t' << day.name
            << '\n';
    }
    return CliSuccess;
}

int IcsCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const auto usage = [&err] {
        err << QStringLiteral("用法：moravel-cli ics 年份 [--holidays] [--terms] [--festivals]")
            << '\n';
        return CliBadInput;
    };
    if (args.isEmpty())
        return usage();
    IcsContents contents{false, false, false};
    // Options are everything after the year, in any order. A repeated option is harmless, and any
    // unknown one shows the usage.
    for (const QString& option : args.mid(1)) {
        if (option == QLatin1String("--holidays"))
            contents.holidays = true;
        else if (option == QLatin1String("--terms"))
            contents.terms = true;
        else if (option == QLatin1String("--festivals"))
            contents.festivals = true;
        else
            return usage();
    }
    // Without options, the contents are reset to the defaults of IcsContents, which this command
    // treats as asking for everything.
    const bool everything = !contents.any();
    if (everything)
        contents = IcsContents{};

    QString message;
    const int year = ParseYear(args[0], message);
    if (message.isEmpty() && (year < FirstCalendarYear || year > LastCalendarYear)) {
        message = QStringLiteral("年份超出日历的范围（%2 至 %3 年）：“%1”")
                      .arg(args[0])
                      .arg(FirstCalendarYear)
                      .arg(LastCalendarYear);
    }
    // If holidays were asked for with --holidays, a year without a schedule is an error. If they
    // came only with everything, a warning goes to err and the file is written with solar terms
    // and festivals only.
    if (message.isEmpty() && contents.holidays && !HolidayScheduleKnown(year)) {
        const QString unknown = QStringLiteral("没有 %1 年的放假安排，已知的是 %2 至 %3 年")
                                    .arg(year)
                                    .arg(FirstHolidayYear())
                                    .arg(LastHolidayYear());
        if (!everything)
            message = unknown;
        else
            err << unknown << QStringLiteral("；文件中只有节气和节日") << '\n';
        contents.holidays = false;
    }
    if (!message.isEmpty()) {
        err << message << '\n';
        return CliBadInput;
    }
#ifdef Q_OS_WIN
    // The file's own CR LF line ends, never doubled by the console's text mode.
    out.flush();
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // The current UTC time is passed along with the year and contents. The bytes CalendarIcs
    // returns are decoded as UTF-8 and written through out.
    out << QString::fromUtf8(CalendarIcs(year, contents, QDateTime::currentDateTimeUtc()));
    return CliSuccess;
}
