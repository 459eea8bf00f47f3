#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

// The net-name dialog: a trait from the initials of a net name. Frees itself when closed.
class TFrmWangming : public QDialog
{
    Q_OBJECT
public:
    explicit TFrmWangming(QWidget* parent = nullptr);

    QLineEdit* edtmun = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 测算
    QPushButton* RzBitBtn2 = nullptr; // 关闭
    QLabel* RzLabel11 = nullptr;      // 你的网名
    QLabel* RzLabel8 = nullptr;       // 你的性格

    void RzBitBtn1Click();

private:
    void createInputGroup(QWidget* parent);
    void createResultGroup(QWidget* parent);
};

// The application-wide reference; emptied when the dialog closes and frees itself.
extern QPointer<TFrmWangming> FrmWangming;
