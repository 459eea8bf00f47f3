#pragma once

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QPushButton;

// The mobile-number dialog. Closing only hides it; the next opening frees the old instance.
class TFrm_SJcs : public QDialog
{
    Q_OBJECT
public:
    explicit TFrm_SJcs(QWidget* parent = nullptr);

    QLineEdit* edtmun = nullptr;
    QPushButton* RzBitBtn1 = nullptr; // 测算
    QPushButton* RzBitBtn2 = nullptr; // 关闭
    QLabel* RzLabel11 = nullptr;      // the number
    QLabel* RzLabel10 = nullptr;      // 状态
    QLabel* RzLabel9 = nullptr;       // 吉凶
    QLabel* RzLabel8 = nullptr;       // 具体表现

    void RzBitBtn1Click();
    QString shoujiinfostr(const QString& number) const;

private:
    void createInputGroup();
    void createResultGroup();
};

extern QPointer<TFrm_SJcs> Frm_SJcs;
