#include "calendar/person_entry.h"

#include "calendar/date_cn.h"
#include "calendar/lunar_date.h"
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

} // namespace

QStringList BloodTypes()
{
    return {QStringLiteral("A型"), QStringLiteral("B型"), QStringLiteral("O型"),
            QStringLiteral("AB型")};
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

QString PersonEntryError(const PersonEntry& entry)
{
    if (entry.surname.isEmpty())
        return QStringLiteral("请输入姓氏！");
    if (entry.givenName.isEmpty())
        return QStringLiteral("请输入名字！");
    if (!isChineseNamePart(entry.surname) || !isChineseNamePart(entry.givenName))
        return QStringLiteral("姓氏和名字请各输入一到两个汉字！");
    if (!entry.birthDate.isValid())
        return QStringLiteral("请输入正确的出生日期，例如1980-05-07！");
    if (entry.birthDate.year() < FirstBirthYear || entry.birthDate.year() > LastBirthYear)
        return QStringLiteral("出生日期须在1901年至2050年之间！");
    if (entry.birthHour < 0 || entry.birthHour > 23)
        return QStringLiteral("请选择出生时辰！");
    if (!entry.bloodType.isEmpty() && !BloodTypes().contains(entry.bloodType))
        return QStringLiteral("血型请选择A型、B型、O型或AB型！");
    return {};
}

QString LunarDateText(const QDate& date)
{
    const std::optional<LunarDate> lunar = LunarDateOf(date);
    return lunar ? LunarDateName(*lunar) : QString();
}

CurrentSubject SubjectOfPerson(const PersonEntry& entry)
{
    const QDate& date = entry.birthDate;
    CurrentSubject subject;
    subject.Surname = entry.surname;
    subject.GivenName = entry.givenName;
    subject.BloodType = entry.bloodType;
    subject.BirthTimeText = QStringLiteral("时:%1").arg(entry.birthHour, 2, 10, QLatin1Char('0'));
    subject.BirthDateText = date.toString(QStringLiteral("yyyy-MM-dd"));
    subject.LunarDateText = LunarDateText(date);
    subject.StarSign = StarSignOfDate(date);
    subject.Zodiac = ZodiacOfDate(date).right(1);
    subject.BirthdayKey = QStringLiteral("%1月%2日").arg(date.month()).arg(date.day());
    return subject;
}
