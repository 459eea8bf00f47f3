#pragma once

#include "calendar/four_pillars.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

struct CurrentSubject;

// The built-in chart of 四柱八字排盘: the birth its form holds, and the chart drawn as rich text
// for the chart window (see chart_window.h, whose ChartStyleSheet styles it). Every text that
// comes from the user is HTML-escaped.

// The path of the chart page under a chart-service host.
inline constexpr char ChartPagePath[] = "/sm/paipan/pp_bazi.asp";

// A birth as the form holds it.
struct ChartRequest
{
    QString name; // may be empty
    QDate date;
    QTime time;
    Sex sex = Sex::Male;
    LateZiHour lateZiHour = LateZiHour::NextDay;
};

// The form's first values from the person entered in the main window: the name, the birth
// date and the hour; nothing when no birth date is there.
std::optional<ChartRequest> ChartRequestFromSubject(const CurrentSubject& subject);

// What the chart area shows before the first chart: what the form asks for and how the chart
// is worked out.
QString FourPillarsIntroductionHtml();

// The chart of a birth: the four pillars with their ten gods, hidden stems and sound elements,
// the count of the five elements, the luck pillars and ten luck years, which begin in the year
// of today (or of birth, if later); nothing for a birth outside 1901–2050.
std::optional<QString> FourPillarsChartHtml(const ChartRequest& request, const QDate& today);
