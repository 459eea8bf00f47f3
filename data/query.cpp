#include "data/query.h"

#include "data/connection_strings.h"
#include "data/data_connections.h"
#include "data/sql_dialect.h"
#include "data/sqlite_handles.h"

namespace {

QString engineMessage(sqlite3* db)
{
    if (sqlite3_errcode(db) == SQLITE_INTERRUPT)
        return QStringLiteral("A query on it does not come to an end: the file is damaged.");
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// NULL as a null text, any other value as a text that is not null, also when empty.
QString columnText(sqlite3_stmt* statement, int column)
{
    if (sqlite3_column_type(statement, column) == SQLITE_NULL)
        return {};
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(sqlite3_db_handle(statement))));
    const int bytes = sqlite3_column_bytes(statement, column);
    return bytes == 0 ? QStringLiteral("") : QString::fromUtf8(text, bytes);
}

} // namespace

QString QuotedSql(const QString& value)
{
    QString quoted = value;
    quoted.replace(u'\'', QStringLiteral("''"));
    return u'\'' + quoted + u'\'';
}

Query::Query() = default;

Query::Query(const QString& connectionString) : connection(connectionString) {}

void Query::setConnectionString(const QString& connectionString)
{
    close();
    connection = connectionString;
}

QString Query::connectionString() const
{
    return connection;
}

void Query::setSql(const QString& sql)
{
    close();
    sqlText = sql;
}

QString Query::sql() const
{
    return sqlText;
}

void Query::open()
{
    if (active)
        return;
    const QString dataFile = DataSourceOf(connection);
    try {
        run(dataFile);
    } catch (const DatabaseError& failure) {
        throw DatabaseError(failure.message(), dataFile);
    }
}

void Query::run(const QString& dataFile)
{
    if (sqlText.trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("The query has no SQL text."));
    const QByteArray sql = ToSqliteDialect(sqlText).toUtf8();

    sqlite3* const db = ConnectDataFile(dataFile).db;
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    const int status = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &prepared, &tail);
    SqliteStatement statement(prepared);
    if (status != SQLITE_OK)
        throw DatabaseError(engineMessage(db));
    if (!statement ||
        !QByteArrayView(tail, sql.constData() + sql.size() - tail).trimmed().isEmpty())
        throw DatabaseError(QStringLiteral("The query must be exactly one SQL statement."));

    const int columnCount = sqlite3_column_count(statement.get());
    QStringList names;
    for (int i = 0; i < columnCount; ++i)
        names << QString::fromUtf8(sqlite3_column_name(statement.get(), i));
    QList<QStringList> result;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement.get())) == SQLITE_ROW) {
        QStringList row;
        row.reserve(columnCount);
        for (int i = 0; i < columnCount; ++i)
            row << columnText(statement.get(), i);
        result << row;
    }
    if (step != SQLITE_DONE)
        throw DatabaseError(engineMessage(db));

    columns = names;
    rows = result;
    active = true;
}

void Query::close()
{
    active = false;
    columns.clear();
    rows.clear();
}

bool Query::isOpen() const
{
    return active;
}

bool Query::isEmpty() const
{
    return rows.isEmpty();
}

int Query::recordCount() const
{
    return int(rows.size());
}

int Query::fieldCount() const
{
    return int(columns.size());
}

DatabaseError Query::error(const QString& message) const
{
    return DatabaseError(message, DataSourceOf(connection));
}

void Query::requireOpen() const
{
    if (!active)
        throw error(QStringLiteral("Cannot perform this operation on a closed query."));
}

QString Query::field(int index) const
{
    requireOpen();
    if (index < 0 || index >= columns.size())
        throw error(QStringLiteral("Field index %1 is out of range.").arg(index));
    return rows.isEmpty() ? QString() : rows.front().at(index);
}

QString Query::fieldByName(const QString& name) const
{
    requireOpen();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return rows.isEmpty() ? QString() : rows.front().at(i);
    }
    throw error(QStringLiteral("Field '%1' not found.").arg(name));
}

QString Query::fieldName(int index) const
{
    return columns.value(index);
}

QString Query::fieldOfRow(int row, int index) const
{
    requireOpen();
    if (row < 0 || row >= rows.size() || index < 0 || index >= columns.size())
        throw error(QStringLiteral("Row %1, field %2 is out of range.").arg(row).arg(index));
    return rows[row].at(index);
}
