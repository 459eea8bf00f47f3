#include "cli/cli_commands.h"

#include "readings/mobile_number.h"
#include "readings/qq_pair.h"

int MobileCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << QStringLiteral("用法：moravel-cli mobile 手机号码") << '\n';
        return CliBadInput;
    }
    const QString number = args.front().trimmed();
    if (const QString error = MobileNumberInputError(number); !error.isEmpty()) {
        err << error << '\n';
        return CliBadInput;
    }
    const std::optional<MobileReading> reading = QueryMobileReading(MobileNumberKey(number));
    if (!reading) {
        // The dialog shows nothing then; here it is said.
        err << QStringLiteral("号码“%1”没有对应的解读").arg(number) << '\n';
        return CliBadInput;
    }
    out << reading->title << '\n' << reading->jx << '\n' << reading->content << '\n';
    return CliSuccess;
}

int QQPairCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2) {
        err << QStringLiteral("用法：moravel-cli qqpair QQ号1 QQ号2") << '\n';
        return CliBadInput;
    }
    const QString own = args[0].trimmed();
    const QString other = args[1].trimmed();
    if (const QQPairInputError error = CheckQQPairInput(own, other); !error.message.isEmpty()) {
        err << error.message << '\n';
        return CliBadInput;
    }
    out << QQPairReading(own, other) << '\n';
    return CliSuccess;
}
