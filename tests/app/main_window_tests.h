/*
 * Declares the main window test class. Qt Test runs its private slots as test functions in the
 * order they are declared, and a slot ending in _data fills the rows for the slot of the same name
 * without that suffix.
 */
#pragma once

#include <QObject>

class MainWindowTests : public QObject
{
    Q_OBJECT
private slots:
    /* This slot is declared first, so it runs before any other test here has shown a window. */
    void startUpLeavesTheWebEngineAndPersonPanelForLater();
    void windowHasItsLayout();
    void windowOpensCentredOnTheScreen();
    void resultPaneIsHiddenReadOnlyAndQuiet();
    void keyboardReachesEveryCommand();
    void numberCommandsOpenAFreshDialogEachTime_data();
    void numberCommandsOpenAFreshDialogEachTime();
    void calendarCommandOpensAFreshWindowEachTime();
    void almanacCommandsOpenModelessWindows();
    void netNameCommandOpensAFreshDialogEachTime();
    void mobileAndPairingCommandsOpenFreshDialogs();
    void pairingWindowsOpenFreshFromMenuAndSideBar_data();
    void pairingWindowsOpenFreshFromMenuAndSideBar();
    void statusLineShowsTodayWithItsLunarDate();
    void statusLinesFitOnHolidays_data();
    void statusLinesFitOnHolidays();
    void scrollResultToTopKeepsTheText();
    void nameKeyFiltersKeepOnlyWideCharacters_data();
    void nameKeyFiltersKeepOnlyWideCharacters();
};
