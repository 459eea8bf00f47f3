#pragma once

#include <QObject>

class ArticleLibraryTests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void searchFindsTitlesThenTexts_data();
    void searchFindsTitlesThenTexts();
    void shelvesHoldEveryArticleOnce();
    void treeHoldsEveryRowOnceByCategory();
    void typingFiltersTheTreeAndShowsTheBestHit();
    void searchThatFindsNothingEmptiesTheTreeUntilCleared();
    void activatingAnArticleOpensItsWindow();
    void secondOpeningRaisesTheSameWindow();
    void databaseErrorShowsNoWindowAndNoMessage();
    void hostileTextNeitherRendersNorWidens_data();
    void hostileTextNeitherRendersNorWidens();
};
