#include "core/show_info.h"

#include "core/window_manners.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>

namespace {

class CentredMessageBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    // The box takes its final size as it shows; it is centred then, before it appears.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        CentreOnParent(this);
    }
};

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
    ShowMessageBox(QMessageBox::Information, QStringLiteral("提示"), text);
}

void ShowMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    CentredMessageBox box(icon, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    // The title bar holds the caption beside the window manager's icon and buttons; a box sized
    // for a short text alone would cut it.
    const int captionRoom = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 140;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(captionRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box.exec();
}
