#pragma once

#include "divination/ziwei.h"

#include <QDate>
#include <QString>

// The 紫微斗数 chart as rich text for the chart window: the customary square of twelve palaces,
// 巳午未申 along the top, 寅丑子亥 along the bottom, 辰卯 on the left and 酉戌 on the right,
// round a centre that tells whose chart it is. Each palace shows its stars with their
// transformations, its name, stem and branch and the ages of its 大限; 命宫 is shaded, and
// 身宫, the 大限 and the 流年 of today's lunar year are marked.

// What the chart area shows before the first chart.
QString ZiweiIntroductionHtml();

// The name may be empty; it comes from the user and is escaped. today: the day whose lunar year
// gives the 流年 and whose age the 大限.
QString ZiweiChartHtml(const ZiweiChart& chart, const QString& name, const QDate& today);

// The branch of each cell of the square, row by row from the top left; -1 for the centre.
std::array<int, 16> ZiweiGridBranches();
