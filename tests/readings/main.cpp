#include "number_dialog_tests.h"
#include "number_fortune_tests.h"
#include "test_support.h"

int main(int argc, char** argv)
{
    NumberFortuneTests numberFortune;
    NumberDialogTests numberDialogs;
    return RunTestObjects(argc, argv, {&numberFortune, &numberDialogs});
}
