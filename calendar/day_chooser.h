#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Choosing a day (择吉): the days of a range whose 宜 names a purpose and whose 忌 does not,
// read from the almanac table huangdao.

// The fifteen purposes of the 吉日 menu, in its order: 开市 交易 嫁娶 … 安葬.
QStringList MenuPurposes();

// The purpose as the almanac writes it, trimmed: the glossary's 立卷 is the data's 立券.
QString AlmanacTerm(const QString& purpose);

// Every purpose a day can be chosen for: the fifteen of the menu first, then every other
// activity that the almanac's 宜 or 忌 names, those suited on most days first. The markers
// 余事勿取, 诸事不宜 and 无 are no activities. Reads the terms that the building of the data file
// the connection string names counted in its table huangdao_purposes; throws DatabaseError when
// it cannot.
QStringList AlmanacPurposes(const QString& connectionString);

struct ChosenDay
{
    QDate date;
    QString nn;    // weekday, lunar date, solar term and festival
    QString suici; // stems and branches
    QString cong;  // clash and evil direction
};

// The days from `first` to `last` (both included) whose 宜 holds the purpose's term as one of
// its activities and whose 忌 does not, in date order. Throws DatabaseError when the data file
// cannot be read.
QList<ChosenDay> ChooseDays(const QString& connectionString, const QString& purpose,
                            const QDate& first, const QDate& last);
