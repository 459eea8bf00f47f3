#pragma once

#include <QObject>

class HexagramTests : public QObject
{
    Q_OBJECT
private slots:
    void trigramsOfNumbers();
    void wellKnownHexagrams_data();
    void wellKnownHexagrams();
    void nuclearAndChangedHexagrams();
    void elementRelations();
    void tableNamesTheHexagramsAsWeDo();
    void tableHoldsTheArticlesTexts();
};
