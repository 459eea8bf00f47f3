#include "core/error_report.h"

#include "core/errors.h"
#include "core/show_info.h"

#include <QApplication>

namespace {
ErrorReportHandler& handlerSlot()
{
    static ErrorReportHandler handler;
    return handler;
}
} // namespace

void SetErrorReportHandler(ErrorReportHandler handler)
{
    handlerSlot() = std::move(handler);
}

QString ErrorReportText(const QString& message)
{
    // A Chinese sentence that ends in its own full-width mark has its stop already.
    const bool sentenceEnds =
        message.endsWith(u'。') || message.endsWith(u'！') || message.endsWith(u'？');
    if (!message.isEmpty() && message.back() > u'.' && !sentenceEnds)
        return message + u'.';
    return message;
}

void ReportError(const QString& message)
{
    const QString text = ErrorReportText(message);
    if (const auto& handler = handlerSlot()) {
        handler(text);
        return;
    }
    ShowMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(), text);
}

void RunGuarded(const std::function<void()>& command)
{
    try {
        command();
    } catch (const SilentAbort&) {
    } catch (const std::exception& error) {
        ReportError(ExceptionMessage(error));
    }
}
