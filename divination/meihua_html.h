#pragma once

#include "divination/chart_html.h"
#include "divination/hexagram_texts.h"
#include "divination/meihua.h"

// The 梅花易数 chart as rich text for the chart window: how the cast was counted, 本卦, 互卦
// and 变卦 drawn side by side with their names and trigrams, 体 and 用 with their elements and
// how the other trigrams stand to 体, then the judgments and the moving line's text.

// What the chart area shows before the first cast: the two ways of casting and how 体 and 用
// are read.
QString MeihuaIntroductionHtml();

// mainText and changedText: the texts of chart.main and chart.changed (LookUpHexagramText).
QString MeihuaChartHtml(const MeihuaChart& chart, const CastHeading& heading,
                        const HexagramText& mainText, const HexagramText& changedText);
