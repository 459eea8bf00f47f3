#include "app/person_commands.h"

#include "app/catalogue_item.h"
#include "app/command_host.h"

void ShowPersonPanelCommand(CommandHost& host, const CatalogueItem&)
{
    host.showPersonPanel();
}

void PersonReadingCommand(CommandHost& host, const CatalogueItem& item)
{
    host.runPersonReading(PersonReading(item.number));
}
