// The content .rec reader over any bytes, and the records it accepts checked against every
// table's layout, as the data-preparation tool does.

#include "fuzz_support.h"
#include "tools/data_prep/data_file_builder.h"
#include "tools/data_prep/rec_reader.h"
#include "tools/data_prep/table_layouts.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QString fileName = QStringLiteral("fuzz.rec");
    static const QRegularExpression name(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*")));
    const QByteArray text = FuzzBytes(data, size);
    const int lineCount = int(text.count('\n')) + 1;

    QList<RecRecord> records;
    try {
        records = ReadRecText(text, fileName);
    } catch (const SourceError& error) {
        FUZZ_CHECK(error.message().startsWith(fileName + u':'));
        return 0;
    }
    int lastLine = 0;
    for (const RecRecord& record : records) {
        FUZZ_CHECK(!record.fields.isEmpty());
        FUZZ_CHECK(record.line > lastLine && record.line == record.fields.front().line);
        for (const RecField& field : record.fields) {
            FUZZ_CHECK(field.line > lastLine && field.line <= lineCount);
            FUZZ_CHECK(name.match(field.name).hasMatch());
            lastLine = field.line;
        }
    }

    for (const TableLayout& table : TableLayouts()) {
        try {
            const QList<QStringList> rows = TableRows(table, records, fileName);
            FUZZ_CHECK(rows.size() == records.size());
            for (const QStringList& row : rows)
                FUZZ_CHECK(row.size() == table.columns.size());
        } catch (const SourceError& error) {
            FUZZ_CHECK(error.message().startsWith(fileName + u':'));
        }
    }
    return 0;
}
