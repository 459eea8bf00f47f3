#pragma once

#include <QString>

#include <array>

// The texts of one hexagram from the table zhouyi of KelBirth.dll, which tools/classics writes
// from the same source as the article 周易全书 (ZY001).
struct HexagramText
{
    int number = 0;   // [1, 64]; 0 when the table has no row for it
    QString name;     // "乾"
    QString title;    // "乾为天"
    QString judgment; // the 卦辞, without the name before it: "元亨，利贞。"
    std::array<QString, 6>
        lines;        // the 爻辞 from the bottom, each with its label: "初九：潜龙勿用。"
    QString allLines; // "用九：…" for 乾, "用六：…" for 坤, empty for the others
};

// Throws DatabaseError, naming the file, when KelBirth.dll or its table cannot be read.
HexagramText LookUpHexagramText(int kingWenNumber);
