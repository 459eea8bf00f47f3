#include "person_entry_tests.h"

#include "calendar/person_entry.h"
#include "core/clock.h"
#include "core/gbk_text.h"

#include <QTest>

namespace {

PersonEntry ouyang()
{
    return {QStringLiteral("欧阳"), QStringLiteral("明华"), QDate(1980, 5, 7), 8,
            QStringLiteral("A型")};
}

} // namespace

void PersonEntryTests::subjectFieldsInTheirForms()
{
    const CurrentSubject subject = SubjectOfPerson(ouyang());
    QCOMPARE(subject.Surname, QStringLiteral("欧阳"));
    QCOMPARE(subject.GivenName, QStringLiteral("明华"));
    QCOMPARE(subject.BloodType, QStringLiteral("A型"));
    QCOMPARE(subject.BirthDateText, QStringLiteral("1980-05-07"));
    QCOMPARE(subject.LunarDateText, QStringLiteral("庚申年三月廿三"));
    QCOMPARE(subject.Zodiac, QStringLiteral("猴"));
    QCOMPARE(subject.StarSign, QStringLiteral("金牛座"));
    QCOMPARE(subject.BirthdayKey, QStringLiteral("5月7日"));
    // The birthday reading takes the hour from bytes 4 and 5 of the GBK text, trimmed: 8, not
    // 08.
    QCOMPARE(ToGbk(subject.BirthTimeText).mid(3, 2), QByteArray(" 8"));

    PersonEntry late = ouyang();
    late.birthHour = 23;
    late.bloodType = QStringLiteral("ab型");
    QCOMPARE(ToGbk(SubjectOfPerson(late).BirthTimeText).mid(3, 2), QByteArray("23"));
    QCOMPARE(SubjectOfPerson(late).BloodType, QStringLiteral("ab型"));

    // What the entry does not hold soundly leaves its fields empty.
    PersonEntry partial{QStringLiteral("王"), QStringLiteral("明"), QDate(2030, 1, 1), -1,
                        QStringLiteral("Ab型")};
    const ScopedToday today(QDate(2025, 6, 1));
    const CurrentSubject named = SubjectOfPerson(partial);
    QCOMPARE(named.Surname + named.GivenName, QStringLiteral("王明"));
    for (const QString& field :
         {named.BloodType, named.BirthTimeText, named.BirthDateText, named.LunarDateText,
          named.StarSign, named.Zodiac, named.BirthdayKey})
        QVERIFY2(field.isEmpty(), qPrintable(field));
}

// clang-format off
void PersonEntryTests::lunarDateText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("zodiac");
    QTest::newRow("after the new year") << QDate(1980, 5, 7) << "庚申年三月廿三" << "猴";
    QTest::newRow("腊月 before the new year belongs to the year before") << QDate(1980, 2, 15) << "己未年腊月廿九" << "羊";
    QTest::newRow("正月初一") << QDate(1980, 2, 16) << "庚申年正月初一" << "猴";
    QTest::newRow("a leap month") << QDate(2020, 5, 23) << "庚子年闰四月初一" << "鼠";
    QTest::newRow("first day of the range") << QDate(1901, 1, 1) << "庚子年冬月十一" << "鼠";
}
// clang-format on

void PersonEntryTests::lunarDateText()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QFETCH(QString, zodiac);
    QCOMPARE(LunarDateText(date), text);
    PersonEntry entry = ouyang();
    entry.birthDate = date;
    QCOMPARE(SubjectOfPerson(entry).Zodiac, zodiac);
}

// clang-format off
void PersonEntryTests::entryFaults_data()
{
    QTest::addColumn<PersonReading>("reading");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<PersonField>("at");
    using R = PersonReading;
    using F = PersonField;
    const R birthday = R::Birthday;
    QTest::newRow("complete") << birthday << "" << "" << "" << F::Surname;
    QTest::newRow("no surname") << birthday << "surname" << "" << "请输入姓氏！" << F::Surname;
    QTest::newRow("no given name") << birthday << "givenName" << "" << "请输入名字！" << F::GivenName;
    QTest::newRow("three characters") << birthday << "givenName" << "明华清" << "姓氏和名字请各输入一到两个汉字！" << F::GivenName;
    QTest::newRow("letters") << birthday << "surname" << "Li" << "姓氏和名字请各输入一到两个汉字！" << F::Surname;
    QTest::newRow("full-width letter") << birthday << "surname" << "Ｌ" << "姓氏和名字请各输入一到两个汉字！" << F::Surname;
    QTest::newRow("no date") << birthday << "date" << "" << "请输入正确的出生日期，例如1980-05-07！" << F::BirthDate;
    QTest::newRow("before 1901") << birthday << "date" << "1900-12-31" << "出生日期须在1901年至2050年之间！" << F::BirthDate;
    QTest::newRow("after 2050") << birthday << "date" << "2051-01-01" << "出生日期须在1901年至2050年之间！" << F::BirthDate;
    QTest::newRow("first day") << birthday << "date" << "1901-01-01" << "" << F::Surname;
    QTest::newRow("today") << birthday << "date" << "2025-06-01" << "" << F::Surname;
    QTest::newRow("tomorrow") << birthday << "date" << "2025-06-02" << "出生日期不能晚于今天！" << F::BirthDate;
    QTest::newRow("no hour") << birthday << "hour" << "-1" << "请选择出生时辰！" << F::BirthHour;
    QTest::newRow("hour 24") << birthday << "hour" << "24" << "请选择出生时辰！" << F::BirthHour;
    QTest::newRow("no blood type") << birthday << "bloodType" << "" << "" << F::Surname;
    QTest::newRow("unknown blood type, not read") << birthday << "bloodType" << "C型" << "" << F::Surname;
    // Each reading needs only what it reads.
    QTest::newRow("姓名分析 without a date") << R::NameAnalysis << "date" << "" << "" << F::Surname;
    QTest::newRow("三才吉凶 with a date to come") << R::ThreeTalents << "date" << "2030-01-01" << "" << F::Surname;
    QTest::newRow("姓名分析 without a name") << R::NameAnalysis << "givenName" << "" << "请输入名字！" << F::GivenName;
    QTest::newRow("血型论命 without a date") << R::BloodType << "date" << "" << "" << F::Surname;
    QTest::newRow("血型论命 without a blood type") << R::BloodType << "bloodType" << "" << "请选择血型！" << F::BloodType;
    QTest::newRow("血型论命 in lower case") << R::BloodType << "bloodType" << "ab型" << "" << F::Surname;
    QTest::newRow("血型论命 in mixed case") << R::BloodType << "bloodType" << "Ab型" << "血型请选择A型、B型、O型或AB型！" << F::BloodType;
    QTest::newRow("血型论命 of C") << R::BloodType << "bloodType" << "C型" << "血型请选择A型、B型、O型或AB型！" << F::BloodType;
    QTest::newRow("属相论命 without an hour") << R::Zodiac << "hour" << "-1" << "" << F::Surname;
    QTest::newRow("属相论命 without a date") << R::Zodiac << "date" << "" << "请输入正确的出生日期，例如1980-05-07！" << F::BirthDate;
    QTest::newRow("星座缺陷 born tomorrow") << R::Flaws << "date" << "2025-06-02" << "出生日期不能晚于今天！" << F::BirthDate;
}
// clang-format on

void PersonEntryTests::entryFaults()
{
    QFETCH(PersonReading, reading);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, fault);
    QFETCH(PersonField, at);
    const ScopedToday today(QDate(2025, 6, 1));
    PersonEntry entry = ouyang();
    if (field == QLatin1String("surname"))
        entry.surname = value;
    else if (field == QLatin1String("givenName"))
        entry.givenName = value;
    else if (field == QLatin1String("date"))
        entry.birthDate = QDate::fromString(value, QStringLiteral("yyyy-MM-dd"));
    else if (field == QLatin1String("hour"))
        entry.birthHour = value.toInt();
    else if (field == QLatin1String("bloodType"))
        entry.bloodType = value;
    const PersonEntryFault found = CheckPersonEntry(entry, reading);
    QCOMPARE(found.message, fault);
    if (!fault.isEmpty())
        QCOMPARE(found.field, at);
}

// clang-format off
void PersonEntryTests::birthDatesAsPeopleWriteThem_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("hyphens") << "1980-05-07" << QDate(1980, 5, 7);
    QTest::newRow("short hyphens") << "1980-5-7" << QDate(1980, 5, 7);
    QTest::newRow("slashes") << "1980/5/7" << QDate(1980, 5, 7);
    QTest::newRow("dots") << " 1980.05.07 " << QDate(1980, 5, 7);
    QTest::newRow("digits only") << "19800507" << QDate(1980, 5, 7);
    QTest::newRow("Chinese") << "1980年5月7日" << QDate(1980, 5, 7);
    QTest::newRow("no such day") << "1980-02-30" << QDate();
    QTest::newRow("mixed separators") << "1980-5/7" << QDate(1980, 5, 7);
    QTest::newRow("words") << "五月七日" << QDate();
    QTest::newRow("empty") << "" << QDate();
}
// clang-format on

void PersonEntryTests::birthDatesAsPeopleWriteThem()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(ParseBirthDate(text), date);
}
