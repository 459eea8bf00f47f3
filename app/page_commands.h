#pragma once

#include <QString>

#include <optional>

class CommandHost;
struct CatalogueItem;

// Commands of the reference pages (articles, omen pages, the birth-gender chart), shared by
// many catalogue rows. Article and omen windows belong to the main window and close with it.

// ShowArticle with the row's argument as the article code.
void OpenArticleWithCode(CommandHost& host, const CatalogueItem& item);

// ShowArticle with the clicked row's hint as the article code. The three behave alike; they
// differ only in the rows wired to them: 171 the physiognomy, mole and most 相学 items, 335 the
// palm, naming and unplaced 周易 items and 手相概述, 407 the 周易 menu of the bar.
void dxBarButton171Click(CommandHost& host, const CatalogueItem& item);
void dxBarButton335Click(CommandHost& host, const CatalogueItem& item);
void dxBarButton407Click(CommandHost& host, const CatalogueItem& item);

// The code of the article a row opens; nothing for a row that opens none.
std::optional<QString> ArticleCodeOf(const CatalogueItem& item);

// The dream book: 周公解析, the search window, and 解梦全书, the book by category.
void OpenDreamSearch(CommandHost& host, const CatalogueItem& item);
void OpenDreamBook(CommandHost& host, const CatalogueItem& item);

// ShowOmenPage with the row's argument as the window caption and its number as the page.
void OpenOmenPage(CommandHost& host, const CatalogueItem& item);

// The birth-gender chart dialog TFrm_NanNv, modal, the instance of its last use destroyed first.
void OpenGenderChart(CommandHost& host, const CatalogueItem& item);
