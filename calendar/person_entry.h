#pragma once

#include "core/current_subject.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The person the main-window readings are about, as the user enters it, and the current
// subject made from it: the lunar date, animal and star sign come from the lunar engine.

struct PersonEntry
{
    QString surname;    // one or two Chinese characters
    QString givenName;  // one or two Chinese characters
    QDate birthDate;    // Gregorian, 1901–2050 and not after today; invalid when none was entered
    int birthHour = -1; // [0, 23]; -1 when none was chosen
    QString bloodType;  // IsBloodType, or empty
};

// The readings of one person, in the order the person panel offers them.
enum class PersonReading : int
{
    NameAnalysis,      // 姓名分析
    ThreeTalents,      // 三才吉凶
    BloodType,         // 血型论命
    Zodiac,            // 属相论命
    StarSign,          // 星座运程
    Birthday,          // 生日论命
    Year,              // 本年运程
    EmotionalQuotient, // 情商解析
    Strength,          // 星座实力
    Celebrities,       // 星座名人
    Health,            // 身体保健
    Advice,            // 五大建议
    Flaws,             // 星座缺陷
};
inline constexpr int PersonReadingCount = 13;

// The parts of an entry, in the order they are checked.
enum class PersonField : int
{
    Surname,
    GivenName,
    BirthDate,
    BirthHour,
    BloodType,
};

// Whether the reading reads the field: every reading the name; the name readings nothing else,
// 血型论命 the blood type, the birthday reading the date and the hour, the others the date.
bool ReadingNeeds(PersonReading reading, PersonField field);

inline constexpr int FirstBirthYear = 1901;
inline constexpr int LastBirthYear = 2050;

// "A型", "B型", "O型", "AB型", as the panel offers them.
QStringList BloodTypes();

// One of BloodTypes() or its lower-case twin ("ab型"), as the blood-type reading takes them.
bool IsBloodType(const QString& text);

// A birth date as people write it: 1980-05-07, 1980-5-7, 1980/5/7, 1980.5.7, 19800507 or
// 1980年5月7日, blanks around it ignored; an invalid date when it is none of these.
QDate ParseBirthDate(const QString& text);

// What keeps a reading from taking the entry: the message ShowInfo gives and the field at
// fault, for the first fault among the fields the reading needs; no message when it can run.
// A name part must be one or two Chinese characters GBK can store; a birth date lies in
// 1901–2050 and not after Today(). Fields the reading does not need are not looked at.
struct PersonEntryFault
{
    QString message;
    PersonField field = PersonField::Surname;
};
PersonEntryFault CheckPersonEntry(const PersonEntry& entry, PersonReading reading);

// The nine fields in the forms the readings rely on: BirthDateText "1980-05-07",
// BirthTimeText "时: 8" (the hour in GBK bytes 4 and 5, a blank before a single digit),
// LunarDateText "庚申年三月廿三", Zodiac "猴", StarSign "金牛座", BirthdayKey "5月7日". A field
// the entry does not hold soundly (a date after today, no hour, no blood type) stays empty,
// with what is made from it.
CurrentSubject SubjectOfPerson(const PersonEntry& entry);

// The lunar date as the birthday reading prints it: the lunar year's stem and branch, then the
// month and day names ("庚申年三月廿三", a leap month "闰四月"); empty outside 1901–2050.
QString LunarDateText(const QDate& date);
