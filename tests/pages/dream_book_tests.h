#pragma once

#include <QObject>

class DreamBookTests : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void searchFindsKeywordsThenTexts_data();
    void searchFindsKeywordsThenTexts();
    void categoriesFollowTheBookOrder();
    void searchWindowListsHitsAsTheUserTypes();
    void searchWindowIsChosenFromWithTheKeyboard();
    void searchWindowClosesOnEscape();
    void bookTreeHoldsEveryDreamByCategory();
    void bookSearchFiltersTheTreeUntilCleared();
    void longTextsNeverWidenTheWindow();
    void databaseErrorShowsNoWindowAndNoMessage();
};
