#include "dream_content_tests.h"

#include "core/errors.h"
#include "data/connection_strings.h"
#include "data/dream_table.h"
#include "data/query.h"
#include "data_fixture.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// The program's dream book, read the way the windows read it but from the program's folder.
QList<DreamEntry> programBook()
{
    // ReadDreamTable reads beside the running test, where the fixtures lie.
    Query query(
        ConnectionStringFor(QDir(QStringLiteral(MORAVEL_PROGRAM_DIR)).filePath("dream.dll")));
    query.setSql(QStringLiteral("select title,category,saying,content from jiemeng"));
    query.open();
    QList<DreamEntry> entries;
    for (int row = 0; row < query.recordCount(); ++row) {
        entries << DreamEntry{query.fieldOfRow(row, 0), query.fieldOfRow(row, 1),
                              query.fieldOfRow(row, 2), query.fieldOfRow(row, 3)};
    }
    return entries;
}

qsizetype readableLength(const QString& text)
{
    qsizetype length = 0;
    for (const QChar c : text)
        length += c.isSpace() ? 0 : 1;
    return length;
}

// The received lines of the transcription, with its errata applied.
QSet<QString> receivedLines()
{
    QFile file(QStringLiteral(MORAVEL_SOURCE_DIR "/tools/dream/zhougong_lines.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression erratum(QStringLiteral("^# errata: (\\S+) -> (\\S+)$"));
    QSet<QString> lines;
    QHash<QString, QString> errata;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QRegularExpressionMatch match = erratum.match(line);
        if (match.hasMatch())
            errata.insert(match.captured(1), match.captured(2));
        else if (!line.isEmpty() && !line.startsWith(u'#'))
            lines.insert(line);
    }
    for (auto it = errata.cbegin(); it != errata.cend(); ++it) {
        if (!lines.remove(it.key()))
            return {}; // an erratum that mends no line is a slip of its own
        lines.insert(it.value());
    }
    return lines;
}

} // namespace

void DreamContentTests::bookHoldsManyDistinctDreamsInEveryCategory()
{
    const QList<DreamEntry> book = programBook();
    QVERIFY2(book.size() >= 800, qPrintable(QString::number(book.size())));
    QSet<QString> keywords;
    QSet<QString> explanations;
    QSet<QString> categories;
    for (const DreamEntry& entry : book) {
        const qsizetype length = readableLength(entry.explanation);
        QVERIFY2(length >= 40 && length <= 200,
                 qPrintable(entry.keyword + u' ' + QString::number(length)));
        QVERIFY2(!keywords.contains(entry.keyword), qPrintable(entry.keyword));
        QVERIFY2(!explanations.contains(entry.explanation), qPrintable(entry.keyword));
        QVERIFY2(!entry.explanation.contains(u'\n'), qPrintable(entry.keyword));
        keywords.insert(entry.keyword);
        explanations.insert(entry.explanation);
        categories.insert(entry.category);
    }
    const QStringList known = DreamCategories();
    QCOMPARE(categories, QSet<QString>(known.begin(), known.end()));
}

void DreamContentTests::everySayingIsAReceivedLine()
{
    const QSet<QString> received = receivedLines();
    QVERIFY2(received.size() > 900, "the transcription or one of its errata did not read");
    int quoted = 0;
    for (const DreamEntry& entry : programBook()) {
        if (entry.saying.isEmpty())
            continue;
        ++quoted;
        QVERIFY2(received.contains(entry.saying), qPrintable(entry.keyword + u' ' + entry.saying));
    }
    QVERIFY(quoted > 300);
}

void DreamContentTests::fixtureTableIsReadInTableOrder()
{
    InstallFixtureDataFiles();
    const QList<DreamEntry> entries = ReadDreamTable();
    QStringList keywords;
    for (const DreamEntry& entry : entries)
        keywords << entry.keyword;
    QCOMPARE(keywords, QStringList({"蛇", "蛇入怀", "草绳", "下雨", "父亲", "元宝"}));
    QCOMPARE(entries[0].category, QStringLiteral("动物"));
    QCOMPARE(entries[0].saying, QStringLiteral("蛇咬人主得大财"));
}

void DreamContentTests::missingTableEndsTheCommandNamingTheFile()
{
    InstallFixtureDataFiles();
    DataFileRemoved removed(QStringLiteral("dream.dll"));
    try {
        ReadDreamTable();
        QFAIL("a missing data file was read");
    } catch (const SilentAbort& abort) {
        try {
            std::rethrow_if_nested(abort);
            QFAIL("the abort carries no cause");
        } catch (const DatabaseError& cause) {
            QCOMPARE(cause.dataFile(), DataFileBesideProgram(QStringLiteral("dream.dll")));
        }
    }
}
