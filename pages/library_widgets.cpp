#include "pages/library_widgets.h"

#include "core/chinese_fonts.h"
#include "core/dialog_controls.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

namespace {

// Hides the branches left without a visible leaf; returns whether `item` shows.
bool hideEmptyBranches(QTreeWidgetItem* item)
{
    if (!LeafKey(item).isEmpty())
        return !item->isHidden();
    bool any = false;
    for (int i = 0; i < item->childCount(); ++i)
        any = hideEmptyBranches(item->child(i)) || any;
    item->setHidden(!any);
    return any;
}

class NavigationForwarder : public QObject
{
public:
    NavigationForwarder(QAbstractItemView* view, QObject* parent) : QObject(parent), view(view) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !view)
            return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: {
            QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->text());
            QCoreApplication::sendEvent(view, &copy);
            return true;
        }
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    QPointer<QAbstractItemView> view;
};

// Esc that no child took for itself (an open editor or pop-up keeps its own) reaches the window
// and closes it; a key event, unlike a shortcut, arrives whether or not the window is active.
class EscapeCloser : public QObject
{
public:
    explicit EscapeCloser(QWidget* window) : QObject(window), window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window && event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
            window->close();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window;
};

} // namespace

QLineEdit* CreateSearchField(QWidget* parent, const QString& objectName, const QString& hint)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->setPlaceholderText(hint);
    field->setClearButtonEnabled(true);
    return field;
}

QTreeWidget* CreateBrowseTree(QWidget* parent, const QString& objectName)
{
    auto* tree = new QTreeWidget(parent);
    tree->setObjectName(objectName);
    tree->setColumnCount(1);
    tree->setHeaderHidden(true);
    tree->setUniformRowHeights(true);
    tree->setExpandsOnDoubleClick(true);
    return tree;
}

ElidedLabel* CreateHeadingLabel(QWidget* parent, const QString& objectName)
{
    auto* label = new ElidedLabel(parent);
    label->setObjectName(objectName);
    QFont font = SongFont(16);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("QLabel { color: #5b3a0e; padding: 2px 0; }"));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QString LeafKey(const QTreeWidgetItem* item)
{
    return item ? item->data(0, Qt::UserRole).toString() : QString();
}

void FilterTree(QTreeWidget* tree, const QSet<QString>& found, bool filtering)
{
    for (QTreeWidgetItemIterator it(tree, QTreeWidgetItemIterator::NoChildren); *it; ++it)
        (*it)->setHidden(filtering && !found.contains(LeafKey(*it)));
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        hideEmptyBranches(tree->topLevelItem(i));
}

bool SelectLeaf(QTreeWidget* tree, const QString& key)
{
    if (key.isEmpty())
        return false;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (LeafKey(*it) == key) {
            tree->setCurrentItem(*it);
            ExpandTo(*it);
            tree->scrollToItem(*it);
            return true;
        }
    }
    return false;
}

void ExpandTo(QTreeWidgetItem* item)
{
    for (QTreeWidgetItem* parent = item ? item->parent() : nullptr; parent;
         parent = parent->parent())
        parent->setExpanded(true);
}

void ForwardNavigationKeys(QLineEdit* field, QAbstractItemView* view)
{
    field->installEventFilter(new NavigationForwarder(view, field));
}

void CloseOnEscape(QWidget* window)
{
    window->installEventFilter(new EscapeCloser(window));
}

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setFullText(const QString& text)
{
    full = text;
    elide();
}

QSize ElidedLabel::minimumSizeHint() const
{
    return {0, QLabel::minimumSizeHint().height()};
}

QSize ElidedLabel::sizeHint() const
{
    return {0, QLabel::sizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide()
{
    // One line: a line break in the data would otherwise make the label taller. Eliding
    // measures the whole text, so a text far longer than any window is cut first.
    QString line = full.left(2000);
    line.replace(u'\n', u' ').replace(u'\r', u' ');
    const int room = contentsRect().width() - 2 * margin() - 2 * std::max(indent(), 0);
    const QString shown = fontMetrics().elidedText(line, Qt::ElideRight, std::max(room, 0));
    QLabel::setText(shown);
    const bool whole = shown == line && line.size() == full.size();
    setToolTip(whole ? QString() : PlainToolTip(full));
}
