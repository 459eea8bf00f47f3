#pragma once

#include <QDate>
#include <QString>

#include <optional>

// 三伏 and 数九, the hottest and the coldest stretches of the year as the almanacs count them.
//
// 三伏: 初伏 begins on the third 庚 day counting from 夏至 (夏至 itself counts when it is a 庚
// day) and 中伏 on the fourth; 末伏 begins on the first 庚 day counting from 立秋 (立秋 itself
// counting) and lasts ten days. 中伏 lasts until 末伏 begins: ten days, or twenty.
// 数九: 一九 begins on 冬至, and each of the nine nines lasts nine days, 九九 ending on the 81st.
//
// 庚 days come from the sexagenary count of days; the term days are those of the calendar's
// table (DateCn), for 1901–2050, and the 冬至 of 1900 from its computed moment, so that the
// first winter of the calendar is counted too.

struct FuJiuDay
{
    QString name; // "初伏", "中伏", "末伏", "一九" … "九九"
    int day;      // [1, 20]: 1 on the day the stretch begins
    int length;   // [9, 20]: the stretch's days
};

// The stretch the date lies in; nothing on other days and outside the calendar's range.
std::optional<FuJiuDay> FuJiuOn(const QDate& date);

// The name of the stretch that begins on the date, or empty.
QString FuJiuBeginning(const QDate& date);

// "初伏第3天", "三九第9天", or empty.
QString FuJiuText(const QDate& date);

// The days 初伏, 中伏 and 末伏 begin in the year; invalid dates outside 1901–2050.
struct DogDays
{
    QDate chuFu;
    QDate zhongFu;
    QDate moFu; // 末伏 ends nine days later
};
DogDays DogDaysOfYear(int year);
