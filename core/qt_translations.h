#pragma once

class QCoreApplication;

// Qt's own texts in simplified Chinese, whatever the system's language: the default locale
// becomes zh_CN (month and weekday names, numbers) and Qt's translations of its buttons,
// dialogs and context menus (qtbase, and qtwebengine for the embedded browser) are loaded from
// Qt's translations folder, or from "translations" beside the program where it ships its own.
// Returns whether qtbase's translation was found.
bool InstallChineseQtTexts(QCoreApplication& application);
