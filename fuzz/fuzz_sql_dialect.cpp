// ToSqliteDialect over any SQL text, and over the data files' statements with any key quoted by
// QuotedSql: the key stays one literal, so the statement finds exactly the rows of that key.

#include "data/query.h"
#include "data/sql_dialect.h"
#include "data/sqlite_handles.h"
#include "fuzz_support.h"

#include <QStringList>

namespace {

const QStringList storedKeys = {
    QStringLiteral("78"),
    QStringLiteral("王"),
    QStringLiteral("it's"),
    QStringLiteral("%"),
    QString(),
    QStringLiteral("#2008-1-1#"),
    QStringLiteral("a' or 'a'='a"),
    QStringLiteral(",5,12,"),
    QStringLiteral("5月12日"),
};

sqlite3* database()
{
    static const SqliteConnection db = [] {
        sqlite3* opened = nullptr;
        sqlite3_open_v2(":memory:", &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        SqliteConnection connection(opened);
        sqlite3_exec(opened, "create table t (k text, n integer)", nullptr, nullptr, nullptr);
        for (qsizetype i = 0; i < storedKeys.size(); ++i) {
            sqlite3_stmt* insert = nullptr;
            sqlite3_prepare_v2(opened, "insert into t values (?, ?)", -1, &insert, nullptr);
            const QByteArray key = storedKeys[i].toUtf8();
            sqlite3_bind_text(insert, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(insert, 2, int(i));
            sqlite3_step(insert);
            sqlite3_finalize(insert);
        }
        return connection;
    }();
    return db.get();
}

// The row numbers the statement finds; it must be exactly one statement the engine accepts.
QList<int> rowsOf(const QString& sql)
{
    QString translated;
    try {
        translated = ToSqliteDialect(sql);
    } catch (const DatabaseError&) {
        FUZZ_CHECK(!"a quoted key made the statement fail");
    }
    FUZZ_CHECK(!translated.contains(QChar(0)));
    const QByteArray utf8 = translated.toUtf8();
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    const int status =
        sqlite3_prepare_v2(database(), utf8.constData(), int(utf8.size()), &prepared, &tail);
    SqliteStatement statement(prepared);
    if (status != SQLITE_OK || !statement)
        std::fprintf(stderr, "%s\n%s\n", utf8.constData(), sqlite3_errmsg(database()));
    FUZZ_CHECK(status == SQLITE_OK && statement);
    FUZZ_CHECK(QByteArrayView(tail, utf8.constData() + utf8.size() - tail).trimmed().isEmpty());
    QList<int> rows;
    while (sqlite3_step(statement.get()) == SQLITE_ROW)
        rows << sqlite3_column_int(statement.get(), 0);
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = FuzzUtf16(data, size);

    // Any text: translated, or refused with DatabaseError; never a NUL passed on.
    try {
        FUZZ_CHECK(!ToSqliteDialect(text).contains(QChar(0)));
    } catch (const DatabaseError&) {
    }

    // The text as a key.
    QList<int> expected;
    for (qsizetype i = 0; i < storedKeys.size(); ++i) {
        if (storedKeys[i].toUtf8() == text.toUtf8()) // as the engine compares: UTF-8 bytes
            expected << int(i);
    }
    if (text.contains(QChar(0)))
        expected.clear();
    FUZZ_CHECK(rowsOf(QStringLiteral("select n from t where k = ") + QuotedSql(text)) == expected);
    const QList<int> first = rowsOf(QStringLiteral("Select top 1 n from t where k =") +
                                    QuotedSql(text) + QStringLiteral(" "));
    FUZZ_CHECK(first == expected.mid(0, 1));
    const QList<int> like =
        rowsOf(QStringLiteral("select n from t where k like ") + QuotedSql(u'%' + text + u'%'));
    FUZZ_CHECK(like.size() <= storedKeys.size());
    return 0;
}
