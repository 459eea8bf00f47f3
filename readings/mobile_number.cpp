#include "readings/mobile_number.h"

#include "core/errors.h"
#include "data/connection_strings.h"
#include "data/lookups.h"
#include "data/query.h"

QString MobileNumberKey(const QString& number)
{
    const int value = StrToInt(number.mid(7)); // at most four characters from position 8
    return QString::number(value % 80);
}

QString MobileNumberInputError(const QString& trimmedNumber)
{
    if (trimmedNumber.isEmpty())
        return QStringLiteral("请输入11位手机号码！");
    if (!trimmedNumber.startsWith(QLatin1String("13")) &&
        !trimmedNumber.startsWith(QLatin1String("15")))
        return QStringLiteral("请输入正确的手机号码！");
    return {};
}

std::optional<MobileReading> LookupMobileReading(const QString& key)
{
    Query query(DreamConnectionString());
    query.setSql(QStringLiteral("select title,jx,content from shouji where num = ") +
                 QuotedSql(key));
    try {
        query.open();
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
    return MobileReading{TrimBlanks(query.field(0)), TrimBlanks(query.field(1)),
                         TrimBlanks(query.field(2))};
}
