#pragma once

class CommandHost;
struct CatalogueItem;

// Commands of the person panel and its readings.

// 个人测算: shows the person panel over the work area.
void ShowPersonPanelCommand(CommandHost& host, const CatalogueItem& item);

// A reading of the person (姓名分析, 三才吉凶, …): the PersonReading in the item's number, of the
// person the panel holds. Without a complete entry the panel comes into view and says what is
// missing.
void PersonReadingCommand(CommandHost& host, const CatalogueItem& item);
