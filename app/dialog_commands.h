#pragma once

class TFrmmain;
struct CatalogueItem;

// Commands that open the readings' modal dialogs: each frees the instance left from an earlier
// opening, then shows a fresh one.
void OpenMobileNumber(TFrmmain& window, const CatalogueItem& item);
void OpenQQNumber(TFrmmain& window, const CatalogueItem& item);
void OpenAnyNumber(TFrmmain& window, const CatalogueItem& item);
void OpenQQPairing(TFrmmain& window, const CatalogueItem& item);
void OpenNetName(TFrmmain& window, const CatalogueItem& item);
void OpenStarSignPairing(TFrmmain& window, const CatalogueItem& item);
void OpenZodiacPairing(TFrmmain& window, const CatalogueItem& item);
void OpenBloodTypePairing(TFrmmain& window, const CatalogueItem& item);
void OpenNameAffinity(TFrmmain& window, const CatalogueItem& item);
void OpenCalendar(TFrmmain& window, const CatalogueItem& item);

// The almanac windows are modeless: each use opens another beside those already open, and each
// frees itself when closed.
void OpenAlmanac(TFrmmain& window, const CatalogueItem& item);
void OpenDayChooser(TFrmmain& window, const CatalogueItem& item);

// The day chooser with the row's argument, the almanac's word for its purpose, chosen and the
// days from today to the 29th day after listed.
void OpenDayChooserForPurpose(TFrmmain& window, const CatalogueItem& item);
