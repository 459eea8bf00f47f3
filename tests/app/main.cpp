#include "main_window_tests.h"
#include "test_support.h"

int main(int argc, char** argv)
{
    MainWindowTests mainWindow;
    return RunTestObjects(argc, argv, {&mainWindow});
}
