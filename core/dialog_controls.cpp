#include "core/dialog_controls.h"

#include "core/chinese_fonts.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>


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

QString PlainToolTip(const QString& text)
{
    QString shown = text.left(500);
    if (shown.size() < text.size())
        shown += u'…';
    if (!Qt::mightBeRichText(shown))
        return shown;
    return QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(shown.toHtmlEscaped());
}

