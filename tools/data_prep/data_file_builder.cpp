#include "tools/data_prep/data_file_builder.h"

#include "core/gbk_text.h"
#include "data/lookups.h"
#include "data/sqlite_handles.h"
#include "data/stored_text_key.h"
#include "tools/data_prep/stored_text_encoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>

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

// The table a source file belongs to: "Noter" for Noter.rec and Noter.classics.rec.
QString tableOfFile(const QString& file)
{
    return file.section(u'.', 0, 0);
}

// A table's records come from <table>.rec and from any parts <table>.<part>.rec, in name order,
// so that a large table can be kept in files by subject.
QStringList sourceFiles(const QStringList& files, const QString& table)
{
    QStringList own;
    for (const QString& file : files) {
        if (tableOfFile(QFileInfo(file).fileName()) == table)
            own << file;
    }
    const auto rank = [&table](const QString& file) {
        const QString name = QFileInfo(file).fileName();
        return std::pair(name != table + QStringLiteral(".rec"), name);
    };
    std::sort(own.begin(), own.end(),
              [&rank](const QString& a, const QString& b) { return rank(a) < rank(b); });
    return own;
}

} // namespace

QList<QStringList> TableRows(const TableLayout& table, const QList<RecRecord>& records,
                             const QString& fileName)
{
    return TableRows(table, {{fileName, records}});
}

QList<QStringList> TableRows(const TableLayout& table, const QList<SourceRecords>& sources)
{
    const QStringList names = table.columnNames();
    const qsizetype keyIndex = names.indexOf(table.keyColumn);
    QHash<QString, QString> firstPlaceOfKey; // "file:line"
    QList<QStringList> rows;
    for (const SourceRecords& source : sources) {
        const QString& fileName = source.fileName;
        for (const RecRecord& record : source.records) {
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
                if (firstPlaceOfKey.contains(key))
                    throw SourceError(fileName, record.line,
                                      QStringLiteral("%1 '%2' repeats the record of %3")
                                          .arg(table.keyColumn, key, firstPlaceOfKey.value(key)));
                firstPlaceOfKey.insert(key, QStringLiteral("%1:%2").arg(fileName).arg(record.line));
            }
            rows << row;
        }
    }
    return rows;
}

void AppendHighGridNumbers(QList<QStringList>& rows)
{
    QHash<QString, QString> contentOf;
    for (const QStringList& row : rows)
        contentOf.insert(row[0], row[1]);
    for (int number = 82; number <= 160; ++number) {
        const QString key = QString::number(number);
        const QString below = QString::number(number - 80);
        if (!contentOf.contains(key) && contentOf.contains(below))
            rows.append({key, contentOf.value(below)});
    }
}

QList<QStringList> AlmanacPurposeRows(const QList<QStringList>& huangdaoRows, qsizetype yiColumn,
                                      qsizetype jiColumn)
{
    // Terms are separated by blanks, as the day chooser reads them.
    const auto terms = [](const QString& list) {
        return TrimBlanks(list).split(u' ', Qt::SkipEmptyParts);
    };
    QHash<QString, int> suitedDays;
    for (const QStringList& day : huangdaoRows) {
        for (const QString& term : terms(day[yiColumn]))
            ++suitedDays[term];
        for (const QString& term : terms(day[jiColumn])) {
            if (!suitedDays.contains(term))
                suitedDays.insert(term, 0);
        }
    }
    QList<std::pair<QString, int>> counted;
    for (auto it = suitedDays.cbegin(); it != suitedDays.cend(); ++it)
        counted.append({it.key(), it.value()});
    std::sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    QList<QStringList> rows;
    for (const auto& [term, days] : counted)
        rows.append({term, QString::number(days)});
    return rows;
}

void BuildDataFile(const QString& stem, const QString& sourceDir, const QString& outputPath,
                   const QStringList& moreSources)
{
    const QList<TableLayout> tables = TablesOf(stem);
    if (tables.isEmpty())
        throw std::runtime_error(QStringLiteral("unknown data file '%1' (expected one of %2)")
                                     .arg(stem, DataFileStems().join(u", "))
                                     .toStdString());
    QSet<QString> expected;
    for (const TableLayout& table : tables)
        expected.insert(table.name);
    const QDir dir(sourceDir);
    QStringList allSources;
    for (const QString& file : dir.entryList({QStringLiteral("*.rec")}, QDir::Files))
        allSources << dir.filePath(file);
    allSources << moreSources;
    for (const QString& file : allSources) {
        if (!expected.contains(tableOfFile(QFileInfo(file).fileName())))
            throw SourceError(file, 1,
                              QStringLiteral("no table of %1.dll has this name").arg(stem));
    }

    QList<QList<QStringList>> rowsOfTables;
    for (const TableLayout& table : tables) {
        const QStringList files = sourceFiles(allSources, table.name);
        if (files.isEmpty())
            throw SourceError(dir.filePath(table.name + QStringLiteral(".rec")), 0,
                              QStringLiteral("the source of table %1 is missing").arg(table.name));
        QList<SourceRecords> sources;
        for (const QString& path : files)
            sources.append({path, ReadRecFile(path)});
        QList<QStringList> rows = TableRows(table, sources);
        if (table.name == QLatin1String("namefx"))
            AppendHighGridNumbers(rows);
        rowsOfTables << rows;
    }

    // Build trees of generators that create no output folders get theirs here.
    if (!QDir().mkpath(QFileInfo(outputPath).absolutePath()))
        throw std::runtime_error(
            QStringLiteral("%1: cannot create its folder").arg(outputPath).toStdString());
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
            // Pages large enough for a whole run of the stroke table, so that a lookup, which
            // opens the file afresh and scans the table, reads few pages.
            execute(db.get(),
                    QStringLiteral("PRAGMA page_size=16384; PRAGMA journal_mode=OFF; BEGIN"),
                    partPath);
            for (qsizetype i = 0; i < tables.size(); ++i) {
                writeTable(db.get(), tables[i], rowsOfTables[i], partPath);
                if (tables[i].name == QLatin1String("huangdao")) {
                    const QStringList columns = tables[i].columnNames();
                    const TableLayout purposes{stem,
                                               QStringLiteral("huangdao_purposes"),
                                               {{QStringLiteral("term")}, {QStringLiteral("days")}},
                                               {},
                                               false,
                                               {}};
                    writeTable(db.get(), purposes,
                               AlmanacPurposeRows(rowsOfTables[i],
                                                  columns.indexOf(QStringLiteral("yi")),
                                                  columns.indexOf(QStringLiteral("ji"))),
                               partPath);
                }
            }
            execute(db.get(), QStringLiteral("COMMIT"), partPath);
        } catch (...) {
            db.reset();
            QFile::remove(partPath);
            throw;
        }
    }
    // One rename over the old file: a program reading it meanwhile finds the old file or the
    // new one, never none.
    std::error_code failure;
    std::filesystem::rename(std::filesystem::path(partPath.toStdU16String()),
                            std::filesystem::path(outputPath.toStdU16String()), failure);
    if (failure) {
        QFile::remove(partPath);
        throw std::runtime_error(QStringLiteral("%1: cannot move the new data file into place: %2")
                                     .arg(outputPath, QString::fromStdString(failure.message()))
                                     .toStdString());
    }
}
