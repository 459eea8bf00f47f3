#include "data_prep_tests.h"

#include "data/connection_strings.h"
#include "data/lookups.h"
#include "data/query.h"
#include "data/stored_text.h"
#include "tools/data_prep/data_file_builder.h"
#include "tools/data_prep/rec_reader.h"
#include "tools/data_prep/table_layouts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

Q_DECLARE_METATYPE(TableLayout)

namespace {

TableLayout tableNamed(const QString& name)
{
    for (const TableLayout& table : TableLayouts()) {
        if (table.name == name)
            return table;
    }
    return {};
}

// dream.dll holds the dream book beside shouji; the tests of shouji give it one dream.
void writeDreamBook(const QString& folder)
{
    QFile file(QDir(folder).filePath(QStringLiteral("jiemeng.rec")));
    if (file.open(QIODevice::WriteOnly))
        file.write("title: 蛇\ncategory: 动物\nsaying:\ncontent: 一条蛇。\n");
}

} // namespace

void DataPrepTests::readsRecordsAndMultiLineValues()
{
    const QByteArray text = "# comment\r\n"
                            "num: 78   \r\n"
                            "title: 春风得意\n"
                            "# a comment inside a record\n"
                            "content: 第一行\n"
                            "+ 第二行\n"
                            "+\n"
                            "+   缩进\n"
                            "\n"
                            "\n"
                            "num: 5\n"
                            "title:\n"
                            "+ 下一行\n";
    const QList<RecRecord> records = ReadRecText(text, QStringLiteral("t.rec"));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records[0].line, 2);
    QCOMPARE(records[0].fields.size(), 3);
    QCOMPARE(records[0].fields[0].value, QStringLiteral("78"));
    QCOMPARE(records[0].fields[2].name, QStringLiteral("content"));
    QCOMPARE(records[0].fields[2].value, QStringLiteral("第一行\n第二行\n\n  缩进"));
    QCOMPARE(records[1].line, 11);
    QCOMPARE(records[1].fields[1].value, QStringLiteral("\n下一行"));
}

// clang-format off
void DataPrepTests::badSourceNamesFileAndLine_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QString>("message");
    const QByteArray shouji = "num: 5\ntitle: 稳\njx: 吉\n";
    QTest::newRow("no blank after the colon")
        << "shouji" << QByteArray("num:5\n") << "t.rec:1: a blank must follow the colon";
    QTest::newRow("line starting with a blank")
        << "shouji" << QByteArray(shouji + " content: x\n")
        << "t.rec:4: expected \"name: value\", a \"+ \" continuation, a comment or a blank line";
    QTest::newRow("continuation without a field")
        << "shouji" << QByteArray("+ x\n")
        << "t.rec:1: a continuation line without a field before it";
    QTest::newRow("continuation without its blank")
        << "shouji" << QByteArray(shouji + "content: x\n+y\n")
        << "t.rec:5: a continuation line starts with \"+ \"";
    QTest::newRow("not UTF-8") << "shouji" << QByteArray(shouji + "content: \xD6\xD0\n")
                               << "t.rec:4: the line is not valid UTF-8";
    QTest::newRow("unknown column")
        << "shouji" << QByteArray(shouji + "contents: x\n")
        << "t.rec:4: unknown column 'contents' (table shouji has num, title, jx, content)";
    QTest::newRow("column given twice") << "shouji" << QByteArray(shouji + "content: x\njx: 凶\n")
                                        << "t.rec:5: column 'jx' given twice";
    QTest::newRow("missing column is reported at its record")
        << "shouji" << QByteArray("\n" + shouji) << "t.rec:2: column 'content' is missing";
    QTest::newRow("number with a leading zero")
        << "shouji" << QByteArray("num: 05\n")
        << "t.rec:1: num must be a whole number without leading zeros";
    QTest::newRow("repeated key") << "shouji"
                                  << QByteArray(shouji + "content: x\n\n" + shouji + "content: y\n")
                                  << "t.rec:6: num '5' repeats the record of t.rec:1";
    QTest::newRow("unknown star sign")
        << "ndeq" << QByteArray("title: 天平座\n")
        << "t.rec:1: title must be one of 白羊座 金牛座 双子座 巨蟹座 狮子座 处女座 天秤座 "
           "天蝎座 射手座 摩羯座 水瓶座 双鱼座";
    QTest::newRow("element title") << "sancai" << QByteArray("title: 木火\n")
                                   << "t.rec:1: title must be three of the elements 木火土金水";
    QTest::newRow("number list without closing comma")
        << "QQpd" << QByteArray("bihua: ,5,12\n")
        << "t.rec:1: bihua must list whole numbers each between commas, like ,5,12,";
    QTest::newRow("date not zero-padded") << "huangdao" << QByteArray("gn: 2008-5-12\n")
                                          << "t.rec:1: gn must be a valid date written YYYY-MM-DD";
    QTest::newRow("no such date") << "huangdao" << QByteArray("gn: 2009-02-29\n")
                                  << "t.rec:1: gn must be a valid date written YYYY-MM-DD";
    QTest::newRow("scrambled text beyond GBK")
        << "namefx" << QByteArray("num: 2\ncontent: 吉\xF0\x9F\x98\x80\n")
        << "t.rec:2: content holds a character that GBK cannot store, and this column is "
           "stored as GBK";
    QTest::newRow("dream of no known category")
        << "jiemeng" << QByteArray("title: 蛇\ncategory: 动植物\n")
        << "t.rec:2: category must be one of 人物 身体 动物 植物 物品 活动 生活 自然 鬼神 建筑 "
           "情感 其他";
    QTest::newRow("empty key") << "Noter" << QByteArray("Cid:\nTite: 题\ncontent: 文\n")
                               << "t.rec:1: Cid must not be empty";
    QTest::newRow("pair key in the wrong order")
        << "XZpd" << QByteArray("title: 金牛座与白羊座\n")
        << "t.rec:1: title must name the two in the order 白羊座 金牛座 双子座 巨蟹座 狮子座 "
           "处女座 天秤座 天蝎座 射手座 摩羯座 水瓶座 双鱼座";
    QTest::newRow("pair key of one animal") << "SXpd" << QByteArray("title: 鼠\n")
        << "t.rec:1: title must be two of 鼠 牛 虎 兔 龙 蛇 马 羊 猴 鸡 狗 猪 joined by 与";
    QTest::newRow("blood type without 型") << "XXpd" << QByteArray("title: A与B\n")
        << "t.rec:1: title must be two of A型 B型 O型 AB型 joined by 与";
    QTest::newRow("six hearts") << "XZpd" << QByteArray("title: 白羊座与白羊座\nhearts: 6\n")
        << "t.rec:2: hearts must be a whole number from 1 to 5";
    QTest::newRow("band 0") << "YFpd" << QByteArray("num: 0\n")
        << "t.rec:1: num must be a whole number from 1 to 10";
}
// clang-format on

void DataPrepTests::badSourceNamesFileAndLine()
{
    QFETCH(QString, table);
    QFETCH(QByteArray, source);
    QFETCH(QString, message);
    try {
        TableRows(tableNamed(table), ReadRecText(source, QStringLiteral("t.rec")),
                  QStringLiteral("t.rec"));
        QFAIL("the source was accepted");
    } catch (const SourceError& error) {
        QCOMPARE(error.message(), message);
    }
}

void DataPrepTests::toolStopsOnABadRowAndLeavesNoFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile source(dir.filePath(QStringLiteral("shouji.rec")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("num: 5\ntitle: 稳\njx: 吉\ncontent: 好\n\nnum: 7\nnote: x\n");
    source.close();
    const QString output = dir.filePath(QStringLiteral("dream.dll"));

    QProcess tool;
    tool.start(QStringLiteral(MORAVEL_DATA_PREP), {QStringLiteral("dream"), dir.path(), output});
    QVERIFY(tool.waitForFinished(60000));
    QCOMPARE(tool.exitCode(), 1);
    QCOMPARE(QString::fromUtf8(tool.readAllStandardError()).trimmed(),
             source.fileName() +
                 ":7: unknown column 'note' (table shouji has num, title, jx, content)");
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"shouji.rec"});
}

// A table kept in part files is built from all of them; a key may not repeat across the parts,
// and a file named after no table stops the build.
void DataPrepTests::tableSplitIntoPartFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto write = [&dir](const char* name, const QByteArray& text) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    writeDreamBook(dir.path());
    write("shouji.a.rec", "num: 5\ntitle: 稳\njx: 吉\ncontent: 好\n");
    write("shouji.b.rec", "num: 7\ntitle: 顺\njx: 吉\ncontent: 佳\n");
    const QString output = dir.filePath(QStringLiteral("dream.dll"));
    BuildDataFile(QStringLiteral("dream"), dir.path(), output);
    Query query(ConnectionStringFor(output));
    query.setSql(QStringLiteral("select num from shouji"));
    query.open();
    QCOMPARE(query.recordCount(), 2);

    write("shouji.rec", "num: 7\ntitle: 重\njx: 凶\ncontent: 复\n");
    try {
        BuildDataFile(QStringLiteral("dream"), dir.path(), output);
        QFAIL("a key repeated across parts was accepted");
    } catch (const SourceError& error) {
        QCOMPARE(error.message(), dir.filePath(QStringLiteral("shouji.b.rec")) +
                                      QStringLiteral(":1: num '7' repeats the record of ") +
                                      dir.filePath(QStringLiteral("shouji.rec")) +
                                      QStringLiteral(":1"));
    }

    QFile::remove(dir.filePath(QStringLiteral("shouji.rec")));
    write("shoujis.rec", "");
    QVERIFY_THROWS_EXCEPTION(SourceError,
                             BuildDataFile(QStringLiteral("dream"), dir.path(), output));
}

// A build tree made by a generator that does not create output folders still gets its data
// files; a rebuild moves the new file over the old one, so that the name never stands empty.
void DataPrepTests::outputFolderIsMadeAndOldFileReplacedInOneStep()
{
    QTemporaryDir dir;
    writeDreamBook(dir.path());
    QFile source(dir.filePath(QStringLiteral("shouji.rec")));
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("num: 5\ntitle: 稳\njx: 吉\ncontent: 好\n");
    source.close();
    const QString folder = dir.filePath(QStringLiteral("out/fixtures"));
    const QString output = QDir(folder).filePath(QStringLiteral("dream.dll"));
    BuildDataFile(QStringLiteral("dream"), dir.path(), output);
    QVERIFY(QFileInfo(output).isFile());

#ifdef Q_OS_LINUX
    const int watch = inotify_init1(IN_NONBLOCK);
    QVERIFY(watch >= 0);
    QVERIFY(inotify_add_watch(watch, QFile::encodeName(folder).constData(),
                              IN_DELETE | IN_MOVED_TO) >= 0);
#endif
    BuildDataFile(QStringLiteral("dream"), dir.path(), output);
#ifdef Q_OS_LINUX
    QStringList events;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t length; (length = read(watch, buffer, sizeof buffer)) > 0;) {
        for (char* at = buffer; at < buffer + length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(at);
            events << QStringLiteral("%1 %2").arg(event->mask & IN_DELETE ? "deleted" : "moved in",
                                                  QString::fromLocal8Bit(event->name));
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    QCOMPARE(events, QStringList{"moved in dream.dll"});
#endif
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{"dream.dll"});
}

// Sources named beside the folder (the build's unpacked generated tables) join their tables in
// name order like part files; one named after no table stops the build.
void DataPrepTests::sourcesBesideTheFolderJoinTheirTable()
{
    QTemporaryDir dir;
    QTemporaryDir generated;
    QVERIFY(dir.isValid() && generated.isValid());
    const auto write = [](const QString& path, const QByteArray& text) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    writeDreamBook(dir.path());
    write(dir.filePath(QStringLiteral("shouji.rec")), "num: 5\ntitle: 稳\njx: 吉\ncontent: 好\n");
    const QString part = generated.filePath(QStringLiteral("shouji.generated.rec"));
    write(part, "num: 7\ntitle: 顺\njx: 吉\ncontent: 佳\n");
    const QString output = dir.filePath(QStringLiteral("dream.dll"));
    BuildDataFile(QStringLiteral("dream"), dir.path(), output, {part});
    Query query(ConnectionStringFor(output));
    query.setSql(QStringLiteral("select num from shouji"));
    query.open();
    QCOMPARE(query.recordCount(), 2);
    QCOMPARE(query.fieldOfRow(1, 0), QStringLiteral("7"));

    const QString stray = generated.filePath(QStringLiteral("shoujis.rec"));
    write(stray, "");
    QVERIFY_THROWS_EXCEPTION(SourceError,
                             BuildDataFile(QStringLiteral("dream"), dir.path(), output, {stray}));
}

// clang-format off
void DataPrepTests::dataFilesHoldEveryTableAndColumn_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<TableLayout>("table");
    QTest::addColumn<bool>("needsRows");
    for (const TableLayout& table : TableLayouts()) {
        QTest::addRow("program's %s", qPrintable(table.name))
            << QStringLiteral(MORAVEL_PROGRAM_DIR) << table << true;
        QTest::addRow("fixture's %s", qPrintable(table.name))
            << QStringLiteral(MORAVEL_DATA_FIXTURES) << table << false;
    }
}
// clang-format on

// The program's own data files carry rows in every table, so that every reading can be tried.
void DataPrepTests::dataFilesHoldEveryTableAndColumn()
{
    QFETCH(QString, folder);
    QFETCH(TableLayout, table);
    QFETCH(bool, needsRows);
    Query query(ConnectionStringFor(QDir(folder).filePath(table.dataFile + ".dll")));
    query.setSql(
        QStringLiteral("select %1 from %2").arg(table.columnNames().join(u','), table.name));
    query.open();
    QCOMPARE(query.fieldCount(), table.columns.size());
    if (needsRows)
        QVERIFY(query.recordCount() > 0);
}

void DataPrepTests::scrambledColumnsAreStoredEncoded()
{
    const QString fixtures = QStringLiteral(MORAVEL_DATA_FIXTURES);
    Query query(ConnectionStringFor(QDir(fixtures).filePath("KelBirth.dll")));
    query.setSql(QStringLiteral("select content from namefx where num = '12'"));
    query.open();
    const QString stored = query.field(0);
    QVERIFY(QRegularExpression(QStringLiteral("^([0-9A-F]{2})+$")).match(stored).hasMatch());
    QCOMPARE(DecodeStoredText(stored, StoredTextKey, StoredTextRounds),
             QStringLiteral("十二数：薄弱无力。"));
}

// The day chooser's terms are counted once, when the file is built, as counting the days would.
void DataPrepTests::almanacPurposesAreCountedWhenBuilt()
{
    const QList<QStringList> days = {
        {QStringLiteral("嫁娶 出行"), QStringLiteral(" 安葬 ")},
        {QStringLiteral("嫁娶"), QStringLiteral("出行  嫁娶")},
        {QStringLiteral(" "), QStringLiteral("诸事不宜")},
    };
    const QList<QStringList> expected = {
        {QStringLiteral("嫁娶"), QStringLiteral("2")},
        {QStringLiteral("出行"), QStringLiteral("1")},
        {QStringLiteral("安葬"), QStringLiteral("0")},
        {QStringLiteral("诸事不宜"), QStringLiteral("0")},
    };
    QCOMPARE(AlmanacPurposeRows(days, 0, 1), expected);

    // The program's own table agrees with the days of its almanac, counted here.
    const QString birth =
        ConnectionStringFor(QDir(QStringLiteral(MORAVEL_PROGRAM_DIR)).filePath("KelBirth.dll"));
    Query counted(birth);
    counted.setSql(QStringLiteral("select yi, count(*) from huangdao group by yi "
                                  "union all select ji, 0 from huangdao group by ji"));
    counted.open();
    QHash<QString, int> suitedDays;
    for (int row = 0; row < counted.recordCount(); ++row) {
        for (const QString& term :
             TrimBlanks(counted.fieldOfRow(row, 0)).split(u' ', Qt::SkipEmptyParts))
            suitedDays[term] += counted.fieldOfRow(row, 1).toInt();
    }
    Query stored(birth);
    stored.setSql(QStringLiteral("select term, days from huangdao_purposes"));
    stored.open();
    QCOMPARE(stored.recordCount(), suitedDays.size());
    for (int row = 0; row < stored.recordCount(); ++row)
        QCOMPARE(stored.fieldOfRow(row, 1).toInt(),
                 suitedDays.value(stored.fieldOfRow(row, 0), -1));
}

// Every key the mobile-number and QQ pairing readings can produce finds exactly one row, and
// each pairing text fits its one-line label.
void DataPrepTests::programDataCoversEveryMobileAndPairingKey()
{
    const QDir program(QStringLiteral(MORAVEL_PROGRAM_DIR));
    Query mobile(ConnectionStringFor(program.filePath("dream.dll")));
    const QStringList words{"吉", "凶", "吉带凶", "凶带吉"};
    for (int key = 0; key < 80; ++key) {
        mobile.setSql(
            QStringLiteral("select title,jx,content from shouji where num = '%1'").arg(key));
        mobile.open();
        QVERIFY2(mobile.recordCount() == 1, qPrintable(QString::number(key)));
        QCOMPARE(mobile.field(0).split(QStringLiteral("，")).size(), 4);
        QVERIFY2(words.contains(mobile.field(1)), qPrintable(QString::number(key)));
        QVERIFY(!mobile.field(2).isEmpty());
    }

    Query pairing(ConnectionStringFor(program.filePath("KelBirth.dll")));
    for (int key = 0; key <= 100; ++key) {
        pairing.setSql(QStringLiteral("select * from QQpd where bihua like '%,%1,%'").arg(key));
        pairing.open();
        QVERIFY2(pairing.recordCount() == 1, qPrintable(QString::number(key)));
        const QString intro = pairing.fieldByName(QStringLiteral("intro"));
        QVERIFY2(!intro.isEmpty() && intro.size() <= 22, qPrintable(intro));
    }
}
