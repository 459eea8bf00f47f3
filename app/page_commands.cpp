#include "app/page_commands.h"

#include "app/catalogue_item.h"
#include "app/command_host.h"
#include "pages/article_window.h"
#include "pages/dream_windows.h"
#include "pages/gender_chart_window.h"
#include "pages/omen_window.h"

namespace {

void showArticleOfHint(CommandHost& host, const CatalogueItem& item)
{
    ShowArticle(ItemHint(item), host.mainWindow());
}

} // namespace

void OpenArticleWithCode(CommandHost& host, const CatalogueItem& item)
{
    ShowArticle(QString::fromUtf16(item.argument), host.mainWindow());
}

void dxBarButton171Click(CommandHost& host, const CatalogueItem& item)
{
    showArticleOfHint(host, item);
}

void dxBarButton335Click(CommandHost& host, const CatalogueItem& item)
{
    showArticleOfHint(host, item);
}

void dxBarButton407Click(CommandHost& host, const CatalogueItem& item)
{
    showArticleOfHint(host, item);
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

void OpenOmenPage(CommandHost& host, const CatalogueItem& item)
{
    ShowOmenPage(QString::fromUtf16(item.argument), item.number, host.mainWindow());
}

void OpenDreamSearch(CommandHost& host, const CatalogueItem&)
{
    ShowDreamSearch(host.mainWindow());
}

void OpenDreamBook(CommandHost& host, const CatalogueItem&)
{
    ShowDreamBook(host.mainWindow());
}

void OpenGenderChart(CommandHost& host, const CatalogueItem&)
{
    ShowBirthGenderChart(host.mainWindow());
}
