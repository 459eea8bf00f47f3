#pragma once

class CommandHost;
struct CatalogueItem;

// Commands that open the readings' modal dialogs: each frees the instance left from an earlier
// opening, then shows a fresh one.
void OpenMobileNumber(CommandHost& host, const CatalogueItem& item);
void OpenQQNumber(CommandHost& host, const CatalogueItem& item);
void OpenAnyNumber(CommandHost& host, const CatalogueItem& item);
void OpenQQPairing(CommandHost& host, const CatalogueItem& item);
void OpenNetName(CommandHost& host, const CatalogueItem& item);
void OpenStarSignPairing(CommandHost& host, const CatalogueItem& item);
void OpenZodiacPairing(CommandHost& host, const CatalogueItem& item);
void OpenBloodTypePairing(CommandHost& host, const CatalogueItem& item);
void OpenNameAffinity(CommandHost& host, const CatalogueItem& item);
void OpenCalendar(CommandHost& host, const CatalogueItem& item);

// The almanac windows are modeless: each use opens another beside those already open, and each
// frees itself when closed.
void OpenAlmanac(CommandHost& host, const CatalogueItem& item);
void OpenDayChooser(CommandHost& host, const CatalogueItem& item);

// The day chooser with the row's argument, the almanac's word for its purpose, chosen and the
// days from today to the 29th day after listed.
void OpenDayChooserForPurpose(CommandHost& host, const CatalogueItem& item);
