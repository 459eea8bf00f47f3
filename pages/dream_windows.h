#pragma once

#include "pages/dream_book.h"

#include <QPointer>
#include <QWidget>

class ElidedLabel;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

// One dream as both dream windows show it beside their list: keyword, category, the
// traditional saying (its line hidden where there is none) and our explanation.
class DreamEntryView : public QWidget
{
    Q_OBJECT
public:
    explicit DreamEntryView(QWidget* parent = nullptr);

    void showEntry(const DreamEntry& entry);
    void showNote(const QString& note); // no dream: a line of guidance instead

    ElidedLabel* keywordLabel = nullptr;
    ElidedLabel* categoryLabel = nullptr;
    ElidedLabel* sayingLabel = nullptr;
    QPlainTextEdit* explanationBox = nullptr;
};

// 周公解析: a search field, the dreams matching what is typed (keyword matches first, then
// text matches) in a list as the user types, and the chosen one beside it. Modeless, freed
// when closed.
class DreamSearchWindow : public QWidget
{
    Q_OBJECT
public:
    explicit DreamSearchWindow(DreamBook book, QWidget* parent = nullptr);

    QString currentKeyword() const { return shownKeyword; } // empty while none is shown

    QLineEdit* searchField = nullptr;
    QTreeWidget* hitList = nullptr; // keyword and category, keyword in Qt::UserRole
    ElidedLabel* countLabel = nullptr;
    DreamEntryView* entryView = nullptr;

private:
    void search(const QString& words);
    void showItem(QTreeWidgetItem* item);

    DreamBook book;
    QString shownKeyword;
};

// 解梦全书: every dream in a tree by category, the same search filtering the tree as the user
// types, and the chosen dream beside it. Modeless, freed when closed.
class DreamBookWindow : public QWidget
{
    Q_OBJECT
public:
    explicit DreamBookWindow(DreamBook book, QWidget* parent = nullptr);

    // Shows the dream of the keyword and makes it the tree's current item; false for a
    // keyword the tree does not hold.
    bool showDream(const QString& keyword);
    QString currentKeyword() const { return shownKeyword; }

    QLineEdit* searchField = nullptr;
    QTreeWidget* tree = nullptr; // categories, then keywords (keyword in Qt::UserRole)
    ElidedLabel* countLabel = nullptr;
    DreamEntryView* entryView = nullptr;

private:
    void buildTree();
    void filter(const QString& words);
    void showItem(QTreeWidgetItem* item);

    DreamBook book;
    QString shownKeyword;
    QString lastKeyword; // kept while a search that found nothing shows none
};

// The dream windows open now, if any.
extern QPointer<DreamSearchWindow> DreamSearch;
extern QPointer<DreamBookWindow> DreamBookOpen;

// Open the window centred on the screen, or bring the open one to the front. The book is read
// first: a database error ends the running command silently and shows no window. With a
// parent the window closes with it.
void ShowDreamSearch(QWidget* parent = nullptr);
void ShowDreamBook(QWidget* parent = nullptr);
