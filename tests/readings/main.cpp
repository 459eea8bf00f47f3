#include "mobile_number_tests.h"
#include "name_numerology_tests.h"
#include "net_name_dialog_tests.h"
#include "net_name_tests.h"
#include "number_dialog_tests.h"
#include "number_fortune_tests.h"
#include "pairing_dialog_tests.h"
#include "pairing_tests.h"
#include "personal_readings_tests.h"
#include "pinyin_table_tests.h"
#include "qq_pair_tests.h"
#include "test_support.h"

int main(int argc, char** argv)
{
    NumberFortuneTests numberFortune;
    NumberDialogTests numberDialogs;
    PinyinTableTests pinyinTable;
    NetNameTests netName;
    NetNameDialogTests netNameDialog;
    MobileNumberTests mobileNumber;
    QQPairTests qqPair;
    NameNumerologyTests nameNumerology;
    PairingTests pairing;
    PairingDialogTests pairingDialogs;
    PersonalReadingsTests personalReadings;
    return RunTestObjects(argc, argv,
                          {&numberFortune, &numberDialogs, &pinyinTable, &netName, &netNameDialog,
                           &mobileNumber, &qqPair, &personalReadings, &nameNumerology, &pairing,
                           &pairingDialogs});
}
