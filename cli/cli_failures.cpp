#include "cli/cli_commands.h"

#include "core/errors.h"
#include "data/query.h"

#include <QFileDevice>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <exception>

namespace {

// What went wrong with a data file, in the user's words. The engine's own words stay beside
// them: they tell a damaged file from the wrong one.
QString dataFileProblem(const QString& file, const QString& detail)
{
    const QFileInfo info(file);
    if (!file.isEmpty() && !info.exists())
        return QStringLiteral("文件不存在");
    if (!file.isEmpty() && !info.isFile())
        return QStringLiteral("它不是普通文件");
    if (!file.isEmpty() && !info.isReadable())
        return QStringLiteral("没有读取它的权限");
    return QStringLiteral("文件已损坏或与本程序不符（%1）").arg(detail);
}

// Why a write failed: in Chinese for the usual causes, otherwise in the system's words, which
// follow the user's locale.
QString writeProblem(const QFileDevice* device)
{
    const QString system = device ? device->errorString() : QString();
    if (system == qt_error_string(ENOSPC))
        return QStringLiteral("磁盘已满");
    if (system == qt_error_string(EPIPE))
        return QStringLiteral("接收输出的程序已退出");
    if (system.isEmpty())
        return QStringLiteral("写入出错");
    return QStringLiteral("写入出错（%1）").arg(system);
}

} // namespace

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
        err << QStringLiteral("moravel-cli：无法读取数据文件“%1”：%2")
                   .arg(file, dataFileProblem(file, detail))
            << '\n';
        return CliDataError;
    }
    if (const auto* conversion = dynamic_cast<const ConversionError*>(&failure)) {
        err << conversion->message() << '\n';
        return CliBadInput;
    }
    if (dynamic_cast<const SilentAbort*>(&failure)) {
        err << QStringLiteral("moravel-cli：解读中途停止，没有结果") << '\n';
        return CliFailure;
    }
    err << QStringLiteral("moravel-cli：出错了：") << ExceptionMessage(failure) << '\n';
    return CliFailure;
}

int FinishOutput(int status, QTextStream& out, QTextStream& err)
{
    out.flush();
    const auto* device = qobject_cast<const QFileDevice*>(out.device());
    if (out.status() == QTextStream::Ok && std::fflush(stdout) == 0 && !std::ferror(stdout))
        return status;
    err << QStringLiteral("moravel-cli：无法写出结果：") << writeProblem(device) << '\n';
    return CliFailure;
}
