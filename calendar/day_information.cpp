#include "calendar/day_information.h"

#include "calendar/date_cn.h"
#include "calendar/fu_jiu.h"
#include "calendar/holidays.h"
#include "calendar/solar_terms.h"

#include <QLocale>

#include <optional>

QString SolarTermMomentText(const QDate& date)
{
    const int term = SolarTermIndex(date.year(), date.month(), date.day());
    if (term == 0)
        return {};
    const QDateTime moment = SolarTermMoment(date.year(), term);
    return QStringLiteral("%1 %2（北京时间）")
        .arg(SolarTermNameOf(term), moment.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
}

QStringList DayNotes(const QDate& date)
{
    QStringList notes;
    if (const std::optional<HolidayDay> holiday = HolidayOn(date))
        notes << HolidayText(*holiday);
    if (LunarDateCode(date) == 0)
        return notes;
    const QString term = SolarTermMomentText(date);
    const QString fuJiu = FuJiuText(date);
    const QString lunarFestival = LunarFestival(date);
    const QString gregorianFestival = GregorianFestival(date.day(), date);
    for (const QString* note : {&term, &fuJiu, &lunarFestival, &gregorianFestival}) {
        if (!note->isEmpty())
            notes << *note;
    }
    return notes;
}

QString DayInformation(const QDate& date)
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QStringList parts{chinese.toString(date, QStringLiteral("M月d日")),
                      chinese.dayName(date.dayOfWeek())};
    if (LunarDateCode(date) != 0)
        parts << QStringLiteral("农历") + LunarMonthName(date) + LunarDayName(date);
    parts << DayNotes(date);
    for (QString& part : parts)
        part = Unbroken(part);
    return parts.join(u' ');
}

QString Unbroken(const QString& text)
{
    QString joined;
    joined.reserve(text.size() * 2);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (i > 0)
            joined += QChar(0x2060); // word joiner
        joined += text[i] == u' ' ? QChar(0x00a0) : text[i];
    }
    return joined;
}
