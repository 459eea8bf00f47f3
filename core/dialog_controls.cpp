#include "core/dialog_controls.h"

#include "core/chinese_fonts.h"

#include <QApplication>
#include <QDialog>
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

void StepAsideFromTwins(QWidget* window)
{
    const QScreen* screen = window->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QSize outer = window->frameGeometry().size();
    auto takenByTwin = [window](const QPoint& place) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.cbegin(), windows.cend(), [&](const QWidget* other) {
            return other != window && other->isVisible() &&
                   other->metaObject() == window->metaObject() && other->pos() == place;
        });
    };
    constexpr int step = 24;
    QPoint place = window->pos();
    int wraps = 0;
    // Bounded: a screen full of twins leaves the last one where the walk ends.
    for (int tries = 0; tries < 64 && takenByTwin(place); ++tries) {
        place += QPoint(step, step);
        if (area.isValid() && !area.contains(QRect(place, outer)))
            place = area.topLeft() + QPoint(step, 0) * ++wraps;
    }
    window->move(place);
}
