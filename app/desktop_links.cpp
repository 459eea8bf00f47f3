#include "app/desktop_links.h"

#include "app/settings.h"
#include "core/show_info.h"

#include <QDesktopServices>
#include <QMenu>
#include <QUrlQuery>

QUrl QQChatAddress()
{
    const QString number = SettingValue(Setting::QQNumber);
    const QUrl host(SettingValue(Setting::QQChatHost));
    if (number.isEmpty() || host.isEmpty())
        return {};
    QUrl address = host;
    address.setPath(QStringLiteral("/msgrd"));
    QUrlQuery query;
    query.setQueryItems({{QStringLiteral("V"), QStringLiteral("1")},
                         {QStringLiteral("Uin"), number},
                         {QStringLiteral("Site"), QStringLiteral("????")},
                         {QStringLiteral("Menu"), QStringLiteral("yes")}});
    address.setQuery(query);
    return address;
}

bool OpenAddress(const QUrl& address)
{
    if (QDesktopServices::openUrl(address))
        return true;
    if (address.scheme() == u"mailto") {
        ShowCopyableInfo(
            QStringLiteral("无法打开邮件程序。请复制下面的邮箱地址，在您的邮件程序中写信："),
            address.path());
    } else {
        ShowCopyableInfo(QStringLiteral("无法打开浏览器。请复制下面的网址，在浏览器中打开："),
                         address.toDisplayString());
    }
    return false;
}

void MailUs(CommandHost&, const CatalogueItem&)
{
    OpenAddress(QUrl(QStringLiteral("mailto:") + SettingValue(Setting::SupportEmail)));
}

void ChatOnQQ(CommandHost&, const CatalogueItem&)
{
    OpenAddress(QQChatAddress());
}

void OpenHomePage(CommandHost&, const CatalogueItem&)
{
    OpenAddress(QUrl(SettingValue(Setting::HomePage)));
}

void FillOtherProductsMenu(QMenu* menu)
{
    int count = 0;
    for (const QString& entry : SettingList(Setting::OtherProducts)) {
        const qsizetype bar = entry.indexOf(u'|');
        const QUrl page(entry.mid(bar + 1));
        QAction* action = menu->addAction(entry.left(bar));
        action->setObjectName(QStringLiteral("OtherProduct%1").arg(++count));
        action->setStatusTip(page.toDisplayString());
        QObject::connect(action, &QAction::triggered, menu, [page] { OpenAddress(page); });
    }
    if (count == 0) {
        QAction* none = menu->addAction(QStringLiteral("尚未配置"));
        none->setObjectName(QStringLiteral("OtherProductNone"));
        none->setEnabled(false);
        none->setStatusTip(MissingSettingHint(Setting::OtherProducts));
    }
}
