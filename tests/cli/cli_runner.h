#pragma once

#include <QProcess>
#include <QStringList>

#include <functional>

// Runs the built moravel-cli, or a copy of it, with the given arguments; setUp may redirect
// the output before the start. A run that does not end in time is killed and has exit code -1.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

inline CliRun RunCli(const QStringList& arguments, const std::function<void(QProcess&)>& setUp = {},
                     const QString& program = QStringLiteral(MORAVEL_CLI), int timeoutMs = 60000)
{
    QProcess process;
    if (setUp)
        setUp(process);
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {-1, {}, {}};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// The lines of a run's output that begin with the label and a tab, without them.
inline QStringList RowsOf(const CliRun& run, const QString& label)
{
    QStringList rows;
    for (const QString& line : run.out.split(u'\n')) {
        if (line.startsWith(label + u'\t'))
            rows << line.mid(label.size() + 1);
    }
    return rows;
}
