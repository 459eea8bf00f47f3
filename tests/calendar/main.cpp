#include "almanac_tests.h"
#include "date_cn_tests.h"
#include "date_win_tests.h"
#include "day_chooser_tests.h"
#include "four_pillars_tests.h"
#include "holidays_tests.h"
#include "ics_tests.h"
#include "lunar_date_tests.h"
#include "person_entry_tests.h"
#include "solar_terms_tests.h"
#include "test_support.h"
#include "today_card_tests.h"

int main(int argc, char** argv)
{
    AlmanacTests almanac;
    DateCnTests dateCn;
    DateWinTests dateWin;
    DayChooserTests dayChooser;
    PersonEntryTests personEntry;
    SolarTermsTests solarTerms;
    FourPillarsTests fourPillars;
    HolidaysTests holidays;
    IcsTests ics;
    TodayCardTests todayCard;
    LunarDateTests lunarDate;
    return RunTestObjects(argc, argv,
                          {&almanac, &dateCn, &dateWin, &dayChooser, &personEntry, &solarTerms,
                           &fourPillars, &holidays, &ics, &todayCard, &lunarDate});
}
