#pragma once

#include <QObject>

class PinyinTableTests : public QObject
{
    Q_OBJECT
private slots:
    void syllableListHasItsStructure();
    void tellingCharactersReadAsExpected_data();
    void tellingCharactersReadAsExpected();
    void everyGb2312HanziAndNoSymbolHasAnEntry();
    void noCharacterYieldsIOrUOrV();
};
