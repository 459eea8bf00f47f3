#pragma once

#include <QtGlobal>

// The key of the scrambled columns (namefx.content, sancai.content, xingzuo2007.content):
// the program decodes with it and the data-preparation tool encodes with it, so changing it
// only needs a rebuild. High byte: forward pass; low byte: backward pass.
inline constexpr quint16 StoredTextKey = 0x9E37;

// Every stored text is scrambled with this many rounds.
inline constexpr int StoredTextRounds = 7;
