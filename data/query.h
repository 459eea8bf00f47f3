#pragma once

#include "core/errors.h"

#include <QList>
#include <QString>
#include <QStringList>

// What a failed open raises: a missing data file, table or column, or SQL the engine rejects.
// Raised by a query, it names the data file, so that every caller can report it alike.
class DatabaseError : public AppError
{
public:
    explicit DatabaseError(const QString& message, const QString& dataFile = {})
        : AppError(message), file(dataFile)
    {}
    QString dataFile() const { return file; } // the full path; empty when no file is known

private:
    QString file;
};

// The value as an SQL string literal: between single quotes, each single quote inside doubled.
QString QuotedSql(const QString& value);

// A query object over one data file: a connection string naming the file, an SQL text, and
// after open() the rows of the result, read as text. It runs on the file's connection that is
// kept for the run (data_connections.h), and keeps only its rows. The file is opened read-only
// and as immutable: nothing is ever created beside it (no journal, write-ahead log or lock
// file), whatever its header says, and only a regular file is opened (a missing file, a folder,
// a FIFO or a device is refused).
// A query that goes on past a bound on its work, or builds a text over 16 MiB, fails as a
// damaged file.
class Query
{
public:
    Query();
    explicit Query(const QString& connectionString);

    // Changing the connection or the SQL text closes an open query.
    void setConnectionString(const QString& connectionString);
    QString connectionString() const;
    void setSql(const QString& sql); // in the data files' own dialect, see sql_dialect.h
    QString sql() const;

    // Runs the SQL text and keeps all its rows; does nothing when already open. Throws
    // DatabaseError naming the file and stays closed when the file, a table or a column is
    // missing, the file is no regular file, or the SQL text is empty, bad or more than one
    // statement.
    void open();
    void close();
    bool isOpen() const;

    bool isEmpty() const;    // no rows; also true when closed
    int recordCount() const; // 0 when closed

    // Fields of the current row, which is always the first: as text, NULL as a null text (any
    // other value never reads as a null text, also when empty), and empty text when there is no
    // row. Names match in any letter case. Throw DatabaseError when the query is closed or the
    // field does not exist.
    QString field(int index) const;
    QString fieldByName(const QString& name) const;
    int fieldCount() const;
    QString fieldName(int index) const; // empty for an index out of range

    // A field of any row, row in [0, recordCount()), for queries that read a list of rows.
    // Throws DatabaseError when the query is closed or the row or field does not exist.
    QString fieldOfRow(int row, int index) const;

private:
    void run(const QString& dataFile);
    DatabaseError error(const QString& message) const;
    void requireOpen() const;

    QString connection;
    QString sqlText;
    bool active = false;
    QStringList columns;
    QList<QStringList> rows;
};
