#include "app/library_shelves.h"

#include "app/catalogue_item.h"
#include "app/page_commands.h"

#include <array>

namespace {

struct ShelfSources
{
    const char16_t* category;
    std::array<const char*, 4> sources; // catalogue ids of menus or items; nullptr: none
};

// Categories by subject rather than by menu where the menus mix subjects: the articles in no
// menu join the subject they treat, and the three overviews of 相学 head their own subjects.
constexpr ShelfSources shelfSources[] = {
    {u"姓名", {"mnuQiming", "NoMenu02"}},                              // a3 所谓三才
    {u"八字", {"NoMenu01", "NoMenu03", "NoMenu04", "mnuZaomingBazi"}}, // a2, a4, a5
    {u"风水", {"mnuFengshui"}},
    {u"经典", {"mnuZaoming"}},
    {u"周易", {"mnuZhouyi", "mnuZhouyiShu"}},
    {u"面相", {"Xiangxue01", "mnuMianxiang"}}, // 面相概述
    {u"痣相", {"Xiangxue02", "mnuZhixiang"}},  // 痣相概述
    {u"手相", {"Xiangxue03", "mnuShouxiang"}}, // 手相概述 SX015
    {u"相学", {"mnuXiangxue"}},
};

// The menu's article items in menu order; a sub-menu becomes a section of its own, and the
// items after it go on a further shelf so that the order holds.
void gatherMenu(std::span<const CatalogueItem> catalogue, const CatalogueItem& menu,
                const QString& category, const QString& section, QList<ArticleShelf>& shelves)
{
    shelves << ArticleShelf{category, section, {}};
    for (const CatalogueItem& row : catalogue) {
        if (!row.menu || qstrcmp(row.menu, menu.id) != 0)
            continue;
        if (IsMenu(row)) {
            gatherMenu(catalogue, row, category, section.isEmpty() ? ItemCaption(row) : section,
                       shelves);
            shelves << ArticleShelf{category, section, {}};
        } else if (const std::optional<QString> code = ArticleCodeOf(row)) {
            shelves.back().codes << *code;
        }
    }
}

const CatalogueItem* findItem(std::span<const CatalogueItem> catalogue, const char* id)
{
    for (const CatalogueItem& item : catalogue) {
        if (qstrcmp(item.id, id) == 0)
            return &item;
    }
    return nullptr;
}

} // namespace

QList<ArticleShelf> LibraryShelves(std::span<const CatalogueItem> catalogue)
{
    QList<ArticleShelf> shelves;
    for (const ShelfSources& shelf : shelfSources) {
        const QString category = QString::fromUtf16(shelf.category);
        for (const char* id : shelf.sources) {
            if (!id)
                break;
            const CatalogueItem* item = findItem(catalogue, id);
            Q_ASSERT(item);
            if (!item)
                continue;
            if (IsMenu(*item)) {
                gatherMenu(catalogue, *item, category, QString(), shelves);
            } else if (const std::optional<QString> code = ArticleCodeOf(*item)) {
                shelves << ArticleShelf{category, QString(), {*code}};
            }
        }
    }
    return shelves;
}
