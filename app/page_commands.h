#pragma once

#include <QString>

#include <optional>

class TFrmmain;
struct CatalogueItem;

// Commands of the reference pages (articles, omen pages, the birth-gender chart), shared by
// many catalogue rows. Article and omen windows belong to the main window and close with it.

// ShowArticle with the row's argument as the article code.
void OpenArticleWithCode(TFrmmain& window, const CatalogueItem& item);

// ShowArticle with the clicked row's hint as the article code. The three behave alike; they
// differ only in the rows wired to them: 171 the physiognomy, mole and most 相学 items, 335 the
// palm, naming and unplaced 周易 items and 手相概述, 407 the 周易 menu of the bar.
void dxBarButton171Click(TFrmmain& window, const CatalogueItem& item);
void dxBarButton335Click(TFrmmain& window, const CatalogueItem& item);
void dxBarButton407Click(TFrmmain& window, const CatalogueItem& item);

// The code of the article a row opens; nothing for a row that opens none.
std::optional<QString> ArticleCodeOf(const CatalogueItem& item);

// The article library window, its tree ordered by the menus (see LibraryShelves).
void OpenArticleLibrary(TFrmmain& window, const CatalogueItem& item);

// The dream book: 周公解析, the search window, and 解梦全书, the book by category.
void OpenDreamSearch(TFrmmain& window, const CatalogueItem& item);
void OpenDreamBook(TFrmmain& window, const CatalogueItem& item);

// ShowOmenPage with the row's argument as the window caption and its number as the page.
void OpenOmenPage(TFrmmain& window, const CatalogueItem& item);

// The birth-gender chart dialog TFrm_NanNv, modal, the instance of its last use destroyed first.
void OpenGenderChart(TFrmmain& window, const CatalogueItem& item);
