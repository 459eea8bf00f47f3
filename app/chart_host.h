#pragma once

#include "app/settings.h"

#include <QUrl>

class CommandHost;
struct CatalogueItem;

// The built-in chart host (BuiltInChartHostAddress): chart pages that Moravel draws itself, in
// windows of its own, so that they open at once and need no network. It is the default of the
// configured chart host (Setting::ChartServiceHost); a configured outside host takes its place,
// and its pages open in a web page window.

// Whether the address is a page of the built-in host.
bool IsBuiltInChartPage(const QUrl& address);

// Opens the chart page of the address: a built-in one in its own window, its form filled from
// the host's current subject; any other address in a web page window with the caption.
void OpenChartPage(CommandHost& host, const QString& caption, const QUrl& address);

// A chart page of the chart service: the item's hint as address and its caption as caption, in
// a window of its own where the program draws the chart itself, else in a web page window.
void ChartPageByHint(CommandHost& host, const CatalogueItem& item);
