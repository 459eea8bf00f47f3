#include "app/page_commands.h"

#include "app/command_catalogue.h"
#include "app/library_shelves.h"
#include "app/main_window.h"
#include "pages/article_library_window.h"
#include "pages/article_window.h"
#include "pages/dream_windows.h"
#include "pages/gender_chart_window.h"
#include "pages/omen_window.h"

namespace {

void showArticleOfHint(TFrmmain& window, const CatalogueItem& item)
{
    ShowArticle(ItemHint(item), &window);
}

} // namespace

void OpenArticleWithCode(TFrmmain& window, const CatalogueItem& item)
{
    ShowArticle(QString::fromUtf16(item.argument), &window);
}

void dxBarButton171Click(TFrmmain& window, const CatalogueItem& item)
{
    showArticleOfHint(window, item);
}

void dxBarButton335Click(TFrmmain& window, const CatalogueItem& item)
{
    showArticleOfHint(window, item);
}

void dxBarButton407Click(TFrmmain& window, const CatalogueItem& item)
{
    showArticleOfHint(window, item);
}

std::optional<QString> ArticleCodeOf(const CatalogueItem& item)
{
    if (item.command == OpenArticleWithCode)
        return QString::fromUtf16(item.argument);
    if (item.command == dxBarButton171Click || item.command == dxBarButton335Click ||
        item.command == dxBarButton407Click)
        return ItemHint(item);
    return std::nullopt;
}

void OpenArticleLibrary(TFrmmain& window, const CatalogueItem&)
{
    ShowArticleLibrary(LibraryShelves(), &window);
}

void OpenDreamSearch(TFrmmain& window, const CatalogueItem&)
{
    ShowDreamSearch(&window);
}

void OpenDreamBook(TFrmmain& window, const CatalogueItem&)
{
    ShowDreamBook(&window);
}

void OpenOmenPage(TFrmmain& window, const CatalogueItem& item)
{
    ShowOmenPage(QString::fromUtf16(item.argument), item.number, &window);
}

void OpenGenderChart(TFrmmain& window, const CatalogueItem&)
{
    ShowBirthGenderChart(&window);
}
