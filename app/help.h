#pragma once

#include <QString>

class CommandHost;
struct CatalogueItem;

// The first help page, help/index.html, beside the program or in its installed data folder.
QString HelpIndexFile();

// 帮助主题, 帮助中心: hands "RUdadi.chm" from the current folder to the desktop; where that
// file is missing or the desktop cannot open it, the help pages open in a help window.
void OpenHelp(CommandHost& host, const CatalogueItem& item);
