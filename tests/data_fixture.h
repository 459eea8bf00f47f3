#pragma once

#include <QString>

// The fixture data files (built from tests/data/fixtures by the data-preparation tool) are
// copied beside the test program, where the lookups look for their files. Each copy is fresh,
// so a test may remove one.
void InstallFixtureDataFiles();

// The path of a data file beside the test program, e.g. "KelFile.dll".
QString DataFileBesideProgram(const QString& fileName);

// Takes one data file away from beside the test program for its lifetime.
class DataFileRemoved
{
public:
    explicit DataFileRemoved(const QString& fileName);
    ~DataFileRemoved();
    DataFileRemoved(const DataFileRemoved&) = delete;
    DataFileRemoved& operator=(const DataFileRemoved&) = delete;

private:
    QString fileName;
};
