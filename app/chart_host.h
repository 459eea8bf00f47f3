#pragma once

class CommandHost;

// The built-in chart host: the chart page that 四柱八字排盘 opens is served inside the program,
// its form filled from the host's current subject. The default of the configured chart host
// (Setting::ChartServiceHost) names it; a configured external host takes its place. Safe to
// call again: the handler is installed once and follows the host given last.
void ServeBuiltInCharts(CommandHost& host);
