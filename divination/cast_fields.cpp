#include "divination/cast_fields.h"

#include "calendar/date_cn.h"
#include "core/clock.h"
#include "core/current_subject.h"

#include <QDateTimeEdit>
#include <QLineEdit>

QLineEdit* CastNameField(const CurrentSubject& subject, QWidget* parent)
{
    auto* field = new QLineEdit(subject.Surname + subject.GivenName, parent);
    field->setObjectName(QStringLiteral("nameField"));
    field->setMaxLength(20);
    field->setFixedWidth(150);
    field->setPlaceholderText(QStringLiteral("可不填"));
    return field;
}

QLineEdit* CastQuestionField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("questionField"));
    field->setMaxLength(40);
    field->setFixedWidth(260);
    field->setPlaceholderText(QStringLiteral("可不填，如“问今年的事业”"));
    return field;
}

QDateTimeEdit* CastMomentField(QWidget* parent)
{
    auto* field = new QDateTimeEdit(parent);
    field->setObjectName(QStringLiteral("momentField"));
    field->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    field->setDisplayFormat(QStringLiteral("yyyy年M月d日 HH:mm"));
    field->setCalendarPopup(true);
    field->setDateTimeRange(QDateTime(QDate(FirstCalendarYear, 1, 1), QTime(0, 0)),
                            QDateTime(QDate(LastCalendarYear, 12, 31), QTime(22, 59)));
    field->setDateTime(QDateTime(Today(), QTime::currentTime()));
    return field;
}

QString OutsideCalendarMoment()
{
    return QStringLiteral("起卦的时间须在公历%1年1月1日0:00至%2年12月31日22:59之间。")
        .arg(FirstCalendarYear)
        .arg(LastCalendarYear);
}

ChartWindow::Drawing CastFault(const QString& fault, QWidget* field)
{
    return {QString(), fault, field};
}
