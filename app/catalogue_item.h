#pragma once

#include <QString>

#include <cstdint>

class CommandHost;
struct CatalogueItem;

// A command of the main window. Commands that read their item's hint or argument get the row
// that was clicked; several rows may share one command.
using Command = void (*)(CommandHost& host, const CatalogueItem& item);

enum class ItemFlag : std::uint8_t
{
    None = 0,
    Separator = 1 << 0, // a separator line above it in its menu
    Hidden = 1 << 1,    // never visible
    Menu = 1 << 2,      // the row is a menu; the rows it holds name its id as their menu
    OnBar = 1 << 3,     // a menu of the menu bar, left to right in table order
    ChartPage = 1 << 4, // the hint is a path on the online chart service
};

constexpr ItemFlag operator|(ItemFlag a, ItemFlag b)
{
    return ItemFlag(std::uint8_t(a) | std::uint8_t(b));
}

constexpr bool HasFlag(ItemFlag set, ItemFlag flag)
{
    return (std::uint8_t(set) & std::uint8_t(flag)) != 0;
}

// One row of the catalogue: a menu item, a menu, or an item that no menu holds. Menus list
// their rows in table order.
struct CatalogueItem
{
    const char* id;          // component name; objectName of its QAction or QMenu
    const char* menu;        // id of the menu holding it; nullptr: in no menu, or a top menu
    const char16_t* caption; // "&" marks the access key
    ItemFlag flags = ItemFlag::None;
    Command command = nullptr;      // nullptr: not offered yet, shown disabled
    const char16_t* hint = nullptr; // nullptr: the caption without "&"
    // A fixed article code, an omen window's caption, or the almanac's word for a 吉日 item's
    // purpose.
    const char16_t* argument = nullptr;
    int number = 0; // an omen page's index, [0, 6]; the PersonReading of a person reading
};

inline bool IsMenu(const CatalogueItem& item)
{
    return HasFlag(item.flags, ItemFlag::Menu);
}

// Whether the item has a command behind it. An item that has none is shown disabled, with
// NotOfferedHint() in the status bar; wiring its command is all it takes to offer it.
inline bool IsOffered(const CatalogueItem& item)
{
    return item.command != nullptr;
}

// The status-bar text of an item that is not offered yet.
QString NotOfferedHint();

// The caption as a label reads it: without the access key, "起名(&Q)" gives "起名".
QString ItemCaption(const CatalogueItem& item);

// The hint a command reads: the caption without "&" unless the row gives one; a chart page's
// full address on the configured chart service (empty while no service is configured).
QString ItemHint(const CatalogueItem& item);
