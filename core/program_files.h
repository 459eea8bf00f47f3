#pragma once

#include <QString>
#include <QStringList>

// Where the program's own read-only files (the data files, the help pages, the sample settings)
// are found. A build and a Windows installation keep them beside the executable; an installation
// under a prefix keeps them in PREFIX/share/moravel, found relative to PREFIX/bin so that the
// prefix can be anywhere. Read at every call, like the executable's own path.

// The folders searched, beside the executable first.
QStringList ProgramFileFolders();

// The path of a file of the program (name relative, "/" between parts): the first folder that
// holds it; when none does, where an installation would hold it, so that a message names the
// place the file was expected.
QString ProgramFile(const QString& name);
