#pragma once

#include <QString>

// Connection strings of the three data files of the program, in the form
// "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<dir>/<file>;Persist Security Info=True": beside
// the running executable, or in the installed data folder (see ProgramFile), looked up at
// every call.
QString DreamConnectionString(); // dream.dll
QString FileConnectionString();  // KelFile.dll
QString BirthConnectionString(); // KelBirth.dll

// The connection string of any data file path, in the same form. A path holding ';' or '"'
// is written as a double-quoted value, as connection strings quote such values.
QString ConnectionStringFor(const QString& dataFilePath);

// The value of the "Data Source" part of a connection string (the key in any letter case,
// a double-quoted value unquoted); empty when there is none.
QString DataSourceOf(const QString& connectionString);
