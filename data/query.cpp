#include "data/query.h"

#include "data/connection_strings.h"
#include "data/sql_dialect.h"
#include "data/sqlite_handles.h"

#include <QFileInfo>
#include <QUrl>

namespace {

// The largest query of the program (the almanac's purposes, grouping every day of 1901–2050)
// takes about 1.3 million steps of the engine; a query on a data file that goes on past this
// bound, as a view that recurses without end does, marks the file as damaged.
constexpr int stepsBetweenChecks = 10000;
constexpr int maxChecksOfAStatement = (1 << 25) / stepsBetweenChecks;
// The longest text of the data files is a few KiB; a crafted view could build a text of a GiB
// in a handful of steps.
constexpr int maxTextBytes = 16 << 20;

// Statements run one at a time on a thread, each to its end, so one count serves them all; it
// starts again with every statement.
thread_local int checksOfThisStatement = 0;

int startCounting(unsigned, void*, void*, void*)
{
    checksOfThisStatement = 0;
    return 0;
}

// A non-zero answer ends the running statement with SQLITE_INTERRUPT.
int stopEndlessStatement(void*)
{
    return ++checksOfThisStatement > maxChecksOfAStatement ? 1 : 0;
}

// Every connection to a data file is bounded alike, whoever opens it.
void boundTheWorkOfQueries(sqlite3* db)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, startCounting, nullptr);
    sqlite3_progress_handler(db, stepsBetweenChecks, stopEndlessStatement, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, maxTextBytes);
}

QString engineMessage(sqlite3* db)
{
    if (sqlite3_errcode(db) == SQLITE_INTERRUPT)
        return QStringLiteral("A query on it does not come to an end: the file is damaged.");
    return QString::fromUtf8(sqlite3_errmsg(db));
}

SqliteConnection openReadOnly(const QString& path)
{
    if (path.isEmpty())
        throw DatabaseError(QStringLiteral("The connection string names no data file."));
    const QFileInfo file(path);
    if (!file.exists())
        throw DatabaseError(QStringLiteral("'%1' does not exist.").arg(path));
    // Opening a FIFO would wait for a writer; a folder or a device holds no data file.
    if (!file.isFile())
        throw DatabaseError(QStringLiteral("'%1' is not a regular file.").arg(path));

    // As an immutable file the engine takes no locks and creates nothing beside it, not even
    // the write-ahead log and shared-memory files a header in WAL mode would ask for.
    const QByteArray uri = QUrl::fromLocalFile(path).toEncoded() + "?mode=ro&immutable=1";
    sqlite3* db = nullptr;
    const int status =
        sqlite3_open_v2(uri.constData(), &db,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
    SqliteConnection connection(db);
    if (status != SQLITE_OK)
        throw DatabaseError(QStringLiteral("'%1' cannot be opened: %2")
                                .arg(path, db ? engineMessage(db) : QString()));
    boundTheWorkOfQueries(db);
    return connection;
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

    SqliteConnection db = openReadOnly(dataFile);
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    const int status =
        sqlite3_prepare_v2(db.get(), sql.constData(), int(sql.size()), &prepared, &tail);
    SqliteStatement statement(prepared);
    if (status != SQLITE_OK)
        throw DatabaseError(engineMessage(db.get()));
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
        throw DatabaseError(engineMessage(db.get()));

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
