#pragma once

#include "app/catalogue_item.h"

#include <QAnyStringView>
#include <QString>

#include <span>

class CommandHost;
class QAbstractButton;
class QAction;
class QMainWindow;
class QMenu;
class QWidget;

// Every command of the main window, menu by menu, each menu's rows in its order.
std::span<const CatalogueItem> CommandCatalogue();
const CatalogueItem* FindCatalogueItem(QAnyStringView id);

// What the status bar shows while the item is under the mouse.
QString ItemStatusText(const CatalogueItem& item);

// Builds every menu and action of the catalogue on the window and puts the bar's menus on its
// menu bar; the actions run their commands on the host. The other menus belong to the window
// without being linked anywhere.
void BuildCatalogueMenus(QMainWindow& window, CommandHost& host);

// The window's action or menu of a row; nullptr when the id is not in the catalogue.
QAction* CatalogueAction(const QWidget& window, QAnyStringView id);
QMenu* CatalogueMenu(const QWidget& window, QAnyStringView id);

// Shows the status tip of a disabled action of the menu in the window's status bar while the
// mouse is over it; menus give no hint for disabled actions by themselves.
void ShowDisabledHints(QMainWindow& window, QMenu* menu);

// Makes a button run an action and follow it: enabled, status hint and, while disabled, the
// hint as tool tip.
void FollowAction(QAbstractButton* button, QAction* action);

// Runs an item's command the way a click on it does (nothing when the item is disabled).
void RunCatalogueCommand(const QWidget& window, QAnyStringView id);
