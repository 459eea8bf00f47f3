#pragma once

class QMainWindow;
class QMenu;
class QPushButton;
class QWidget;

// The side bar's column of links, built from its table: sections of links, each link running a
// catalogue item (enabled, hinted and disabled as its action is) or popping up, beside the bar,
// the offered items of a catalogue menu or group. A pop-up lists no item that is not offered,
// and a menu or group that offers nothing is left out. The links are named "SideLink_", the
// pop-ups "SidePopup_" and their entries "SideItem_", each followed by the catalogue id.
// A pop-up is built when it is first opened.
QWidget* CreateSideBarLinks(QMainWindow& window, QWidget* parent);

// The pop-up of a link that pops one up, built when it is first asked for.
QMenu* SideBarPopUpMenu(QPushButton* link);
