#pragma once

#include <QUrl>

class QMenu;
class CommandHost;
struct CatalogueItem;

// Addresses handed to the desktop, which opens them with the user's own mail program or
// browser. Each needs its configured value; the catalogue disables them while it is missing.

// The QQ web chat with the configured QQ number; empty while no number is configured.
QUrl QQChatAddress();

void MailUs(CommandHost& host, const CatalogueItem& item);       // 给我们发邮件
void ChatOnQQ(CommandHost& host, const CatalogueItem& item);     // 与QQ对话, QQ服务
void OpenHomePage(CommandHost& host, const CatalogueItem& item); // 公司主页

// One item per configured other product, opening its page; a disabled item with the hint
// while none is configured.
void FillOtherProductsMenu(QMenu* menu);
