#pragma once

#include "tools/data_prep/rec_reader.h"
#include "tools/data_prep/table_layouts.h"

#include <QList>
#include <QString>
#include <QStringList>

// The rows of one table from its source records, each row's values in column order, the
// scrambled column already encoded. Throws SourceError naming `fileName` and the line of a
// record with a missing, unknown or doubled column, a value breaking its column's rule, a
// repeated key where lookups expect one row per key, or text a scrambled column cannot hold.
QList<QStringList> TableRows(const TableLayout& table, const QList<RecRecord>& records,
                             const QString& fileName);

// The records of one source file of a table.
struct SourceRecords
{
    QString fileName;
    QList<RecRecord> records;
};

// As above over every source file of a table; a key may not repeat across the files either.
QList<QStringList> TableRows(const TableLayout& table, const QList<SourceRecords>& sources);

// The grid numbers 82 to 160 of namefx read as the number 80 below them, as the tradition
// counts a number above 81; each is added with the row of that number unless it has a row of
// its own. `rows` hold num and content in that order.
void AppendHighGridNumbers(QList<QStringList>& rows);

// The table huangdao_purposes of KelBirth.dll, worked out from huangdao when the file is built:
// every term its 宜 (`yiColumn`) and 忌 (`jiColumn`) lists name, each with the number of days
// whose 宜 names it, most such days first, then in code order; rows of term and days.
QList<QStringList> AlmanacPurposeRows(const QList<QStringList>& huangdaoRows, qsizetype yiColumn,
                                      qsizetype jiColumn);

// Builds the data file `stem` (dream, KelFile or KelBirth) at `outputPath` from
// `sourceDir`/<table>.rec and `sourceDir`/<table>.<part>.rec, together with `moreSources`, files
// named the same way that lie elsewhere (the build unpacks generated sources into its own
// tree): at least one file for each of its tables and no .rec file of another name. The file is
// written beside the output and moved into place only when complete, in one rename over an old
// file, so a failed build leaves no half-made data file and a reader never finds none. The
// output's folder is created when missing. Throws SourceError, or std::runtime_error for a
// database failure.
void BuildDataFile(const QString& stem, const QString& sourceDir, const QString& outputPath,
                   const QStringList& moreSources = {});
