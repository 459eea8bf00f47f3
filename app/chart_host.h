#pragma once

class TFrmmain;

// The built-in chart host: the chart page that 四柱八字排盘 opens is served inside the program,
// its form filled from the window's current subject. The default of the configured chart host
// (Setting::ChartServiceHost) names it; a configured external host takes its place. Safe to
// call again: the handler is installed once and follows the window given last.
void ServeBuiltInCharts(TFrmmain& window);
