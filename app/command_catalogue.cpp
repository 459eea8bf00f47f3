#include "app/command_catalogue.h"

#include "app/main_window.h"
#include "calendar/date_win.h"
#include "core/error_report.h"
#include "core/show_info.h"
#include "readings/mobile_dialog.h"
#include "readings/net_name_dialog.h"
#include "readings/number_dialogs.h"
#include "readings/qq_pair_dialog.h"

#include <QMenu>
#include <QMenuBar>

#include <array>

namespace {

// Frees the instance left from an earlier opening, then shows a fresh one modally.
template <typename Dialog> void OpenDialog(QPointer<Dialog>& reference, TFrmmain& window)
{
    delete reference.data();
    reference = new Dialog(&window);
    reference->exec();
}

void exitProgram(TFrmmain& window)
{
    window.close();
}

void openMobileNumber(TFrmmain& window)
{
    OpenDialog(Frm_SJcs, window);
}

void openQQPairing(TFrmmain& window)
{
    OpenDialog(FormQQpeidui, window);
}

void openQQNumber(TFrmmain& window)
{
    OpenDialog(FrmQQhm, window);
}

void openAnyNumber(TFrmmain& window)
{
    OpenDialog(Frm_onther, window);
}

void openCalendar(TFrmmain& window)
{
    OpenDialog(FRM_Date, window);
}

void openNetName(TFrmmain& window)
{
    OpenDialog(FrmWangming, window);
}

void checkForUpdate(TFrmmain&)
{
    ShowInfo(QStringLiteral("感谢你的使用,软件是最新版无需升级!"));
}

constexpr std::array<const char16_t*, 10> menuOrder = {
    u"系统(&S)", u"周易(&Y)", u"吉日(&D)", u"占卜(&B)", u"配对(&P)",
    u"解梦(&M)", u"工具(&G)", u"造命(&Z)", u"服务(&F)", u"帮助(&H)",
};

// id, menu, caption, hint, visible, separator before, in side bar, command
constexpr CatalogueItem catalogue[] = {
    {"dxBarButton5", u"系统(&S)", u"退出系统", nullptr, true, false, false, exitProgram},
    {"dxBarButton280", u"配对(&P)", u"QQ缘分配对", nullptr, true, false, true, openQQPairing},
    {"dxBarButton19", u"工具(&G)", u"手机号码分析", nullptr, true, false, true, openMobileNumber},
    {"dxBarButton22", u"工具(&G)", u"QQ号码分析", nullptr, true, false, true, openQQNumber},
    {"dxBarButton23", u"工具(&G)", u"更多数字分析", nullptr, true, false, true, openAnyNumber},
    {"dxBarButton82", u"工具(&G)", u"网名分析", u"网名与性格", true, false, true, openNetName},
    {"dxBarButton43", u"工具(&G)", u"万年历法", nullptr, true, false, true, openCalendar},
    {"dxBarButton47", u"帮助(&H)", u"软件升级", nullptr, true, true, false, checkForUpdate},
};

} // namespace

std::span<const CatalogueItem> CommandCatalogue()
{
    return catalogue;
}

std::span<const char16_t* const> MenuOrder()
{
    return menuOrder;
}

QString ItemCaption(const CatalogueItem& item)
{
    return QString::fromUtf16(item.caption).remove(u'&');
}

QString ItemHint(const CatalogueItem& item)
{
    return item.hint ? QString::fromUtf16(item.hint) : ItemCaption(item);
}

const CatalogueItem* FindCatalogueItem(const QString& id)
{
    for (const CatalogueItem& item : catalogue) {
        if (id == QLatin1String(item.id))
            return &item;
    }
    return nullptr;
}

void RunCatalogueCommand(TFrmmain& window, const QString& id)
{
    const CatalogueItem* item = FindCatalogueItem(id);
    if (item && item->command)
        item->command(window);
}

void BuildMenuBar(TFrmmain& window)
{
    QMenuBar* bar = window.menuBar();
    for (const char16_t* menuCaption : menuOrder) {
        QMenu* menu = nullptr;
        for (const CatalogueItem& item : catalogue) {
            if (QStringView(item.menu) != QStringView(menuCaption))
                continue;
            if (!menu)
                menu = bar->addMenu(QString::fromUtf16(menuCaption));
            if (item.separatorBefore && !menu->isEmpty())
                menu->addSeparator();
            QAction* action = menu->addAction(QString::fromUtf16(item.caption));
            action->setObjectName(QLatin1String(item.id));
            action->setStatusTip(ItemHint(item));
            action->setVisible(item.visible);
            const Command command = item.command;
            if (command) {
                QObject::connect(action, &QAction::triggered, &window,
                                 Guarded([command, &window] { command(window); }));
            }
        }
    }
}
