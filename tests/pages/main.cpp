#include "article_library_tests.h"
#include "article_window_tests.h"
#include "chart_page_tests.h"
#include "chart_scheme_tests.h"
#include "dream_book_tests.h"
#include "page_window_tests.h"
#include "pages/chart_scheme.h"
#include "test_support.h"

int main(int argc, char** argv)
{
    // The scheme must be known before the application exists.
    RegisterChartScheme();
    ArticleWindowTests articleWindow;
    ArticleLibraryTests articleLibrary;
    PageWindowTests pageWindows;
    ChartPageTests chartPage;
    ChartSchemeTests chartScheme;
    DreamBookTests dreamBook;
    return RunTestObjects(
        argc, argv,
        {&articleWindow, &articleLibrary, &dreamBook, &pageWindows, &chartPage, &chartScheme});
}
