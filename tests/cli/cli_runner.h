#pragma once

#include <QProcess>
#include <QStringList>

// Runs the built moravel-cli with the given arguments.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

inline CliRun RunCli(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(MORAVEL_CLI), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}
