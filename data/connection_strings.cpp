#include "data/connection_strings.h"

#include "core/program_files.h"

namespace {

QString connectionStringOfProgramFile(const QString& fileName)
{
    return ConnectionStringFor(ProgramFile(fileName));
}

// One "key=value" part of a connection string, starting at `from`; `end` is set past its ';'.
struct ConnectionPart
{
    QString key;
    QString value;
};

ConnectionPart readPart(const QString& text, qsizetype from, qsizetype& end)
{
    ConnectionPart part;
    const qsizetype equals = text.indexOf(u'=', from);
    const qsizetype semicolon = text.indexOf(u';', from);
    if (equals < 0 || (semicolon >= 0 && semicolon < equals)) {
        end = semicolon < 0 ? text.size() : semicolon + 1;
        return part;
    }
    part.key = text.mid(from, equals - from).trimmed();
    qsizetype i = equals + 1;
    while (i < text.size() && text[i] == u' ')
        ++i;
    if (i < text.size() && text[i] == u'"') {
        // A quoted value runs to the next lone '"'; a doubled '"' stands for one.
        for (++i; i < text.size(); ++i) {
            if (text[i] == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    part.value += u'"';
                    ++i;
                    continue;
                }
                ++i;
                break;
            }
            part.value += text[i];
        }
        const qsizetype next = text.indexOf(u';', i);
        end = next < 0 ? text.size() : next + 1;
        return part;
    }
    const qsizetype next = text.indexOf(u';', i);
    part.value = text.mid(i, next < 0 ? -1 : next - i).trimmed();
    end = next < 0 ? text.size() : next + 1;
    return part;
}

} // namespace

QString DreamConnectionString()
{
    return connectionStringOfProgramFile(QStringLiteral("dream.dll"));
}

QString FileConnectionString()
{
    return connectionStringOfProgramFile(QStringLiteral("KelFile.dll"));
}

QString BirthConnectionString()
{
    return connectionStringOfProgramFile(QStringLiteral("KelBirth.dll"));
}

QString ConnectionStringFor(const QString& dataFilePath)
{
    QString source = dataFilePath;
    if (source.contains(u';') || source.contains(u'"'))
        source = u'"' + source.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + source +
           QStringLiteral(";Persist Security Info=True");
}

QString DataSourceOf(const QString& connectionString)
{
    qsizetype from = 0;
    while (from < connectionString.size()) {
        qsizetype end = 0;
        ConnectionPart part = readPart(connectionString, from, end);
        if (part.key.compare(u"Data Source", Qt::CaseInsensitive) == 0)
            return part.value;
        from = end;
    }
    return {};
}
