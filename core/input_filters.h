#pragma once

#include <QObject>
#include <QValidator>

class QLineEdit;

// Typed characters other than the digits 0-9 are dropped, whether they come as keys or as text
// an input method commits; backspace, Enter, editing keys and shortcuts pass. Pasted text is
// not filtered, as in the classic number fields.
class DigitKeyFilter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Shows every letter of the field in upper case, typed or pasted.
class UpperCaseValidator : public QValidator
{
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

// A number field: digit key filter, upper case, at most maxLength characters.
void SetUpNumberField(QLineEdit* field, int maxLength);
