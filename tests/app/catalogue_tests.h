#pragma once

#include <QObject>

class CatalogueTests : public QObject
{
    Q_OBJECT
private slots:
    void idsAreUniqueAndMenusExist();
    void everyRowIsBuilt();
    void barMenusHoldTheDescribedItems_data();
    void barMenusHoldTheDescribedItems();
    void unplacedMenusHoldTheDescribedItems_data();
    void unplacedMenusHoldTheDescribedItems();
    void hintsAreWhatCommandsAndPeopleRead();
    void unbuiltItemsAreDisabledWithAHint();
    void updateCommandShowsInfo();
    void sideBarPopsUpTheUnplacedMenus();
    void sideBarPopUpsListOnlyOfferedItems();
    void purposeItemsListTheirComingDays_data();
    void purposeItemsListTheirComingDays();
    void twinWindowsStepAside();
};
