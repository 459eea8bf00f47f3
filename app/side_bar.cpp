#include "app/side_bar.h"

#include "app/command_catalogue.h"
#include "app/main_window.h"
#include "core/error_report.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

namespace {

struct SideBarSection
{
    const char16_t* caption;
    int columns; // links per row
};

struct SideBarLink
{
    const char16_t* section;
    const char* target; // catalogue id of an item or of a menu
};

// clang-format off
constexpr SideBarSection sections[] = {
    {u"常用工具", 1},
    {u"缘分配对", 1},
    {u"更多测算", 3},
};

// The menus that no menu of the bar links are offered under 更多测算, and beside them the
// dream book's menu of the bar.
constexpr SideBarLink links[] = {
    {u"常用工具", "PersonReadings"}, // 个人测算
    {u"常用工具", "dxBarButton19"},  // 手机号码分析
    {u"常用工具", "dxBarButton22"},  // QQ号码分析
    {u"常用工具", "dxBarButton23"},  // 更多数字分析
    {u"常用工具", "dxBarButton82"},  // 网名分析
    {u"常用工具", "dxBarButton43"},  // 万年历法
    {u"常用工具", "Zeji"},           // 择吉
    {u"缘分配对", "dxBarButton52"},  // 缘分测试
    {u"缘分配对", "dxBarButton27"},  // 星座配对
    {u"缘分配对", "dxBarButton26"},  // 生肖配对
    {u"缘分配对", "dxBarButton28"},  // 血型配对
    {u"缘分配对", "dxBarButton280"}, // QQ缘分配对
    {u"更多测算", "mnuSuanming"},
    {u"更多测算", "mnuXingzuo"},
    {u"更多测算", "mnuQiming"},
    {u"更多测算", "mnuFengshui"},
    {u"更多测算", "mnuZhouyiShu"},
    {u"更多测算", "mnuMianxiang"},
    {u"更多测算", "mnuZhixiang"},
    {u"更多测算", "mnuXiangxue"},
    {u"更多测算", "mnuShouxiang"},
    {u"更多测算", "grpMingli"},
    {u"更多测算", "mnuJiemeng"},     // 解梦
    {u"更多测算", "ArticleLibrary"}, // 文章库
};

// Items that no menu holds, offered together in a pop-up of the side bar's own.
struct SideBarGroup
{
    const char* id;
    const char16_t* caption;
    std::array<const char*, 4> items;
};

constexpr SideBarGroup groups[] = {
    {"grpMingli", u"命理", {"NoMenu01", "NoMenu02", "NoMenu03", "NoMenu04"}}, // a2 to a5
};
// clang-format on

// Links in a row of several get less room to each side.
QString linkStyle(int columns)
{
    return QStringLiteral(
               "QPushButton { text-align: left; padding: 2px %1px; color: #7a1717; border: none; }"
               "QPushButton:hover { color: #c0392b; text-decoration: underline; }"
               "QPushButton:focus { color: #c0392b; }"
               "QPushButton:disabled { color: #a89a85; }")
        .arg(columns > 1 ? 8 : 14);
}

QLabel* createHeading(const QString& caption, QWidget* parent)
{
    auto* heading = new QLabel(caption, parent);
    heading->setObjectName(QStringLiteral("SideSection_") + caption);
    heading->setStyleSheet(
        QStringLiteral("QLabel { color: #5b3a0e; font-weight: bold; padding: 3px 8px 2px 8px;"
                       " border-bottom: 1px solid #d8c193; background: transparent; }"));
    return heading;
}

QPushButton* createLink(const QString& text, const char* id, QWidget* parent)
{
    auto* link = new QPushButton(text, parent);
    link->setObjectName(QStringLiteral("SideLink_") + QLatin1String(id));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

// A link that runs an item through its action, so that it is offered, hinted and refused
// exactly as the menu item is.
QPushButton* createItemLink(TFrmmain& window, const CatalogueItem& item, QWidget* parent)
{
    QAction* action = CatalogueAction(window, QLatin1String(item.id));
    Q_ASSERT(action);
    QPushButton* link = createLink(QStringLiteral("◆ ") + ItemCaption(item), item.id, parent);
    FollowAction(link, action);
    return link;
}

QPushButton* popUpLink(const QString& caption, const char* id, QMenu* menu, QWidget* parent)
{
    QPushButton* link = createLink(caption + QStringLiteral(" ›"), id, parent);
    link->setStatusTip(caption + QStringLiteral("：点击展开菜单"));
    QObject::connect(link, &QPushButton::clicked, menu, Guarded([link, menu] {
                         // Beside the bar, level with the link.
                         const QWidget* bar = link->parentWidget();
                         menu->popup(bar->mapToGlobal(QPoint(bar->width(), link->y())));
                     }));
    return link;
}

QPushButton* createMenuLink(TFrmmain& window, const CatalogueItem& item, QWidget* parent)
{
    QMenu* menu = CatalogueMenu(window, QLatin1String(item.id));
    Q_ASSERT(menu);
    return popUpLink(ItemCaption(item), item.id, menu, parent);
}

QPushButton* createGroupLink(TFrmmain& window, const SideBarGroup& group, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QLatin1String(group.id));
    // The items stay in no menu: the pop-up holds stand-ins that run them.
    for (const char* id : group.items) {
        QAction* action = CatalogueAction(window, QLatin1String(id));
        Q_ASSERT(action);
        QAction* standIn = menu->addAction(action->text());
        standIn->setObjectName(QStringLiteral("SideItem_") + QLatin1String(id));
        standIn->setStatusTip(action->statusTip());
        QObject::connect(standIn, &QAction::triggered, action, &QAction::trigger);
    }
    return popUpLink(QString::fromUtf16(group.caption), group.id, menu, parent);
}

const SideBarGroup* findGroup(const char* id)
{
    for (const SideBarGroup& group : groups) {
        if (qstrcmp(group.id, id) == 0)
            return &group;
    }
    return nullptr;
}

} // namespace

QWidget* CreateSideBarLinks(TFrmmain& window, QWidget* parent)
{
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("SideLinks"));
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    for (const SideBarSection& section : sections) {
        const QStringView caption(section.caption);
        auto* grid = new QGridLayout;
        grid->setContentsMargins(0, 2, 0, 4);
        grid->setSpacing(0);
        int count = 0;
        for (const SideBarLink& link : links) {
            if (QStringView(link.section) != caption)
                continue;
            QPushButton* button = nullptr;
            if (const SideBarGroup* group = findGroup(link.target)) {
                button = createGroupLink(window, *group, column);
            } else {
                const CatalogueItem* item = FindCatalogueItem(QLatin1String(link.target));
                Q_ASSERT(item);
                button = IsMenu(*item) ? createMenuLink(window, *item, column)
                                       : createItemLink(window, *item, column);
            }
            button->setStyleSheet(linkStyle(section.columns));
            grid->addWidget(button, count / section.columns, count % section.columns);
            ++count;
        }
        if (count == 0)
            continue;
        layout->addWidget(createHeading(caption.toString(), column));
        layout->addLayout(grid);
    }
    return column;
}
