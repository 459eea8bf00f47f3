#pragma once

#include <QObject>

class PageCommandTests : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void aCodeFromTwoMenusOpensTheSameArticle_data();
    void aCodeFromTwoMenusOpensTheSameArticle();
    void itemsSharingAHintShowTheArticlesOwnTitle();
    void threeClicksOpenThreeWindows();
    void omenItemsOpenTheirPages_data();
    void omenItemsOpenTheirPages();
    void chartItemReopensOnItsFirstTab();
    void sideBarOffersTheArticlesInNoMenu();
    void everyArticleItemFindsItsArticle();
    void dreamItemsOpenTheDreamBook();
    void divinationItemsOpenTheirCharts_data();
    void divinationItemsOpenTheirCharts();
};
