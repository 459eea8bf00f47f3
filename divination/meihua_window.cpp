#include "divination/meihua_window.h"

#include "divination/cast_fields.h"
#include "divination/cast_input.h"
#include "divination/meihua_html.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

MeihuaChartWindow::MeihuaChartWindow(const CurrentSubject& subject, QWidget* parent)
    : ChartWindow(QStringLiteral("梅花易数"), QStringLiteral("FrmMeihuaChart"), parent)
{
    drawButton->setText(QStringLiteral("起卦"));
    nameField = CastNameField(subject, formArea);
    addFormRow(QStringLiteral("姓名"), nameField);
    questionField = CastQuestionField(formArea);
    addFormField(QStringLiteral("所问"), questionField);

    castKind = new QComboBox(formArea);
    castKind->setObjectName(QStringLiteral("castKind"));
    castKind->addItems({QStringLiteral("时间起卦"), QStringLiteral("数字起卦")});
    addFormRow(QStringLiteral("起卦方式"), castKind);
    momentField = CastMomentField(formArea);
    addFormField(QStringLiteral("起卦时间"), momentField);

    const auto numberField = [this](const char* name, const QString& placeholder) {
        auto* field = new QLineEdit(formArea);
        field->setObjectName(QLatin1String(name));
        field->setMaxLength(12);
        field->setFixedWidth(110);
        field->setPlaceholderText(placeholder);
        return field;
    };
    firstNumber = numberField("firstNumber", QStringLiteral("定上卦"));
    secondNumber = numberField("secondNumber", QStringLiteral("定下卦"));
    thirdNumber = numberField("thirdNumber", QStringLiteral("定动爻，可不填"));
    addFormRow(QStringLiteral("第一个数"), firstNumber);
    addFormField(QStringLiteral("第二个数"), secondNumber);
    addFormField(QStringLiteral("第三个数"), thirdNumber);

    connect(castKind, &QComboBox::currentIndexChanged, this, &MeihuaChartWindow::followCastKind);
    followCastKind();
    setIntroduction(MeihuaIntroductionHtml());
}

void MeihuaChartWindow::followCastKind()
{
    const bool byTime = castKind->currentIndex() == 0;
    momentField->setEnabled(byTime);
    for (QLineEdit* field : {firstNumber, secondNumber, thirdNumber})
        field->setEnabled(!byTime);
}

ChartWindow::Drawing MeihuaChartWindow::drawChart()
{
    std::optional<MeihuaChart> chart;
    if (castKind->currentIndex() == 0) {
        chart = MeihuaByTime(momentField->dateTime());
        if (!chart)
            return CastFault(OutsideCalendarMoment(), momentField);
    } else {
        const CastNumber first = ParseCastNumber(firstNumber->text(), QStringLiteral("第一个数"));
        if (!first.fault.isEmpty())
            return CastFault(first.fault, firstNumber);
        const CastNumber second = ParseCastNumber(secondNumber->text(), QStringLiteral("第二个数"));
        if (!second.fault.isEmpty())
            return CastFault(second.fault, secondNumber);
        const CastNumber third =
            ParseCastNumber(thirdNumber->text(), QStringLiteral("第三个数"), true);
        if (!third.fault.isEmpty())
            return CastFault(third.fault, thirdNumber);
        chart = MeihuaByNumbers(*first.value, *second.value, third.value);
    }
    return {MeihuaChartHtml(*chart, {nameField->text().trimmed(), questionField->text().trimmed()},
                            LookUpHexagramText(KingWenNumber(chart->main)),
                            LookUpHexagramText(KingWenNumber(chart->changed))),
            {},
            nullptr};
}

MeihuaChartWindow* ShowMeihuaChart(const CurrentSubject& subject, QWidget* parent)
{
    auto* window = new MeihuaChartWindow(subject, parent);
    window->show();
    return window;
}
