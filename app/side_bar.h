#pragma once

class QWidget;

// The side bar's column of links, built from its table: sections of links, each link running a
// catalogue item (enabled, hinted and disabled as its action is) or popping up a catalogue
// menu beside the bar. The links are named "SideLink_" followed by the catalogue id. The window
// holds the catalogue's actions and menus (BuildCatalogueMenus).
QWidget* CreateSideBarLinks(const QWidget& window, QWidget* parent);
