#include "chart_html_tests.h"
#include "chart_window_tests.h"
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
    ChartHtmlTests charts;
    ChartWindowTests windows;
    return RunTestObjects(argc, argv, {&hexagram, &meihua, &liuyao, &ziwei, &charts, &windows});
}
