#pragma once

#include <QAbstractSpinBox>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include <functional>

// Runs check on the modal dialog the next command opens, then closes it unless check already
// did.
inline void WhenModalShows(std::function<void(QWidget*)> check)
{
    QTimer::singleShot(0, [check] {
        QWidget* modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        check(modal);
        if (modal->isVisible())
            modal->close();
    });
}

// Walks every label of every window: none that shows `text` may take it as markup. Returns how
// many labels show it, as it stands or escaped inside their own markup.
inline int LabelsShowingAsText(const QString& text)
{
    int showing = 0;
    for (QWidget* widget : QApplication::allWidgets()) {
        const auto* label = qobject_cast<QLabel*>(widget);
        if (!label)
            continue;
        const bool markup =
            label->textFormat() == Qt::RichText ||
            (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
        if (label->text().contains(text)) {
            [&] {
                QVERIFY2(!markup,
                         qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
            }();
            ++showing;
        } else if (markup && label->text().contains(text.toHtmlEscaped())) {
            ++showing;
        }
    }
    return showing;
}

// Opens the context menu of every text control in `root` from the keyboard, as a user would, and
// returns what is wrong with them: an item not in Chinese, or an item enabled in a read-only
// control that could only change it. Counts the menus read in `menusRead` where given.
inline QStringList ContextMenuFaults(QWidget* root, int* menusRead = nullptr)
{
    QList<QWidget*> controls{root};
    controls += root->findChildren<QWidget*>();
    QStringList faults;
    for (QWidget* control : controls) {
        bool readOnly = true;
        if (const auto* field = qobject_cast<QLineEdit*>(control)) {
            if (qobject_cast<QAbstractSpinBox*>(control->parentWidget()))
                continue; // the spin box builds the menu
            readOnly = field->isReadOnly();
        } else if (const auto* box = qobject_cast<QAbstractSpinBox*>(control)) {
            readOnly = box->isReadOnly();
        } else if (const auto* text = qobject_cast<QTextEdit*>(control)) {
            readOnly = text->isReadOnly();
        } else if (const auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
            readOnly = plain->isReadOnly();
        } else if (const auto* label = qobject_cast<QLabel*>(control)) {
            if (!(label->textInteractionFlags() & Qt::TextSelectableByMouse))
                continue;
        } else {
            continue;
        }
        if (!control->isVisible() || control->contextMenuPolicy() != Qt::DefaultContextMenu)
            continue;
        const QString where = control->window()->objectName() + QStringLiteral(" › ") +
                              control->metaObject()->className() + u' ' + control->objectName();
        std::function<void(QMenu*)> inspect = [&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                if (action->menu())
                    inspect(action->menu());
                static const QRegularExpression marks(QStringLiteral("\\(&.\\)|&|\\t.*$"));
                if (action->text().remove(marks).contains(
                        QRegularExpression(QStringLiteral("[A-Za-z]"))))
                    faults << where + QStringLiteral(": ") + action->text();
                static const QStringList reading{"edit-copy", "link-copy", "select-all"};
                if (readOnly && action->isEnabled() && !action->menu() &&
                    !reading.contains(action->objectName()))
                    faults << where + QStringLiteral(" (read-only): ") + action->text();
            }
        };
        // A menu run with exec() is read and closed from inside its own loop; one merely
        // popped up is read once the event has been handled.
        auto readOpenMenu = [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                if (menusRead)
                    ++*menusRead;
                inspect(menu);
                menu->close();
            }
        };
        QTimer probe;
        probe.setInterval(0);
        QObject::connect(&probe, &QTimer::timeout, readOpenMenu);
        probe.start();
        const QPoint centre = control->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, centre,
                                  control->mapToGlobal(centre));
        QApplication::sendEvent(control, &request);
        QCoreApplication::processEvents();
        probe.stop();
        readOpenMenu();
    }
    return faults;
}

// Collects what the program hands to the desktop for the given schemes, instead of opening it.
class DesktopRecorder : public QObject
{
    Q_OBJECT
public:
    explicit DesktopRecorder(QStringList schemes = {"http", "https", "mailto", "file"})
        : schemes(std::move(schemes))
    {
        for (const QString& scheme : this->schemes)
            QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    ~DesktopRecorder() override
    {
        for (const QString& scheme : schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }

private:
    QStringList schemes;
};
