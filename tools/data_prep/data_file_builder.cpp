#include "tools/data_prep/data_file_builder.h"

#include "core/gbk_text.h"
#include "data/sqlite_handles.h"
#include "data/stored_text_key.h"
#include "tools/data_prep/stored_text_encoder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>

namespace {

[[noreturn]] void failDatabase(sqlite3* db, const QString& path)
{
    throw std::runtime_error(
        QStringLiteral("%1: %2").arg(path, QString::fromUtf8(sqlite3_errmsg(db))).toStdString());
}

void execute(sqlite3* db, const QString& sql, const QString& path)
{
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        failDatabase(db, path);
}

void writeTable(sqlite3* db, const TableLayout& table, const QList<QStringList>& rows,
                const QString& path)
{
    QStringList definitions;
    QStringList placeholders;
    for (const ColumnLayout& column : table.columns) {
        definitions << column.name + QStringLiteral(" TEXT"); // keys compare as text
        placeholders << QStringLiteral("?");
    }
    execute(db, QStringLiteral("CREATE TABLE %1 (%2)").arg(table.name, definitions.join(u", ")),
            path);

    const QByteArray insert = QStringLiteral("INSERT INTO %1 VALUES (%2)")
                                  .arg(table.name, placeholders.join(u", "))
                                  .toUtf8();
    sqlite3_stmt* prepared = nullptr;
    if (sqlite3_prepare_v2(db, insert.constData(), -1, &prepared, nullptr) != SQLITE_OK)
        failDatabase(db, path);
    SqliteStatement statement(prepared);
    for (const QStringList& row : rows) {
        for (int i = 0; i < row.size(); ++i) {
            const QByteArray value = row[i].toUtf8();
            sqlite3_bind_text(statement.get(), i + 1, value.constData(), int(value.size()),
                              SQLITE_TRANSIENT);
        }
        if (sqlite3_step(statement.get()) != SQLITE_DONE)
            failDatabase(db, path);
        sqlite3_reset(statement.get());
    }

    if (!table.keyColumn.isEmpty())
        execute(db,
                QStringLiteral("CREATE INDEX %1_%2 ON %1 (%2)").arg(table.name, table.keyColumn),
                path);
}

QString sourcePath(const QString& sourceDir, const QString& table)
{
    return QDir(sourceDir).filePath(table + QStringLiteral(".rec"));
}

} // namespace

QList<QStringList> TableRows(const TableLayout& table, const QList<RecRecord>& records,
                             const QString& fileName)
{
    const QStringList names = table.columnNames();
    const qsizetype keyIndex = names.indexOf(table.keyColumn);
    QHash<QString, int> firstLineOfKey;
    QList<QStringList> rows;
    for (const RecRecord& record : records) {
        QStringList row(names.size());
        QList<bool> seen(names.size(), false);
        for (const RecField& field : record.fields) {
            const qsizetype index = names.indexOf(field.name);
            if (index < 0)
                throw SourceError(fileName, field.line,
                                  QStringLiteral("unknown column '%1' (table %2 has %3)")
                                      .arg(field.name, table.name, names.join(u", ")));
            if (seen[index])
                throw SourceError(fileName, field.line,
                                  QStringLiteral("column '%1' given twice").arg(field.name));
            const QString problem = CheckValue(table.columns[index].rule, field.value);
            if (!problem.isEmpty())
                throw SourceError(fileName, field.line,
                                  QStringLiteral("%1 %2").arg(field.name, problem));
            seen[index] = true;
            row[index] = field.value;
            if (field.name == table.scrambledColumn) {
                if (FromGbk(ToGbk(field.value)) != field.value)
                    throw SourceError(fileName, field.line,
                                      QStringLiteral("%1 holds a character that GBK cannot "
                                                     "store, and this column is stored as GBK")
                                          .arg(field.name));
                row[index] = EncodeStoredText(field.value, StoredTextKey, StoredTextRounds);
            }
        }
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (!seen[i])
                throw SourceError(fileName, record.line,
                                  QStringLiteral("column '%1' is missing").arg(names[i]));
        }
        if (table.uniqueKey) {
            const QString& key = row[keyIndex];
            if (firstLineOfKey.contains(key))
                throw SourceError(fileName, record.line,
                                  QStringLiteral("%1 '%2' repeats the record of line %3")
                                      .arg(table.keyColumn, key)
                                      .arg(firstLineOfKey.value(key)));
            firstLineOfKey.insert(key, record.line);
        }
        rows << row;
    }
    return rows;
}

void BuildDataFile(const QString& stem, const QString& sourceDir, const QString& outputPath)
{
    const QList<TableLayout> tables = TablesOf(stem);
    if (tables.isEmpty())
        throw std::runtime_error(QStringLiteral("unknown data file '%1' (expected one of %2)")
                                     .arg(stem, DataFileStems().join(u", "))
                                     .toStdString());
    QSet<QString> expected;
    for (const TableLayout& table : tables)
        expected.insert(table.name + QStringLiteral(".rec"));
    for (const QString& file : QDir(sourceDir).entryList({QStringLiteral("*.rec")}, QDir::Files)) {
        if (!expected.contains(file))
            throw SourceError(QDir(sourceDir).filePath(file), 1,
                              QStringLiteral("no table of %1.dll has this name").arg(stem));
    }

    QList<QList<QStringList>> rowsOfTables;
    for (const TableLayout& table : tables) {
        const QString path = sourcePath(sourceDir, table.name);
        if (!QFile::exists(path))
            throw SourceError(path, 0,
                              QStringLiteral("the source of table %1 is missing").arg(table.name));
        rowsOfTables << TableRows(table, ReadRecFile(path), path);
    }

    const QString partPath = outputPath + QStringLiteral(".part");
    QFile::remove(partPath);
    {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open_v2(partPath.toUtf8().constData(), &opened,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        SqliteConnection db(opened);
        try {
            if (status != SQLITE_OK)
                failDatabase(db.get(), partPath);
            execute(db.get(), QStringLiteral("PRAGMA journal_mode=OFF; BEGIN"), partPath);
            for (qsizetype i = 0; i < tables.size(); ++i)
                writeTable(db.get(), tables[i], rowsOfTables[i], partPath);
            execute(db.get(), QStringLiteral("COMMIT"), partPath);
        } catch (...) {
            db.reset();
            QFile::remove(partPath);
            throw;
        }
    }
    QFile::remove(outputPath);
    if (!QFile::rename(partPath, outputPath)) {
        QFile::remove(partPath);
        throw std::runtime_error(QStringLiteral("%1: cannot move the new data file into place")
                                     .arg(outputPath)
                                     .toStdString());
    }
}
