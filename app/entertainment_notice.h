#pragma once

#include <QString>

class QStatusBar;

// The one sentence that says the readings are folk tradition offered for entertainment; the
// about box, the help's first page and the first start show it.
QString EntertainmentNotice();

// At the first start of this user (remembered in the user's settings) the status bar shows the
// notice until the next hint replaces it; later starts show nothing.
void ShowEntertainmentNoticeOnFirstStart(QStatusBar& bar);
