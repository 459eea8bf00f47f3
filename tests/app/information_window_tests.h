/*
 * Declares the Qt Test slots for the information windows: the about box, the service window, web
 * page windows and their menu, chart and link items, and the help window; each _data slot feeds
 * rows to the slot of the same name.
 */
#pragma once

#include <QObject>

class InformationWindowTests : public QObject
{
    Q_OBJECT
private slots:
    void aboutBoxFromMenuAndButton();
    void serviceWindowFromMenuAndButton();
    void serviceWindowNamesWhatIsNotConfigured();
    void webPageWindowReturnsToItsStartAddress();
    void webPageMenuOffersWhatCanAct_data();
    void webPageMenuOffersWhatCanAct();
    void chartItemsWaitForAConfiguredService();
    void linksGoToTheDesktop();
    void unconfiguredLinksAreDisabledWithAHint_data();
    void unconfiguredLinksAreDisabledWithAHint();
    void otherProductsFillTheirMenu();
    void helpReadsOnlyPagesOfItsSize();
    void helpOpensOurPagesWithoutCompiledHelp();
    void helpTablesReadWhole_data();
    void helpTablesReadWhole();
    void entertainmentNoticeOnTheFirstStartAndTheHelp();
};
