#include "divination/meihua.h"

namespace {

int remainderOrDivisor(qint64 value, int divisor)
{
    const int rest = static_cast<int>((value % divisor + divisor) % divisor);
    return rest == 0 ? divisor : rest;
}

MeihuaChart chartOf(qint64 upperSum, qint64 lowerSum, qint64 lineSum)
{
    MeihuaChart chart;
    chart.upperSum = upperSum;
    chart.lowerSum = lowerSum;
    chart.lineSum = lineSum;
    chart.main = Hexagram::Of(TrigramOfNumber(upperSum), TrigramOfNumber(lowerSum));
    chart.movingLine = remainderOrDivisor(lineSum, 6);
    chart.nuclear = chart.main.nuclear();
    chart.changed = chart.main.changed(chart.movingLine);
    chart.bodyIsUpper = chart.movingLine <= 3;
    return chart;
}

} // namespace

ElementRelation MeihuaChart::relation() const
{
    return RelationOf(TrigramElement(use()), TrigramElement(body()));
}

int HourBranch(int hour)
{
    return (hour + 1) / 2 % 12;
}

QString HourBranchName(int branch)
{
    static constexpr char16_t branches[] = u"子丑寅卯辰巳午未申酉戌亥";
    return QString(QChar(branches[branch])) + u'时';
}

std::optional<MeihuaChart> MeihuaByTime(const QDateTime& moment)
{
    if (!moment.isValid())
        return std::nullopt;
    const int hour = moment.time().hour();
    const QDate day = hour == 23 ? moment.date().addDays(1) : moment.date();
    const std::optional<LunarDate> lunar = LunarDateOf(day);
    if (!lunar)
        return std::nullopt;
    MeihuaTime time;
    time.moment = moment;
    time.lunar = *lunar;
    time.yearBranch = ((lunar->year - 4) % 12 + 12) % 12;
    time.hourBranch = HourBranch(hour);
    const qint64 upperSum = time.yearBranch + 1 + lunar->month + lunar->day;
    const qint64 total = upperSum + time.hourBranch + 1;
    MeihuaChart chart = chartOf(upperSum, total, total);
    chart.time = time;
    return chart;
}

MeihuaChart MeihuaByNumbers(qint64 first, qint64 second, std::optional<qint64> third)
{
    return chartOf(first, second, third ? *third : first + second);
}

QString RelationName(ElementRelation useToBody)
{
    switch (useToBody) {
    case ElementRelation::Same:
        return QStringLiteral("比和");
    case ElementRelation::Produces:
        return QStringLiteral("用生体");
    case ElementRelation::Overcomes:
        return QStringLiteral("用克体");
    case ElementRelation::ProducedBy:
        return QStringLiteral("体生用");
    case ElementRelation::OvercomeBy:
        return QStringLiteral("体克用");
    }
    return {};
}

QString RelationReading(ElementRelation useToBody)
{
    // The tradition's rule of 体用: 体 helped or in command is good, 体 drained or beset is not.
    switch (useToBody) {
    case ElementRelation::Same:
        return QStringLiteral("体用同气，诸事顺遂，吉");
    case ElementRelation::Produces:
        return QStringLiteral("用来生体，有进益之喜，吉");
    case ElementRelation::Overcomes:
        return QStringLiteral("用来克体，诸事多阻，凶");
    case ElementRelation::ProducedBy:
        return QStringLiteral("体去生用，有耗损之忧，不利");
    case ElementRelation::OvercomeBy:
        return QStringLiteral("体能克用，事可成而稍迟，吉");
    }
    return {};
}
