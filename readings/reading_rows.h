#pragma once

#include <QSize>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The input row of a number reading: the prompt RzLabel1, the number field edtmun (digit
// filter, upper case, at most maxLength characters) and the buttons RzBitBtn1 "测算" and
// RzBitBtn2 "关闭", laid out from the given left edges on one line.
struct InputRow
{
    QLineEdit* field = nullptr;
    QPushButton* compute = nullptr;
    QPushButton* close = nullptr;
};

struct InputRowLayout
{
    int top;       // of the field, inside the group
    int fieldLeft; // the prompt ends 4 pixels before it
    int fieldWidth;
    int buttonLeft; // of the first button
    int buttonWidth;
};

InputRow CreateInputRow(QGroupBox* group, const QString& prompt, int maxLength,
                        const InputRowLayout& layout);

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
