#include "divination/ziwei_window.h"

#include "calendar/date_cn.h"
#include "core/clock.h"
#include "divination/cast_fields.h"
#include "divination/cast_input.h"
#include "divination/meihua.h"
#include "divination/ziwei_html.h"
#include "pages/chart_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QStackedWidget>

ZiweiChartWindow::ZiweiChartWindow(const CurrentSubject& subject, QWidget* parent)
    : ChartWindow(QStringLiteral("紫微斗数排盘"), QStringLiteral("FrmZiweiChart"), parent)
{
    const std::optional<ChartRequest> birth = ChartRequestFromSubject(subject);

    nameField = CastNameField(subject, formArea);
    addFormRow(QStringLiteral("姓名"), nameField);

    sexField = new QComboBox(formArea);
    sexField->setObjectName(QStringLiteral("sexField"));
    sexField->addItems({QStringLiteral("男"), QStringLiteral("女")});
    addFormField(QStringLiteral("性别"), sexField);

    calendarField = new QComboBox(formArea);
    calendarField->setObjectName(QStringLiteral("calendarField"));
    calendarField->addItems({QStringLiteral("公历"), QStringLiteral("农历")});
    addFormRow(QStringLiteral("历法"), calendarField);

    dateFields = new QStackedWidget(formArea);
    birthDate = new QDateEdit(dateFields);
    birthDate->setObjectName(QStringLiteral("birthDate"));
    birthDate->setLocale(QLocale(QLocale::Chinese, QLocale::China));
    birthDate->setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    birthDate->setCalendarPopup(true);
    birthDate->setDateRange(QDate(FirstCalendarYear, 1, 1), QDate(LastCalendarYear, 12, 31));
    birthDate->setDate(birth ? birth->date : QDate(1990, 1, 1));
    dateFields->addWidget(birthDate);

    auto* lunar = new QWidget(dateFields);
    auto* lunarLayout = new QHBoxLayout(lunar);
    lunarLayout->setContentsMargins(0, 0, 0, 0);
    lunarYear = new QSpinBox(lunar);
    lunarYear->setObjectName(QStringLiteral("lunarYear"));
    lunarYear->setRange(FirstCalendarYear - 1, LastCalendarYear);
    lunarYear->setSuffix(QStringLiteral("年"));
    lunarMonth = new QComboBox(lunar);
    lunarMonth->setObjectName(QStringLiteral("lunarMonth"));
    for (int month = 1; month <= 12; ++month)
        lunarMonth->addItem(LunarMonthNameOf(month));
    leapMonth = new QCheckBox(QStringLiteral("闰月"), lunar);
    leapMonth->setObjectName(QStringLiteral("leapMonth"));
    lunarDay = new QComboBox(lunar);
    lunarDay->setObjectName(QStringLiteral("lunarDay"));
    for (int day = 1; day <= 30; ++day)
        lunarDay->addItem(LunarDayNameOf(day));
    lunarLayout->addWidget(lunarYear);
    lunarLayout->addWidget(lunarMonth);
    lunarLayout->addWidget(leapMonth);
    lunarLayout->addWidget(lunarDay);
    lunarLayout->addStretch();
    dateFields->addWidget(lunar);
    addFormField(QStringLiteral("出生日期"), dateFields);

    hourField = new QComboBox(formArea);
    hourField->setObjectName(QStringLiteral("hourField"));
    for (int hour = 0; hour < 24; ++hour) {
        hourField->addItem(
            QStringLiteral("%1时（%2）").arg(hour).arg(HourBranchName(HourBranch(hour))));
    }
    hourField->setCurrentIndex(birth ? birth->time.hour() : 12);
    addFormRow(QStringLiteral("出生时间"),
               withRemark(hourField, QStringLiteral("北京时间，23点起算作次日子时")));

    connect(calendarField, &QComboBox::currentIndexChanged, this,
            &ZiweiChartWindow::followCalendar);
    setIntroduction(ZiweiIntroductionHtml());
}

// The date moves to the other calendar when the user switches, so that a date already chosen
// is not lost; a lunar date that is no day keeps the Gregorian field as it was.
void ZiweiChartWindow::followCalendar()
{
    if (calendarField->currentIndex() == 1) {
        if (const std::optional<LunarDate> lunar = LunarDateOf(birthDate->date())) {
            lunarYear->setValue(lunar->year);
            lunarMonth->setCurrentIndex(lunar->month - 1);
            leapMonth->setChecked(lunar->leap);
            lunarDay->setCurrentIndex(lunar->day - 1);
        }
    } else {
        const QDate date = GregorianDateOf({lunarYear->value(), lunarMonth->currentIndex() + 1,
                                            leapMonth->isChecked(), lunarDay->currentIndex() + 1});
        if (date.isValid())
            birthDate->setDate(date);
    }
    dateFields->setCurrentIndex(calendarField->currentIndex());
}

ChartWindow::Drawing ZiweiChartWindow::drawChart()
{
    QDate date = birthDate->date();
    if (calendarField->currentIndex() == 1) {
        const LunarDate lunar{lunarYear->value(), lunarMonth->currentIndex() + 1,
                              leapMonth->isChecked(), lunarDay->currentIndex() + 1};
        const LunarDateCheck check = CheckLunarDate(lunar);
        if (!check.fault.isEmpty()) {
            QWidget* field = lunarYear;
            if (check.part == LunarDatePart::Month)
                field = leapMonth;
            else if (check.part == LunarDatePart::Day)
                field = lunarDay;
            return CastFault(check.fault, field);
        }
        date = GregorianDateOf(lunar);
    }
    const int hour = hourField->currentIndex();
    const Sex sex = sexField->currentIndex() == 0 ? Sex::Male : Sex::Female;
    const std::optional<ZiweiChart> chart = ZiweiChartOf(date, hour, sex);
    if (!chart) {
        // Only the 子 hour of the calendar's last day leads out of it.
        return CastFault(QStringLiteral("%1年12月31日23时出生已算作次日，超出了万年历的范围"
                                        "（公历%2年至%1年）。")
                             .arg(LastCalendarYear)
                             .arg(FirstCalendarYear),
                         hourField);
    }
    return {ZiweiChartHtml(*chart, nameField->text().trimmed(), Today()), {}, nullptr};
}

ZiweiChartWindow* ShowZiweiChart(const CurrentSubject& subject, QWidget* parent)
{
    auto* window = new ZiweiChartWindow(subject, parent);
    window->show();
    return window;
}
