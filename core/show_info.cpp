#include "core/show_info.h"

#include <QApplication>
#include <QMessageBox>

namespace {
ShowInfoHandler& handlerSlot()
{
    static ShowInfoHandler handler;
    return handler;
}
} // namespace

void SetShowInfoHandler(ShowInfoHandler handler)
{
    handlerSlot() = std::move(handler);
}

void ShowInfo(const QString& text)
{
    if (const auto& handler = handlerSlot()) {
        handler(text);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("提示"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}
