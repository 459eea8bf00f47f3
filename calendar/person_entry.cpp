#include "calendar/person_entry.h"

#include "calendar/date_cn.h"
#include "calendar/lunar_date.h"
#include "core/clock.h"
#include "core/gbk_text.h"

#include <QRegularExpression>

namespace {

bool isChineseNamePart(const QString& part)
{
    if (part.isEmpty() || part.size() > 2 || FromGbk(ToGbk(part)) != part)
        return false;
    for (const QChar c : part) {
        if (c.script() != QChar::Script_Han)
            return false;
    }
    return true;
}

QString namePartFault(const QString& part, PersonField field)
{
    if (part.isEmpty())
        return field == PersonField::Surname ? QStringLiteral("请输入姓氏！")
                                             : QStringLiteral("请输入名字！");
    if (!isChineseNamePart(part))
        return QStringLiteral("姓氏和名字请各输入一到两个汉字！");
    return {};
}

QString birthDateFault(const QDate& date)
{
    if (!date.isValid())
        return QStringLiteral("请输入正确的出生日期，例如1980-05-07！");
    if (date.year() < FirstBirthYear || date.year() > LastBirthYear)
        return QStringLiteral("出生日期须在1901年至2050年之间！");
    if (date > Today())
        return QStringLiteral("出生日期不能晚于今天！");
    return {};
}

QString birthHourFault(int hour)
{
    return hour < 0 || hour > 23 ? QStringLiteral("请选择出生时辰！") : QString();
}

QString bloodTypeFault(const QString& bloodType)
{
    if (bloodType.isEmpty())
        return QStringLiteral("请选择血型！");
    if (!IsBloodType(bloodType))
        return QStringLiteral("血型请选择A型、B型、O型或AB型！");
    return {};
}

QString fieldFault(const PersonEntry& entry, PersonField field)
{
    switch (field) {
    case PersonField::Surname:
        return namePartFault(entry.surname, field);
    case PersonField::GivenName:
        return namePartFault(entry.givenName, field);
    case PersonField::BirthDate:
        return birthDateFault(entry.birthDate);
    case PersonField::BirthHour:
        return birthHourFault(entry.birthHour);
    case PersonField::BloodType:
        return bloodTypeFault(entry.bloodType);
    }
    return {};
}

} // namespace

bool ReadingNeeds(PersonReading reading, PersonField field)
{
    switch (field) {
    case PersonField::Surname:
    case PersonField::GivenName:
        return true;
    case PersonField::BirthDate:
        return reading != PersonReading::NameAnalysis && reading != PersonReading::ThreeTalents &&
               reading != PersonReading::BloodType;
    case PersonField::BirthHour:
        return reading == PersonReading::Birthday;
    case PersonField::BloodType:
        return reading == PersonReading::BloodType;
    }
    return false;
}

QStringList BloodTypes()
{
    return {QStringLiteral("A型"), QStringLiteral("B型"), QStringLiteral("O型"),
            QStringLiteral("AB型")};
}

bool IsBloodType(const QString& text)
{
    // Mixed case ("Ab型") is none: the reading has no text for it.
    static const QStringList lowerCase{QStringLiteral("a型"), QStringLiteral("b型"),
                                       QStringLiteral("o型"), QStringLiteral("ab型")};
    return BloodTypes().contains(text) || lowerCase.contains(text);
}

QDate ParseBirthDate(const QString& text)
{
    static const QRegularExpression separated(
        QStringLiteral("^(\\d{4})(?:[-/.](\\d{1,2})[-/.](\\d{1,2})|年(\\d{1,2})月(\\d{1,2})日?)$"));
    static const QRegularExpression compact(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})$"));
    const QString trimmed = text.trimmed();
    if (const QRegularExpressionMatch m = compact.match(trimmed); m.hasMatch())
        return QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    const QRegularExpressionMatch m = separated.match(trimmed);
    if (!m.hasMatch())
        return {};
    const bool hyphens = m.capturedLength(2) > 0;
    return QDate(m.captured(1).toInt(), m.captured(hyphens ? 2 : 4).toInt(),
                 m.captured(hyphens ? 3 : 5).toInt());
}

PersonEntryFault CheckPersonEntry(const PersonEntry& entry, PersonReading reading)
{
    for (const PersonField field :
         {PersonField::Surname, PersonField::GivenName, PersonField::BirthDate,
          PersonField::BirthHour, PersonField::BloodType}) {
        if (!ReadingNeeds(reading, field))
            continue;
        if (QString message = fieldFault(entry, field); !message.isEmpty())
            return {message, field};
    }
    return {};
}

QString LunarDateText(const QDate& date)
{
    const std::optional<LunarDate> lunar = LunarDateOf(date);
    return lunar ? LunarDateName(*lunar) : QString();
}

CurrentSubject SubjectOfPerson(const PersonEntry& entry)
{
    CurrentSubject subject;
    subject.Surname = entry.surname;
    subject.GivenName = entry.givenName;
    if (bloodTypeFault(entry.bloodType).isEmpty())
        subject.BloodType = entry.bloodType;
    // The birthday header prints bytes 4 and 5 trimmed: "8点", not "08点".
    if (birthHourFault(entry.birthHour).isEmpty())
        subject.BirthTimeText = QStringLiteral("时:%1").arg(entry.birthHour, 2);
    if (const QDate& date = entry.birthDate; birthDateFault(date).isEmpty()) {
        subject.BirthDateText = date.toString(QStringLiteral("yyyy-MM-dd"));
        subject.LunarDateText = LunarDateText(date);
        subject.StarSign = StarSignOfDate(date);
        subject.Zodiac = ZodiacOfDate(date).right(1);
        subject.BirthdayKey = QStringLiteral("%1月%2日").arg(date.month()).arg(date.day());
    }
    return subject;
}
