#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

// What the calendar says about one day beyond the lunar text of its cell.

// The day's notes, in this order, each where it applies: the statutory holiday ("春节放假",
// "调休上班（春节）"), the solar term with its moment in Beijing time ("冬至 2026-12-22 04:50
// （北京时间）"), 三伏 or 数九 ("初伏第1天"), the lunar festival and the Gregorian festival.
QStringList DayNotes(const QDate& date);

// The calendar window's information line: the date, its weekday and lunar date ("12月22日 星期二
// 农历冬月十四"), then the notes, separated by blanks. Outside 1901–2050 the date and weekday only.
// Each piece is Unbroken, so that a label wraps the line only between pieces.
QString DayInformation(const QDate& date);

// The text with no line break inside it, for labels that wrap: a word joiner (U+2060) between
// its characters, its blanks made no-break spaces.
QString Unbroken(const QString& text);

// The moment of the term falling on the date as the notes write it, or empty on other days.
QString SolarTermMomentText(const QDate& date);
