#pragma once

#include <QString>

// The person the main-window readings are about. Each field is empty until filled; the
// readings rely on the forms noted here.
struct CurrentSubject
{
    QString Surname;       // one or two Chinese characters
    QString GivenName;     // one or two Chinese characters
    QString BloodType;     // "A型", "B型", "O型" or "AB型"
    QString BirthTimeText; // GBK bytes 4 and 5 hold the hour
    QString BirthDateText; // "YYYY-MM-DD"
    QString LunarDateText; // free text
    QString StarSign;      // such as "白羊座"
    QString Zodiac;        // the animal's single character, such as "鼠"
    QString BirthdayKey;   // a value of column day of table birth
};
