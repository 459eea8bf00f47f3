#pragma once

class CommandHost;
struct CatalogueItem;

// The 周易 charts Moravel casts itself, from the 周易 menu and the side bar's 周易 pop-up: each
// opens one more window, filled from the person entered in the main window.
void OpenMeihuaChart(CommandHost& host, const CatalogueItem& item);
void OpenLiuyaoChart(CommandHost& host, const CatalogueItem& item);
void OpenZiweiChart(CommandHost& host, const CatalogueItem& item);
