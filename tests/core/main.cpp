#include "core_tests.h"
#include "test_support.h"

int main(int argc, char** argv)
{
    CoreTests core;
    return RunTestObjects(argc, argv, {&core});
}
