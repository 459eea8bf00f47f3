#include "cli/cli_commands.h"

#include "core/current_subject.h"
#include "core/gbk_text.h"
#include "core/result_pane.h"
#include "data/lookups.h"
#include "data/query.h"
#include "readings/name_readings.h"

namespace {

using NameReading = void (*)(const CurrentSubject&, Query&, ResultPane&);

// Prints a name reading's report line by line, as the result pane shows it.
int printNameReading(const char* command, NameReading reading, const QStringList& args,
                     QTextStream& out, QTextStream& err)
{
    if (args.size() != 2) {
        err << "usage: moravel-cli " << command << " SURNAME GIVEN_NAME\n";
        return CliBadInput;
    }
    CurrentSubject subject;
    subject.Surname = args[0].trimmed();
    subject.GivenName = args[1].trimmed();
    if (subject.Surname.isEmpty() || subject.GivenName.isEmpty()) {
        err << QStringLiteral("请输入姓氏和名字！") << '\n';
        return CliBadInput;
    }
    // The grids count bytes of the name's GBK text.
    if (FromGbk(ToGbk(subject.Surname + subject.GivenName)) !=
        subject.Surname + subject.GivenName) {
        err << QStringLiteral("姓名中有GBK无法表示的字符。") << '\n';
        return CliBadInput;
    }
    ResultLines pane;
    Query ADOQname;
    reading(subject, ADOQname, pane); // a failed lookup reaches ReportFailure, naming its file
    for (const QString& line : pane.lines)
        out << line << '\n';
    return CliSuccess;
}

} // namespace

int NameCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    return printNameReading("name", WriteNameAnalysis, args, out, err);
}

int SanCaiCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    return printNameReading("sancai", WriteThreeTalents, args, out, err);
}

int StrokesCommand(const QStringList& args, QTextStream& out, QTextStream& err)
{
    const QString text = args.join(QString());
    QStringList characters;
    for (char32_t c : text.toUcs4()) {
        if (!QChar::isSpace(c))
            characters << QString::fromUcs4(&c, 1);
    }
    if (characters.isEmpty()) {
        err << "usage: moravel-cli strokes TEXT\n";
        return CliBadInput;
    }
    for (const QString& character : characters)
        out << character << '\t' << CharStrokes(character) << '\n';
    return CliSuccess;
}
