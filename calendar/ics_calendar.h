#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

// The calendar of one year as an iCalendar file (RFC 5545), for calendar programs to import:
// the statutory days off and make-up workdays, the 24 solar terms, and the lunar and Gregorian
// festivals, each kind on request. Every event lasts whole days (DTSTART and DTEND with
// VALUE=DATE, DTEND the day after the last) and carries a UID of its own that stays the same
// from one export to the next, so that importing a year again replaces its events. Lines end
// in CR LF and are folded after 75 octets, never inside a UTF-8 character.

struct IcsContents
{
    bool holidays = true; // days off, one event per break, and each make-up workday
    bool terms = true;    // the 24 solar terms, with their moments in the description
    bool festivals = true; // 春节 … 除夕 and 元旦节 … 圣诞节 as the calendar window names them

    bool any() const { return holidays || terms || festivals; }
};

// The file for the year (1901–2050); stamp is its DTSTAMP, the moment of writing. Holidays are
// left out of a year without a published schedule.
QByteArray CalendarIcs(int year, const IcsContents& contents, const QDateTime& stamp);

// "2026年日历.ics": the name the save dialog proposes.
QString IcsFileName(int year);

// Writes the bytes to the path as a whole or not at all: a temporary file beside it is moved
// over the path once complete. Empty on success; otherwise why it failed, in Chinese.
QString SaveIcsFile(const QString& path, const QByteArray& bytes);
