#pragma once

#include <QObject>

class NetNameTests : public QObject
{
    Q_OBJECT
private slots:
    void initialsOfEachKindOfCharacter_data();
    void initialsOfEachKindOfCharacter();
    void initialsStopAt255Characters();
    void initialsOfRandomBytesStayInsideTheText();
    void digitsBecomeLetters_data();
    void digitsBecomeLetters();
    void traitOfLetter_data();
    void traitOfLetter();
    void traitFollowsTheLastYieldingCharacter_data();
    void traitFollowsTheLastYieldingCharacter();
    void trimsBlanksAndControlCharacters_data();
    void trimsBlanksAndControlCharacters();
};
