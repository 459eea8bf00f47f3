#include "app/desktop_links.h"

#include "app/settings.h"

#include <QDesktopServices>
#include <QMenu>
#include <QUrlQuery>

QUrl QQChatAddress()
{
    const QString number = SettingValue(Setting::QQNumber);
    if (number.isEmpty())
        return {};
    QUrl address;
    address.setScheme(QStringLiteral("http"));
    address.setHost(SettingValue(Setting::QQChatHost));
    address.setPath(QStringLiteral("/msgrd"));
    QUrlQuery query;
    query.setQueryItems({{QStringLiteral("V"), QStringLiteral("1")},
                         {QStringLiteral("Uin"), number},
                         {QStringLiteral("Site"), QStringLiteral("????")},
                         {QStringLiteral("Menu"), QStringLiteral("yes")}});
    address.setQuery(query);
    return address;
}

void MailUs(CommandHost&, const CatalogueItem&)
{
    QDesktopServices::openUrl(
        QUrl(QStringLiteral("mailto:") + SettingValue(Setting::SupportEmail)));
}

void ChatOnQQ(CommandHost&, const CatalogueItem&)
{
    QDesktopServices::openUrl(QQChatAddress());
}

void OpenHomePage(CommandHost&, const CatalogueItem&)
{
    QDesktopServices::openUrl(QUrl::fromUserInput(SettingValue(Setting::HomePage)));
}

void FillOtherProductsMenu(QMenu* menu)
{
    int count = 0;
    for (const QString& entry : SettingList(Setting::OtherProducts)) {
        const qsizetype bar = entry.indexOf(u'|');
        const QString name = entry.left(bar).trimmed();
        const QUrl page = QUrl::fromUserInput(entry.mid(bar + 1).trimmed());
        if (bar <= 0 || !page.isValid())
            continue;
        QAction* action = menu->addAction(name);
        action->setObjectName(QStringLiteral("OtherProduct%1").arg(++count));
        action->setStatusTip(page.toDisplayString());
        QObject::connect(action, &QAction::triggered, menu,
                         [page] { QDesktopServices::openUrl(page); });
    }
    if (count == 0) {
        QAction* none = menu->addAction(QStringLiteral("尚未配置"));
        none->setObjectName(QStringLiteral("OtherProductNone"));
        none->setEnabled(false);
        none->setStatusTip(MissingSettingHint(Setting::OtherProducts));
    }
}
