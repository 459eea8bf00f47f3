#pragma once

#include <QString>

#include <cstdint>

struct sqlite3;

// One read-only connection for each data file, kept for the run: opening a file and reading its
// schema costs more than most lookups, and nothing writes the data files while Moravel runs.
// The query objects run their SQL on these connections; a lookup still makes and drops a query
// object of its own.
//
// A kept connection is checked against its file at every use: a file that is gone, or is no
// longer a regular file, fails as opening it would, and a file replaced since it was opened (its
// size or times changed) is opened anew.

struct DataConnection
{
    sqlite3* db = nullptr;
    // Changes whenever the file is opened anew, so that what a caller read from the old file
    // can be dropped.
    std::uint64_t generation = 0;
};

// The connection of the data file at `path` (a full path). Throws DatabaseError, without the
// file's name (the query object adds it), when the file is missing, no regular file, or no
// database the engine can open.
DataConnection ConnectDataFile(const QString& path);

// Closes every kept connection. The statements of a connection must be finalized first.
void CloseDataConnections();
