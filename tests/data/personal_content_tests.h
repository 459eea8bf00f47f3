#pragma once

#include <QObject>

// The program's own data files answer every key the personal readings and the pairings can ask
// for, with texts of the lengths those readings are written for.
class PersonalContentTests : public QObject
{
    Q_OBJECT
private slots:
    void everyBirthdayHasItsText();
    void birthdayTermsHoldInEveryYear();
    void everySignHasItsYearAndArticles();
    void famousPeopleAreBornUnderTheirSign();
    void everyPairingHasItsText();
};
