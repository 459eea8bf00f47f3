#include "core/show_info.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>

namespace {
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
    QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), text, QMessageBox::NoButton,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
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
    QMessageBox box(QMessageBox::Information, QStringLiteral("提示"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

void ShowCopyableInfo(const QString& text, const QString& copyable)
{
    const QString shown = text + u'\n' + copyable;
    if (const auto& handler = handlerSlot()) {
        handler(shown);
        return;
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral("提示"), shown, QMessageBox::NoButton,
                    QApplication::activeWindow());
    // What the box shows comes from settings and data: never markup.
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* copy = box.addButton(QStringLiteral("复制"), QMessageBox::ActionRole);
    box.setDefaultButton(box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole));
    box.exec();
    if (box.clickedButton() == copy)
        QGuiApplication::clipboard()->setText(copyable);
}
