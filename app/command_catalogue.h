#pragma once

#include <QString>

#include <span>

class TFrmmain;

using Command = void (*)(TFrmmain& window);

// One item of the main window's menus. The menus, their order and the side bar's links are
// all built from the catalogue.
struct CatalogueItem
{
    const char* id;          // component name and objectName of the action
    const char16_t* menu;    // caption of the menu that holds it
    const char16_t* caption; // "&" marks the access key
    const char16_t* hint;    // nullptr: the caption without "&"
    bool visible;
    bool separatorBefore;
    bool inSideBar;  // also offered as a link in the side bar
    Command command; // nullptr: the item does nothing
};

std::span<const CatalogueItem> CommandCatalogue();

// Menu captions, left to right; a menu without items is not shown.
std::span<const char16_t* const> MenuOrder();

QString ItemHint(const CatalogueItem& item);
QString ItemCaption(const CatalogueItem& item); // the caption without "&"
const CatalogueItem* FindCatalogueItem(const QString& id);

// Runs an item's command the way a click on it does.
void RunCatalogueCommand(TFrmmain& window, const QString& id);

// Fills the window's menu bar from the catalogue.
void BuildMenuBar(TFrmmain& window);
