#include "app/dialog_commands.h"

#include "app/command_catalogue.h"
#include "app/main_window.h"
#include "calendar/almanac_dialog.h"
#include "calendar/date_win.h"
#include "calendar/day_chooser_window.h"
#include "core/dialog_controls.h"
#include "readings/mobile_dialog.h"
#include "readings/net_name_dialog.h"
#include "readings/number_dialogs.h"
#include "readings/pairing_dialogs.h"
#include "readings/qq_pair_dialog.h"

namespace {

template <typename Dialog> void openDialog(QPointer<Dialog>& reference, TFrmmain& window)
{
    delete reference.data();
    reference = new Dialog(&window);
    reference->exec();
}

} // namespace

void OpenMobileNumber(TFrmmain& window, const CatalogueItem&)
{
    openDialog(Frm_SJcs, window);
}

void OpenQQNumber(TFrmmain& window, const CatalogueItem&)
{
    openDialog(FrmQQhm, window);
}

void OpenAnyNumber(TFrmmain& window, const CatalogueItem&)
{
    openDialog(Frm_onther, window);
}

void OpenQQPairing(TFrmmain& window, const CatalogueItem&)
{
    openDialog(FormQQpeidui, window);
}

void OpenNetName(TFrmmain& window, const CatalogueItem&)
{
    openDialog(FrmWangming, window);
}

void OpenStarSignPairing(TFrmmain& window, const CatalogueItem&)
{
    openDialog(StarSignPairing, window);
}

void OpenZodiacPairing(TFrmmain& window, const CatalogueItem&)
{
    openDialog(ZodiacPairing, window);
}

void OpenBloodTypePairing(TFrmmain& window, const CatalogueItem&)
{
    openDialog(BloodTypePairing, window);
}

void OpenNameAffinity(TFrmmain& window, const CatalogueItem&)
{
    openDialog(NameAffinity, window);
}

void OpenCalendar(TFrmmain& window, const CatalogueItem&)
{
    openDialog(FRM_Date, window);
}

void OpenAlmanac(TFrmmain& window, const CatalogueItem&)
{
    OpenAlmanacDialog(&window);
}

namespace {

DayChooserWindow* showDayChooser(TFrmmain& window)
{
    auto* chooser = new DayChooserWindow(&window);
    chooser->show();
    StepAsideFromTwins(chooser);
    return chooser;
}

} // namespace

void OpenDayChooser(TFrmmain& window, const CatalogueItem&)
{
    showDayChooser(window);
}

void OpenDayChooserForPurpose(TFrmmain& window, const CatalogueItem& item)
{
    DayChooserWindow* chooser = showDayChooser(window);
    // Shown first, so that a data file that cannot be read is reported over the window.
    chooser->searchComingDays(QString::fromUtf16(item.argument), ItemCaption(item));
}
