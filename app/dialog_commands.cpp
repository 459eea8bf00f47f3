#include "app/dialog_commands.h"

#include "app/catalogue_item.h"
#include "app/command_host.h"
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

template <typename Dialog> void openDialog(QPointer<Dialog>& reference, CommandHost& host)
{
    delete reference.data();
    reference = new Dialog(host.mainWindow());
    reference->exec();
}

} // namespace

void OpenMobileNumber(CommandHost& host, const CatalogueItem&)
{
    openDialog(Frm_SJcs, host);
}

void OpenQQNumber(CommandHost& host, const CatalogueItem&)
{
    openDialog(FrmQQhm, host);
}

void OpenAnyNumber(CommandHost& host, const CatalogueItem&)
{
    openDialog(Frm_onther, host);
}

void OpenQQPairing(CommandHost& host, const CatalogueItem&)
{
    openDialog(FormQQpeidui, host);
}

void OpenNetName(CommandHost& host, const CatalogueItem&)
{
    openDialog(FrmWangming, host);
}

void OpenStarSignPairing(CommandHost& host, const CatalogueItem&)
{
    openDialog(StarSignPairing, host);
}

void OpenZodiacPairing(CommandHost& host, const CatalogueItem&)
{
    openDialog(ZodiacPairing, host);
}

void OpenBloodTypePairing(CommandHost& host, const CatalogueItem&)
{
    openDialog(BloodTypePairing, host);
}

void OpenNameAffinity(CommandHost& host, const CatalogueItem&)
{
    openDialog(NameAffinity, host);
}

void OpenCalendar(CommandHost& host, const CatalogueItem&)
{
    openDialog(FRM_Date, host);
}

void OpenAlmanac(CommandHost& host, const CatalogueItem&)
{
    OpenAlmanacDialog(host.mainWindow());
}

void OpenDayChooser(CommandHost& host, const CatalogueItem&)
{
    (new DayChooserWindow(host.mainWindow()))->show();
}

void OpenDayChooserForPurpose(CommandHost& host, const CatalogueItem& item)
{
    auto* chooser = new DayChooserWindow(host.mainWindow());
    // Shown first, so that a data file that cannot be read is reported over the window.
    chooser->show();
    chooser->searchComingDays(QString::fromUtf16(item.argument), ItemCaption(item));
}
