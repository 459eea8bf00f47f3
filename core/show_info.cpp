#include "core/show_info.h"

#include "core/window_manners.h"

#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// Every box of the program: over the window that is active and centred on it, its text shown as
// it stands (paths, settings and data texts are never markup), and wide enough for its caption.
class CentredMessageBox : public QMessageBox
{
public:
    CentredMessageBox(Icon icon, const QString& caption, const QString& text,
                      StandardButtons buttons = NoButton)
        : QMessageBox(icon, caption, text, buttons, QApplication::activeWindow())
    {
        setTextFormat(Qt::PlainText);
        // The title bar holds the caption beside the window manager's icon and buttons; a box
        // sized for a short text alone would cut it.
        const int captionRoom = fontMetrics().horizontalAdvance(caption) + 140;
        if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
            grid->addItem(
                new QSpacerItem(captionRoom, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
        }
    }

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
    CentredMessageBox box(QMessageBox::Question, QStringLiteral("提示"), text);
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
    CentredMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.exec();
}

void ShowCopyableInfo(const QString& text, const QString& copyable)
{
    const QString shown = text + u'\n' + copyable;
    if (const auto& handler = handlerSlot()) {
        handler(shown);
        return;
    }
    CentredMessageBox box(QMessageBox::Information, QStringLiteral("提示"), shown);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* copy = box.addButton(QStringLiteral("复制"), QMessageBox::ActionRole);
    box.setDefaultButton(box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole));
    box.exec();
    if (box.clickedButton() == copy)
        QGuiApplication::clipboard()->setText(copyable);
}
