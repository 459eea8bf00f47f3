#pragma once

#include <QString>

#include <functional>

// The general error report: a critical box titled with the application title showing the
// message, with a full stop appended when its last character sorts after '.' and is not a
// full-width 。！？ ending a Chinese sentence.
void ReportError(const QString& message);

// The message exactly as the report shows it.
QString ErrorReportText(const QString& message);

// Test seam: while a handler is set, the report hands it the final text instead of a box.
using ErrorReportHandler = std::function<void(const QString&)>;
void SetErrorReportHandler(ErrorReportHandler handler);

// Runs a command the way the event dispatch ends one: a SilentAbort ends it quietly, any other
// exception becomes the general error report. Commands connected to signals run through it so
// that no exception unwinds through Qt's own frames.
void RunGuarded(const std::function<void()>& command);

template <typename Command> auto Guarded(Command command)
{
    return [command]() { RunGuarded(command); };
}
