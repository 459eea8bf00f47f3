#include "query_tests.h"

#include "data/connection_strings.h"
#include "data/data_connections.h"
#include "data/lookups.h"
#include "data/query.h"
#include "data/sql_dialect.h"
#include "data_fixture.h"
#include "tools/data_prep/data_file_builder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

void QueryTests::initTestCase()
{
    InstallFixtureDataFiles();
}

// clang-format off
void QueryTests::quotesStringLiterals_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain text") << "白羊座"
                                << "'白羊座'";
    QTest::newRow("empty text") << ""
                                << "''";
    QTest::newRow("a single quote is doubled") << "it's"
                                               << "'it''s'";
    QTest::newRow("quotes only") << "''"
                                 << "''''''";
    QTest::newRow("an attempt to break out stays text") << "x' or '1'='1"
                                                        << "'x'' or ''1''=''1'";
}
// clang-format on

void QueryTests::quotesStringLiterals()
{
    QFETCH(QString, value);
    QFETCH(QString, literal);
    QCOMPARE(QuotedSql(value), literal);
}

// clang-format off
void QueryTests::translatesTheOldDialect_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("sqlite");
    QTest::newRow("top 1 becomes a limit")
        << "select top 1 * from QQpd where bihua like '%,45,%'"
        << "select * from QQpd where bihua like '%,45,%' limit 1";
    QTest::newRow("top in any letter case, with its own count")
        << "SELECT TOP 10 content FROM birth"
        << "SELECT content FROM birth limit 10";
    QTest::newRow("a key right after =")
        << "Select top 1 content from birth where day ='5月12日'"
        << "Select content from birth where day ='5月12日' limit 1";
    QTest::newRow("date literal is zero-padded")
        << "Select top 1 * from huangdao where gn = #2008-5-12#"
        << "Select * from huangdao where gn = '2008-05-12' limit 1";
    QTest::newRow("date with slashes") << "select * from t where d = #2008/05/12#"
                                       << "select * from t where d = '2008-05-12'";
    QTest::newRow("the engine's month/day/year form") << "select * from t where d = #5/2/2008#"
                                                      << "select * from t where d = '2008-05-02'";
    QTest::newRow("plain SQL passes unchanged")
        << "select title,jx,content from shouji where num = '78'"
        << "select title,jx,content from shouji where num = '78'";
    QTest::newRow("a column named like top is no top") << "select topic from t"
                                                       << "select topic from t";
    QTest::newRow("signs inside a text literal are text")
        << "select content from Noter where Cid = '#1# top 2 #x'"
        << "select content from Noter where Cid = '#1# top 2 #x'";
    QTest::newRow("a text literal holding U+0000 becomes NULL")
        << "select a from t where b = 'x" + QString(QChar(0)) + "''y' and c = 'z'"
        << "select a from t where b = NULL and c = 'z'";
    QTest::newRow("half a character in the key keeps the top")
        << "Select top 1 n from t where k ='a" + QString(QChar(0xD91E)) + "'"
        << "Select n from t where k ='a" + QString(QChar(0xD91E)) + "' limit 1";
    QTest::newRow("doubled quotes keep the literal open")
        << "select a from t where b = 'it''s #1#' and c = #2008-1-2#"
        << "select a from t where b = 'it''s #1#' and c = '2008-01-02'";
}
// clang-format on

void QueryTests::translatesTheOldDialect()
{
    QFETCH(QString, sql);
    QFETCH(QString, sqlite);
    QCOMPARE(ToSqliteDialect(sql), sqlite);
}

// clang-format off
void QueryTests::rejectsBadDateLiterals_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("no such day") << "select * from huangdao where gn = #2009-2-29#";
    QTest::newRow("no such month") << "select * from huangdao where gn = #2008-13-01#";
    QTest::newRow("letters") << "select * from huangdao where gn = #abc#";
    QTest::newRow("two-digit year") << "select * from huangdao where gn = #08-5-12#";
    QTest::newRow("unclosed") << "select * from huangdao where gn = #2008-05-12";
}
// clang-format on

void QueryTests::rejectsBadDateLiterals()
{
    QFETCH(QString, sql);
    QVERIFY_THROWS_EXCEPTION(DatabaseError, ToSqliteDialect(sql));
}

// clang-format off
void QueryTests::connectionStringsNameFilesBesideTheProgram_data()
{
    QTest::addColumn<QString>("connectionString");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("dream") << DreamConnectionString() << "dream.dll";
    QTest::newRow("KelFile") << FileConnectionString() << "KelFile.dll";
    QTest::newRow("KelBirth") << BirthConnectionString() << "KelBirth.dll";
}
// clang-format on

void QueryTests::connectionStringsNameFilesBesideTheProgram()
{
    QFETCH(QString, connectionString);
    QFETCH(QString, fileName);
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
    QCOMPARE(connectionString, "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=" + path +
                                   ";Persist Security Info=True");
    QCOMPARE(DataSourceOf(connectionString), path);
}

// clang-format off
void QueryTests::dataSourceSurvivesAwkwardPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("blanks and Chinese") << "/home/用户/My Programs/KelFile.dll";
    QTest::newRow("a semicolon") << "/tmp/a;b/KelFile.dll";
    QTest::newRow("a double quote") << "/tmp/a\"b/KelFile.dll";
}
// clang-format on

void QueryTests::dataSourceSurvivesAwkwardPaths()
{
    QFETCH(QString, path);
    QCOMPARE(DataSourceOf(ConnectionStringFor(path)), path);
}

void QueryTests::readsFieldsByIndexAndName()
{
    Query query(DreamConnectionString());
    query.setSql(QStringLiteral("select title,jx,content from shouji where num = ") +
                 QuotedSql(QStringLiteral("78")));
    query.open();
    QVERIFY(query.isOpen());
    QVERIFY(!query.isEmpty());
    QCOMPARE(query.recordCount(), 1);
    QCOMPARE(query.fieldCount(), 3);
    QCOMPARE(query.field(0), QStringLiteral("春风得意，万事亨通"));
    QCOMPARE(query.field(1), QStringLiteral("吉"));
    QCOMPARE(query.field(2), QStringLiteral("第一行：顺风顺水。\n第二行：贵人相助。"));
    QCOMPARE(query.fieldByName(QStringLiteral("JX")), QStringLiteral("吉"));
}

void QueryTests::noRowReadsAsEmptyFields()
{
    Query query(DreamConnectionString());
    query.setSql(QStringLiteral("select title,jx,content from shouji where num = '79'"));
    query.open();
    QVERIFY(query.isOpen());
    QVERIFY(query.isEmpty());
    QCOMPARE(query.recordCount(), 0);
    QCOMPARE(query.field(2), QString());
    QCOMPARE(query.fieldByName(QStringLiteral("title")), QString());
}

// clang-format off
void QueryTests::failedOpenRaisesAndCreatesNothing_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("sql");
    QTest::newRow("missing file") << "absent.dll"
                                  << "select title from shouji";
    QTest::newRow("table of another file") << "dream.dll"
                                           << "select content from namefx";
    QTest::newRow("missing column") << "dream.dll"
                                    << "select intro from shouji";
    QTest::newRow("bad SQL") << "dream.dll"
                             << "select from where";
    QTest::newRow("no SQL") << "dream.dll"
                            << "";
    QTest::newRow("two statements") << "dream.dll"
                                    << "select num from shouji; select num from shouji";
    QTest::newRow("writing is refused") << "dream.dll"
                                        << "delete from shouji";
    QTest::newRow("bad date literal") << "KelBirth.dll"
                                      << "Select top 1 * from huangdao where gn = #2008-2-30#";
    // A view of a crafted file runs the same SQL: a bound on the work of a query stops it.
    QTest::newRow("a query without end") << "dream.dll"
                                         << "with recursive n(x) as (select 1 union all select x + 1 from n) select x from n where x < 0";
    QTest::newRow("a text of 17 MB") << "dream.dll"
                                     << "select length(zeroblob(17000000) || 'x')";
}
// clang-format on

void QueryTests::failedOpenRaisesAndCreatesNothing()
{
    QFETCH(QString, fileName);
    QFETCH(QString, sql);
    const QString path = DataFileBesideProgram(fileName);
    const bool existed = QFileInfo::exists(path);
    const qint64 size = QFileInfo(path).size();

    Query query(ConnectionStringFor(path));
    query.setSql(sql);
    try {
        query.open();
        QFAIL("the query opened");
    } catch (const DatabaseError& error) {
        QCOMPARE(error.dataFile(), path);
    }
    QVERIFY(!query.isOpen());
    QCOMPARE(QFileInfo::exists(path), existed);
    QCOMPARE(QFileInfo(path).size(), size);

    Query rows(DreamConnectionString());
    rows.setSql(QStringLiteral("select num from shouji"));
    rows.open();
    QCOMPARE(rows.recordCount(), 2);
}

void QueryTests::readingUnknownOrClosedFieldsRaises()
{
    Query query(DreamConnectionString());
    query.setSql(QStringLiteral("select title from shouji where num = '5'"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, query.field(0));
    query.open();
    QVERIFY_THROWS_EXCEPTION(DatabaseError, query.fieldByName(QStringLiteral("intro")));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, query.field(1));
    QCOMPARE(query.field(0), QStringLiteral("稳步前行"));
}

void QueryTests::topOneTakesTheFirstRow()
{
    Query query(BirthConnectionString());
    query.setSql(QStringLiteral("Select content from birth where day =") +
                 QuotedSql(QStringLiteral("5月12日")));
    query.open();
    QCOMPARE(query.recordCount(), 2);

    query.setSql(QStringLiteral("Select top 1 content from birth where day =") +
                 QuotedSql(QStringLiteral("5月12日")));
    query.open();
    QCOMPARE(query.recordCount(), 1);
    QCOMPARE(query.field(0), QStringLiteral("先写的一行"));
}

void QueryTests::dateLiteralFindsTheZeroPaddedDay()
{
    Query query(BirthConnectionString());
    query.setSql(QStringLiteral("Select top 1 * from huangdao where gn = #2008-5-12#"));
    query.open();
    QCOMPARE(query.recordCount(), 1);
    QCOMPARE(query.fieldByName(QStringLiteral("nn")),
             QStringLiteral("星期一 农历戊子(鼠)年四月初八"));
    QCOMPARE(query.fieldByName(QStringLiteral("ji")), QStringLiteral("斋醮 开市 嫁娶 作灶"));

    query.setSql(QStringLiteral("Select top 1 * from huangdao where gn = #2008-5-13#"));
    query.open();
    QCOMPARE(query.recordCount(), 0);
}

// clang-format off
void QueryTests::numberListMatchesWholeNumbersOnly_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("intro");
    QTest::newRow("5 is listed with 12") << 5 << "五与十二";
    QTest::newRow("12 is listed with 5") << 12 << "五与十二";
    QTest::newRow("15 is listed alone") << 15 << "十五";
    QTest::newRow("1 is only part of 15 and 12") << 1 << "";
    QTest::newRow("0 is nowhere") << 0 << "";
}
// clang-format on

void QueryTests::numberListMatchesWholeNumbersOnly()
{
    QFETCH(int, number);
    QFETCH(QString, intro);
    Query query(BirthConnectionString());
    query.setSql(QStringLiteral("select top 1 * from QQpd where bihua like '%1'")
                     .arg(QStringLiteral("%,%1,%").arg(number)));
    query.open();
    QCOMPARE(query.recordCount(), intro.isEmpty() ? 0 : 1);
    QCOMPARE(query.fieldByName(QStringLiteral("intro")), intro);
}

void QueryTests::changingTheSqlClosesTheQuery()
{
    Query query(DreamConnectionString());
    query.setSql(QStringLiteral("select title from shouji where num = '5'"));
    query.open();
    query.setSql(QStringLiteral("select title from shouji where num = '78'"));
    QVERIFY(!query.isOpen());
    query.open();
    QCOMPARE(query.field(0), QStringLiteral("春风得意，万事亨通"));

    query.setConnectionString(BirthConnectionString());
    QVERIFY(!query.isOpen());
    QVERIFY(query.isEmpty());
}

namespace {

QString copyOfFixture(const QString& folder, const QString& fileName)
{
    const QString path = QDir(folder).filePath(fileName);
    QFile::copy(QDir(QStringLiteral(MORAVEL_DATA_FIXTURES)).filePath(fileName), path);
    return path;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A header that asks for write-ahead logging would make the engine create "-wal" and "-shm"
// files beside a data file opened merely read-only; awkward folder names must survive the
// file's URI form.
void QueryTests::openingNeverCreatesFilesBesideTheDataFile_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("walHeader");
    QTest::newRow("rollback journal header") << "data" << false;
    QTest::newRow("write-ahead log header") << "data" << true;
    QTest::newRow("signs of a URI in the folder") << "a?b#c%41d&e=f 数据" << true;
}

void QueryTests::openingNeverCreatesFilesBesideTheDataFile()
{
    QFETCH(QString, folder);
    QFETCH(bool, walHeader);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(folder));
    const QString folderPath = QDir(dir.path()).filePath(folder);
    const QString path = copyOfFixture(folderPath, QStringLiteral("dream.dll"));
    if (walHeader) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(18));
        QCOMPARE(file.write("\x02\x02", 2), 2); // file format versions: write and read
    }
    const QByteArray before = contentsOf(path);

    {
        Query query(ConnectionStringFor(path));
        query.setSql(QStringLiteral("select title from shouji where num = '78'"));
        query.open();
        QCOMPARE(query.field(0), QStringLiteral("春风得意，万事亨通"));
        QCOMPARE(QDir(folderPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{"dream.dll"});
    }
    QCOMPARE(QDir(folderPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"dream.dll"});
    QCOMPARE(contentsOf(path), before);
}

// What lies under a data file's name must be a regular file (a link to one is fine): a FIFO
// would block the open until some writer came, a folder or a device is no data file.
void QueryTests::refusesWhatIsNotARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
#ifdef Q_OS_UNIX
    QTest::newRow("a FIFO") << "fifo";
    QTest::newRow("a link to a device") << "device";
    QTest::newRow("a link to a data file is fine") << "link";
#endif
}

void QueryTests::refusesWhatIsNotARegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("dream.dll"));
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("dream.dll")));
#ifdef Q_OS_UNIX
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(copyOfFixture(dir.path(), QStringLiteral("KelBirth.dll")), path));
#endif

    // Should the open wait on the FIFO, a writer that comes and goes lets it go on, and the
    // test fails instead of hanging.
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> hadToRelease = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, std::chrono::seconds(3), [&] { return done; }))
            return;
        hadToRelease = true;
#ifdef Q_OS_UNIX
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
#endif
    });

    Query query(ConnectionStringFor(path));
    query.setSql(kind == QLatin1String("link") ? QStringLiteral("select intro from QQpd")
                                               : QStringLiteral("select title from shouji"));
    QString message;
    QString dataFile;
    try {
        query.open();
    } catch (const DatabaseError& error) {
        message = error.message();
        dataFile = error.dataFile();
    }
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();

    QVERIFY2(!hadToRelease, "the open waited for a writer");
    if (kind == QLatin1String("link")) {
        QVERIFY2(message.isEmpty(), qPrintable(message));
        QVERIFY(query.recordCount() > 0);
    } else {
        QCOMPARE(message, QStringLiteral("'%1' is not a regular file.").arg(path));
        QCOMPARE(dataFile, path);
    }
}

// No stored key holds U+0000, so a key holding it finds no row; the SQL text must not end at
// the NUL, which would leave the literal open or drop the rest of the condition.
void QueryTests::keyHoldingNulMatchesNoRow_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("sql");
    const QString nul(QChar(0));
    QTest::newRow("equal to a key")
        << "dream.dll"
        << "select title,jx,content from shouji where num = " + QuotedSql("78" + nul);
    QTest::newRow("NUL alone") << "dream.dll"
                               << "select title,jx,content from shouji where num = " +
                                      QuotedSql(nul);
    QTest::newRow("a like pattern")
        << "KelFile.dll"
        << "Select num from bihua where hanzi like " + QuotedSql("%王" + nul + "%");
    QTest::newRow("first row only")
        << "KelBirth.dll"
        << "Select top 1 content from birth where day =" + QuotedSql("5月12日" + nul);
}

void QueryTests::keyHoldingNulMatchesNoRow()
{
    QFETCH(QString, fileName);
    QFETCH(QString, sql);
    Query query(ConnectionStringFor(DataFileBesideProgram(fileName)));
    query.setSql(sql);
    query.open();
    QCOMPARE(query.recordCount(), 0);
    QCOMPARE(query.field(0), QString());

    // Outside a text literal a NUL is no SQL at all.
    query.setSql(QStringLiteral("select num from shouji") + QChar(0) + QStringLiteral(" where 0"));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, query.open());
}

// One connection serves a data file for the run, until the file is replaced or goes away.
void QueryTests::keptConnectionFollowsItsFile()
{
    const QString file = DataFileBesideProgram(QStringLiteral("KelFile.dll"));
    const DataConnection first = ConnectDataFile(file);
    const DataConnection again = ConnectDataFile(file);
    QCOMPARE(again.db, first.db);
    QCOMPARE(again.generation, first.generation);
    QCOMPARE(CharStrokes(QStringLiteral("王")), 4);

    // A file built anew in its place is read anew, its stroke table too.
    QTemporaryDir sources;
    for (const char* table :
         {"bihua", "xingzuo2007", "ndeq", "aiqing", "mingren", "baojian", "qingxv", "shiye"}) {
        QFile source(sources.filePath(QLatin1String(table) + QStringLiteral(".rec")));
        QVERIFY(source.open(QIODevice::WriteOnly));
        if (QByteArrayView(table) == "bihua")
            source.write("hanzi: 王\nnum: 7\n");
    }
    BuildDataFile(QStringLiteral("KelFile"), sources.path(), file);
    QCOMPARE(CharStrokes(QStringLiteral("王")), 7);
    QVERIFY(ConnectDataFile(file).generation != first.generation);

    // Gone, it fails as opening it would, and the next file there is opened.
    QVERIFY(QFile::remove(file));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, ConnectDataFile(file));
    InstallFixtureDataFiles();
    QCOMPARE(CharStrokes(QStringLiteral("王")), 4);
}
