#pragma once

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The QQ-number and free-number dialogs: a number read against the eighty-one numbers. They
// differ only in their texts; both free themselves when closed.
class NumberDialog : public QDialog
{
    Q_OBJECT
public:
    struct Texts
    {
        QString caption;
        QString prompt;
        QString numberCaption;
        QString emptyInputMessage;
    };

    QLineEdit* edtmun = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 测算
    QPushButton* RzBitBtn2 = nullptr; // 关闭
    QLabel* RzLabel11 = nullptr;      // the number
    QLabel* RzLabel10 = nullptr;      // 状态
    QLabel* RzLabel9 = nullptr;       // 吉凶
    QLabel* RzLabel8 = nullptr;       // 具体表现

    void RzBitBtn1Click();

protected:
    NumberDialog(const Texts& texts, int clientHeight, QWidget* parent);

private:
    QGroupBox* createInputGroup();
    QGroupBox* createResultGroup();

    Texts texts;
};

class TFrmQQhm : public NumberDialog
{
    Q_OBJECT
public:
    explicit TFrmQQhm(QWidget* parent = nullptr);
};

class TFrm_onther : public NumberDialog
{
    Q_OBJECT
public:
    explicit TFrm_onther(QWidget* parent = nullptr);
};

// The application-wide references; emptied when the dialog closes and frees itself.
extern QPointer<TFrmQQhm> FrmQQhm;
extern QPointer<TFrm_onther> Frm_onther;
