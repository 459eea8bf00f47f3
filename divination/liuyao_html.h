#pragma once

#include "divination/chart_html.h"
#include "divination/hexagram_texts.h"
#include "divination/liuyao.h"

#include <QList>

// The 六爻 chart as rich text for the chart window: the moment with its four pillars and the
// day's void branches, then one row for each line from the top down (six spirits, kin, 纳甲,
// the line drawn, 世 and 应, the coins that made it, and for a moving line what it turns into),
// the changed hexagram beside it, and the texts.

// How the six lines were obtained.
enum class LiuyaoCast
{
    Coins,     // the user tossed the coins six times
    AutoCoins, // Moravel tossed them
    Time,      // the 梅花 casting of the moment
    Typed      // six line values the user typed
};

// The name of a line value: "老阴" 6, "少阳" 7, "少阴" 8, "老阳" 9.
QString LineValueName(int value); // [6, 9]

// What the chart area shows before the first cast: the ways of casting and how to read it.
QString LiuyaoIntroductionHtml();

// The tosses made so far (at most six, the first for the bottom line): the six places drawn from
// the top down, those tossed filled in, the last toss told in words.
QString LiuyaoTossesHtml(const QList<CoinToss>& tosses);

// tosses: the coins of each line for a cast by coins, else empty. mainText and changedText: the
// texts of chart.main and chart.changed (LookUpHexagramText).
QString LiuyaoChartHtml(const LiuyaoChart& chart, LiuyaoCast cast, const QList<CoinToss>& tosses,
                        const CastHeading& heading, const HexagramText& mainText,
                        const HexagramText& changedText);
