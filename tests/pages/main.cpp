#include "article_library_tests.h"
#include "article_window_tests.h"
#include "chart_page_tests.h"
#include "dream_book_tests.h"
#include "page_window_tests.h"
#include "test_support.h"

int main(int argc, char** argv)
{
    ArticleWindowTests articleWindow;
    ArticleLibraryTests articleLibrary;
    PageWindowTests pageWindows;
    ChartPageTests chartPage;
    DreamBookTests dreamBook;
    return RunTestObjects(argc, argv,
                          {&articleWindow, &articleLibrary, &dreamBook, &pageWindows, &chartPage});
}
