#pragma once

#include "calendar/four_pillars.h"
#include "divination/hexagram.h"

#include <QString>

// Pieces of rich text the three 周易 charts share, in the classes of the chart style sheet
// (ChartWindow::ChartStyleSheet): the elements in their colours (.e0 木 … .e4 水), hexagrams
// drawn as bars, the lead paragraph naming who asks and what.

// Who casts and about what, as the form holds it; both may be empty. They come from the user
// and are escaped wherever they are shown.
struct CastHeading
{
    QString name;
    QString question;
};

// A text in the colour of its element.
QString ElementColoured(const QString& text, Element element);
// A stem and branch, each in the colour of its element.
QString PillarColoured(Pillar pillar);

// One line of a hexagram as a bar (yang whole, yin broken), in the colour of moving lines when
// it moves.
QString LineDrawingHtml(bool yang, bool moving = false);

// A hexagram as six bars, the top line first, the moving lines (bit n − 1 for line n) in their
// colour with ○ (old yang) or × (old yin) beside them.
QString HexagramDrawingHtml(Hexagram hexagram, int movingLines = 0);

// The mark of a moving line: "○" for an old yang line, "×" for an old yin one.
QString MovingMark(bool yang);

// The lead paragraph's first line: the name in bold and the question, escaped; empty when
// both are empty.
QString CastHeadingHtml(const CastHeading& heading);
