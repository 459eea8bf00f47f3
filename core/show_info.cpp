#include "core/show_info.h"

#include "core/window_manners.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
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

// The title bar holds the caption beside the window manager's icon and buttons; a box sized for
// a short text alone would cut it.
void LeaveRoomForCaption(QMessageBox& box)
{
    const int captionRoom = box.fontMetrics().horizontalAdvance(box.windowTitle()) + 140;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(captionRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

ShowInfoHandler& handlerSlot()
{
    static ShowInfoHandler handler;
    return handler;
}
QuestionHandler& questionSlot()
{
    static QuestionHandler handler;
    return handler;
}
} // namespace

void SetQuestionHandler(QuestionHandler handler)
{
    questionSlot() = std::move(handler);
}

bool AskQuestion(const QString& text)
{
    if (const auto& handler = questionSlot())
        return handler(text);
    CentredMessageBox box(QMessageBox::Question, QStringLiteral("提示"), text, QMessageBox::NoButton,
                          QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    LeaveRoomForCaption(box);
    QPushButton* yes = box.addButton(QStringLiteral("是(&Y)"), QMessageBox::YesRole);
    box.setDefaultButton(box.addButton(QStringLiteral("否(&N)"), QMessageBox::NoRole));
    box.exec();
    return box.clickedButton() == yes;
}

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
    // Reports carry file paths and data texts: shown as they stand, never as markup.
    box.setTextFormat(Qt::PlainText);
    LeaveRoomForCaption(box);
    box.exec();
}

void ShowCopyableInfo(const QString& text, const QString& copyable)
{
    const QString shown = text + u'\n' + copyable;
    if (const auto& handler = handlerSlot()) {
        handler(shown);
        return;
    }
    CentredMessageBox box(QMessageBox::Information, QStringLiteral("提示"), shown,
                          QMessageBox::NoButton, QApplication::activeWindow());
    // What the box shows comes from settings and data: never markup.
    box.setTextFormat(Qt::PlainText);
    LeaveRoomForCaption(box);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* copy = box.addButton(QStringLiteral("复制"), QMessageBox::ActionRole);
    box.setDefaultButton(box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole));
    box.exec();
    if (box.clickedButton() == copy)
        QGuiApplication::clipboard()->setText(copyable);
}
