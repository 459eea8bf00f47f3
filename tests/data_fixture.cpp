/*
 * Copies the prepared fixture files from the build's fixture folder to the folder of the running
 * test program. DataFileRemoved deletes one such copy and installs a fresh one again when
 * destroyed.
 */
#include "data_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

void installFixture(const QString& fileName)
{
    const QString target = DataFileBesideProgram(fileName);
    // The old copy is removed first because QFile::copy will not overwrite an existing file.
    QFile::remove(target);
    QFile::copy(QDir(QStringLiteral(MORAVEL_DATA_FIXTURES)).filePath(fileName), target);
}

} // namespace

void InstallFixtureDataFiles()
{
    for (const char* name : {"dream.dll", "KelFile.dll", "KelBirth.dll"})
        installFixture(QString::fromLatin1(name));
}

QString DataFileBesideProgram(const QString& fileName)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(fileName);
}

DataFileRemoved::DataFileRemoved(const QString& fileName) : fileName(fileName)
{
    QFile::remove(DataFileBesideProgram(fileName));
}

DataFileRemoved::~DataFileRemoved()
{
    installFixture(fileName);
}
