#include "cli/cli_commands.h"

#include "core/errors.h"
#include "readings/mobile_number.h"
#include "readings/qq_pair.h"

int MobileCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << "usage: moravel-cli mobile NUMBER\n";
        return CliBadInput;
    }
    const QString number = args.front().trimmed();
    if (const QString error = MobileNumberInputError(number); !error.isEmpty()) {
        err << error << '\n';
        return CliBadInput;
    }
    try {
        const std::optional<MobileReading> reading = LookupMobileReading(MobileNumberKey(number));
        if (!reading) {
            err << QStringLiteral("无法读取数据文件 dream.dll。") << '\n';
            return CliDataError;
        }
        out << reading->title << '\n' << reading->jx << '\n' << reading->content << '\n';
    } catch (const ConversionError& error) {
        err << error.message() << '\n';
        return CliBadInput;
    }
    return CliSuccess;
}

int QQPairCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 2) {
        err << "usage: moravel-cli qqpair QQ1 QQ2\n";
        return CliBadInput;
    }
    const QString own = args[0].trimmed();
    const QString other = args[1].trimmed();
    if (const QQPairInputError error = CheckQQPairInput(own, other); !error.message.isEmpty()) {
        err << error.message << '\n';
        return CliBadInput;
    }
    try {
        out << QQPairReading(own, other) << '\n';
    } catch (const ConversionError& error) {
        err << error.message() << '\n';
        return CliBadInput;
    } catch (const AppError& error) {
        err << error.message() << '\n';
        return CliDataError;
    }
    return CliSuccess;
}
