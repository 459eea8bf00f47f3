#pragma once

#include "data/stored_text_key.h"

#include <QByteArray>
#include <QString>

// The scrambled columns hold hexadecimal digits, two per byte; the bytes are GBK text after a
// keyed, chained add-and-xor transform of `rounds` rounds (EncodeStoredText in the
// data-preparation tool is its inverse).

// Digit pairs to bytes, counted on the GBK bytes of the text: one byte per pair, an odd last
// digit dropped. A pair that is not two hexadecimal digits (either case) beeps once and adds
// nothing; conversion always goes on to the end.
QByteArray HexToBytes(const QString& text);

// HexToBytes, then `rounds` decoding rounds (none when rounds <= 0) with the key's high byte
// driving the forward pass and its low byte the backward pass.
QByteArray DecodeStoredBytes(const QString& stored, quint16 key, int rounds);

// DecodeStoredBytes read as GBK text.
QString DecodeStoredText(const QString& stored, quint16 key, int rounds);

// The system beep of HexToBytes. The widgets layer installs the desktop's beep; the default
// rings the terminal bell on stderr. Passing nullptr restores the default.
using BeepHandler = void (*)();
void SetBeepHandler(BeepHandler handler);
