#pragma once

#include <QUrl>

class QMenu;
class CommandHost;
struct CatalogueItem;

// Addresses handed to the desktop, which opens them with the user's own mail program or
// browser. Each needs its configured value; the catalogue disables them while it is missing.

// The QQ web chat with the configured QQ number; empty while no number is configured.
QUrl QQChatAddress();

// Hands the address to the desktop; where no program takes it (no browser, no mail program),
// says so in a box that shows the address for copying. True when the desktop took it.
bool OpenAddress(const QUrl& address);

void MailUs(CommandHost& host, const CatalogueItem& item);       // 给我们发邮件
void ChatOnQQ(CommandHost& host, const CatalogueItem& item);     // 与QQ对话, QQ服务
void OpenHomePage(CommandHost& host, const CatalogueItem& item); // 公司主页

// One item per usable configured other product, opening its page; a disabled item with the
// hint while none is configured (or none is usable).
void FillOtherProductsMenu(QMenu* menu);
