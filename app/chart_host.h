#pragma once

#include <QUrl>

class TFrmmain;

// The built-in chart host: chart pages that Moravel draws itself, in windows of its own, so that
// they open at once and need no network. It is the default of the configured chart host
// (Setting::ChartServiceHost); a configured outside host takes its place, and its pages open in
// a web page window.
inline constexpr char16_t BuiltInChartHostAddress[] = u"moravel://chart";

// Whether the address is a page of the built-in host.
bool IsBuiltInChartPage(const QUrl& address);

// Opens the chart page of the address: a built-in one in its own window, its form filled from
// the main window's current subject; any other address in a web page window with the caption.
void OpenChartPage(TFrmmain& window, const QString& caption, const QUrl& address);
