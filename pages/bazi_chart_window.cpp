#include "pages/bazi_chart_window.h"

#include "core/clock.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>

QPointer<BaziChartWindow> FrmBaziChart;

BaziChartWindow::BaziChartWindow(const std::optional<ChartRequest>& defaults, QWidget* parent)
    : ChartWindow(QStringLiteral("四柱八字排盘"), QStringLiteral("FrmBaziChart"), parent)
{
    const ChartRequest values = defaults.value_or(ChartRequest{});
    const QLocale chinese(QLocale::Chinese, QLocale::China);

    NameEdit = new QLineEdit(values.name, formArea);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setMaxLength(20);
    NameEdit->setFixedWidth(150);
    NameEdit->setPlaceholderText(QStringLiteral("可不填"));
    NameEdit->setToolTip(QStringLiteral("可不填，只用于标在命盘上"));
    addFormRow(QStringLiteral("姓名"), NameEdit);

    auto* sexRow = new QWidget(formArea);
    auto* sexLayout = new QHBoxLayout(sexRow);
    sexLayout->setContentsMargins(0, 0, 0, 0);
    sexLayout->setSpacing(16);
    MaleButton = new QRadioButton(QStringLiteral("男（乾造）"), sexRow);
    MaleButton->setObjectName(QStringLiteral("MaleButton"));
    FemaleButton = new QRadioButton(QStringLiteral("女（坤造）"), sexRow);
    FemaleButton->setObjectName(QStringLiteral("FemaleButton"));
    auto* sexes = new QButtonGroup(sexRow);
    sexes->addButton(MaleButton);
    sexes->addButton(FemaleButton);
    (values.sex == Sex::Male ? MaleButton : FemaleButton)->setChecked(true);
    sexLayout->addWidget(MaleButton);
    sexLayout->addWidget(FemaleButton);
    sexLayout->addStretch(1);
    addFormField(QStringLiteral("性别"), sexRow);

    BirthDateEdit = new QDateEdit(formArea);
    BirthDateEdit->setObjectName(QStringLiteral("BirthDateEdit"));
    BirthDateEdit->setLocale(chinese);
    BirthDateEdit->setDateRange(QDate(FirstChartYear, 1, 1), QDate(LastChartYear, 12, 31));
    BirthDateEdit->setDisplayFormat(QStringLiteral("yyyy年M月d日"));
    BirthDateEdit->setCalendarPopup(true);
    BirthDateEdit->setDate(values.date.isValid() ? values.date : QDate(1990, 1, 1));
    BirthDateEdit->setToolTip(QStringLiteral("公历，1901年至2050年"));
    addFormRow(QStringLiteral("出生日期"), BirthDateEdit);

    BirthTimeEdit = new QTimeEdit(formArea);
    BirthTimeEdit->setObjectName(QStringLiteral("BirthTimeEdit"));
    BirthTimeEdit->setLocale(chinese);
    BirthTimeEdit->setDisplayFormat(QStringLiteral("HH:mm"));
    BirthTimeEdit->setTime(values.time.isValid() ? values.time : QTime(12, 0));
    addFormField(QStringLiteral("出生时间"),
                 withRemark(BirthTimeEdit, QStringLiteral("北京时间，不作真太阳时校正")));

    LateZiBox = new QComboBox(formArea);
    LateZiBox->setObjectName(QStringLiteral("LateZiBox"));
    LateZiBox->addItem(QStringLiteral("23点起即算作次日，日柱随之换日（子初换日）"));
    LateZiBox->addItem(QStringLiteral("23点至24点为夜子时，日柱仍用当日"));
    LateZiBox->setCurrentIndex(values.lateZiHour == LateZiHour::NextDay ? 0 : 1);
    addFormRow(QStringLiteral("夜间子时"), LateZiBox);

    setIntroduction(FourPillarsIntroductionHtml());
}

ChartRequest BaziChartWindow::request() const
{
    ChartRequest request;
    request.name = NameEdit->text().trimmed();
    request.date = BirthDateEdit->date();
    request.time = BirthTimeEdit->time();
    request.sex = FemaleButton->isChecked() ? Sex::Female : Sex::Male;
    request.lateZiHour = LateZiBox->currentIndex() == 1 ? LateZiHour::SameDay : LateZiHour::NextDay;
    return request;
}

ChartWindow::Drawing BaziChartWindow::drawChart()
{
    const std::optional<QString> chart = FourPillarsChartHtml(request(), Today());
    if (!chart)
        return {
            {}, QStringLiteral("出生日期须在1901年1月1日至2050年12月31日之间。"), BirthDateEdit};
    return {*chart, {}, nullptr};
}

BaziChartWindow* ShowBaziChart(const std::optional<ChartRequest>& defaults, QWidget* parent)
{
    auto* window = new BaziChartWindow(defaults, parent);
    FrmBaziChart = window;
    window->show();
    return window;
}
