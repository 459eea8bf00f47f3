#include "hexagram_tests.h"
#include "liuyao_tests.h"
#include "meihua_tests.h"
#include "test_support.h"
#include "ziwei_tests.h"

int main(int argc, char** argv)
{
    HexagramTests hexagram;
    MeihuaTests meihua;
    LiuyaoTests liuyao;
    ZiweiTests ziwei;
    return RunTestObjects(argc, argv, {&hexagram, &meihua, &liuyao, &ziwei});
}
