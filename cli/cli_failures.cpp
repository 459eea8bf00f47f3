#include "cli/cli_commands.h"

#include "core/errors.h"
#include "data/query.h"

#include <QFileDevice>

#include <cstdio>
#include <exception>

int ReportFailure(const std::exception& failure, QTextStream& err)
{
    // A lookup's SilentAbort carries the error that ended it: report that one.
    try {
        std::rethrow_if_nested(failure);
    } catch (const std::exception& cause) {
        return ReportFailure(cause, err);
    }
    if (const auto* data = dynamic_cast<const DatabaseError*>(&failure)) {
        // The file is named once, up front; the engine's own words follow.
        const QString file = data->dataFile();
        QString detail = data->message();
        if (!file.isEmpty())
            detail.replace(u'\'' + file + u'\'', QStringLiteral("it"));
        err << QStringLiteral("moravel-cli: cannot read the data file '%1': %2").arg(file, detail)
            << '\n';
        return CliDataError;
    }
    if (const auto* conversion = dynamic_cast<const ConversionError*>(&failure)) {
        err << conversion->message() << '\n';
        return CliBadInput;
    }
    if (dynamic_cast<const SilentAbort*>(&failure)) {
        err << "moravel-cli: the reading ended without an answer\n";
        return CliFailure;
    }
    err << "moravel-cli: " << ExceptionMessage(failure) << '\n';
    return CliFailure;
}

int FinishOutput(int status, QTextStream& out, QTextStream& err)
{
    out.flush();
    const auto* device = qobject_cast<const QFileDevice*>(out.device());
    if (out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    err << "moravel-cli: cannot write the output: "
        << (device ? device->errorString() : QStringLiteral("write error")) << '\n';
    return CliFailure;
}
