#pragma once

#include <QSize>
#include <QString>

class QGroupBox;
class QLabel;

// The four rows of a number reading's result group: the number, "状态：", "吉凶：" (in red) and
// "具体表现：" (word-wrapped). Captions are RzLabel2 to RzLabel5, values RzLabel11 to RzLabel8.
struct ResultRows
{
    QLabel* number = nullptr;      // RzLabel11
    QLabel* state = nullptr;       // RzLabel10
    QLabel* fortuneWord = nullptr; // RzLabel9
    QLabel* details = nullptr;     // RzLabel8
};

struct ResultRowsLayout
{
    int top;  // of the first row, inside the group
    int step; // from one row to the next
    int captionLeft;
    int captionWidth;
    int valueWidth; // of the one-line values
    QSize details;  // of the word-wrapped last value
};

ResultRows CreateResultRows(QGroupBox* group, const QString& numberCaption,
                            const ResultRowsLayout& layout);
