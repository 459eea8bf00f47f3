#include "app/side_bar.h"

#include "app/command_catalogue.h"
#include "core/error_report.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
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

// One style sheet for the whole column, cheaper to apply than one for each link. Links in a row
// of several get less room to each side. The headings stay in the regular weight: a bold face
// of the Chinese font would be loaded for them alone, at start-up.
constexpr char16_t sideBarStyle[] =
    u"QPushButton { text-align: left; padding: 2px 14px; color: #7a1717; border: none; }"
    u"QPushButton[inRow=\"true\"] { padding: 2px 8px; }"
    u"QPushButton:hover { color: #c0392b; text-decoration: underline; }"
    u"QPushButton:focus { color: #c0392b; }"
    u"QPushButton:disabled { color: #a89a85; }"
    u"QLabel { color: #5b3a0e; padding: 3px 8px 2px 8px; border-bottom: 1px solid #d8c193;"
    u" background: transparent; }";

QLabel* createHeading(const QString& caption, QWidget* parent)
{
    auto* heading = new QLabel(caption, parent);
    heading->setObjectName(QStringLiteral("SideSection_") + caption);
    return heading;
}

QPushButton* createLink(const QString& text, const char* id, QWidget* parent)
{
    auto* link = new QPushButton(text, parent);
    link->setObjectName(QStringLiteral("SideLink_") + QLatin1String(id));
    link->setFlat(true);
    link->setCursor(Qt::PointingHandCursor);
    // Enter on a focused link runs it, as Space does.
    link->setAutoDefault(true);
    return link;
}

// A link that runs an item through its action, so that it is offered, hinted and refused
// exactly as the menu item is. In a grid it reads as its neighbours do, without the bullet.
QPushButton* createItemLink(const QWidget& window, const CatalogueItem& item, bool inGrid,
                            QWidget* parent)
{
    QAction* action = CatalogueAction(window, QLatin1String(item.id));
    Q_ASSERT(action);
    const QString bullet = inGrid ? QString() : QStringLiteral("◆ ");
    QPushButton* link = createLink(bullet + ItemCaption(item), item.id, parent);
    FollowAction(link, action);
    return link;
}

// The pop-ups are built on first use: the window starts without a few hundred menu entries
// that nobody has asked for yet.
QPushButton* popUpLink(const QString& caption, const char* id, QWidget* parent)
{
    QPushButton* link = createLink(caption + QStringLiteral(" ›"), id, parent);
    link->setStatusTip(caption + QStringLiteral("：点击展开菜单"));
    QObject::connect(link, &QPushButton::clicked, link, Guarded([link] {
                         // Beside the bar, level with the link.
                         const QWidget* bar = link->parentWidget();
                         SideBarPopUpMenu(link)->popup(
                             bar->mapToGlobal(QPoint(bar->width(), link->y())));
                     }));
    return link;
}

// Whether a pop-up lists the item: offered, and visible in its menu.
bool listed(const CatalogueItem& item)
{
    return IsOffered(item) && !HasFlag(item.flags, ItemFlag::Hidden);
}

// A pop-up of the side bar's own: stand-ins of the catalogue's offered items, which run them
// and follow them as the side links do. Their owner is the bar, so that their status tips
// reach the window's status bar.
class SideBarPopUp
{
public:
    SideBarPopUp(QMainWindow& window, QWidget* bar, const QString& id) : window(window), bar(bar)
    {
        menu = new QMenu(bar);
        menu->setObjectName(QStringLiteral("SidePopup_") + id);
        ShowDisabledHints(window, menu);
    }

    // Adds the item, or nothing when it is not offered or never visible; a separator that it
    // asks for comes only between entries.
    void add(const CatalogueItem& item)
    {
        if (!listed(item)) {
            skip(item);
            return;
        }
        QAction* action = CatalogueAction(window, QLatin1String(item.id));
        Q_ASSERT(action);
        auto* standIn = new QAction(action->text(), bar);
        standIn->setObjectName(QStringLiteral("SideItem_") + QLatin1String(item.id));
        auto follow = [standIn, action] {
            standIn->setEnabled(action->isEnabled());
            standIn->setStatusTip(action->statusTip());
        };
        follow();
        QObject::connect(action, &QAction::changed, standIn, follow);
        QObject::connect(standIn, &QAction::triggered, action, &QAction::trigger);
        addEntry(item, standIn);
    }

    // Adds the catalogue menu's offered items, sub-menus as pop-ups of their own; a sub-menu
    // that would be empty is left out.
    void addMenuRows(const CatalogueItem& holder)
    {
        for (const CatalogueItem& item : CommandCatalogue()) {
            if (!item.menu || qstrcmp(item.menu, holder.id) != 0)
                continue;
            if (!IsMenu(item)) {
                add(item);
                continue;
            }
            SideBarPopUp sub(window, bar, QLatin1String(item.id));
            sub.menu->setTitle(QString::fromUtf16(item.caption));
            if (!HasFlag(item.flags, ItemFlag::Hidden))
                sub.addMenuRows(item);
            if (sub.menu->isEmpty()) {
                delete sub.menu;
                skip(item);
            } else {
                addEntry(item, sub.menu->menuAction());
            }
        }
    }

    QMenu* menu = nullptr;

private:
    QMainWindow& window;
    QWidget* bar;
    bool separatorDue = false;

    // A group whose first row is left out still starts with its separator.
    void skip(const CatalogueItem& item)
    {
        separatorDue = separatorDue || HasFlag(item.flags, ItemFlag::Separator);
    }

    void addEntry(const CatalogueItem& item, QAction* entry)
    {
        if ((separatorDue || HasFlag(item.flags, ItemFlag::Separator)) && !menu->isEmpty())
            menu->addSeparator();
        separatorDue = false;
        menu->addAction(entry);
    }
};

// Whether the menu's pop-up would list anything, as addMenuRows would fill it.
bool offersAnything(const CatalogueItem& holder)
{
    for (const CatalogueItem& item : CommandCatalogue()) {
        if (!item.menu || qstrcmp(item.menu, holder.id) != 0)
            continue;
        if (IsMenu(item) ? !HasFlag(item.flags, ItemFlag::Hidden) && offersAnything(item)
                         : listed(item))
            return true;
    }
    return false;
}

const CatalogueItem& groupItem(const char* id)
{
    const CatalogueItem* item = FindCatalogueItem(QLatin1String(id));
    Q_ASSERT(item);
    return *item;
}

// A pop-up link for the catalogue menu or the side bar's group; nullptr when nothing in it is
// offered.
QPushButton* createMenuLink(const CatalogueItem& item, QWidget* parent)
{
    if (!offersAnything(item))
        return nullptr;
    return popUpLink(ItemCaption(item), item.id, parent);
}

QPushButton* createGroupLink(const SideBarGroup& group, QWidget* parent)
{
    if (std::none_of(group.items.begin(), group.items.end(),
                     [](const char* id) { return listed(groupItem(id)); }))
        return nullptr;
    return popUpLink(QString::fromUtf16(group.caption), group.id, parent);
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

QWidget* CreateSideBarLinks(QMainWindow& window, QWidget* parent)
{
    auto* column = new QWidget(parent);
    column->setObjectName(QStringLiteral("SideLinks"));
    column->setStyleSheet(QString::fromUtf16(sideBarStyle));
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
                button = createGroupLink(*group, column);
            } else {
                const CatalogueItem* item = FindCatalogueItem(QLatin1String(link.target));
                Q_ASSERT(item);
                button = IsMenu(*item) ? createMenuLink(*item, column)
                                       : createItemLink(window, *item, section.columns > 1, column);
            }
            if (!button)
                continue;
            button->setProperty("inRow", section.columns > 1);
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

QMenu* SideBarPopUpMenu(QPushButton* link)
{
    const QString id = link->objectName().mid(QStringLiteral("SideLink_").size());
    QWidget* bar = link->parentWidget();
    if (auto* built =
            bar->findChild<QMenu*>(QStringLiteral("SidePopup_") + id, Qt::FindDirectChildrenOnly))
        return built;
    auto* window = qobject_cast<QMainWindow*>(link->window());
    Q_ASSERT(window);
    SideBarPopUp popUp(*window, bar, id);
    if (const SideBarGroup* group = findGroup(id.toLatin1().constData())) {
        // The items stay in no menu: the pop-up holds stand-ins that run them.
        for (const char* item : group->items)
            popUp.add(groupItem(item));
    } else {
        const CatalogueItem* item = FindCatalogueItem(id);
        Q_ASSERT(item && IsMenu(*item));
        popUp.addMenuRows(*item);
    }
    return popUp.menu;
}
