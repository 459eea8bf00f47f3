#pragma once

#include <QList>
#include <QString>

#include <stdexcept>

// A fault in a source file, reported as "file:line: message" so that the build stops with a
// line an editor can jump to.
class SourceError : public std::runtime_error
{
public:
    SourceError(const QString& file, int line, const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The record files of content/, in the style of GNU recutils:
//   # a comment
//   name: value            (one blank after the colon, not part of the value)
//   + next line of value   (a lone "+" adds an empty line)
// Records are separated by blank lines; trailing blanks of a line are dropped.
struct RecField
{
    QString name;
    QString value; // lines joined by '\n'
    int line = 0;  // [1, ...]
};

struct RecRecord
{
    int line = 0; // of its first field
    QList<RecField> fields;
};

// Throws SourceError naming `fileName` on text that is not UTF-8 or not in the format.
QList<RecRecord> ReadRecText(const QByteArray& text, const QString& fileName);
QList<RecRecord> ReadRecFile(const QString& path);
