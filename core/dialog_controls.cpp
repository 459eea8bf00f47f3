#include "core/dialog_controls.h"

#include "core/chinese_fonts.h"

#include <QDialog>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

void SetUpReadingDialog(QDialog* dialog, const QString& caption, int clientWidth, int clientHeight)
{
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setFont(SongFont(12));
    dialog->setFixedSize(clientWidth, clientHeight);
}

QPushButton* CreateDialogButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

QLabel* CreateDialogLabel(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    return label;
}

void CentreOnScreen(QWidget* window, QSize outerSize)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    if (!outerSize.isValid())
        outerSize = window->size();
    const QRect area = screen->availableGeometry();
    window->move(area.x() + (area.width() - outerSize.width()) / 2,
                 area.y() + (area.height() - outerSize.height()) / 2);
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text)
{
    // One line: a line break in a title or a search would make the label grow downwards.
    full = QString(text).replace(u'\n', u' ').replace(u'\r', u' ');
    showFitted();
}

QSize ElidedLabel::sizeHint() const
{
    return {fontMetrics().averageCharWidth() * 10, QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    showFitted();
}

void ElidedLabel::showFitted()
{
    // Eliding measures the whole text: a text far longer than any window is cut first.
    const QString measured = full.left(2000);
    const int room = contentsRect().width() - 2 * margin();
    const QString shown = fontMetrics().elidedText(measured, Qt::ElideRight, std::max(room, 0));
    setText(shown);
    setToolTip(shown == full ? QString() : PlainToolTip(full));
}

QString PlainToolTip(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString shown = text.left(300);
    if (shown.size() < text.size())
        shown += u'…';
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(shown.toHtmlEscaped());
}
