#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

// QQ pairing: two numbers, one line of pairing text. Freed when closed.
class TFormQQpeidui : public QDialog
{
    Q_OBJECT
public:
    explicit TFormQQpeidui(QWidget* parent = nullptr);

    QLineEdit* QQ1 = nullptr;         // 我的QQ
    QLineEdit* QQ2 = nullptr;         // 对方QQ
    QPushButton* RzBitBtn1 = nullptr; // 测算
    QPushButton* RzBitBtn2 = nullptr; // 关闭
    QLabel* RzLabel11 = nullptr;      // the pairing text

    void RzBitBtn1Click();
};

extern QPointer<TFormQQpeidui> FormQQpeidui;
