#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class Query;

// One day of the almanac: the columns of table huangdao that the day lookup shows, each
// trimmed at both ends.
struct AlmanacEntry
{
    QString nn;     // weekday, lunar date, and the day's solar term and festival
    QString suici;  // stems and branches of the year, month and day
    QString tszf;   // the foetus god's place
    QString wuhang; // sound element and day officer
    QString cong;   // clash and evil direction
    QString pzbj;   // Peng Zu's taboos
    QString jsyq;   // auspicious gods
    QString yi;     // activities suited
    QString xsyq;   // baleful gods
    QString ji;     // activities unsuited
};

// The date the almanac dialog looks up, from the texts of its year, month and day boxes, each
// trimmed and joined year-month-day ("2008-05-12", or "2008-5-12" as typed). `message` is what
// stops the lookup, empty when the date passes; the checks run in this order: an empty year,
// month or day, then a joined text that is no valid Gregorian date. Only a year of four digits
// and a month and day of one or two digits pass, so `text` can go into the SQL as it is.
struct AlmanacDate
{
    QString text;
    QString message;
};
AlmanacDate CheckAlmanacDate(const QString& year, const QString& month, const QString& day);

// "Select top 1 * from huangdao where gn = #<date>#".
QString AlmanacSql(const QString& date);

// The day's row through `query`, whose connection string is set to KelBirth.dll; nothing when
// the table has no row for the date. Throws DatabaseError when the query fails or a column of
// the row is NULL: the dialog leaves that to the general error report.
std::optional<AlmanacEntry> LookUpAlmanacDay(Query& query, const QString& date);

// The rows the table has for the days from `first` to `last` (both included), in date order,
// through `query` (connection string set to KelBirth.dll). Throws DatabaseError when the query
// fails.
struct AlmanacDay
{
    QDate date;
    AlmanacEntry entry;
};
QList<AlmanacDay> LookUpAlmanacDays(Query& query, const QDate& first, const QDate& last);

// The overview line of the dialog: the date as joined, two blanks, nn.
QString AlmanacOverview(const QString& date, const AlmanacEntry& entry);

// The 17 lines of the result: each caption with its value, an empty line between two.
QStringList AlmanacLines(const AlmanacEntry& entry);
