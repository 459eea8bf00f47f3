#include "divination/liuyao_window.h"

#include "divination/cast_fields.h"
#include "divination/cast_input.h"
#include "divination/liuyao_html.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>

namespace {

enum CastKindIndex
{
    ByHand,
    ByMoravel,
    ByTime,
    ByTyping
};

} // namespace

LiuyaoChartWindow::LiuyaoChartWindow(const CurrentSubject& subject, quint64 seed, QWidget* parent)
    : ChartWindow(QStringLiteral("六爻起卦"), QStringLiteral("FrmLiuyaoChart"), parent),
      tosser(seed)
{
    drawButton->setText(QStringLiteral("起卦"));
    nameField = CastNameField(subject, formArea);
    addFormRow(QStringLiteral("姓名"), nameField);
    questionField = CastQuestionField(formArea);
    addFormField(QStringLiteral("所问"), questionField);

    castKind = new QComboBox(formArea);
    castKind->setObjectName(QStringLiteral("castKind"));
    castKind->addItems({QStringLiteral("亲手摇卦"), QStringLiteral("代为摇卦"),
                        QStringLiteral("时间起卦"), QStringLiteral("报数起卦")});
    addFormRow(QStringLiteral("起卦方式"), castKind);
    momentField = CastMomentField(formArea);
    addFormField(QStringLiteral("起卦时间"), momentField);

    auto* coins = new QWidget(formArea);
    auto* coinsLayout = new QHBoxLayout(coins);
    coinsLayout->setContentsMargins(0, 0, 0, 0);
    coinsLayout->setSpacing(6);
    tossButton = new QPushButton(QStringLiteral("摇卦"), coins);
    tossButton->setObjectName(QStringLiteral("tossButton"));
    tossButton->setAutoDefault(false);
    againButton = new QPushButton(QStringLiteral("重新摇卦"), coins);
    againButton->setObjectName(QStringLiteral("againButton"));
    againButton->setAutoDefault(false);
    coinsLayout->addWidget(tossButton);
    coinsLayout->addWidget(againButton);
    addFormRow(QStringLiteral("铜钱"), coins);

    linesField = new QLineEdit(formArea);
    linesField->setObjectName(QStringLiteral("linesField"));
    linesField->setMaxLength(24);
    linesField->setFixedWidth(200);
    linesField->setPlaceholderText(QStringLiteral("自初爻起六个数，如 789678"));
    addFormField(QStringLiteral("六爻数值"), linesField);

    connect(castKind, &QComboBox::currentIndexChanged, this, &LiuyaoChartWindow::followCastKind);
    connect(tossButton, &QPushButton::clicked, this, &LiuyaoChartWindow::tossOnce);
    connect(againButton, &QPushButton::clicked, this, &LiuyaoChartWindow::startAgain);
    followCastKind();
    setIntroduction(LiuyaoIntroductionHtml());
}

void LiuyaoChartWindow::followCastKind()
{
    const int kind = castKind->currentIndex();
    tossButton->setEnabled(kind == ByHand && madeTosses.size() < 6);
    againButton->setEnabled(kind == ByHand && !madeTosses.isEmpty());
    linesField->setEnabled(kind == ByTyping);
}

void LiuyaoChartWindow::tossOnce()
{
    if (madeTosses.size() >= 6)
        return;
    madeTosses << tosser.toss();
    followCastKind();
    if (madeTosses.size() < 6) {
        setIntroduction(LiuyaoTossesHtml(madeTosses));
        tossButton->setFocus();
    } else {
        draw();
        againButton->setFocus();
    }
}

void LiuyaoChartWindow::startAgain()
{
    madeTosses.clear();
    followCastKind();
    setIntroduction(LiuyaoTossesHtml(madeTosses));
    tossButton->setFocus();
}

ChartWindow::Drawing LiuyaoChartWindow::drawChart()
{
    const QDateTime moment = momentField->dateTime();
    std::array<int, 6> values{};
    QList<CoinToss> shownTosses;
    LiuyaoCast cast = LiuyaoCast::Typed;
    switch (castKind->currentIndex()) {
    case ByHand:
        if (madeTosses.size() < 6) {
            return CastFault(
                QStringLiteral("六爻还差%1爻：请按“摇卦”再掷%1次铜钱。").arg(6 - madeTosses.size()),
                tossButton);
        }
        shownTosses = madeTosses;
        cast = LiuyaoCast::Coins;
        break;
    case ByMoravel:
        for (int line = 0; line < 6; ++line)
            shownTosses << tosser.toss();
        cast = LiuyaoCast::AutoCoins;
        break;
    case ByTime:
        if (const std::optional<std::array<int, 6>> lines = LiuyaoLinesByTime(moment))
            values = *lines;
        else
            return CastFault(OutsideCalendarMoment(), momentField);
        cast = LiuyaoCast::Time;
        break;
    default: {
        const TypedLines typed = ParseLineValues(linesField->text());
        if (!typed.fault.isEmpty())
            return CastFault(typed.fault, linesField);
        values = typed.values;
        break;
    }
    }
    for (int line = 0; line < shownTosses.size(); ++line)
        values[line] = shownTosses[line].value();

    const std::optional<LiuyaoChart> chart = LiuyaoChartOf(values, moment);
    if (!chart)
        return CastFault(OutsideCalendarMoment(), momentField);
    return {LiuyaoChartHtml(*chart, cast, shownTosses,
                            {nameField->text().trimmed(), questionField->text().trimmed()},
                            LookUpHexagramText(KingWenNumber(chart->main)),
                            LookUpHexagramText(KingWenNumber(chart->changed))),
            {},
            nullptr};
}

LiuyaoChartWindow* ShowLiuyaoChart(const CurrentSubject& subject, QWidget* parent)
{
    auto* window = new LiuyaoChartWindow(subject, QRandomGenerator::system()->generate64(), parent);
    window->show();
    return window;
}
