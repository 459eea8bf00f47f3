#pragma once

#include "pages/article_library.h"

#include <QPointer>
#include <QWidget>

class ElidedLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// The article library: every article in a tree by category, a search field that filters the
// tree by title and text as the user types, and the chosen article beside the tree in the
// article window's look. Modeless, freed when closed.
class ArticleLibraryWindow : public QWidget
{
    Q_OBJECT
public:
    ArticleLibraryWindow(ArticleLibrary library, const QList<ArticleShelf>& shelves,
                         QWidget* parent = nullptr);

    // Shows the article beside the tree and makes it the tree's current item; nothing
    // happens for a code that is not in the tree.
    void showArticle(const QString& code);
    QString currentCode() const; // empty while no article is shown

    QLineEdit* searchField = nullptr;
    QTreeWidget* tree = nullptr;       // categories, sections, then articles (code in Qt::UserRole)
    ElidedLabel* countLabel = nullptr; // search and titles are the user's and the data's text:
    ElidedLabel* titleLabel = nullptr; // shown plain, shortened, never widening the window
    QPushButton* openButton = nullptr;
    QPlainTextEdit* articleBox = nullptr;

private:
    void buildTree(const QList<ArticleShelf>& shelves);
    void filter(const QString& words);
    void showItem(QTreeWidgetItem* item);
    void markWords();
    void openInOwnWindow(const QString& code); // in an article window of its own

    ArticleLibrary library;
    QString shownCode;
    QString lastCode; // kept while a search that found nothing shows none
};

// The library window open now, if any.
extern QPointer<ArticleLibraryWindow> LibraryWindow;

// Opens the library window centred on the screen, or brings the open one to the front. The
// shelves order the tree (see ArticleLibrary::shelve). A database error ends the running
// command silently and shows no window. With a parent the window closes with it.
void ShowArticleLibrary(const QList<ArticleShelf>& shelves, QWidget* parent = nullptr);
