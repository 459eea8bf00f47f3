#pragma once

#include <QLabel>
#include <QSet>
#include <QString>

class QAbstractItemView;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// The pieces the browsing windows share (the article library, the dream book and its search
// window): a search field, a tree of categories whose leaves carry a key, filtering the tree as
// the user types, and the manners of their windows.

// A search field with a clear button and the given hint.
QLineEdit* CreateSearchField(QWidget* parent, const QString& objectName, const QString& hint);

// A tree of one column without a header; a leaf holds its key in Qt::UserRole.
QTreeWidget* CreateBrowseTree(QWidget* parent, const QString& objectName);

class ElidedLabel;

// The bold heading above the text shown beside the tree.
ElidedLabel* CreateHeadingLabel(QWidget* parent, const QString& objectName);

// The key of a leaf; empty for a branch and for nullptr.
QString LeafKey(const QTreeWidgetItem* item);

// Shows only the leaves whose key is in `found` (every leaf when not filtering) and hides the
// branches left without a visible leaf.
void FilterTree(QTreeWidget* tree, const QSet<QString>& found, bool filtering);

// Makes the leaf of `key` the current item, expanded to and scrolled into view; false when no
// leaf has that key.
bool SelectLeaf(QTreeWidget* tree, const QString& key);

// Opens every branch above the item.
void ExpandTo(QTreeWidgetItem* item);

// Up, Down, Page Up and Page Down typed in the field move through the view instead, so that
// the hits can be chosen without leaving the field.
void ForwardNavigationKeys(QLineEdit* field, QAbstractItemView* view);

// Esc closes the window.
void CloseOnEscape(QWidget* window);

// A label of one line that shows its text as it stands (never as markup) and elides what does
// not fit, with the whole text as its tool tip: a long text never widens its window.
class ElidedLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void setFullText(const QString& text);
    QString fullText() const { return full; }

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString full;
};
