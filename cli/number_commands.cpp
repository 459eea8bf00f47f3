#include "cli/cli_commands.h"

#include "readings/number_fortune.h"

int NumberCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << QStringLiteral("用法：moravel-cli number 数字") << '\n';
        return CliBadInput;
    }
    const QString number = args.front().trimmed();
    if (number.isEmpty()) {
        err << QStringLiteral("请输入你的号码！") << '\n';
        return CliBadInput;
    }
    const NumberReading reading = SplitNumberFortune(NumberFortune(number));
    out << reading.verdict << '\n' << reading.fortuneWord << '\n' << reading.personality << '\n';
    return CliSuccess;
}
