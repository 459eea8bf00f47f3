#include "readings/qq_pair.h"

#include "core/errors.h"
#include "data/connection_strings.h"
#include "data/query.h"

namespace {

int digitSum(const QString& number)
{
    int sum = 0;
    // Each character on its own, as the classic reading does; one outside the BMP is taken
    // whole, so that the conversion message never shows half of it.
    for (qsizetype i = 0; i < number.size(); ++i) {
        const qsizetype length =
            number[i].isHighSurrogate() && i + 1 < number.size() && number[i + 1].isLowSurrogate()
                ? 2
                : 1;
        sum += StrToInt(number.mid(i, length));
        i += length - 1;
    }
    return sum;
}

bool badLength(const QString& number)
{
    return number.size() < 5 || number.size() > 10;
}

} // namespace

int QQPairKey(const QString& own, const QString& other)
{
    const int sum = digitSum(own) + digitSum(other);
    return sum <= 100 ? sum : sum % 100;
}

QQPairInputError CheckQQPairInput(const QString& own, const QString& other)
{
    if (own.isEmpty())
        return {QStringLiteral("请输入自己的QQ号码！"), true};
    if (badLength(own))
        return {QStringLiteral("请输入正确的QQ号码！"), true};
    if (other.isEmpty())
        return {QStringLiteral("请输入对方的QQ号码！"), false};
    if (badLength(other))
        return {QStringLiteral("请输入正确的QQ号码！"), false};
    return {};
}

QString QQPairReading(const QString& own, const QString& other)
{
    // The pattern holds only digits, commas and percent signs, so it needs no further quoting.
    const QString pattern = QStringLiteral("%,%1,%").arg(QQPairKey(own, other));
    Query query(BirthConnectionString());
    query.setSql(QStringLiteral("select top 1 * from QQpd where bihua like '%1'").arg(pattern));
    query.open();
    return query.recordCount() > 0 ? query.fieldByName(QStringLiteral("intro")) : QString();
}
