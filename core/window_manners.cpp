#include "core/window_manners.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <optional>

namespace {

// How far a window opens from a twin in the same place.
constexpr int cascadeStep = 24;

bool hasFrame(const QWidget* window)
{
    return window && window->isVisible() && window->frameGeometry() != window->geometry();
}

QMargins frameOf(const QWidget* window)
{
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// The frame the window manager puts around the window. Before a window is first shown its own
// frame is not known: the frame of the window it opens over stands in for it.
QMargins expectedFrame(const QWidget* window)
{
    if (hasFrame(window))
        return frameOf(window);
    const QWidget* shown =
        window->parentWidget() ? window->parentWidget()->window() : QApplication::activeWindow();
    if (hasFrame(shown))
        return frameOf(shown);
    return {4, 28, 4, 4};
}

// The window with its frame when its frame stands at framePosition (top-level positions count
// the frame).
QRect outerRect(const QWidget* window, const QPoint& framePosition)
{
    return QRect(framePosition, window->size().grownBy(expectedFrame(window)));
}

// Where the frame of a twin (a visible window of the same class) stands near framePosition.
std::optional<QPoint> twinNear(const QWidget* window, const QPoint& framePosition)
{
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != window && other->isVisible() && other->metaObject() == window->metaObject() &&
            other->objectName() == window->objectName() &&
            (other->pos() - framePosition).manhattanLength() < cascadeStep)
            return other->pos();
    }
    return std::nullopt;
}

} // namespace

void PlacePastTwins(QWidget* window)
{
    QPoint at = window->pos();
    const QScreen* screen = QGuiApplication::screenAt(outerRect(window, at).center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    for (int step = 1; step <= 40; ++step) {
        const std::optional<QPoint> twin = twinNear(window, at);
        if (!twin)
            break;
        // From the twin's frame, which is known: the window's own place may count its frame
        // or not, as it was moved before or after it was made.
        at = *twin + QPoint(cascadeStep, cascadeStep);
        // Past the corner of the screen the cascade starts again near its top left.
        if (!area.contains(outerRect(window, at)))
            at = area.topLeft() + QPoint(cascadeStep, cascadeStep) * (step % 8);
    }
    const QSize outer = outerRect(window, at).size();
    at.setX(std::clamp(at.x(), area.left(),
                       std::max(area.left(), area.x() + area.width() - outer.width())));
    at.setY(std::clamp(at.y(), area.top(),
                       std::max(area.top(), area.y() + area.height() - outer.height())));
    if (at == window->pos())
        return;
    // A window made but not yet framed is moved by its inside, the window manager's frame
    // then added around it: the inside goes in by the frame to put the frame at `at`.
    if (window->testAttribute(Qt::WA_WState_Created) &&
        window->frameGeometry() == window->geometry()) {
        const QWidget* shown = window->parentWidget() ? window->parentWidget()->window()
                                                      : QApplication::activeWindow();
        if (hasFrame(shown))
            at += QPoint(frameOf(shown).left(), frameOf(shown).top());
    }
    window->move(at);
}

namespace {

class WindowMannersFilter : public QObject
{
public:
    WindowMannersFilter(QWidget* window, const WindowManners& manners)
        : QObject(window), window(window), firstField(manners.firstField),
          defaultButton(manners.defaultButton)
    {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window && event->type() == QEvent::Show) {
            if (!placed) {
                placed = true;
                PlacePastTwins(window);
                watchFields();
            }
            if (firstField)
                firstField->setFocus(Qt::ActiveWindowFocusReason);
            return false;
        }
        if (event->type() == QEvent::KeyPress && watched != window && defaultButton) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter && !(key->modifiers() & ~Qt::KeypadModifier) && defaultButton->isVisible() &&
                defaultButton->isEnabled()) {
                defaultButton->click();
                return true;
            }
        }
        return false;
    }

private:
    // Enter in a field (a line edit, a combo box, a date or number box) runs the default
    // button; buttons, lists and text areas keep Enter for themselves.
    void watchFields()
    {
        if (!defaultButton)
            return;
        for (QWidget* child : window->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) ||
                qobject_cast<QAbstractSpinBox*>(child))
                child->installEventFilter(this);
        }
    }

    QWidget* window;
    QPointer<QWidget> firstField;
    QPointer<QAbstractButton> defaultButton;
    bool placed = false;
};

} // namespace

void SetUpWindowManners(QWidget* window, const WindowManners& manners)
{
    window->installEventFilter(new WindowMannersFilter(window, manners));
    // A shortcut rather than a key handler: it reaches the window from any child, the
    // embedded browser included.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    QObject::connect(escape, &QShortcut::activated, window, [window] {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    });
}

void CentreOnParent(QWidget* window)
{
    const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    const QRect outer = outerRect(window, {});
    if (parent && parent->isVisible()) {
        window->move(parent->frameGeometry().center() - outer.center());
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        window->move(screen->availableGeometry().center() - outer.center());
    }
}
