#include "cli/cli_commands.h"

#include "core/gbk_text.h"
#include "readings/net_name.h"

#include <exception>

int NetNameCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << QStringLiteral("用法：moravel-cli netname 网名") << '\n';
        return CliBadInput;
    }
    const QString name = TrimNetName(args.front());
    if (name.isEmpty()) {
        err << QStringLiteral("请输入你的网名！") << '\n';
        return CliBadInput;
    }
    const auto refuse = [&err] {
        err << QStringLiteral("请重新输入网名，请不要输入特殊字符！") << '\n';
        return CliBadInput;
    };
    // A name of symbols alone yields no initial but "?": there is nothing to read.
    const QByteArray initials = GbkInitials(ToGbk(name));
    if (initials.count('?') == initials.size())
        return refuse();
    try {
        const QString trait = NetNameTrait(name).trimmed();
        out << initials << '\n' << trait << '\n';
    } catch (const std::exception&) {
        return refuse();
    }
    return CliSuccess;
}
