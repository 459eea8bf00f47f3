#pragma once

#include "pages/article_library.h"

#include <span>

struct CatalogueItem;

// The categories of the article library in their order, gathered from the catalogue's menus and
// items that open articles: a menu's own article items straight under the category, each of
// its sub-menus as a section. The library keeps an article on the first shelf that names it.
QList<ArticleShelf> LibraryShelves(std::span<const CatalogueItem> catalogue);
