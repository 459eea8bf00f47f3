#include "calendar/ics_calendar.h"

#include "calendar/date_cn.h"
#include "calendar/day_information.h"
#include "calendar/holidays.h"

#include <QList>
#include <QLocale>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

constexpr int foldOctets = 75; // RFC 5545 3.1: octets of a line, excluding its CR LF

enum class EventKind
{
    DayOff,
    Workday,
    Term,
    LunarFestival,
    GregorianFestival
};

struct Event
{
    EventKind kind;
    QDate first;
    QDate last;
    QString summary;
    QString description;
};

QString uidPrefix(EventKind kind)
{
    switch (kind) {
    case EventKind::DayOff:
        return QStringLiteral("holiday");
    case EventKind::Workday:
        return QStringLiteral("workday");
    case EventKind::Term:
        return QStringLiteral("term");
    case EventKind::LunarFestival:
        return QStringLiteral("lunar-festival");
    case EventKind::GregorianFestival:
        break;
    }
    return QStringLiteral("festival");
}

QString category(EventKind kind)
{
    switch (kind) {
    case EventKind::DayOff:
        return QStringLiteral("法定节假日");
    case EventKind::Workday:
        return QStringLiteral("调休上班");
    case EventKind::Term:
        return QStringLiteral("二十四节气");
    case EventKind::LunarFestival:
        return QStringLiteral("传统节日");
    case EventKind::GregorianFestival:
        break;
    }
    return QStringLiteral("公历节日");
}

// RFC 5545 3.3.11: backslash, semicolon, comma and line breaks are escaped in TEXT values.
QString escapedText(const QString& text)
{
    QString escaped;
    for (const QChar c : text) {
        if (c == u'\\' || c == u';' || c == u',')
            escaped += u'\\';
        if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c != u'\r')
            escaped += c;
    }
    return escaped;
}

// Appends the content line, folded: a line longer than 75 octets goes on in lines that begin
// with one blank, each cut before a UTF-8 lead byte.
void appendLine(QByteArray& out, const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    qsizetype from = 0;
    int room = foldOctets;
    while (bytes.size() - from > room) {
        qsizetype cut = from + room;
        while ((static_cast<unsigned char>(bytes[cut]) & 0xc0) == 0x80)
            --cut; // a continuation byte: the character began earlier
        out += bytes.mid(from, cut - from);
        out += "\r\n ";
        from = cut;
        room = foldOctets - 1; // the leading blank counts
    }
    out += bytes.mid(from);
    out += "\r\n";
}

QString icsDate(const QDate& date)
{
    return date.toString(QStringLiteral("yyyyMMdd"));
}

QString monthDay(const QDate& date)
{
    return date.toString(QStringLiteral("M月d日"));
}

// "2026年2月15日至2月23日放假，共9天；2月14日（星期六）、2月28日（星期六）上班。": the break
// with the make-up workdays of its holidays, also those across the turn of the year.
QString breakDescription(const QDate& first, const QDate& last, const QStringList& names)
{
    QString text = first == last
                       ? QStringLiteral("%1年%2放假").arg(first.year()).arg(monthDay(first))
                       : QStringLiteral("%1年%2至%3放假，共%4天")
                             .arg(first.year())
                             .arg(monthDay(first), monthDay(last))
                             .arg(first.daysTo(last) + 1);
    QStringList workdays;
    for (QDate date = first.addDays(-20); date <= last.addDays(20); date = date.addDays(1)) {
        const std::optional<HolidayDay> day = HolidayOn(date);
        if (day && day->kind == HolidayKind::MakeUpWorkday && names.contains(day->name)) {
            const QString weekday =
                QLocale(QLocale::Chinese, QLocale::China).dayName(date.dayOfWeek());
            workdays << QStringLiteral("%1（%2）")
                            .arg(date.year() == first.year()
                                     ? monthDay(date)
                                     : date.toString(QStringLiteral("yyyy年M月d日")),
                                 weekday);
        }
    }
    if (!workdays.isEmpty())
        text += QStringLiteral("；") + workdays.join(u'、') + QStringLiteral("上班");
    return text + u'。';
}

QList<Event> holidayEvents(int year)
{
    QList<Event> events;
    const QList<HolidayDay> days = HolidaysOfYear(year);
    for (qsizetype i = 0; i < days.size(); ++i) {
        const HolidayDay& day = days[i];
        if (day.kind == HolidayKind::MakeUpWorkday) {
            events.append({EventKind::Workday, day.date, day.date, HolidayText(day),
                           QStringLiteral("%1放假调休，这一天上班。").arg(day.name)});
            continue;
        }
        // One event for a break: the days off that follow each other, whatever their names
        // (国庆节 and 中秋节 may share one).
        QStringList names{day.name};
        qsizetype last = i;
        while (last + 1 < days.size() && days[last + 1].kind == HolidayKind::DayOff &&
               days[last].date.addDays(1) == days[last + 1].date) {
            ++last;
            if (!names.contains(days[last].name))
                names << days[last].name;
        }
        const QDate end = days[last].date;
        events.append({EventKind::DayOff, day.date, end, names.join(u'、') + QStringLiteral("放假"),
                       breakDescription(day.date, end, names)});
        i = last;
    }
    return events;
}

QList<Event> dayEvents(int year, const IcsContents& contents)
{
    QList<Event> events;
    for (QDate date(year, 1, 1); date.year() == year; date = date.addDays(1)) {
        if (contents.terms) {
            const QString term = SolarTermName(date);
            if (!term.isEmpty()) {
                events.append({EventKind::Term, date, date, term,
                               QStringLiteral("交节时刻：") + SolarTermMomentText(date)});
            }
        }
        if (contents.festivals) {
            const QString lunar = LunarFestival(date);
            if (!lunar.isEmpty())
                events.append({EventKind::LunarFestival, date, date, lunar,
                               QStringLiteral("农历") + LunarMonthName(date) + LunarDayName(date)});
            const QString gregorian = GregorianFestival(date.day(), date);
            if (!gregorian.isEmpty())
                events.append({EventKind::GregorianFestival, date, date, gregorian, {}});
        }
    }
    return events;
}

QString calendarName(int year, const IcsContents& contents)
{
    QStringList parts;
    if (contents.holidays)
        parts << QStringLiteral("节假日");
    if (contents.terms)
        parts << QStringLiteral("节气");
    if (contents.festivals)
        parts << QStringLiteral("节日");
    return QStringLiteral("%1年%2").arg(year).arg(parts.join(u'、'));
}

} // namespace

QByteArray CalendarIcs(int year, const IcsContents& contents, const QDateTime& stamp)
{
    QList<Event> events;
    if (contents.holidays)
        events << holidayEvents(year);
    if (year >= FirstCalendarYear && year <= LastCalendarYear)
        events << dayEvents(year, contents);
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.first != b.first ? a.first < b.first : a.kind < b.kind;
    });

    QByteArray out;
    appendLine(out, QStringLiteral("BEGIN:VCALENDAR"));
    appendLine(out, QStringLiteral("VERSION:2.0"));
    appendLine(out, QStringLiteral("PRODID:-//Moravel//万年历//ZH"));
    appendLine(out, QStringLiteral("CALSCALE:GREGORIAN"));
    appendLine(out, QStringLiteral("METHOD:PUBLISH"));
    appendLine(out, QStringLiteral("X-WR-CALNAME:") + escapedText(calendarName(year, contents)));
    const QString stampText = stamp.toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    for (const Event& event : events) {
        appendLine(out, QStringLiteral("BEGIN:VEVENT"));
        appendLine(
            out,
            QStringLiteral("UID:%1-%2@moravel").arg(uidPrefix(event.kind), icsDate(event.first)));
        appendLine(out, QStringLiteral("DTSTAMP:") + stampText);
        appendLine(out, QStringLiteral("DTSTART;VALUE=DATE:") + icsDate(event.first));
        appendLine(out, QStringLiteral("DTEND;VALUE=DATE:") + icsDate(event.last.addDays(1)));
        appendLine(out, QStringLiteral("SUMMARY:") + escapedText(event.summary));
        if (!event.description.isEmpty())
            appendLine(out, QStringLiteral("DESCRIPTION:") + escapedText(event.description));
        appendLine(out, QStringLiteral("CATEGORIES:") + escapedText(category(event.kind)));
        appendLine(out, QStringLiteral("TRANSP:TRANSPARENT"));
        appendLine(out, QStringLiteral("END:VEVENT"));
    }
    appendLine(out, QStringLiteral("END:VCALENDAR"));
    return out;
}

QString IcsFileName(int year)
{
    return QStringLiteral("%1年日历.ics").arg(year);
}

QString SaveIcsFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return QStringLiteral("无法在这个位置创建文件。请确认文件夹存在，并且可以写入。");
    }
    const QString diskFull =
        QStringLiteral("写入文件时出错，磁盘空间可能不足。原有的文件没有改动。");
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return diskFull;
    }
    if (!file.commit()) {
        if (file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError)
            return diskFull;
        return QStringLiteral("未能替换原有的同名文件，它可能是只读的，或正被别的程序使用。");
    }
    return {};
}
