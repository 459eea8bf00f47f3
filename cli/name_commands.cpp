#include "cli/cli_commands.h"

#include "core/current_subject.h"
#include "core/gbk_text.h"
#include "core/result_pane.h"
#include "data/lookups.h"
#include "data/query.h"
#include "readings/name_readings.h"

#include <algorithm>

namespace {

using NameReading = void (*)(const CurrentSubject&, Query&, ResultPane&);

// Longer names are beyond what the grids settle; four characters take every name in use.
constexpr int maxNamePartLength = 4;

bool isChineseCharacter(char32_t c)
{
    return QChar::script(c) == QChar::Script_Han && QChar::isLetter(c);
}

// A surname or given name of one to four Chinese characters.
bool isNamePart(const QString& part)
{
    const QList<uint> characters = part.toUcs4();
    return !characters.isEmpty() && characters.size() <= maxNamePartLength &&
           std::all_of(characters.begin(), characters.end(), isChineseCharacter);
}

// Prints a name reading's report line by line, as the result pane shows it.
int printNameReading(const char* command, NameReading reading, const QStringList& args,
                     QTextStream& out, QTextStream& err)
{
    if (args.size() != 2) {
        err << QStringLiteral("用法：moravel-cli %1 姓 名").arg(QLatin1String(command)) << '\n';
        return CliBadInput;
    }
    CurrentSubject subject;
    subject.Surname = args[0].trimmed();
    subject.GivenName = args[1].trimmed();
    if (subject.Surname.isEmpty() || subject.GivenName.isEmpty()) {
        err << QStringLiteral("请输入姓氏和名字！") << '\n';
        return CliBadInput;
    }
    if (!isNamePart(subject.Surname) || !isNamePart(subject.GivenName)) {
        err << QStringLiteral("姓氏和名字请各输入一到四个汉字！") << '\n';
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
        err << QStringLiteral("用法：moravel-cli strokes 汉字…") << '\n';
        return CliBadInput;
    }
    for (const QString& character : characters) {
        if (!isChineseCharacter(character.toUcs4().front())) {
            err << QStringLiteral("“%1”不是汉字，请只输入汉字！").arg(character) << '\n';
            return CliBadInput;
        }
    }
    // Every count first: a lookup that fails leaves no partial line behind.
    QList<int> counts;
    for (const QString& character : characters)
        counts << CharStrokes(character);
    for (qsizetype i = 0; i < characters.size(); ++i)
        out << characters[i] << '\t' << counts[i] << '\n';
    return CliSuccess;
}
