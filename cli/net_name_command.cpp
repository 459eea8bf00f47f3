#include "cli/cli_commands.h"

#include "core/gbk_text.h"
#include "readings/net_name.h"

#include <exception>

int NetNameCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    if (args.size() != 1) {
        err << "usage: moravel-cli netname NAME\n";
        return CliBadInput;
    }
    const QString name = TrimNetName(args.front());
    if (name.isEmpty()) {
        err << QStringLiteral("请输入你的网名！") << '\n';
        return CliBadInput;
    }
    try {
        const QString trait = NetNameTrait(name).trimmed();
        out << GbkInitials(ToGbk(name)) << '\n' << trait << '\n';
    } catch (const std::exception&) {
        err << QStringLiteral("请重新输入网名，请不要输入特殊字符！") << '\n';
        return CliBadInput;
    }
    return CliSuccess;
}
