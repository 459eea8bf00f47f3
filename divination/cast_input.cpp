#include "divination/cast_input.h"

#include "calendar/date_cn.h"

#include <QRegularExpression>

CastNumber ParseCastNumber(const QString& text, const QString& which, bool optional)
{
    const QString typed = text.trimmed();
    if (typed.isEmpty()) {
        if (optional)
            return {};
        return {std::nullopt, QStringLiteral("请填写%1。").arg(which)};
    }
    static const QRegularExpression digits(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,12}")));
    if (!digits.match(typed).hasMatch())
        return {std::nullopt, QStringLiteral("%1须是正整数，最多12位数字。").arg(which)};
    const qint64 value = typed.toLongLong();
    if (value == 0)
        return {std::nullopt, QStringLiteral("%1须大于0。").arg(which)};
    return {value, {}};
}

TypedLines ParseLineValues(const QString& text)
{
    TypedLines lines;
    int count = 0;
    for (const QChar c : text) {
        if (c.isSpace() || c == u',' || c == u'，' || c == u'、' || c == u'-' || c == u'/')
            continue;
        if (c < u'6' || c > u'9') {
            lines.fault = QStringLiteral("“%1”不是爻的数值：每爻只能是6（老阴）、7（少阳）、"
                                         "8（少阴）或9（老阳）。")
                              .arg(c);
            return lines;
        }
        if (count < 6)
            lines.values[count] = c.digitValue();
        ++count;
    }
    if (count == 0)
        lines.fault = QStringLiteral("请填写六个爻的数值，自初爻起，每爻为6、7、8或9。");
    else if (count != 6)
        lines.fault =
            QStringLiteral("填写了%1个爻的数值；一卦六爻，须填六个，自初爻起。").arg(count);
    return lines;
}

int LeapMonthOf(int lunarYear)
{
    for (int month = 1; month <= 12; ++month) {
        if (LunarMonthLength(lunarYear, month, true) != 0)
            return month;
    }
    return 0;
}

LunarDateCheck CheckLunarDate(const LunarDate& lunar)
{
    if (GregorianDateOf(lunar).isValid())
        return {};
    const LunarDateCheck range{QStringLiteral("农历日期须在1900年冬月十一至2050年冬月十八之间"
                                              "（公历1901年1月1日至2050年12月31日）。"),
                               LunarDatePart::Year};
    if (lunar.month < 1 || lunar.month > 12 || lunar.day < 1 || lunar.day > 30)
        return range;
    if (lunar.leap && LunarMonthLength(lunar.year, lunar.month, true) == 0) {
        if (LunarMonthLength(lunar.year, lunar.month, false) == 0)
            return range;
        const int leap = LeapMonthOf(lunar.year);
        return {QStringLiteral("农历%1年没有%2月（%3）。")
                    .arg(QString::number(lunar.year), LunarMonthNameOf(lunar.month, true),
                         leap == 0
                             ? QStringLiteral("这一年没有闰月")
                             : QStringLiteral("这一年%1月").arg(LunarMonthNameOf(leap, true))),
                LunarDatePart::Month};
    }
    if (LunarMonthLength(lunar.year, lunar.month, lunar.leap) == 29 && lunar.day == 30) {
        QString month = LunarMonthNameOf(lunar.month, lunar.leap);
        if (!month.endsWith(u'月'))
            month += u'月';
        return {QStringLiteral("农历%1年%2只有二十九天，没有三十。")
                    .arg(QString::number(lunar.year), month),
                LunarDatePart::Day};
    }
    return range;
}
