#pragma once

class TFrmmain;
struct CatalogueItem;

// The 周易 charts Moravel casts itself, from the 周易 menu and the side bar's 周易 pop-up: each
// opens one more window, filled from the person entered in the main window.
void OpenMeihuaChart(TFrmmain& window, const CatalogueItem& item);
void OpenLiuyaoChart(TFrmmain& window, const CatalogueItem& item);
void OpenZiweiChart(TFrmmain& window, const CatalogueItem& item);
