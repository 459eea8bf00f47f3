#include "tools/data_prep/rec_reader.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

SourceError::SourceError(const QString& file, int line, const QString& message)
    : std::runtime_error(QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message).toStdString())
{}

namespace {

QString decodeLine(QByteArrayView bytes, const QString& fileName, int line)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        throw SourceError(fileName, line, QStringLiteral("the line is not valid UTF-8"));
    if (line == 1 && text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == u' ' || text[end - 1] == u'\t' || text[end - 1] == u'\r'))
        --end;
    text.truncate(end);
    return text;
}

} // namespace

QList<RecRecord> ReadRecText(const QByteArray& text, const QString& fileName)
{
    static const QRegularExpression fieldLine(QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*):(.*)$"));
    QList<RecRecord> records;
    RecRecord current;
    const auto finishRecord = [&] {
        if (!current.fields.isEmpty())
            records << current;
        current = RecRecord();
    };

    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = int(i) + 1;
        const QString line = decodeLine(lines[i], fileName, lineNumber);
        if (line.isEmpty()) {
            finishRecord();
        } else if (line.startsWith(u'#')) {
            continue;
        } else if (line.startsWith(u'+')) {
            if (line.size() > 1 && line[1] != u' ')
                throw SourceError(fileName, lineNumber,
                                  QStringLiteral("a continuation line starts with \"+ \""));
            if (current.fields.isEmpty())
                throw SourceError(fileName, lineNumber,
                                  QStringLiteral("a continuation line without a field before it"));
            current.fields.last().value += u'\n' + line.mid(2);
        } else {
            const QRegularExpressionMatch match = fieldLine.match(line);
            if (!match.hasMatch())
                throw SourceError(fileName, lineNumber,
                                  QStringLiteral("expected \"name: value\", a \"+ \" continuation, "
                                                 "a comment or a blank line"));
            const QString rest = match.captured(2);
            if (!rest.isEmpty() && !rest.startsWith(u' '))
                throw SourceError(fileName, lineNumber,
                                  QStringLiteral("a blank must follow the colon"));
            if (current.fields.isEmpty())
                current.line = lineNumber;
            current.fields << RecField{match.captured(1), rest.mid(1), lineNumber};
        }
    }
    finishRecord();
    return records;
}

QList<RecRecord> ReadRecFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SourceError(path, 0, QStringLiteral("cannot read the file: ") + file.errorString());
    return ReadRecText(file.readAll(), path);
}
