#include "readings/mobile_number.h"

#include "core/errors.h"
#include "data/connection_strings.h"
#include "data/lookups.h"
#include "data/query.h"

#include <QRegularExpression>

QString MobileNumberKey(const QString& number)
{
    // At most four characters from position 8; a character is never cut in half, so that a
    // conversion message shows it whole.
    qsizetype from = 7;
    if (from < number.size() && number[from].isLowSurrogate() && number[from - 1].isHighSurrogate())
        --from;
    const int value = StrToInt(number.mid(from));
    return QString::number(value % 80);
}

QString MobileNumberInputError(const QString& trimmedNumber)
{
    // Every mainland mobile number of today: 1, a digit 3 to 9, nine digits more.
    static const QRegularExpression mobileNumber(QStringLiteral("^1[3-9][0-9]{9}$"));
    if (trimmedNumber.size() != MobileNumberLength)
        return QStringLiteral("请输入11位手机号码！");
    if (!mobileNumber.match(trimmedNumber).hasMatch())
        return QStringLiteral("请输入正确的手机号码！");
    return {};
}

std::optional<MobileReading> QueryMobileReading(const QString& key)
{
    Query query(DreamConnectionString());
    query.setSql(QStringLiteral("select title,jx,content from shouji where num = ") +
                 QuotedSql(key));
    query.open();
    if (query.isEmpty())
        return std::nullopt;
    return MobileReading{TrimBlanks(query.field(0)), TrimBlanks(query.field(1)),
                         TrimBlanks(query.field(2))};
}

std::optional<MobileReading> LookupMobileReading(const QString& key)
{
    try {
        return QueryMobileReading(key).value_or(MobileReading{});
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}
