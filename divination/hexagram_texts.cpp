#include "divination/hexagram_texts.h"

#include "data/connection_strings.h"
#include "data/lookups.h"
#include "data/query.h"

HexagramText LookUpHexagramText(int kingWenNumber)
{
    Query query(BirthConnectionString());
    query.setSql(QStringLiteral("select gua,title,guaci,yao1,yao2,yao3,yao4,yao5,yao6,yong "
                                "from zhouyi where num = ") +
                 QuotedSql(QString::number(kingWenNumber)));
    query.open();
    HexagramText text;
    if (query.isEmpty())
        return text;
    text.number = kingWenNumber;
    text.name = TrimBlanks(query.fieldByName(QStringLiteral("gua")));
    text.title = TrimBlanks(query.fieldByName(QStringLiteral("title")));
    text.judgment = TrimBlanks(query.fieldByName(QStringLiteral("guaci")));
    for (int line = 0; line < 6; ++line)
        text.lines[line] = TrimBlanks(query.fieldByName(QStringLiteral("yao%1").arg(line + 1)));
    text.allLines = TrimBlanks(query.fieldByName(QStringLiteral("yong")));
    return text;
}
