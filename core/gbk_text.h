#pragma once

#include <QByteArray>
#include <QString>

// Where the program counts bytes of Chinese text (name grids, birth fields, net-name initials,
// the stored-text codec, result files) it works on GBK bytes; these convert at that boundary.
QByteArray ToGbk(const QString& text);
QString FromGbk(const QByteArray& bytes);
