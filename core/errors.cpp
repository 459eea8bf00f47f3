#include "core/errors.h"

#include <exception>
#include <limits>

void ThrowSilentAbort()
{
    std::throw_with_nested(SilentAbort());
}

ConversionError::ConversionError(const QString& text) : AppError(ConversionMessage(text)) {}

QString ConversionMessage(const QString& text)
{
    if (text.isEmpty())
        return QStringLiteral("请输入数字！");
    return QStringLiteral("请输入数字，“%1”不是有效的整数！").arg(text);
}

QString ExceptionMessage(const std::exception& error)
{
    if (const auto* appError = dynamic_cast<const AppError*>(&error))
        return appError->message();
    return QString::fromUtf8(error.what());
}

qint64 StrToInt64(const QString& text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        throw ConversionError(text);

    // Accumulate towards the negative side so that the minimum value converts too.
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            throw ConversionError(text);
        const int digit = c - u'0';
        if (value < (min + digit) / 10)
            throw ConversionError(text);
        value = value * 10 - digit;
    }
    if (!negative) {
        if (value == min)
            throw ConversionError(text);
        value = -value;
    }
    return value;
}

int StrToInt(const QString& text)
{
    const qint64 value = StrToInt64(text);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw ConversionError(text);
    return static_cast<int>(value);
}
