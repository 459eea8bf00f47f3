#include "data/data_connections.h"

#include "data/query.h"
#include "data/sqlite_handles.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <map>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// What tells one file at a path from another put there later.
struct FileIdentity
{
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0; // metadata: a file renamed into place has a new one
    qint64 node = 0;      // the inode where there is one
    bool operator==(const FileIdentity&) const = default;
};

struct KeptConnection
{
    SqliteConnection db;
    FileIdentity identity;
    std::uint64_t generation = 0;
};

std::map<QString, KeptConnection>& keptConnections()
{
    static std::map<QString, KeptConnection> connections;
    return connections;
}

std::uint64_t nextGeneration()
{
    static std::uint64_t generation = 0;
    return ++generation;
}

[[noreturn]] void refuse(const QString& path, bool exists)
{
    if (!exists)
        throw DatabaseError(QStringLiteral("'%1' does not exist.").arg(path));
    // Opening a FIFO would wait for a writer; a folder or a device holds no data file.
    throw DatabaseError(QStringLiteral("'%1' is not a regular file.").arg(path));
}

// The file at `path` as it is now; throws when there is no regular file to open. Checked at
// every query, so on POSIX it is one stat call: QFileInfo would stat several times and convert
// every time to local time.
FileIdentity identityOf(const QString& path)
{
    if (path.isEmpty())
        throw DatabaseError(QStringLiteral("The connection string names no data file."));
#ifdef Q_OS_UNIX
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        refuse(path, false);
    if (!S_ISREG(status.st_mode))
        refuse(path, true);
    constexpr qint64 billion = 1000000000;
    return {qint64(status.st_size), status.st_mtim.tv_sec * billion + status.st_mtim.tv_nsec,
            status.st_ctim.tv_sec * billion + status.st_ctim.tv_nsec, qint64(status.st_ino)};
#else
    const QFileInfo file(path);
    if (!file.exists() || !file.isFile())
        refuse(path, file.exists());
    return {file.size(), file.lastModified().toMSecsSinceEpoch(),
            file.metadataChangeTime().toMSecsSinceEpoch(), 0};
#endif
}

QString engineMessage(sqlite3* db)
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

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

// What every connection gets once, when it is opened: the bounds on the work of the queries
// run on it.
void configureConnection(sqlite3* db)
{
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, startCounting, nullptr);
    sqlite3_progress_handler(db, stepsBetweenChecks, stopEndlessStatement, nullptr);
    sqlite3_limit(db, SQLITE_LIMIT_LENGTH, maxTextBytes);
}


SqliteConnection openReadOnly(const QString& path)
{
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
    configureConnection(connection.get());
    return connection;
}

} // namespace

DataConnection ConnectDataFile(const QString& path)
{
    std::map<QString, KeptConnection>& connections = keptConnections();
    FileIdentity identity;
    try {
        identity = identityOf(path);
    } catch (const DatabaseError&) {
        connections.erase(path);
        throw;
    }
    const auto kept = connections.find(path);
    if (kept != connections.end() && kept->second.identity == identity)
        return {kept->second.db.get(), kept->second.generation};
    connections.erase(path);
    KeptConnection& opened = connections[path] =
        KeptConnection{openReadOnly(path), identity, nextGeneration()};
    return {opened.db.get(), opened.generation};
}

void CloseDataConnections()
{
    keptConnections().clear();
}
