#include "readings/name_grid.h"

#include "core/gbk_text.h"
#include "data/lookups.h"

#include <QHash>
#include <QStringDecoder>

#include <numeric>

namespace {

// The grids are defined on GBK bytes. A piece that splits a character decodes to U+FFFD,
// which no row of the stroke table holds.
QString pieceText(const QByteArray& piece)
{
    QStringDecoder decoder("GBK", QStringDecoder::Flag::Stateless);
    return decoder.decode(piece);
}

// The pieces a part is looked up by: the whole part when it is one character (two bytes or
// fewer), else its bytes two at a time.
QList<QString> piecesOf(const QString& part)
{
    const QByteArray bytes = ToGbk(part);
    if (bytes.size() <= 2)
        return {part};
    QList<QString> pieces;
    for (qsizetype at = 0; at < bytes.size(); at += 2)
        pieces << pieceText(bytes.mid(at, 2));
    return pieces;
}

int sum(const QList<int>& counts)
{
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// 天格 and 地格: a one-character part has one added.
int outerGrid(const QList<int>& part)
{
    return part.size() == 1 ? part.front() + 1 : sum(part);
}

bool isGridKind(GridKind kind)
{
    return int(kind) >= int(GridKind::TianGe) && int(kind) <= int(GridKind::WaiGe);
}

} // namespace

NameStrokes LookUpNameStrokes(const QString& surname, const QString& givenName)
{
    QHash<QString, int> known;
    const auto countsOf = [&known](const QString& part) {
        QList<int> counts;
        for (const QString& piece : piecesOf(part)) {
            auto found = known.constFind(piece);
            if (found == known.cend())
                found = known.insert(piece, CharStrokes(piece));
            counts << *found;
        }
        return counts;
    };
    NameStrokes strokes;
    strokes.surname = countsOf(surname);
    strokes.givenName = countsOf(givenName);
    strokes.oneCharacterEach = ToGbk(surname).size() == 2 && ToGbk(givenName).size() == 2;
    return strokes;
}

int NameGrid(const NameStrokes& strokes, GridKind kind)
{
    const QList<int>& s = strokes.surname;
    const QList<int>& g = strokes.givenName;
    switch (kind) {
    case GridKind::TianGe:
        return outerGrid(s);
    case GridKind::DiGe:
        return outerGrid(g);
    case GridKind::RenGe:
        return s.back() + g.front(); // a one-character surname is its own last character
    case GridKind::ZongGe:
        return sum(s) + sum(g);
    case GridKind::WaiGe:
        if (strokes.oneCharacterEach)
            return 2;
        return NameGrid(strokes, GridKind::ZongGe) - NameGrid(strokes, GridKind::RenGe) + 1;
    }
    return 0;
}

int NameGrid(const QString& surname, const QString& givenName, GridKind kind)
{
    if (!isGridKind(kind))
        return 0;
    return NameGrid(LookUpNameStrokes(surname, givenName), kind);
}
